/*
 * Decides which home screen buttons show a red dot and switches the dots. Bus messages only set
 * needCheck; Update calls RedDot at most once a second, which clears the flag, lets Evaluate work
 * out the states and applies them. Evaluate first copies gold, diamonds and levels into members
 * with Snapshot, and the castle, skill, tower and hero checks read those copies, so a check called
 * on its own sees the values of the last snapshot.
 */
#include "player/RedDotManager.h"

#include <cmath>

#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskManager.h"

namespace {

// Shared by all instances and kept when a component goes away. An empty function means no answer,
// which Evaluate treats as not active.
std::function<bool()>& MainSceneActive() {
    static std::function<bool()> f;
    return f;
}
std::function<bool()>& DungeonCheck() {
    static std::function<bool()> f;
    return f;
}

constexpr MsgType kTriggers[] = {MsgType::UpHeroStar, MsgType::GoldChange, MsgType::DiamondChange};

// One upgrade price: gold when the record asks for gold, else diamonds when it asks for them.
template <class Cfg>
bool Affordable(const Cfg& cfg, double gold, std::int32_t diamonds) {
    // A price of 0 means that currency is not offered. If a record prices both, either one is
    // enough: at 500 gold or 10 diamonds, 400 gold and 10 diamonds pass.
    return (cfg.upgradeGold() > 0 && gold >= cfg.upgradeGold()) || (cfg.upgradeDiamod() > 0 && diamonds >= cfg.upgradeDiamod());
}

} // namespace

void RedDotManager::SetMainSceneActive(std::function<bool()> active) { MainSceneActive() = std::move(active); }
void RedDotManager::SetDungeonCheck(std::function<bool()> check) { DungeonCheck() = std::move(check); }

// The flag is set here because messages sent while the component was disabled were not heard.
void RedDotManager::OnEnable() {
    for (MsgType t : kTriggers) MsgCenter::Instance().RegisterObserver(t, EventListenerDelegate::Bind<&RedDotManager::OnCheck>(this), 0);
    needCheck = true;
}

void RedDotManager::OnDisable() {
    // The delegate must be bound to the same method and object as in OnEnable, so that it names
    // the same observer.
    for (MsgType t : kTriggers) MsgCenter::Instance().RemoveObserver(t, EventListenerDelegate::Bind<&RedDotManager::OnCheck>(this));
}

void RedDotManager::OnCheck(MsgType, const MsgArgs&) { needCheck = true; }

void RedDotManager::Update() {
    const float now = engine::Time::time();
    // A check at 0.4 sets lastTime to 1, so the next comes once time passes 1.0; one at 2.7 waits
    // for 3.0. The second is used up even if nothing had changed, so a message arriving just after
    // waits for the next one.
    if (now > static_cast<float>(lastTime)) {
        lastTime = static_cast<std::int32_t>(std::floor(now)) + 1;
        RedDot();
    }
}

void RedDotManager::Snapshot() {
    PlayerData& pd = PlayerData::Instance();
    highestUnlockLevel = pd.GetHighestUnlockLevel();
    playerLevel = pd.GetPlayerLevel();
    player_diamond = pd.GetDiamond();
    player_gold = pd.GetGold2();
}

RedDotManager::Dots RedDotManager::Evaluate() {
    Snapshot();
    PlayerData& pd = PlayerData::Instance();
    Dots dots;
    const auto& active = MainSceneActive();
    // Stays empty without an active main scene, so RedDot leaves the castle dot as it was. The
    // skill and tower tables are walked only if the checks before them fail.
    if (active && active()) dots.battlefield = BattlefieldCheck() || BattlefieldSkillCheck() || BattlefieldTowerCheck();
    if (playerLevel >= 15) dots.turntable = pd.CanTurntable();
    const auto& dungeon = DungeonCheck();
    dots.reborn = dungeon && dungeon();
    // Lit until both tab 0 and tab 2 have been marked as seen.
    dots.shop = !(pd.GetRedDot4Shop(0) != 0 && pd.GetRedDot4Shop(2) != 0);
    TaskManager& tasks = TaskManager::Instance();
    dots.task = tasks.HasDailyComplate() || tasks.HasAchievementComplate();
    dots.hero = HeroCheck();
    dots.setting = pd.GetBuyPreRegReward() == 0;
    return dots;
}

void RedDotManager::RedDot() {
    if (!needCheck) return;
    // Cleared before the evaluation, so a message sent during it asks for another check.
    needCheck = false;
    const Dots dots = Evaluate();
    if (dots.battlefield) Show(battlefieldRedDot, *dots.battlefield);
    if (dots.turntable) Show(turntableRedDot, *dots.turntable);
    Show(rebornRedDot, dots.reborn);
    Show(shopRedDot, dots.shop);
    Show(tastRedDot, dots.task);
    Show(heroRedDot, dots.hero);
    Show(settingRedDot, dots.setting);
}

