/*
 * Runs one line of the mine through its states and turns its level into costs, station settings
 * and gold per second. Init leaves the line locked; after that Begin starts it at the saved level,
 * or WaitLock marks it as waiting for a revive or an unlock. Level, balances and advert counts
 * live in PlayerData, while cfg and minerData are lookups that must be renewed whenever the level
 * changes. The Can... methods test the rules, and UnlockLine and UpgradeLine then take payment and
 * announce the result on the message bus.
 */
#include "mine/ProduceLine.h"

#include <cmath>

#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "mine/BaseSummoner.h"
#include "mine/FetterLine.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

namespace {

void Task(TaskType type) { MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {type}); }

}  // namespace

// Takes over scene references only. State, level, config and bond start from their defaults, and
// listeningLevels_ starts false because the copy itself is not registered on the bus.
ProduceLine::ProduceLine(const ProduceLine& o)
    : BaseLine(o), lockOre(o.lockOre), background(o.background), summoner(o.summoner) {}

// The copied references still point at the source's sprites until they are mapped to the copy's
// own.
void ProduceLine::OnCloned(const engine::CloneMap& map) {
    lockOre = map.Map(lockOre);
    background = map.Map(background);
    // The station sits on a child: find the copy's own.
    summoner = gameObject().GetComponentInChildren<BaseSummoner>(true);
}

float ProduceLine::Hight() const {
    const engine::SpriteRenderer* bg = background.Get();
    return bg ? bg->size().y : 0.0f;
}

void ProduceLine::SetLineID(int id) {
    lineID = id;
    Index = id * 10;
}

void ProduceLine::ForbidClick(bool) {
    // The line's panel takes the flag; this line has no touch input of its own.
}

void ProduceLine::SetGray(bool gray) {
    if (engine::SpriteRenderer* bg = background.Get()) bg->SetGrey(gray);
}

// Needs SetLineID first, since the top level and the station are both looked up by lineID. The
// saved level is not read here; that waits for Reload.
void ProduceLine::Init(MainScene* s, LineManager* m) {
    BaseLine::Init(s, m);
    state_ = State::Stop;
    if (engine::SpriteRenderer* ore = lockOre.Get()) ore->gameObject().SetActive(true);
    SetGray(true);
    summonerlevel = 1;
    summonerMaxlevel = GameDataHelp::Instance().GetLineMaxLevel(lineID);
    if (summoner) summoner->Init(lineID, this);
    SetEnabled(false);
}

void ProduceLine::Reload() {
    summonerlevel = PlayerData::Instance().GetSummonerLevel(lineID);
    cfg = GameDataHelp::Instance().GetSummonerConfig(lineID, summonerlevel);
    minerData = GameDataHelp::Instance().GetSummonerMinerData(lineID, summonerlevel);
}

// Reload has to come before OpenLine, which hands cfg and the level to the station. The bond is
// told last, when the line already counts as running.
void ProduceLine::Begin() {
    state_ = State::Run;
    Reload();
    OpenLine();
    if (fetter) fetter->OnLineRun();
}

void ProduceLine::OpenLine() {
    SetGray(false);
    if (engine::SpriteRenderer* ore = lockOre.Get()) ore->gameObject().SetActive(false);
    if (summoner) summoner->Begin(cfg, summonerlevel);
    SetEnabled(true);
}

void ProduceLine::CloseLine() {
    SetEnabled(false);
    if (summoner) summoner->Clear();
    if (engine::SpriteRenderer* ore = lockOre.Get()) ore->gameObject().SetActive(true);
    SetGray(true);
}

// The state changes first, so the bond finds the line stopped when it is told. The last call
// matters for a line still waiting to be unlocked; otherwise the flag in ListenLevels makes it a
// no-op.
void ProduceLine::Dead() {
    state_ = State::Stop;
    CloseLine();
    if (fetter) fetter->OnLineStop();
    ListenLevels(false);
}

void ProduceLine::WaitLock() {
    if (PlayerData::Instance().GetReviveLine() + 1 == lineID) {
        state_ = State::WaitRevive;
    } else {
        state_ = State::Unlock;
        ListenLevels(true);
    }
}

// The flag keeps registering and removing paired, so repeated calls with the same value change
// nothing. Removal works with a freshly bound delegate for the same method and object.
void ProduceLine::ListenLevels(bool on) {
    if (on == listeningLevels_) return;
    listeningLevels_ = on;
    auto d = EventListenerDelegate::Bind<&ProduceLine::OnLevelMessage>(this);
    auto& bus = MsgCenter::Instance();
    if (on) {
        bus.RegisterObserver(MsgType::PlayerUpgrade, d);
        bus.RegisterObserver(MsgType::BattlefieldUpgrade, d);
    } else {
        bus.RemoveObserver(MsgType::PlayerUpgrade, d);
        bus.RemoveObserver(MsgType::BattlefieldUpgrade, d);
    }
}

