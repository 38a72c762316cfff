#pragma once
// The mine of a main scene: builds the scene's production lines and the bonds between them,
// stacks them from the top down, decides which lines run and which one waits for its unlock or
// revival, takes them down when the castle falls and brings them back after a revival.
//
// Scene values (section "LineManager"): m_lineBeginID, m_lineEndID, m_fetterBeginID,
// m_fetterEndID, and lineTop ([x, y], the top of the stack, relative to the manager).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

class MainScene;
class BaseLine;
class ProduceLine;
class FetterLine;

class LineManager : public engine::Behaviour {
public:
    std::function<void(int)> onUnlock;
    engine::Ref<engine::Transform> lineNodes;  // the top of the stack; this object when unset

    int m_lineBeginID = 1;
    int m_lineEndID = 30;
    int m_fetterBeginID = 1;
    int m_fetterEndID = 10;

    int beignLineID() const { return m_lineBeginID; }
    int endLineID() const { return m_lineEndID; }
    bool lineRunning() const { return curUnlockLevel > 0; }
    MainScene* scene() const { return scene_; }
    int CurUnlockLevel() const { return curUnlockLevel; }
    int LineCountCreated() const { return static_cast<int>(produceLines.size()); }
    const std::vector<engine::Ref<FetterLine>>& Fetters() const { return fetters; }

    void Init(MainScene* scene);
    void Begin();
    void CheckLineBegin();
    void Dead();
    void Revive(bool ad);
    void ForbidClick(bool forbid);
    void FetterLinesSave();
    // The line with that id; null (logged) for an id this scene did not create.
    ProduceLine* GetLine(int id) const;
    float GetLineLength() const;
    float GetUnlockLineLength() const;
    void OnUpdate();
    double GetLinesGoldOutput() const;
    void GetLinesDiamodOutput(int& output, int& collect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The scene's values, read at set-up (a scene's builder may run before any Awake).
    void ReadValues();
    void CreateLines();
    void OnLineMessage(MsgType type, const MsgArgs& args);
    float TopEdge(const BaseLine& l) const;
    float BottomEdge(const BaseLine& l) const;

    MainScene* scene_ = nullptr;  // owns this component
    std::vector<engine::Ref<ProduceLine>> produceLines;
    std::vector<engine::Ref<BaseLine>> lines;
    std::vector<engine::Ref<FetterLine>> fetters;
    int curUnlockLevel = 0;
    bool hasTop_ = false;
    float topX_ = 0.0f, topY_ = 0.0f;
};
