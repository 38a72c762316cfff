#pragma once
// What the mine's stack holds: production lines and the bonds between them, ordered by Index.
#include "engine/core/Behaviour.h"

class MainScene;
class LineManager;

class BaseLine : public engine::Behaviour {
public:
    int Index = 0;  // sort key of the stack, from the top

    MainScene* scene() const { return scene_; }
    LineManager* manager() const { return manager_; }

    virtual float Hight() const = 0;
    virtual void Init(MainScene* scene, LineManager* manager) {
        scene_ = scene;
        manager_ = manager;
    }
    virtual void ForbidClick(bool forbid) = 0;

protected:
    BaseLine() = default;
    BaseLine(const BaseLine&) = default;

private:
    MainScene* scene_ = nullptr;
    LineManager* manager_ = nullptr;
};