void ProduceLine::OnLevelMessage(MsgType, const MsgArgs&) {
    // The unlock panel re-checks its button here.
}

void ProduceLine::OnEnable() {
    auto d = EventListenerDelegate::Bind<&ProduceLine::OnPropertyMessage>(this);
    MsgCenter::Instance().RegisterObserver(MsgType::LineBuffChange, d);
    MsgCenter::Instance().RegisterObserver(MsgType::MagicPropertyChange, d);
}

void ProduceLine::OnDisable() {
    // At shutdown the message centre may already be gone, and then there is nothing to deregister
    // from.
    if (!MsgCenter::HasInstance()) return;
    auto d = EventListenerDelegate::Bind<&ProduceLine::OnPropertyMessage>(this);
    MsgCenter::Instance().RemoveObserver(MsgType::LineBuffChange, d);
    MsgCenter::Instance().RemoveObserver(MsgType::MagicPropertyChange, d);
    ListenLevels(false);
}

// Only the station needs the new values pushed to it; GetLineOutput reads the current modifiers
// each time it is called.
void ProduceLine::OnPropertyMessage(MsgType, const MsgArgs&) {
    if (summoner) summoner->UpdateProperty(cfg, summonerlevel);
}

void ProduceLine::Revive() {
    PlayerData& pd = PlayerData::Instance();
    pd.SetReviveLine(lineID);
    OpenLine();
    if (fetter) fetter->OnLineRun();
    if (pd.GetHighestUnlockLevel() < lineID + 1) pd.SetReviveLine(1000);
    MsgCenter::Instance().SendMsg(MsgType::ReviveLine);
}

// Both level requirements hold whatever the payment. The advert count belongs to the player, not
// to one line.
bool ProduceLine::CanUnlockLine(HandleType type) const {
    const DezureduzE::ProduceLineCfg* c = GameDataHelp::Instance().GetLineConfig(lineID);
    if (!c) return false;
    PlayerData& pd = PlayerData::Instance();
    if (pd.GetPlayerLevel() < c->unlockLV() || pd.GetBattlefieldLevel() < c->unlockBattleLV()) return false;
    switch (type) {
        case HandleType::Gold: return pd.HasGold(c->unlockGold());
        case HandleType::Diamond: return pd.GetDiamond() >= c->unlockDiamod();
        case HandleType::AD: return pd.GetLineUnlockAdTimes() >= c->unlockAd();
    }
    return false;
}

// Does not repeat the checks of CanUnlockLine, so callers ask that first. It leaves state_ alone
// too: starting the line is up to whoever handles the UnlockLine message.
void ProduceLine::UnlockLine(HandleType type) {
    const DezureduzE::ProduceLineCfg* c = GameDataHelp::Instance().GetLineConfig(lineID);
    if (!c) return;
    PlayerData& pd = PlayerData::Instance();
    auto& bus = MsgCenter::Instance();
    // A diamond payment that does not go through unlocks nothing.
    if (type == HandleType::Diamond && c->unlockDiamod() > 0) {
        if (!pd.ChangeDiamond(-c->unlockDiamod()).Applied()) {
            Log::Error("解锁生产线" + std::to_string(lineID) + "的钻石扣除失败");
            return;
        }
    }
    pd.SetHighestUnlockLevel(lineID, false);
    switch (type) {
        // Adding the negated count brings it back to zero, so adverts watched for this line do not
        // count towards the next.
        case HandleType::AD: pd.AddLineUnlockAdTimes(-pd.GetLineUnlockAdTimes()); break;
        case HandleType::Diamond: bus.SendMsg(MsgType::DiamondChange); break;
        case HandleType::Gold:
            pd.AddGold(-c->unlockGold());
            bus.SendMsg(MsgType::GoldChange);
            break;
    }
    ListenLevels(false);
    bus.SendMsg(MsgType::UnlockLine, {lineID});
    Task(TaskType::UpMine);
    Task(TaskType::UnlockMine);
    if (lineID == 1) Task(TaskType::UpNum0Mine);
    Task(TaskType::UnlockMineById);
}

ProduceLine::UpgradeButtons ProduceLine::GetUpgradeButtons() const {
    UpgradeButtons b;
    if (summonerlevel >= GameDataHelp::Instance().GetLineMaxLevel(lineID) || !cfg) {
        b.maxLevel = true;
        return b;
    }
    if (cfg->upgradeLine() > 0 && PlayerData::Instance().GetHighestUnlockLevel() < cfg->upgradeLine()) {
        b.gated = true;
        return b;
    }
    b.gold = cfg->upgradeGold() > 0;
    b.diamond = cfg->upgradeDiamod() > 0;
    b.ad = cfg->upgradeAd() > 0;
    if (b.gold) b.follow = static_cast<int>(HandleType::Gold);
    if (b.diamond) b.follow = static_cast<int>(HandleType::Diamond);
    if (b.ad) b.follow = static_cast<int>(HandleType::AD);
    return b;
}

