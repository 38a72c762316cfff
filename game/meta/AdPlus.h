#pragma once
// Beside an advert button: offers a no-advert button that completes the wrapped button's advert
// at once, within its use limit. The advert-ticket button stays hidden.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "meta/ADButton.h"

class AdPlus : public engine::Behaviour {
public:
    engine::Ref<ADButton> adBtn;
    engine::Ref<engine::GameObject> useTicketTrans;
    engine::Ref<engine::Text> ticketText;
    engine::Ref<engine::GameObject> noAdTrans;
    engine::Ref<engine::Text> noAdTimesText;
    engine::Ref<engine::GameObject> timesLimitShowTrans;
    int ticketId = 307;
    int cost = 1;
    bool interactable = true;

    void SetInteractable(bool value) { interactable = value; }
    ADButton* AdBtn() const { return adBtn.Get(); }
    engine::Button* UseTicketBtn() const { return useTicketBtn.Get(); }
    engine::Button* NoAdBtn() const { return noAdBtn.Get(); }
    void OnNoAd();
    void OnUseTicket();

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void OnItemChange(MsgType, const MsgArgs&) { Refresh(); }
    engine::Ref<engine::Button> useTicketBtn, noAdBtn;
};
