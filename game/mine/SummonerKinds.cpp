/*
 * Gives four summoners their own behaviour on top of CommonSummoner or BaseSummoner: two play
 * clips with an effect, one flies pooled bullets at a boss, and one pays gold from a set of
 * timers. OnCloned points copied references at the copy's own nodes and gives it fresh runtime
 * state, so it has to come before the rest. Running measures time with the frame clock and expects
 * one call per frame. Most overrides call the base first, but the mushroom's Running replaces the
 * base step entirely.
 */
#include "mine/SummonerKinds.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "framework/pool/ResourcesBuilder.h"
#include "mine/MineAnimation.h"
#include "mine/Miner.h"
#include "mine/ProduceLine.h"
#include "skills/EffectHelp.h"


// --- MidasTouchSummoner

void MidasTouchSummoner::OnCloned(const engine::CloneMap& map) {
    CommonSummoner::OnCloned(map);
    ani = map.Map(ani);
    effectNode = map.Map(effectNode);
    // Each copy gets its own hook, because a copied shared pointer would still lead to the
    // template's.
    hook = std::make_shared<EntryHook>();
}

void MidasTouchSummoner::PlayAnimation(float time) {
    if (!isVisible) return;
    engine::SkeletonAnimation* skel = ani.Get();
    auto e = PlayOnTrack0(skel, "attack", false, 1.0f, 0.2f);
    if (!e) return;
    const float duration = e->duration();
    // The clip is stretched or squeezed to last 1.1 times the given time: a 3 s clip with time 2
    // runs at 3 / 2.2, about 1.36 times speed, and ends after 2.2 s. A zero time or an empty clip
    // keeps normal speed, which also avoids dividing by zero.
    if (time > 0.0f && duration > 0.0f) e->SetTimeScale(duration / (time * 1.1f));
    engine::Ref<engine::SkeletonAnimation> ref = ani;
    std::weak_ptr<EntryHook> weak = hook;
    // The callback holds the hook weakly and checks the skeleton again, so it neither keeps the
    // hook alive nor touches a skeleton that has gone by the time the clip ends.
    hook->OnComplete(e, [ref, weak](engine::TrackEntry&) {
        if (auto h = weak.lock()) h->Clear();
        if (engine::SkeletonAnimation* s = ref.Get()) PlayOnTrack0(s, "idle", true, 1.0f, 0.2f);
    });
    if (engine::Transform* node = effectNode.Get())
        EffectHelp::PlayEffect(effectPath, node->position(), node->right(), duration, node, 1.0f);
}

// --- BBQSummoner

void BBQSummoner::OnCloned(const engine::CloneMap& map) {
    CommonSummoner::OnCloned(map);
    ani = map.Map(ani);
    effectNode = map.Map(effectNode);
    hook = std::make_shared<EntryHook>();
}

void BBQSummoner::Begin(const DezureduzE::SummonerCfg* c, int level) {
    CommonSummoner::Begin(c, level);
    // With the timer at zero the first visible frame fires at once; a flag left set from an
    // earlier run would hold that back.
    t = 0.0f;
    fire = false;
}

void BBQSummoner::Running() {
    CommonSummoner::Running();
    t -= engine::Time::deltaTime();
    // The timer also runs down while the summoner is out of view, so an overdue cue plays as soon
    // as it is seen.
    if (t > 0.0f || fire || !isVisible) return;
    auto e = PlayOnTrack0(ani.Get(), "idle", false, 1.0f, 0.2f);
    if (!e) return;
    fire = true;
    hook->OnComplete(e, [this](engine::TrackEntry&) {
        hook->Clear();
        fire = false;
        // The pause counts from the end of the clip, so a full cycle lasts the clip's length plus
        // the interval.
        t = interval;
    });
    if (engine::Transform* node = effectNode.Get())
        EffectHelp::PlayEffect(effectPath, node->position(), node->right(), effectLife, node, 1.0f);
}

// --- BossSummoner

void BossSummoner::OnCloned(const engine::CloneMap& map) {
    CommonSummoner::OnCloned(map);
    hit = map.Map(hit);
    boss = map.Map(boss);
    bullets.clear();
}

void BossSummoner::Shoot(Miner* miner, float speed) {
    engine::Transform* target = hit.Get();
    if (!miner || !target) return;
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(bulletRes);
    if (!go) return;
    engine::Transform* from = miner->Hit() ? miner->Hit() : &miner->transform();
    // The start takes the target's depth, which keeps the flight in one plane. The direction is
    // fixed here and not steered later; if start and target coincide it falls back to right, since
    // a zero vector has no direction.
    const engine::Vector3 start{from->position().x, from->position().y, target->position().z};
    go->transform().SetParent(&transform(), true);
    go->transform().SetPosition(start);
    engine::Vector3 forward = target->position() - start;
    forward = forward.sqrMagnitude() > 0.0f ? forward.normalized() : engine::Vector3::right;
    bullets.push_back({&go->transform(), speed, miner, forward});
    go->SetActive(true);
}

// Ends one flight and shifts later entries down, so callers must walk the list from the back. A
// bullet or target that no longer exists skips only its own step; the boss still plays its hit and
// then queues idle.
void BossSummoner::Arrive(std::size_t i) {
    if (engine::Transform* b = bullets[i].bullet.Get()) ResourcesBuilder::Instance().Recycle(&b->gameObject());
    if (engine::Transform* target = hit.Get()) EffectHelp::PlayEffect(blastRes, target->position(), 2.0f);
    bullets.erase(bullets.begin() + static_cast<std::ptrdiff_t>(i));
    if (engine::SkeletonAnimation* s = boss.Get()) {
        PlayOnTrack0(s, "hit", false, 1.0f, 0.2f);
        if (auto next = s->animationState().AddAnimation(0, "idle", true)) next->SetMixDuration(0.2f);
    }
}