bool ProduceLine::CanUpgradeLine(HandleType type) const {
    if (summonerlevel >= GameDataHelp::Instance().GetLineMaxLevel(lineID) || !cfg) return false;
    PlayerData& pd = PlayerData::Instance();
    if (cfg->upgradeLine() > 0 && pd.GetHighestUnlockLevel() < cfg->upgradeLine()) return false;
    if (type == HandleType::AD) return true;
    if (cfg->upgradeGold() > 0) return pd.HasGold(cfg->upgradeGold());
    return cfg->upgradeDiamod() > 0 && pd.GetDiamond() >= cfg->upgradeDiamod();
}

void ProduceLine::UpgradeLine(HandleType) {
    const int maxLevel = GameDataHelp::Instance().GetLineMaxLevel(lineID);
    if (summonerlevel >= maxLevel || !cfg) return;
    PlayerData& pd = PlayerData::Instance();
    auto& bus = MsgCenter::Instance();
    // The costs belong to the level being left, so its record is kept before cfg moves on to the
    // next one.
    const DezureduzE::SummonerCfg* left = cfg;
    ++summonerlevel;
    pd.SetSummonerLevel(lineID, summonerlevel);
    // Both costs of the level left behind, whichever button paid.
    if (left->upgradeGold() > 0) {
        pd.AddGold(-left->upgradeGold());
        bus.SendMsg(MsgType::GoldChange);
    }
    if (left->upgradeDiamod() > 0) {
        pd.ChangeDiamond(-left->upgradeDiamod());
        bus.SendMsg(MsgType::DiamondChange);
    }
    cfg = GameDataHelp::Instance().GetSummonerConfig(lineID, summonerlevel);
    minerData = GameDataHelp::Instance().GetSummonerMinerData(lineID, summonerlevel);
    if (fetter) fetter->OnLineUpgrade();
    if (summoner) summoner->UpdateProperty(cfg, summonerlevel);
    bus.SendMsg(MsgType::SummonerUpgrade, {lineID});
    // The count is spelled as int32_t because a message argument must be read back with exactly
    // the type it was stored as.
    bus.SendMsg(MsgType::TaskEvent, {TaskType::UpMine, std::int32_t{1}});
    if (lineID == 1) Task(TaskType::UpNum0Mine);
    if (lineID >= 1 && lineID <= 5) Task(TaskType::UpTop5Mine2Lv20);
}

void ProduceLine::OnUpdate() {
    if (summoner) summoner->Running();
}

// --- output

float ProduceLine::MinerMoveSpeed(const ::MinerData& d, const MineTurbo& t) {
    return d.speed * (1.0f + t.buffTurbo + t.minerTurbo);
}

// workSpeed is a duration, so boosts divide it: 2 s with boosts of 0.5 and 0.5 becomes 1 s.
float ProduceLine::MinerWorkSpeed(const ::MinerData& d, const MineTurbo& t) {
    return d.workSpeed / (1.0f + t.buffTurbo + t.minerTurbo);
}

double ProduceLine::MinerOutput(const ::MinerData& d, float mineTurbo, const MineTurbo& t) {
    const float factor = 1.0f + t.rebornGoldTurbo + t.buffDoudleGold + mineTurbo;
    return std::ceil(d.output * static_cast<double>(factor));
}

// A life of 1 means digging without a walk, 2 a walk of 8 and other values a walk of 14. Speed 2,
// life 2 and 1 s of digging give 8 / 2 + 1 = 5 s.
float ProduceLine::Cycle(const ::MinerData& d, const MineTurbo& t) {
    const float work = MinerWorkSpeed(d, t);
    if (d.life == 1) return work;
    const float walk = d.life == 2 ? 8.0f : 14.0f;
    return walk / MinerMoveSpeed(d, t) + work;
}

double ProduceLine::GetLineOutput(const ::MinerData& d, const DezureduzE::SummonerCfg* c, float mineTurbo, const MineTurbo& t) {
    if (!c) return 0.0;
    // A speed of 0 makes the round infinite and bad data can make it NaN; the negated comparison
    // below catches NaN as well.
    const float cycle = Cycle(d, t);
    // No time per round (or nonsense data) pays nothing, rather than infinity.
    if (!(cycle > 0.0f) || !std::isfinite(cycle)) return 0.0;
    return MinerOutput(d, mineTurbo, t) / static_cast<double>(cycle) * c->maxNum();
}
