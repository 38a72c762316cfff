#pragma once
// The castle's appearance stages: one entry per run of castle levels sharing a model, in the
// colour of a reached, the current or a locked stage; locked stages after the first show the
// lock picture. Opened by class name only.
#include <any>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class GameObject;
}

class PreviewPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> entryTemplate;
    std::string sprite = "UI/common/lock";
    engine::Color unlockColor = engine::Color::white;
    engine::Color currentColor = engine::Color::white;
    engine::Color lockColor = engine::Color::white;
    std::vector<engine::Ref<engine::GameObject>> temps;

    void Reresh();
    void CreateItem(const std::string& path, int lv, bool unlock, engine::Color color);

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    GameObjectPool pool;
};

// One reborn bonus: its level and the diamond price of the next; a tap opens its tips.
class AbsItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> level;  // with a text inside
    engine::Ref<engine::GameObject> icon;   // with an image inside
    engine::Ref<engine::GameObject> gold;   // with a text inside
    int id = 0;

    void Init(int bonusId);
    void Refresh();
    void OnClick();

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
