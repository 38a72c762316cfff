#pragma once
// The hook mining game: a miner at the top swings a hook over a grid of items; the drop button
// sends the rope out until it touches an item or leaves the grid, then it reels back, slowly with
// a heavy item. Each catch is paid at once; the panel sums the catches and shows them in the
// result panel when the time is up, when nothing worth catching is left, or when the player
// leaves. The main scenes are paused while the panel shows.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class GridsItemConfig;
}
namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MiningGameItem : public engine::Behaviour {
public:
    std::function<void(MiningGameItem*)> m_onDrag;
    const DezureduzE::GridsItemConfig* m_cfg = nullptr;
    std::int32_t m_itemID = 0;
    // Centre in the grid's space (where the hook touches it).
    engine::Vector2 pos;

    float speed() const;
    // No item can come of it: an empty id list or the single id 0.
    bool isInvalid() const;

    void Init(std::int32_t id, std::function<void(MiningGameItem*)> callback);
    // 0 nothing, 1 gold, 2 any other item (paid here).
    int OnGiveReward();
};

class MiningGame : public engine::Behaviour {
public:
    enum class State { None = 0, Ani = 1, Elongate = 2, Drag = 3 };

    struct Hook {
        engine::Ref<engine::Transform> hook, hook2, mountNode;
        engine::Ref<engine::RectTransform> rope, rope2;
        void Set(float angle, float length);
        void Set2(float angle, float length);
        void SetMount(engine::Transform* item);
    };

    int m_row = 5;
    int m_col = 6;
    engine::Ref<engine::RectTransform> m_grids;
    engine::Vector2 m_aniAngleRange{-50.0f, 50.0f};
    engine::Vector2 m_intValue{50.0f, 100.0f};
    engine::Vector2 m_speed{50.0f, 100.0f};
    float m_gameTime = 120.0f;
    Hook m_hook;
    // Where the rope hangs from, in the grid's space.
    engine::Vector2 m_pivot{0.0f, 0.0f};

    // x, y, width, height of the grid area in its own space.
    float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    engine::Vector2 m_size;
    float m_curAngle = 0, m_lastAngle = 0, m_curLength = 0, m_dragSpeed = 0, m_curTime = 0;
    State m_state = State::None;
    engine::Ref<MiningGameItem> m_curItem;
    std::vector<engine::Ref<MiningGameItem>> m_items;

    // Reads the grid's rectangle and the cell size (a panel calls it once it is laid out).
    void Setup(float x, float y, float w, float h);
    void Create();
    void Begin();
    void OnCapture();
    void OnDrag(MiningGameItem* item);
    void OnFinish();
    void OnGameOver();
    float remainTime() const { return m_gameTime - m_curTime; }
    engine::Vector2 GetGridPos(int col, int row) const;
    // The empty hook's position in the grid's space.
    engine::Vector2 HookPos() const;
    // One frame of play.
    void Tick(float dt);

    static float PingPong(float t, float length);

protected:
    void Update() override;

private:
    void CreateItem(int col, int row, std::int32_t id, int look);
    void Play(const char* anim, bool loop);
};

class MiningGamePanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> m_firstNode, m_secondNode, guideNode;
    engine::Ref<MiningGame> m_miningGame;
    engine::Ref<engine::Text> m_time;
    engine::Ref<engine::GameObject> goldEffect, diamodEffect;

    std::map<std::int32_t, std::int32_t> m_items;
    std::int32_t goldItem = 0;
    double goldNum = 0.0;
    int m_remainTime = -1;

    void Begin();
    void OnExit();
    void HideGuide();
    void GameOver();

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnGameOver(MsgType type, const MsgArgs& args);
    void OnGiveItem(MsgType type, const MsgArgs& args);
    void Flash(engine::GameObject* effect, const std::string& text);
    EventListenerDelegate overListener_, itemListener_;
    bool paused_ = false;
};
