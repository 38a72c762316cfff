/*
 * Builds one icon per castle skill in Awake and then passes frame ticks and upgrade messages on to
 * them. OnEnable and OnDisable pair the bus subscriptions, so a disabled row gets no refreshes.
 */
#include "battle/ShowBattlefieldSkillCD.h"

#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"

void ShowBattlefieldSkillCD::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    skillTemplate = map.Map(skillTemplate);
    // Icons belong to the row that made them; a clone starts empty and fills its own list in
    // Awake.
    m_skillIcon.clear();
}

void ShowBattlefieldSkillCD::Awake() {
    BattlefieldSkillIcon* tpl = skillTemplate.Get();
    if (!tpl) return;
    const int n = GameDataHelp::Instance().GetBattlefieldSkillNum();
    m_skillIcon.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(tpl->gameObject(), tpl->transform().parent());
        auto* icon = copy ? copy->GetComponent<BattlefieldSkillIcon>() : nullptr;
        if (!icon) continue;
        // Skill types count from 1, so index 0 becomes type 1. Init runs before the explicit
        // activation.
        icon->Init(i + 1);
        copy->SetActive(true);
        m_skillIcon.emplace_back(icon);
    }
}

void ShowBattlefieldSkillCD::OnEnable() {
    auto& bus = MsgCenter::Instance();
    auto d = EventListenerDelegate::Bind<&ShowBattlefieldSkillCD::OnRefresh>(this);
    for (MsgType t : {MsgType::BattlefieldUpgrade, MsgType::BattlefieldSkillUpgrade, MsgType::GameStart})
        bus.RegisterObserver(t, d, 2);
}

void ShowBattlefieldSkillCD::OnDisable() {
    // Checked first because the bus may already be gone at shutdown.
    if (!MsgCenter::HasInstance()) return;
    auto& bus = MsgCenter::Instance();
    // Binding the same method and object again identifies the registration, so no handle has to be
    // stored.
    auto d = EventListenerDelegate::Bind<&ShowBattlefieldSkillCD::OnRefresh>(this);
    for (MsgType t : {MsgType::BattlefieldUpgrade, MsgType::BattlefieldSkillUpgrade, MsgType::GameStart})
        bus.RemoveObserver(t, d);
}

void ShowBattlefieldSkillCD::OnRefresh(MsgType, const MsgArgs&) {
    for (auto& ref : m_skillIcon)
        if (BattlefieldSkillIcon* icon = ref.Get()) icon->Refresh();
}

void ShowBattlefieldSkillCD::Update() {
    for (auto& ref : m_skillIcon)
        if (BattlefieldSkillIcon* icon = ref.Get()) icon->OnUpdate();
}
