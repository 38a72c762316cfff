#pragma once
// Daily sign-in: one reward per calendar day. The first seven claims walk the first-week cells
// (rewards 1 to 7), later claims the repeating week (rewards 8 to 14). The daily reset makes the
// next claim available.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class DayRewardConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class SignItem : public engine::Behaviour {
public:
    int day = 1;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Text> num2;
    engine::Ref<engine::GameObject> check;
    const DezureduzE::DayRewardConfig* config = nullptr;

    void Init(int cellDay, int curDay, bool first);
    // Grants this cell's reward and shows it in the reward pop-up.
    void OnSign(int curDay);
    void OnClick();

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

class SignPanel : public BaseUI {
public:
    static constexpr int kFirstWeek = 7;

    engine::Ref<engine::Button> clsBtn, getBtn;
    std::vector<engine::Ref<SignItem>> items;
    std::vector<engine::Ref<SignItem>> normalItems;
    engine::Ref<engine::Transform> itemsRoot, normalItemsRoot;
    std::vector<engine::Ref<SignItem>> curItems;

    void OnGetReward();
    void Close();
    void Get() {}

protected:
    void OnShow(const std::any& arg) override;
};
