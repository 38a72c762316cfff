/*
 * Decides when the hero gift pop-up may appear and which locked hero it advertises. CheckOpen
 * tests the interval, the saved show count and the hero locks, then books the next opening time
 * and shows the panel through a two-second timer. The opening time is static and measured in
 * engine time, while the count lives in the player data.
 */
#include "modes/LimitedGiftPanel.h"

#include "data/GameOtherConfig.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/time/Timer.h"
#include "framework/ui/UIManager.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"

void LimitedGiftPanel::CheckOpen(int) {
    const float now = engine::Time::time();
    if (!(s_openTime < now)) return;
    PlayerData& pd = PlayerData::Instance();
    const GameOtherConfig& cfg = GameOtherConfig::Instance();
    if (pd.GetLimitedGiftTimes() >= cfg.limitedGiftTimes) return;
    bool allUnlocked = true;
    for (std::int32_t id : s_heros) allUnlocked = allUnlocked && HeroDataManager::Instance().IsHeroUnlock(id);
    if (allUnlocked) {
        // With all listed heroes unlocked, no later time exceeds this value, so the first test
        // above ends every further call.
        s_openTime = std::numeric_limits<float>::max();
        return;
    }
    s_openTime = now + static_cast<float>(cfg.limitedGiftInterval);
    pd.SetLimitedGiftTimes(pd.GetLimitedGiftTimes() + 1);
    Timer::Instance().AddTimer(2.0f, [] { ShowPanel(); });
}

void LimitedGiftPanel::ShowPanel() { UIManager::Instance().Show("LimitedGiftPanel", 3, true, true, true); }

void LimitedGiftPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    shown_ = 0;
    for (auto& info : m_infos)
        if (engine::GameObject* o = info.obj.Get()) o->SetActive(false);
    if (m_infos.empty()) return;
    const int n = static_cast<int>(m_infos.size());
    // Starts at a random entry and wraps round: with three entries and a = 2 the order is 2, 0, 1.
    // The first locked hero wins; if there is none, shown_ stays 0.
    const int a = engine::Random::Global().Range(0, n);
    for (int k = 0; k < n; ++k) {
        Info& info = m_infos[static_cast<std::size_t>((a + k) % n)];
        if (HeroDataManager::Instance().IsHeroUnlock(info.heroID)) continue;
        if (engine::GameObject* o = info.obj.Get()) o->SetActive(true);
        shown_ = info.heroID;
        break;
    }
}

void LimitedGiftPanel::OnOpenShopPanel() {
    Hide();
    UIManager::Instance().Show("ShopPanel", 4, true, true, true, std::any(0));
}