void BossSummoner::Running() {
    CommonSummoner::Running();
    engine::Transform* target = hit.Get();
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = bullets.size(); i-- > 0;) {
        engine::Transform* b = bullets[i].bullet.Get();
        if (!b || !target) {
            Arrive(i);
            continue;
        }
        const engine::Vector3 to = target->position();
        const engine::Vector3 p = b->position();
        // Arrived once it is past the hit point in x, or its step reaches it: a bullet that
        // would fly beside the target must not stay in the list for ever.
        const float step = bullets[i].speed * dt;
        // At speed 10 and a frame of 0.02 s the step is 0.2, so a bullet 0.15 away arrives now
        // instead of overshooting.
        const bool passed = to.x - p.x < -0.01f;
        const bool reaches = engine::Vector3::Distance(p, to) <= step ||
                             engine::Vector3::Dot(to - p, bullets[i].forward) <= 0.0f;
        if (passed || reaches) {
            Arrive(i);
            continue;
        }
        b->SetPosition(p + bullets[i].forward * step);
    }
}

void BossSummoner::Clear() {
    CommonSummoner::Clear();
    // Bullets still in flight go back to the pool without a blast or a hit on the boss.
    for (const Bullet& b : bullets)
        if (engine::Transform* t = b.bullet.Get()) ResourcesBuilder::Instance().Recycle(&t->gameObject());
    bullets.clear();
}

// --- MushroomSummoner

void MushroomSummoner::OnCloned(const engine::CloneMap& map) {
    BaseSummoner::OnCloned(map);
    for (auto& m : mushroom) m = map.Map(m);
    for (auto& g : goldPos) g = map.Map(g);
    lastTime.clear();
    // Below any real count, so the first SetNum passes its check even with zero mushrooms.
    m_num = -1;
}

float MushroomSummoner::PayInterval() const {
    if (!produceLine) return 0.0f;
    // A boost makes the mushrooms pay more often: the interval is divided by it.
    const MineTurbo t = MineTurbo::Current();
    // A speed of 6 with both boosts at 1 gives 6 / 3 = 2 seconds.
    return produceLine->MinerData().speed / (1.0f + t.buffTurbo + t.minerTurbo);
}

void MushroomSummoner::Begin(const DezureduzE::SummonerCfg* c, int level) {
    BaseSummoner::Begin(c, level);
    const int n = c ? c->maxNum() : 0;
    SetNum(n);
    lastTime.clear();
    const float now = engine::Time::time();
    // Start times are staggered so the mushrooms do not pay together: with cd 2 and now 10, three
    // slots hold 10, 12 and 14, and at an interval of 5 they first pay at 15, 17 and 19.
    for (int i = 0; i < n; ++i) lastTime.push_back(now + c->cd() * static_cast<float>(i));
    workSpeed = PayInterval();
}

void MushroomSummoner::UpdateProperty(const DezureduzE::SummonerCfg* c, int level) {
    BaseSummoner::UpdateProperty(c, level);
    workSpeed = PayInterval();
    const int n = c ? c->maxNum() : 0;
    const float now = engine::Time::time();
    // Adds only the missing slots and leaves running timers alone. Without a config n is 0, so the
    // loop never reads c.
    for (int j = 0; static_cast<int>(lastTime.size()) < n; ++j) lastTime.push_back(now + c->cd() * static_cast<float>(j));
    if (isActiveAndEnabled()) StartCoroutine(SetNum2(n));
}

void MushroomSummoner::Running() {
    TurboDiaplay(MineTurbo::Current().buffTurbo > 0.001f);
    isVisible = SeenByCamera();
    const float now = engine::Time::time();
    // Payment does not depend on visibility. Each slot restarts from the current time, so a long
    // frame yields one payment per slot, not a backlog.
    for (std::size_t i = lastTime.size(); i-- > 0;) {
        if (now >= lastTime[i] + workSpeed) {
            lastTime[i] = now;
            engine::Transform* at = goldEffect.Get();
            if (!goldPos.empty())
                at = goldPos[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(goldPos.size())))].Get();
            AddGold(nullptr, at);
        }
    }
}

void MushroomSummoner::SetNum(int num) {
    // The count shown only grows; an equal or lower number leaves the current clip playing.
    if (m_num >= num) return;
    m_num = num;
    const char* clip = num <= 1 ? "idle01" : num == 2 ? "idle02" : num == 3 ? "idle03" : "idle04";
    for (const auto& m : mushroom)
        if (engine::SkeletonAnimation* s = m.Get()) PlayOnTrack0(s, clip, false, 1.0f, 0.2f);
}

// Plays the growth clip for the count it started from, waits for it, then lets SetNum settle on
// the final idle. From four upwards there is no growth clip and the waits are zero.
engine::Routine MushroomSummoner::SetNum2(int num) {
    const int from = m_num;
    const char* clip = from == 1 ? "idle01_2" : from == 2 ? "idle02_3" : from == 3 ? "idle03_4" : nullptr;
    for (int i = from; i < num; ++i) {
        float wait = 0.0f;
        if (clip)
            for (const auto& m : mushroom)
                if (engine::SkeletonAnimation* s = m.Get())
                    if (auto e = PlayOnTrack0(s, clip, false, 1.0f, 0.2f)) wait = e->duration();
        co_await engine::WaitForSeconds{wait};
    }
    SetNum(num);
}

void MushroomSummoner::Clear() {
    BaseSummoner::Clear();
    // Stops a growth still waiting in SetNum2, which would otherwise change the clips after the
    // clear.
    StopAllCoroutines();
}
