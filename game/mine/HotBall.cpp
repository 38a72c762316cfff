/*
 * Flies a button along a random path once its cool-down has passed, and handles the tap on it.
 * Update starts a flight through CanStart and Play, moves the button by PathPoint and ends the
 * flight in OnComplate. The two balls are coupled by the stop flag: taking off sets it on the
 * other ball and landing clears it. A tap on the diamond ball uses up one of the day's offers and
 * hands the amount to the award panel, which pays only after the advert was watched.
 */
#include "mine/HotBall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/AD.h"
#include "meta/ADButton.h"
#include "meta/Analytics.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"

namespace {
constexpr float kNever = std::numeric_limits<float>::max();
// How often a ball with nothing left today looks again (the daily reset renews it).
constexpr float kRecheckSeconds = 1.0f;
}  // namespace

// ---- both balls

void HotBallBase::OnEnable() {
    // No time is later than kNever, so CanStart stays false until the real cool-down is set below.
    t = kNever;
    flying_ = false;
    gameObject().SetActive(true);
    if (engine::Button* b = btn.Get()) b->gameObject().SetActive(false);
    OnEnabled();
    t = engine::Time::time() + cd;
    OnComplate();
}

void HotBallBase::Begin() {
    t = engine::Time::time() + cd;
    OnComplate();
}

// Lands the ball, whether its path has ended, it was tapped or it was just enabled. The start time
// t is left alone, so a tap does not bring the next flight forward.
void HotBallBase::OnComplate() {
    flying_ = false;
    if (engine::Button* b = btn.Get()) b->gameObject().SetActive(false);
    if (HotBallBase* o = otherHotBall.Get()) o->stop = false;
}

bool HotBallBase::CanStart() const { return !stop && !flying_ && engine::Time::time() > t; }

// Gives one length fewer than there are points, and none for a single point. Points (0,0),
// (100,0), (100,100) give 100 and 100; z is ignored.
std::vector<float> HotBallBase::Lengths(const std::vector<engine::Vector3>& p) {
    std::vector<float> lengths;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const float dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y;
        lengths.push_back(std::sqrt(dx * dx + dy * dy));
    }
    return lengths;
}

// Finds the segment for the fraction, then the point on its curve. With lengths 100 and 100,
// fraction 0.75 is 150 along: the first segment takes 100, leaving 50, so u is 0.5 on the second.
// For the corner (0,0), (100,0), (100,100) that gives (106.25, 50), as the curve swings a little
// wide of the straight line.
engine::Vector3 HotBallBase::PathPoint(const std::vector<engine::Vector3>& p, const std::vector<float>& lengths, float fraction) {
    if (p.empty()) return {};
    // Past this check there is at least one segment, so lengths[seg] and p[seg + 1] exist.
    if (p.size() == 1 || lengths.size() + 1 != p.size()) return p[0];
    // Segments share the time by their length in x and y.
    float total = 0.0f;
    for (float l : lengths) total += l;
    float at = std::clamp(fraction, 0.0f, 1.0f) * total;
    std::size_t seg = 0;
    while (seg + 1 < lengths.size() && at > lengths[seg]) at -= lengths[seg++];
    // A segment of zero length counts as finished, which avoids a division by zero.
    const float u = lengths[seg] > 0.0f ? at / lengths[seg] : 1.0f;
    const engine::Vector3 p1 = p[seg], p2 = p[seg + 1];
    // The first and last segments have no outer neighbour, so their own end point is used twice.
    const engine::Vector3 p0 = seg > 0 ? p[seg - 1] : p1;
    const engine::Vector3 p3 = seg + 2 < p.size() ? p[seg + 2] : p2;
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 this yields b and at u = 1 it yields c, so the ball passes through each point of
    // the path.
    auto cr = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (-a + c) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 + (-a + 3.0f * b - 3.0f * c + d) * u3);
    };
    return {cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y), cr(p0.z, p1.z, p2.z, p3.z)};
}

void HotBallBase::Play() {
    flying_ = false;
    if (paths.empty()) return;
    const Path& path = paths[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(paths.size())))];
    pathTime = 0.0f;
    temp.clear();
    engine::RectTransform* r = region.Get();
    // The points are turned into world positions once, at take-off; a region that moves later does
    // not shift the flight. With a speed of zero or less pathTime stays 0, and Update lands the
    // ball in the same frame.
    for (const engine::Vector3& local : path.pos) {
        const engine::Vector3 w = r ? r->TransformPoint(local) : local;
        if (!temp.empty() && path.speed > 0.0f) {
            const float dx = w.x - temp.back().x, dy = w.y - temp.back().y;
            pathTime += std::sqrt(dx * dx + dy * dy) / path.speed;
        }
        temp.push_back(w);
    }
    if (temp.empty()) return;
    engine::Button* b = btn.Get();
    if (b) {
        b->transform().SetPosition(temp.front());
        b->gameObject().SetActive(true);
        b->SetInteractable(true);
    }
    if (HotBallBase* o = otherHotBall.Get()) o->stop = true;
    segments_ = Lengths(temp);
    flying_ = true;
    flown_ = 0.0f;
}

