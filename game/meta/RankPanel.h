/*
 * Declares the row widget and three panels, whose references are to be set before use; the code
 * skips those left empty. Rows are made from a template in Awake, so count and rowTemplate must be
 * set by then.
 */
#pragma once
// The simulated leaderboard (100 rows, new names and scores each showing), the cash-out
// progress against $10 and the claim that adds to it.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class RankData;

class RankItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> rank_text, rank_name, rank_point;

    void Refresh(const RankData& r);

protected:
    // Points the copied references at the clone's own widgets.
    void OnCloned(const engine::CloneMap& map) override;
};

class RankPanel : public BaseUI {
public:
    int count = 100;
    engine::Ref<RankItem> rowTemplate;
    // When empty, the rows go under the template's own parent.
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<RankItem>> item_list;

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
};

class CashOutPanel : public BaseUI {
public:
    engine::Ref<engine::Text> total_dollar, now_dollar;
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Button> cashout_btn;

protected:
    void OnShow(const std::any& arg) override;
};

class CashPanel : public BaseUI {
public:
    static constexpr const char* kEffect = "Effect/UiEffect/P_UiEffect_CushOut_01";

    engine::Ref<engine::Text> dollar_text;
    // In cents: the default of 50 adds $0.50, so $10 takes 20 claims.
    std::int32_t dollar = 50;
    engine::Ref<engine::Transform> get_btn;

    void GetDoller();
    // Closes without crediting anything.
    void CloseDoller() { Hide(); }
};
