/*
 * Holds the stateless look-ups of the hero screens and the paid early revival, which reads and
 * changes the roster and the player's diamonds through their singletons.
 */
#include "screens/HeroViews.h"

#include <algorithm>

#include "data/ConfigRecords.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "meta/Analytics.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"

namespace HeroViews {

const DezureduzE::GrowthConfig* Growth(const DezureduzE::HeroConfig* cfg, int level) {
    // Levels start at 1 while the table starts at 0, so level 1 reads entry 0 and a level equal to
    // the table size is still valid.
    if (!cfg || level < 1 || static_cast<std::size_t>(level) > cfg->growthConfig().size()) return nullptr;
    return cfg->growthConfig()[static_cast<std::size_t>(level - 1)];
}

std::string Icon(const DezureduzE::HeroConfig* cfg, int star) {
    if (!cfg || cfg->icon().empty()) return {};
    // Star 0 shares the first icon with star 1; with 3 icons, star 5 is held at index 2.
    const std::size_t i = star < 1 ? 0 : static_cast<std::size_t>(star - 1);
    return cfg->icon()[std::min(i, cfg->icon().size() - 1)];
}

int ItemCount(int item) { return item > 0 ? ItemHelp::Instance().GetItemNum(item) : 0; }

bool ReviveEarly(int heroId, int cost) {
    HeroDataManager& roster = HeroDataManager::Instance();
    const auto hero = roster.GetHero(heroId);
    PlayerData& pd = PlayerData::Instance();
    // All refusals come before the charge, so a false result leaves both balance and hero
    // untouched.
    if (!hero || !HeroDataManager::IsDead(*hero) || cost <= 0 || pd.GetDiamond() < cost) return false;
    const int balance = pd.AddDiamond(-cost);
    Analytics::DiamondsCutEvent(UseChannel::HeroRevival, cost, balance);
    roster.RevivalHero(heroId);
    Log::Info("英雄提前复活: " + std::to_string(heroId) + " 花费钻石 " + std::to_string(cost));
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    return true;
}

}  // namespace HeroViews
