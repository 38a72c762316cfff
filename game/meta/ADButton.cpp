/*
 * Takes a press through the owner's check to the advert service and brings the result back to the
 * owner. cutTimes mirrors the saved count for ADKey, with -1 meaning not loaded, and lastPlayTime
 * is the game time at which the cool-down ends. A counted reward is saved first, then Refresh
 * rewrites the count text and restarts the cool-down; Update turns both into the button's
 * interactable state on each frame.
 */
#include "meta/ADButton.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/bus/MsgCenter.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "meta/MetaText.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

namespace {
// Chooses between a used/limit text and a remaining-uses text: "{0}/{1}" has the mark at 4 and
// counts as two, while a style that begins with "{1}" does not.
bool ComputeTwo(const std::string& style) {
    const std::size_t at = style.find("{1}");
    return at != std::string::npos && at > 0;
}
void SetShown(const engine::Ref<engine::Text>& t, bool shown) {
    if (engine::Text* text = t.Get()) text->gameObject().SetActive(shown);
}
}  // namespace

// A copy shows its cool-down and count on its own texts.
void ADButton::OnCloned(const engine::CloneMap& map) {
    engine::Button::OnCloned(map);
    timeText = map.Map(timeText);
    timesText = map.Map(timesText);
}

void ADButton::Awake() {
    engine::Button::Awake();
    engine::Ref<ADButton> self(this);
    onClick.Add([self] {
        if (ADButton* b = self.Get()) b->OnClick();
    });
    two = ComputeTwo(style);
}

void ADButton::LoadTimes() {
    // A button with neither limit nor cool-down never loads, so its count stays -1.
    if (Counts() && cutTimes == -1) cutTimes = PlayerData::Instance().GetAdTimes(ADKey);
}

void ADButton::OnEnable() {
    engine::Button::OnEnable();
    LoadTimes();
    playing = false;
    // No remaining time is negative, so -1 makes the next Update write the cool-down text.
    lastT = -1;
    SetShown(timeText, !interval.empty());
    Refresh(false);
}

void ADButton::ReloadTimes() {
    if (cutTimes == -1) return;  // not loaded yet: the next load reads the renewed count
    cutTimes = -1;
    // False renews the count text without restarting a running cool-down.
    Refresh(false);
}

// refresh is true after a counted use and restarts the cool-down from now; false only brings the
// texts up to date.
void ADButton::Refresh(bool refresh) {
    LoadTimes();
    if (engine::Text* text = timesText.Get()) {
        two = ComputeTwo(style);
        if (dailyTimes <= 0) {
            text->gameObject().SetActive(false);
        } else {
            text->gameObject().SetActive(true);
            // A saved count above the limit reads as the limit: 5 of 3 shows 0 left, not -2.
            const int c = std::min(cutTimes, dailyTimes);
            if (two) text->SetText(c >= dailyTimes ? MetaText(195) : TextFormat::Format(style, c, dailyTimes));
            else text->SetText(TextFormat::Format(style, dailyTimes - c));
        }
    }
    if (!interval.empty()) {
        // The last entry serves all later uses: with {30, 60}, count 0 picks 30 and counts 1 and
        // above pick 60.
        const int k = std::clamp(cutTimes, 0, static_cast<int>(interval.size()) - 1);
        // The first value is a point on the game clock, not a span from now: with 30, a button
        // first enabled at 50 seconds is ready at once.
        if (lastPlayTime == -1) lastPlayTime = interval[static_cast<std::size_t>(k)];
        else if (refresh) lastPlayTime = engine::Time::time() + interval[static_cast<std::size_t>(k)];
    }
}

const std::string& ADButton::TimeTextStr() const {
    static const std::string none;
    if (const engine::Text* t = timesText.Get()) return t->text();
    return none;
}

void ADButton::OnClick() {
    if ((clickCheck && !clickCheck()) || playing) return;
    AD& ad = AD::Instance();
    if (ad.CanVideoAd(ADKey)) {
        // Set before the request, so even a result delivered during the call leaves it false.
        playing = true;
        engine::Ref<ADButton> self(this);
        ad.ShowVideo(ADKey, [self](bool ret) {
            if (ADButton* b = self.Get()) b->Callback(ret);  // a button destroyed meanwhile gets nothing
        });
    } else {
        Toast::Show(MetaText(132));
    }
    // Also sent when no video was ready, but not for a press refused above.
    Analytics::BaiduGameButtonClickEvent(ADKey);
}

void ADButton::Callback(bool ret) {
    playing = false;
    if (ret && Counts()) {
        LoadTimes();
        // The count is raised and saved before Refresh, which picks the cool-down by the new
        // count, and before the owner hears of it.
        cutTimes += 1;
        PlayerData::Instance().SetAdTimes(ADKey, cutTimes);
        Refresh(true);
    }
    if (onPlayed) onPlayed(ret);
    if (ret) onCompleteAD.Invoke();
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::WatchAD)});
}

void ADButton::Update() {
    if (!interval.empty()) {
        // Cut to whole seconds, so with 0.9 seconds left it is 0 and the cool-down counts as over.
        const int remaining = std::max(0, static_cast<int>(lastPlayTime - engine::Time::time()));
        if (remaining != lastT) {
            lastT = remaining;
            if (engine::Text* t = timeText.Get()) t->SetText(TextFormat::Format(MetaText(133), remaining));
        }
        cdFlag = remaining <= 0;
        if (cdFlag)
            if (engine::Text* t = timeText.Get(); t && !t->text().empty()) t->SetText({});
    }
    // A limit of 0 or less means no limit; the cool-down alone then decides.
    if (dailyTimes <= 0 || cutTimes < dailyTimes) {
        SetInteractable(cdFlag);
        if (cdFlag) isShowed = true;
        SetShown(timeText, !interval.empty());
    } else {
        SetInteractable(false);
        SetShown(timeText, false);
    }
}
