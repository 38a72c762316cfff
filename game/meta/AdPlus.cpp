/*
 * Hides the wrapped advert button's object, shows the no-advert button instead, and forwards its
 * tap to the ADButton as a finished advert. Awake derives the Button components from the object
 * references, OnEnable subscribes to item changes, and Refresh resets which objects show. Update
 * then polls the ADButton each frame for its daily limit and time text.
 */
#include "meta/AdPlus.h"

#include "player/ItemHelp.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
engine::Button* ButtonOn(const engine::Ref<engine::GameObject>& go) {
    engine::GameObject* g = go.Get();
    return g ? g->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

// A copy (a mine line's panel) works its own advert button and no-advert button, not the
// template's.
void AdPlus::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // useTicketBtn and noAdBtn are not mapped here, because Awake looks them up from the mapped
    // objects.
    adBtn = map.Map(adBtn);
    useTicketTrans = map.Map(useTicketTrans);
    ticketText = map.Map(ticketText);
    noAdTrans = map.Map(noAdTrans);
    noAdTimesText = map.Map(noAdTimesText);
    timesLimitShowTrans = map.Map(timesLimitShowTrans);
}

void AdPlus::Awake() {
    useTicketBtn = ButtonOn(useTicketTrans);
    noAdBtn = ButtonOn(noAdTrans);
}

void AdPlus::Start() {
    if (ADButton* b = adBtn.Get()) b->Refresh(true);
    Refresh();
}

void AdPlus::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&AdPlus::OnItemChange>(this));
    Refresh();
}

void AdPlus::OnDisable() {
    // The message centre may already be gone at shutdown, so ask before calling Instance().
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&AdPlus::OnItemChange>(this));
}

void AdPlus::Refresh() {
    // Only the object is switched off. The component is still reached through adBtn, which Update
    // and OnNoAd depend on.
    if (ADButton* b = adBtn.Get()) b->gameObject().SetActive(false);
    SetActive(useTicketTrans, false);
    SetActive(noAdTrans, true);
}

void AdPlus::Update() {
    ADButton* b = adBtn.Get();
    if (!b) return;
    const bool limit = b->IsDailyTimesLimit();
    if (limit) {
        if (engine::Button* t = useTicketBtn.Get()) t->SetInteractable(false);
        if (engine::Button* n = noAdBtn.Get()) n->SetInteractable(false);
    }
    SetActive(timesLimitShowTrans, limit);
    if (engine::Text* t = noAdTimesText.Get()) {
        const std::string& s = b->TimeTextStr();
        // Compared first because this runs every frame and the text seldom differs.
        if (s != t->text()) t->SetText(s);
    }
}

void AdPlus::OnNoAd() {
    if (!interactable) return;
    // The result true is passed without any video being played.
    if (ADButton* b = adBtn.Get()) b->Callback(true);
}

void AdPlus::OnUseTicket() {
    if (!interactable) return;
    ItemHelp& items = ItemHelp::Instance();
    // Checked before spending: with cost 1 and no tickets, nothing is taken and nothing is
    // granted.
    if (items.GetItemNum(ticketId) < cost) return;
    items.UseItem(ticketId, -cost, OutPutChannel::None, true);
    if (ADButton* b = adBtn.Get()) b->Callback(true);
    Refresh();
}