void RedDotManager::Show(const engine::Ref<engine::GameObject>& dot, bool on) {
    if (engine::GameObject* go = dot.Get()) go->SetActive(on);
}

// Unlike the skills and towers, a gold price here rules out diamonds: at 500 gold and 10 diamonds,
// 400 gold fails however many diamonds there are. The top level gives false because nothing is
// left to buy.
bool RedDotManager::BattlefieldCheck() const {
    const GameDataHelp& help = GameDataHelp::Instance();
    const std::int32_t lv = PlayerData::Instance().GetBattlefieldLevel();
    if (lv >= help.GetBattlefieldMaxLevel()) return false;
    const auto cfg = help.GetBattlefieldModelConfig(lv);
    if (!cfg || highestUnlockLevel < cfg->unlockLine()) return false;
    if (cfg->upgradeGold() > 0) return player_gold >= cfg->upgradeGold();
    return cfg->upgradeDiamod() > 0 && player_diamond >= cfg->upgradeDiamod();
}

bool RedDotManager::BattlefieldSkillCheck() const {
    const GameDataHelp& help = GameDataHelp::Instance();
    const PlayerData& pd = PlayerData::Instance();
    const std::int32_t castle = pd.GetBattlefieldLevel();
    for (int type = 1; type <= help.GetBattlefieldSkillNum(); ++type) {
        const std::int32_t lv = pd.GetBattlefieldSkillLevel(type);
        if (lv >= help.GetBattlefieldSkillMaxLevel(type)) continue;
        const auto cfg = help.GetBattlefieldSkillConfig(type, lv);
        // Needs both the castle level and the opened line of the record; a missing record is
        // passed over like a locked one.
        if (!cfg || castle < cfg->unlockLV() || highestUnlockLevel < cfg->unlockLine()) continue;
        if (Affordable(*cfg, player_gold, player_diamond)) return true;
    }
    return false;
}

bool RedDotManager::BattlefieldTowerCheck() const {
    const GameDataHelp& help = GameDataHelp::Instance();
    const PlayerData& pd = PlayerData::Instance();
    const std::int32_t castle = pd.GetBattlefieldLevel();
    for (int id = 1; id <= help.GetBattlefieldTowerNum(); ++id) {
        const std::int32_t lv = pd.GetBattlefieldTowerLevel(id);
        if (lv >= help.GetBattlefieldTowerMaxLevel(id)) continue;
        const auto cfg = help.GetBattlefieldTowerConfig(id, lv);
        if (!cfg || castle < cfg->unlockLV() || highestUnlockLevel < cfg->unlockLine()) continue;
        if (Affordable(*cfg, player_gold, player_diamond)) return true;
    }
    return false;
}

// One hero that can be improved is enough. A locked hero needs its fragments, an unlocked one
// below its level cap needs the price of the next level, and one at the cap needs the diamonds and
// both items for the next star.
bool RedDotManager::HeroCheck() const {
    const GameDataHelp& help = GameDataHelp::Instance();
    ItemHelp& bag = ItemHelp::Instance();
    for (const auto& hero : HeroDataManager::Instance().LoadHeroList()) {
        if (!hero->isUnlock) {
            const auto star = help.GetHeroStarConfig(hero->id, hero->star);
            if (star && bag.GetItemNum(star->debris()) >= star->debrisNum()) return true;
            continue;
        }
        if (hero->level < HeroDataManager::GetHeroMaxLevel(*hero)) {
            const auto cfg = help.GetHeroConfig(hero->id);
            // Growth records are indexed from 0, so level 1 reads entry 0; the range check guards
            // that index.
            if (!cfg || hero->level < 1 || hero->level > static_cast<int>(cfg->growthConfig().size())) continue;
            const auto& growth = cfg->growthConfig()[static_cast<std::size_t>(hero->level - 1)];
            if (!growth || highestUnlockLevel < growth->unlockLine()) continue;
            // Here both prices must be met if both are set: 500 gold and 10 diamonds need both. A
            // record without prices is free and lights the dot once its line is open.
            if (growth->upgradeGold() > 0 && player_gold < growth->upgradeGold()) continue;
            if (growth->upgradeDiamod() <= 0 || player_diamond >= growth->upgradeDiamod()) return true;
            continue;
        }
        const auto star = help.GetHeroStarConfig(hero->id, hero->star);
        if (star && player_diamond >= star->diamod() && bag.GetItemNum(star->subItem()) >= star->subItemNum() &&
            bag.GetItemNum(star->mainItem()) >= star->mainItemNum()) {
            return true;
        }
    }
    return false;
}

// Refreshes the hero dot at once, outside the once-a-second check, and leaves needCheck as it is.
void RedDotManager::CheckHero() {
    Snapshot();
    Show(heroRedDot, HeroCheck());
}
