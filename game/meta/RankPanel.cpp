/*
 * Fills the leaderboard and the two cash panels from the player's data. The leaderboard clones its
 * rows once in Awake and rewrites them at each showing. The cash panels share one saved amount in
 * cents: CashPanel raises it and CashOutPanel shows it against the $10 goal.
 */
#include "meta/RankPanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "player/PlayerData.h"
#include "player/RandomName.h"
#include "screens/ScreenKit.h"
#include "skills/EffectHelp.h"

void RankItem::Refresh(const RankData& r) {
    if (engine::Text* t = rank_text.Get()) t->SetText(TextFormat::Format("#{0}", r.id));
    if (engine::Text* t = rank_name.Get()) t->SetText(TextFormat::Format("{0}", r.name));
    if (engine::Text* t = rank_point.Get()) t->SetText(TextFormat::Format("{0}" + ScreenKit::Text(1900), r.score));
    if (engine::Image* i = icon.Get()) i->SetSprite(std::string());
}

void RankItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // A fresh clone's references still name the template's widgets; without the mapping every row
    // would write into the template.
    icon = map.Map(icon);
    rank_text = map.Map(rank_text);
    rank_name = map.Map(rank_name);
    rank_point = map.Map(rank_point);
}

void RankPanel::Awake() {
    BaseUI::Awake();
    RankItem* tpl = rowTemplate.Get();
    if (!tpl) return;
    // The template stays hidden so that it does not show up as an extra row; its clones are
    // switched on one by one.
    tpl->gameObject().SetActive(false);
    engine::Transform* under = parent.Get() ? parent.Get() : tpl->transform().parent();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* row = engine::Object::Instantiate(tpl->gameObject(), under);
        if (!row) break;
        row->SetActive(true);
        item_list.emplace_back(row->GetComponent<RankItem>());
    }
}

void RankPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    const std::vector<RankData> ranks = PlayerData::GetRankData();
    // Stops at the shorter of the two lists; rows beyond the data keep what they showed before.
    for (std::size_t i = 0; i < item_list.size() && i < ranks.size(); ++i)
        if (RankItem* row = item_list[i].Get()) row->Refresh(ranks[i]);
}

void CashOutPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    if (engine::Text* t = total_dollar.Get()) t->SetText("$10");
    // 250 cents show as $2.50 and fill a quarter of the bar.
    const float v = static_cast<float>(PlayerData::Instance().GetDollarGet()) / 100.0f;
    if (engine::Text* t = now_dollar.Get()) t->SetText("$" + TextFormat::ToString(v, "F2"));
    if (engine::Slider* s = bar.Get()) s->SetValueWithoutNotify(v / 10.0f);
}

void CashPanel::GetDoller() {
    PlayerData& pd = PlayerData::Instance();
    // Added in 64 bits and capped, so a claim near the int32 limit cannot turn the balance
    // negative.
    const std::int64_t next = static_cast<std::int64_t>(pd.GetDollarGet()) + dollar;
    pd.SetDollarGet(static_cast<std::int32_t>(std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max())));
    pd.AddDollarEveUsetime(1);
    if (engine::Transform* b = get_btn.Get()) EffectHelp::PlayEffect(kEffect, b->position(), 3.0f);
    Hide();
}
