/*
 * Hides feature buttons until their level is reached and remembers each unlock in PlayerData.
 * Conditions enter a shared static cache when loaded or cloned; LateUpdate drains it through Add,
 * which settles the starting state of each button. Later, the bus messages refresh one cached
 * level and run Check, which passes newly reached conditions to Unlock. Add and Check compare
 * against the manager's own copies of the levels, so these must be refreshed first.
 */
#include "player/ButtonUnlockManager.h"

#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerData.h"

void ButtonUnlockCondition::Load(Settings s) {
    m_condition = s.condition;
    m_id = s.id;
    m_playerLevel = s.playerLevel;
    m_battlefieldLevel = s.battlefieldLevel;
    m_passLevelLevel = s.passLevelLevel;
    m_isAnimation = s.isAnimation;
    m_icon = s.icon;
    m_openPanel = std::move(s.openPanel);
    // Load has no access to the manager, so it only queues. Loading twice queues twice, and Add
    // then finds the id and reuses its entry.
    cache.emplace_back(this);
}

void ButtonUnlockCondition::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // The copied reference still names the original's icon until the clone map translates it.
    m_icon = map.Map(m_icon);
    // A copy has loaded settings too.
    cache.emplace_back(this);
}

// The first matching bit decides alone, in the order battlefield, player, stage: a condition of 3
// (player and battlefield) looks at the battlefield level only. With no known bit set the answer
// is false, so such a button opens only through a saved unlock.
bool ButtonUnlockManager::CanUnlock(const ButtonUnlockCondition& c) const {
    const std::int32_t flags = c.condition();
    if (flags & ButtonUnlockCondition::BattlefieldLevel) return m_battlefieldLevel >= c.battlefieldLevel();
    if (flags & ButtonUnlockCondition::PlayerLevel) return m_playerLevel >= c.playerLevel();
    if (flags & ButtonUnlockCondition::PassLevel) return m_passLevelLevel >= c.passLevelLevel();
    return false;
}

void ButtonUnlockManager::ReadLevels() {
    PlayerData& pd = PlayerData::Instance();
    m_battlefieldLevel = pd.GetBattlefieldLevel();
    m_playerLevel = pd.GetPlayerLevel();
    m_passLevelLevel = pd.GetCheckpoint();
}

void ButtonUnlockManager::Add(ButtonUnlockCondition& c) {
    // One entry per id: a reopened panel brings a new object with a known id, which takes over the
    // old entry. An index equal to the size means the id is new.
    std::size_t at = m_conditions.size();
    for (std::size_t i = 0; i < m_conditions.size(); ++i) {
        ButtonUnlockCondition* known = m_conditions[i].first.Get();
        if (known && known->id() == c.id()) {
            at = i;
            break;
        }
    }
    PlayerData& pd = PlayerData::Instance();
    bool unlocked = pd.GetButtonUnlock(c.id());
    // A level reached before the button was registered unlocks it silently, without the pop-up.
    if (!unlocked && CanUnlock(c)) {
        pd.SetButtonUnlock(c.id(), true);
        unlocked = true;
    }
    // Only locked buttons are touched; an unlocked one keeps the active state it was loaded with.
    if (!unlocked) c.gameObject().SetActive(false);
    if (at < m_conditions.size())
        m_conditions[at] = {engine::Ref<ButtonUnlockCondition>(&c), unlocked};
    else
        m_conditions.emplace_back(engine::Ref<ButtonUnlockCondition>(&c), unlocked);
}

void ButtonUnlockManager::Check() {
    for (std::size_t i = 0; i < m_conditions.size(); ++i) {
        auto& [ref, unlocked] = m_conditions[i];
        ButtonUnlockCondition* c = ref.Get();
        // A button destroyed while the manager lives on has nothing left to unlock.
        if (unlocked || !c) continue;
        // Unlock sets the flag of this entry, so later level messages skip it.
        if (CanUnlock(*c)) Unlock(i, *c);
    }
}

void ButtonUnlockManager::Unlock(std::size_t index, ButtonUnlockCondition& c) {
    // Saved before anything is shown, so the unlock does not depend on the pop-up being finished.
    PlayerData::Instance().SetButtonUnlock(c.id(), true);
    if (index < m_conditions.size()) m_conditions[index].second = true;
    Log::Info("功能解锁：" + std::to_string(c.id()));
    UIManager& ui = UIManager::Instance();
    // When the pop-up is already on screen, a second unlock shows its button directly. Otherwise
    // the pop-up receives the condition, and the button is not activated here.
    if (c.isAnimation() && !ui.IsVisibleUI("Newpanel")) {
        ui.Show("Newpanel", 12, false, true, false, std::any(engine::Ref<ButtonUnlockCondition>(&c)));
        return;
    }
    c.gameObject().SetActive(true);
}

void ButtonUnlockManager::OnPlayerUpgrade(MsgType, const MsgArgs&) {
    m_playerLevel = PlayerData::Instance().GetPlayerLevel();
    Check();
}

void ButtonUnlockManager::OnBattlefieldUpgrade(MsgType, const MsgArgs&) {
    m_battlefieldLevel = PlayerData::Instance().GetBattlefieldLevel();
    Check();
}

void ButtonUnlockManager::OnPassLevelUpgrade(MsgType, const MsgArgs&) {
    m_passLevelLevel = PlayerData::Instance().GetCheckpoint();
    Check();
}

void ButtonUnlockManager::Tss() {
    if (m_conditions.size() < 2) return;
    if (ButtonUnlockCondition* c = m_conditions[1].first.Get())
        UIManager::Instance().Show("Newpanel", 12, false, true, false, std::any(engine::Ref<ButtonUnlockCondition>(c)));
}

void ButtonUnlockManager::OnEnable() {
    // The flag keeps a repeated enable from registering the same observers twice.
    if (listening_) return;
    listening_ = true;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::PlayerUpgrade, EventListenerDelegate::Bind<&ButtonUnlockManager::OnPlayerUpgrade>(this), 0);
    bus.RegisterObserver(MsgType::BattlefieldUpgrade, EventListenerDelegate::Bind<&ButtonUnlockManager::OnBattlefieldUpgrade>(this), 0);
    bus.RegisterObserver(MsgType::PassLevel, EventListenerDelegate::Bind<&ButtonUnlockManager::OnPassLevelUpgrade>(this), 0);
}

void ButtonUnlockManager::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    // At shutdown the bus may already be gone, and there is then nothing to unregister from.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::PlayerUpgrade, EventListenerDelegate::Bind<&ButtonUnlockManager::OnPlayerUpgrade>(this));
    bus.RemoveObserver(MsgType::BattlefieldUpgrade, EventListenerDelegate::Bind<&ButtonUnlockManager::OnBattlefieldUpgrade>(this));
    bus.RemoveObserver(MsgType::PassLevel, EventListenerDelegate::Bind<&ButtonUnlockManager::OnPassLevelUpgrade>(this));
}

void ButtonUnlockManager::LateUpdate() {
    auto& cache = ButtonUnlockCondition::cache;
    if (cache.empty()) return;
    ReadLevels();
    // Registering may load more panels; work on what this frame brought.
    std::vector<engine::Ref<ButtonUnlockCondition>> batch;
    // Conditions loaded while Add runs land in the emptied cache and wait for the next LateUpdate,
    // so the loop never walks a vector that is growing.
    batch.swap(cache);
    for (auto& ref : batch)
        if (ButtonUnlockCondition* c = ref.Get()) Add(*c);
}
