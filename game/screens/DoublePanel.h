#pragma once
// The production boost offer of the home screen: adds the boost buff to the castle for each
// watched advert (the first use is free), counts the day's uses and, after three uses, offers
// diamonds once a day. Shows the time the castle's boost has left.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

class ADButton;
class AdPlus;
class BaseBuff;
class BaseObject;
class BuffControl;

class DoublePanel : public BaseUI {
public:
    DoublePanel() = default;
    DoublePanel(const DoublePanel&) = default;

    engine::Ref<ADButton> m_adBtn;
    engine::Ref<AdPlus> m_adPlus;
    engine::Ref<engine::Button> m_freeBtn;
    engine::Ref<engine::Text> m_cdText, m_adTimesInfo;
    engine::Ref<engine::Slider> m_remainTime;
    engine::Ref<engine::Text> m_remainInfo;
    engine::Ref<engine::Button> m_diamondBtn;
    int m_diamond = 100;
    int buffID = 4;

    void Refresh();
    void OnAdUpgradeBtn(bool watched);
    void OnGetDiamod();
    void OnFree();
    int Times() const { return m_times; }
    int LastTime() const { return m_lastTime; }
    // Minutes one use adds: the duration of the buff in the table.
    int MinutesPerUse() const;
    // The castle of the active main scene, unless a source is set (tests).
    static inline std::function<BaseObject*()> castleSource;
    static BaseObject* Castle();
    // The castle's boost of this panel's kind, if any (looked up by the buff's group, which is
    // how adding merges it).
    BaseBuff* FindBuff() const;


protected:
    void OnShow(const std::any& arg) override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool FreeSpent() const;

    int m_times = 0;
    int m_lastTime = -1;
    bool m_hasBuf = false;
};
