#pragma once
// The pass chest: earned after enough stage clears in a day, claimable from a claim time on.
// The box depends on the install day; it is granted once, and the save then says so (-1).
// Argument: the claim time in game seconds (int).
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ui/BaseUI.h"
#include "screens/ScreenKit.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class LimitedBoxPanel : public BaseUI {
public:
    std::vector<std::int32_t> ids;
    engine::Ref<engine::GameObject> cellTemplate;
    engine::Ref<engine::Text> time, tip;
    engine::Ref<engine::Button> getBtn;
    static inline std::int32_t id = 0;
    std::int32_t getTime = 0;
    std::int32_t lastTime = -1;
    bool playEffect = false;

    void OnGetBtn();
    // Item ids shown, in order.
    std::vector<std::int32_t> Shown() const { return shown_; }

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void Update() override;

private:
    void List(std::int32_t item, std::int32_t count);
    engine::Routine PopIn();
    RewardIconPool pool_;
    std::vector<std::int32_t> shown_;
    bool claimed_ = false;
};
