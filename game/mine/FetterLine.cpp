/*
 * Runs the bond between a group of production lines: while active it gives the lines a speed bonus
 * and a buff, and a timer earns diamonds to collect. Line events drive it: OnLineRun switches it
 * on, OnLineStop saves and switches it off, OnLineUpgrade raises its level. Level 0 means not yet
 * earned, and level and timer persist in PlayerData. Being enabled matters, since that is what
 * lets Update count and messages arrive.
 */
#include "mine/FetterLine.h"

#include <cmath>

#include "data/GameDataHelp.h"
#include "data/LocalizationManager.h"
#include "engine/base/Time.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "mine/ProduceLine.h"
#include "player/PlayerData.h"
#include "skills/EffectHelp.h"
#include "skills/MagicProperty.h"

namespace {

// The text of a key in the current language; empty when there is none.
std::string Text(int key) {
    if (!LocalizationManager::HasInstance()) return {};
    const std::string* s = LocalizationManager::Instance().GetString(key);
    return s ? *s : std::string();
}

// Config texts hold their localization key as digits. Text without a leading number, or one too
// large for int, becomes key 0 instead of throwing.
int Key(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::string FetterLine::GetBuffName(int id) {
    const DezureduzE::FetterLineAttConfig* att = GameDataHelp::Instance().GetFetterLineAttConfig(id);
    return att ? Text(Key(att->name())) : std::string();
}

std::string FetterLine::GetBuffInfo(int id) {
    const DezureduzE::FetterLineAttConfig* att = GameDataHelp::Instance().GetFetterLineAttConfig(id);
    // The attribute is stored in hundredths: 150 is shown as 1.5.
    return att ? TextFormat::Format(Text(Key(att->tips())), static_cast<float>(att->attribute()) / 100.0f) : std::string();
}

void FetterLine::OnCloned(const engine::CloneMap& map) {
    mask = map.Map(mask);
    effect = map.Map(effect);
}

// Levels count from 1 and records from 0, so level 1 reads index 0. Null for level 0 or one past
// the last is relied on by callers to mean "not earned" and "no further level".
const DezureduzE::FetterAttCfg* FetterLine::Record(int lv) const {
    if (!fetterCfg || lv < 1 || lv > maxLevel) return nullptr;
    return fetterCfg->fetterAttCfg()[static_cast<std::size_t>(lv - 1)];
}

// Call before Init, which needs fetterID and maxLevel. The order of lines matters, as the first
// and last are used by position.
void FetterLine::SetProduceLineData(std::vector<ProduceLine*> lines, int id) {
    group = std::move(lines);
    fetterID = id;
    fetterCfg = GameDataHelp::Instance().GetFetterLineConfig(id);
    // A topLine of 3 gives 31, a sort key between 30 and 40.
    Index = fetterCfg ? fetterCfg->topLine() * 10 + 1 : 0;
    maxLevel = fetterCfg ? static_cast<int>(fetterCfg->fetterAttCfg().size()) : 0;
}

void FetterLine::Init(MainScene* s, LineManager* m) {
    BaseLine::Init(s, m);
    level = PlayerData::Instance().GetFetterLevel(fetterID);
    // Keeps Record working when the saved level exceeds what the config now offers; the saved
    // value itself is not changed.
    if (level > maxLevel) level = maxLevel;
    clickable_ = false;
    SetFetterState(false);
}

void FetterLine::SetFetterState(bool on) {
    active = on;
    if (engine::GameObject* m = mask.Get()) m->SetActive(!on);
    if (on) SetCurrentInfo();
    // Overwrites the running timer with the stored one, so progress not yet saved is lost here.
    if (level > 0) time = PlayerData::Instance().GetFetterDiamodTime(fetterID);
    // No elapsed second equals -1, so the next Update is sure to refresh the countdown.
    lastTime = -1;
    buttonReady_ = false;
    SetEnabled(on && level > 0);
}

void FetterLine::SetFetterAtt() {
    const DezureduzE::FetterAttCfg* rec = Record(level);
    if (!rec) return;
    for (ProduceLine* line : group) line->SetFetterMineTurbo(rec->speedUp());
    MagicProperty::FetterLineModify(fetterID, rec->buffId());
}

// Undoes SetFetterAtt: zero bonus on each line, and -1 in place of a buff id.
void FetterLine::ClearFetterAtt() {
    for (ProduceLine* line : group) line->SetFetterMineTurbo(0.0f);
    MagicProperty::FetterLineModify(fetterID, -1);
}

void FetterLine::OnLineRun() {
    if (active || group.empty()) return;
    // Only the last line of the group is asked whether it runs; the bond waits until that one
    // does.
    if (group.back()->currentState() != ProduceLine::State::Run) return;
    SetFetterState(true);
    SetFetterAtt();
}

void FetterLine::OnLineStop() {
    // The timer so far is kept: a castle death must not cost the bond's progress.
    if (isActiveAndEnabled() && level > 0) SaveTime();
    // Has to follow SaveTime, because it reloads the timer from PlayerData.
    SetFetterState(false);
    ClearFetterAtt();
}

// Gains at most one level per call, and only when every line has reached the next record's lv. If
// that is 25, lines at 30 and 24 leave the bond as it is.
void FetterLine::OnLineUpgrade() {
    if (level >= maxLevel) return;
    const DezureduzE::FetterAttCfg* next = Record(level + 1);
    if (!next) return;
    for (const ProduceLine* line : group)
        if (line->Summonerlevel() < next->lv()) return;
    FetterUpgrade();
}

void FetterLine::FetterUpgrade() {
    PlayerData& pd = PlayerData::Instance();
    // Only the first level resets the timer; later upgrades keep the progress made so far.
    if (level == 0) {
        time = 0.0f;
        pd.SetFetterDiamodTime(fetterID, time);
    }
    ++level;
    pd.SetFetterLevel(fetterID, level);
    SetEnabled(true);
    // Both this and the texts look up Record(level), so they must come after the increment.
    SetFetterAtt();
    SetCurrentInfo();
}

void FetterLine::OnRevive() {
    if (level <= 0) return;
    const int highest = PlayerData::Instance().GetHighestUnlockLevel();
    for (const ProduceLine* line : group) {
        if (line->LineID() > highest) {
            level = 0;
            PlayerData::Instance().SetFetterLevel(fetterID, 0);
            ClearFetterAtt();
            SetEnabled(false);
            return;
        }
    }
}

void FetterLine::SaveTime() {
    if (isActiveAndEnabled()) PlayerData::Instance().SetFetterDiamodTime(fetterID, time);
}

int FetterLine::GetDiamodNum(int diamond) {
    // The turbo is an amount added to the base, not a factor, and fractions round up: 0.2 + 5
    // gives 6.
    return static_cast<int>(std::ceil(MineTurbo::Current().diamondTurbo + static_cast<float>(diamond)));
}

int FetterLine::GetDiamodoOutPut() const {
    const DezureduzE::FetterAttCfg* rec = Record(level);
    return rec ? GetDiamodNum(rec->diamodNum()) : 0;
}

// Unlike GetDiamodoOutPut, this is zero unless the diamonds can be collected right now.
int FetterLine::GetCollectDiamod() const {
    const DezureduzE::FetterAttCfg* rec = Record(level);
    return active && buttonReady_ && rec ? GetDiamodNum(rec->diamodNum()) : 0;
}

void FetterLine::SetCurrentInfo() {
    if (group.empty()) return;
    const int first = group.front()->LineID(), last = group.back()->LineID();
    const DezureduzE::FetterAttCfg* rec = Record(level);
    // At level 0 the texts preview the first level: its buff name and the line level it asks for.
    if (!rec) {
        const DezureduzE::FetterAttCfg* firstRecord = Record(1);
        buffInfo_ = firstRecord ? GetBuffName(firstRecord->buffId()) : std::string();
        goldInfo_ = Text(188);
        fetterInfo_ = TextFormat::Format(Text(189), first, last, firstRecord ? firstRecord->lv() : 0);
        return;
    }
    buffInfo_ = GetBuffInfo(rec->buffId());
    goldInfo_ = TextFormat::Format(Text(190), rec->speedUp() * 100.0f);
    diamondNum_ = std::to_string(GetDiamodNum(rec->diamodNum()));
    const DezureduzE::FetterAttCfg* next = Record(level + 1);
    // No next record means the top level, which has its own text without a target.
    fetterInfo_ = next ? TextFormat::Format(Text(192), first, last, next->lv()) : TextFormat::Format(Text(191), first, last);
}

void FetterLine::Update() {
    const DezureduzE::FetterAttCfg* rec = Record(level);
    if (!rec) return;
    const int out = rec->diamodOutTime();
    time += engine::Time::deltaTime();
    const int s = static_cast<int>(time);
    // Text and effect change only when the whole second does; the slider below moves every frame.
    if (s != lastTime) {
        lastTime = s;
        if (s < out) {
            buttonReady_ = false;
            // With out = 120 and 55.4 seconds elapsed, s is 55 and left is 65, shown as 01:05.
            const int left = out - s;
            diamondTime_ = TextFormat::Format("{0:D2}:{1:D2}", left / 60, left % 60);
            if (engine::GameObject* fx = effect.Get()) fx->SetActive(false);
        } else if (!buttonReady_) {
            // The flag turns on once per cycle, so the message goes out once and not every second
            // after.
            buttonReady_ = true;
            diamondTime_ = Text(193);
            if (diamondTime_.empty()) diamondTime_ = "Ready";
            if (engine::GameObject* fx = effect.Get()) fx->SetActive(true);
            MsgCenter::Instance().SendMsg(MsgType::FetterDiamondChange);
        }
    }
    // An output time of zero shows a full bar and avoids the division.
    slider_ = out > 0 ? time / static_cast<float>(out) : 1.0f;
}

void FetterLine::OnGetDiamodBtn() {
    const DezureduzE::FetterAttCfg* rec = Record(level);
    if (!rec || !buttonReady_) return;
    // Cleared before paying and sending messages, so a repeated call during them stops at the
    // check above and cannot pay twice.
    buttonReady_ = false;
    time = 0.0f;
    lastTime = -1;
    PlayerData& pd = PlayerData::Instance();
    pd.SetFetterDiamodTime(fetterID, time);
    const int n = GetDiamodNum(rec->diamodNum());
    pd.ChangeDiamond(n);
    EffectHelp::PlayEffect("Effect/UiEffect/P_UiEffect_LineLeveUp_01", transform().position(), 1.5f);
    auto& bus = MsgCenter::Instance();
    bus.SendMsg(MsgType::FlyGold, {2});
    bus.SendMsg(MsgType::FetterDiamondChange);
    bus.SendMsg(MsgType::DiamondChange);
}

// Pairs with OnDisable, which binds the same method and object again to remove these two entries.
void FetterLine::OnEnable() {
    auto d = EventListenerDelegate::Bind<&FetterLine::OnMessage>(this);
    MsgCenter::Instance().RegisterObserver(MsgType::MagicPropertyChange, d);
    MsgCenter::Instance().RegisterObserver(MsgType::FetterAutoCollect, d);
}

void FetterLine::OnDisable() {
    // The message center may already be gone at shutdown, and then there is nothing to unregister
    // from.
    if (!MsgCenter::HasInstance()) return;
    auto d = EventListenerDelegate::Bind<&FetterLine::OnMessage>(this);
    MsgCenter::Instance().RemoveObserver(MsgType::MagicPropertyChange, d);
    MsgCenter::Instance().RemoveObserver(MsgType::FetterAutoCollect, d);
}

void FetterLine::OnMessage(MsgType type, const MsgArgs&) {
    // The diamond amount shown includes the current turbo, so the texts are rebuilt when
    // properties change.
    if (type == MsgType::MagicPropertyChange) SetCurrentInfo();
    else if (type == MsgType::FetterAutoCollect && level > 0 && buttonReady_) OnGetDiamodBtn();
}
