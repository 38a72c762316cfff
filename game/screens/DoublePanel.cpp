/*
 * Adds a timed buff to the castle for each completed use and shows the time it has left. OnShow
 * hooks the advert button and loads the use count; a finished advert or the free use leads to
 * OnAdUpgradeBtn, which adds the buff, saves the count and calls Refresh. Refresh writes the texts
 * that change per use, while Update polls the buff for the countdown and decides which offer
 * button is visible. The two share m_lastTime and m_hasBuf, which tell Update when the display is
 * out of date.
 */
#include "screens/DoublePanel.h"

#include <cmath>

#include "battle/Battlefield.h"
#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "framework/text/TextFormat.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/Analytics.h"
#include "meta/MetaText.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/ScreenWidgets.h"
#include "skills/BaseBuff.h"
#include "skills/BuffControl.h"

namespace {

using ScreenWidgets::SetActive;
using ScreenWidgets::SetText;

}  // namespace

// Passes each widget Ref through the map. A Ref left out would keep the value copied from the
// source panel, so a new widget field needs a line here too.
void DoublePanel::OnCloned(const engine::CloneMap& map) {
    BaseUI::OnCloned(map);
    m_adBtn = map.Map(m_adBtn);
    m_adPlus = map.Map(m_adPlus);
    m_freeBtn = map.Map(m_freeBtn);
    m_cdText = map.Map(m_cdText);
    m_adTimesInfo = map.Map(m_adTimesInfo);
    m_remainTime = map.Map(m_remainTime);
    m_remainInfo = map.Map(m_remainInfo);
    m_diamondBtn = map.Map(m_diamondBtn);
}

BaseObject* DoublePanel::Castle() {
    if (castleSource) return castleSource();
    MainScene* scene = MainScene::Active();
    return scene ? scene->battlefield() : nullptr;
}

// Rounds to the nearest minute, so 300 seconds give 5 and 90 give 2. Without a table record the
// result is 0.
int DoublePanel::MinutesPerUse() const {
    const DezureduzE::BuffConfig* cfg = GameDataHelp::Instance().GetBuffConfig(buffID);
    return cfg ? static_cast<int>(std::lround(cfg->duration() / 60.0f)) : 0;
}

BaseBuff* DoublePanel::FindBuff() const {
    BaseObject* castle = Castle();
    BuffControl* buffs = castle ? castle->buffControl() : nullptr;
    if (!buffs) return nullptr;
    // The group is compared because a buff merged on adding keeps the id of the one already there:
    // adding 5 onto a running 4 of the same group leaves only 4. Dying buffs are passed over, and
    // the first match ends the walk.
    const int group = BaseBuff::GetBuffGroupID(buffID);
    BaseBuff* found = nullptr;
    buffs->Foreach([&](BaseBuff& b) {
        if (b.GroupID() != group || b.IsDie()) return true;
        found = &b;
        return false;
    });
    return found;
}

bool DoublePanel::FreeSpent() const {
    const ADButton* ad = m_adBtn.Get();
    return PlayerData::Instance().GetAdFirstFree(ad ? ad->GetAdKey() : std::string_view{}) == 1;
}

void DoublePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    if (ADButton* ad = m_adBtn.Get()) {
        engine::Ref<DoublePanel> self(this);
        ad->onPlayed = [self](bool watched) {
            if (DoublePanel* p = self.Get()) p->OnAdUpgradeBtn(watched);
        };
    }
    // Loaded before Refresh, which prints m_times and tests it for the diamond offer.
    m_times = PlayerData::Instance().GetDoublePanelTimes();
    Refresh();
}

void DoublePanel::Refresh() {
    // No remaining time of zero or more matches -1, so the next Update that finds a buff rewrites
    // the countdown even if the second is unchanged.
    m_lastTime = -1;
    // Each use adds the buff's own duration from the table.
    SetText(m_adTimesInfo, TextFormat::Format(MetaText(138), m_times, m_times * MinutesPerUse()));
    m_hasBuf = FindBuff() != nullptr;
    if (!m_hasBuf) {
        SetText(m_remainInfo, "00:00");
        if (engine::Slider* s = m_remainTime.Get()) s->SetValueWithoutNotify(0.0f);
    }
    SetActive(m_diamondBtn, m_times >= 3 && !PlayerData::Instance().GetDoublePanelDiamondFlag());
    SetText(m_cdText, "");
}

void DoublePanel::OnAdUpgradeBtn(bool watched) {
    PlayerData& pd = PlayerData::Instance();
    // Only uses after the free one are logged as adverts. The flag has to be read before
    // SetAdFirstFree below, or the free use would be counted as a watched advert.
    if (FreeSpent()) {
        Analytics::MineLineBuffClick();
        if (!watched) {
            Analytics::MineLineBuffFail();
            return;
        }
        Analytics::MineLineBuffReward();
    } else if (!watched) {
        return;
    }
    BaseObject* castle = Castle();
    if (BuffControl* buffs = castle ? castle->buffControl() : nullptr)
        buffs->AddBuff(buffID, castle, nullptr, castle->transform().position());
    ++m_times;
    pd.SetDoublePanelTimes(m_times);
    pd.SetDoublePanelNextAdTime(pd.Now());
    if (const ADButton* ad = m_adBtn.Get()) pd.SetAdFirstFree(ad->GetAdKey());
    Refresh();
}

void DoublePanel::OnFree() {
    // The free first use completes the advert button as a watched advert.
    if (ADButton* ad = m_adBtn.Get())
        ad->Callback(true);
    else
        OnAdUpgradeBtn(true);
}

void DoublePanel::OnGetDiamod() {
    PlayerData& pd = PlayerData::Instance();
    const int now = pd.AddDiamond(m_diamond);
    Analytics::DiamondsAddEvent(OutPutChannel::MineDouble, m_diamond, now);
    SetActive(m_diamondBtn, false);
    // Saved so that later calls of Refresh keep the button hidden; the line above hides it at
    // once, as Refresh is not called here.
    pd.SetDoublePanelDiamondFlag(true);
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    MsgCenter::Instance().SendMsg(MsgType::FlyGold, {2});
}

void DoublePanel::Update() {
    const bool spent = FreeSpent();
    SetActive(m_adPlus, spent);
    SetActive(m_freeBtn, !spent);
    BaseBuff* buf = FindBuff();
    if (!buf) {
        // The boost ran out while the panel is open: show the empty state again.
        if (m_hasBuf) Refresh();
        return;
    }
    // Remembered so that the end of the buff is noticed once: the first Update without a buff
    // calls Refresh, which clears the flag again.
    m_hasBuf = true;
    const float remain = buf->Remain();
    // The slider value is the share of one hour, so 1800 seconds give 0.5.
    if (engine::Slider* s = m_remainTime.Get()) s->SetValueWithoutNotify(remain / 3600.0f);
    const int sec = static_cast<int>(remain);
    // The text is rebuilt only when the whole second changes: 299.6 seconds become 299 and show as
    // 04:59. Minutes are not wrapped at an hour, so 3900 seconds show as 65:00.
    if (sec != m_lastTime) {
        m_lastTime = sec;
        SetText(m_remainInfo, TextFormat::Format("{0:D2}:{1:D2}", sec / 60, sec % 60));
    }
    // No further use while 40 minutes or more remain. The companion holds the advert button.
    if (sec >= 2400) {
        // These calls overrule the ones at the top of Update and have to stay after them. The
        // fraction is already cut off, so at 2399.9 seconds the offer is still open.
        SetActive(m_adPlus, false);
        SetActive(m_freeBtn, false);
    }
}