void HotBallBase::Update() {
    if (CanStart()) {
        Play();
        // The wait counts from take-off: with cd 30, duration 10 and a path of 12 s, the next
        // flight is due after 42 s. It is set even when Play found no path, so the ball does not
        // try again every frame.
        t = engine::Time::time() + cd + std::max(pathTime, duration);
    }
    if (!flying_) return;
    flown_ += engine::Time::deltaTime();
    const float f = pathTime > 0.0f ? flown_ / pathTime : 1.0f;
    if (engine::Button* b = btn.Get()) b->transform().SetPosition(PathPoint(temp, segments_, f));
    if (f >= 1.0f) OnComplate();
}

// ---- diamond ball

void HotBall::Check() {
    // The count of balls used today is also the index of the next reward: with three rewards,
    // counts 0 to 2 show the ball and 3 hides it.
    showing = PlayerData::Instance().GetHotBallTimes() < static_cast<int>(diamonds.size());
}

bool HotBall::CanStart() const {
    return HotBallBase::CanStart() && showing && AD::Instance().CanVideoAd(kAdKey) &&
           PlayerData::Instance().GetPlayerLevel() >= kMinLevel;
}

void HotBall::Update() {
    // The daily reset gives the balls back while the game runs.
    if (!showing && engine::Time::time() - lastCheck_ >= kRecheckSeconds) {
        lastCheck_ = engine::Time::time();
        Check();
    }
    HotBallBase::Update();
}

void HotBall::OnAD() {
    // Landing comes first, so the ball disappears and frees the other one even when no advert or
    // reward is left.
    OnComplate();
    if (!AD::Instance().CanVideoAd(kAdKey)) return;
    PlayerData& pd = PlayerData::Instance();
    const int n = pd.GetHotBallTimes();
    if (n < 0 || n >= static_cast<int>(diamonds.size())) {
        showing = false;
        return;
    }
    const std::int32_t d = diamonds[static_cast<std::size_t>(n)];
    // The offer is spent when the panel opens, not when the advert ends. At count 1 the second
    // reward, 30, is offered and the count becomes 2.
    pd.SetHotBallTimes(n + 1);
    showing = n + 1 < static_cast<int>(diamonds.size());
    // The panel reads the amount back as std::int32_t; wrapped in another type it would show 0.
    UIManager::Instance().Show("HotBallAwardPanel", 4, true, true, true, std::any(d));
}

// ---- mining ball

void GameHotBall::OnBtn() {
    OnComplate();
    UIManager::Instance().Show("MiningGamePanel", 4, true, true, true);
}

// ---- award panel

void HotBallAwardPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // Cleared first, so that a panel shown again without an amount does not keep the previous one.
    diamond = 0;
    if (const auto* d = std::any_cast<std::int32_t>(&arg)) diamond = *d;
    if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(diamond));
    PlayerData& pd = PlayerData::Instance();
    level = pd.GetPlayerLevel();
    historyHighestUnlockLevel = pd.GetHistoryHighestUnlockLevel();
    Analytics::RewardOpportunityEvent("HotBallAwardPanel", AD::Instance().CanVideoAd(HotBall::kAdKey), level, historyHighestUnlockLevel);
    // The callback goes through a Ref and checks it, so a result that finds no panel is dropped.
    if (ADButton* b = btn.Get())
        b->onPlayed = [self = engine::Ref<HotBallAwardPanel>(this)](bool ret) {
            if (HotBallAwardPanel* p = self.Get()) p->OnADComplate(ret);
        };
}

void HotBallAwardPanel::OnADComplate(bool watched) {
    Analytics::HotBallADClick();
    if (watched) {
        PlayerData& pd = PlayerData::Instance();
        // A failed advert skips this branch and keeps the amount, so a later success can still pay
        // it.
        const auto change = pd.ChangeDiamond(diamond);
        Analytics::DiamondsAddEvent(OutPutChannel::UFOBox, diamond, change.balance);
        MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
        MsgCenter::Instance().SendMsg(MsgType::FlyGold, MsgArgs{std::any(2)});
        diamond = 0;  // paid: a second result pays nothing
        Hide();
        Analytics::HotBallADReward();
    } else {
        Toast::Show(ScreenKit::Text(150));
        Analytics::HotBallADFail();
    }
    Analytics::RewardBtnClickEvent("HotBallAwardPanel", true, level, historyHighestUnlockLevel);
}
