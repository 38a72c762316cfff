/*
 * Runs a miner as a loop over a list of actions. Init builds the list from the station's script,
 * Run is called once per frame and works on the action at curIndex, and Dead takes the list away
 * so that Run has nothing left to do. curIndex is -1 as long as no action has been entered. The
 * same object can be used again after its death by another Init, which resets this state.
 */
#include "mine/Miner.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "mine/BaseSummoner.h"
#include "mine/MineAnimation.h"

namespace {

// Gives an empty reference when the child is missing, so optional parts need no special handling.
template <class T>
engine::Ref<T> ChildComponent(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.Find(name);
    return t ? engine::Ref<T>(t->gameObject().GetComponent<T>()) : engine::Ref<T>();
}

engine::Ref<engine::Transform> Child(engine::Transform& root, std::string_view name) {
    return engine::Ref<engine::Transform>(root.Find(name));
}

}  // namespace

// The second skeleton counts only while its object is switched on, which SetSkin decides;
// otherwise the first is used, which may be null.
engine::SkeletonAnimation* Miner::Animation() const {
    engine::SkeletonAnimation* second = ani2.Get();
    if (second && second->gameObject().activeSelf()) return second;
    return ani.Get();
}

// Null also between two actions: once the current one is complete or dead, there is none until Run
// moves on.
BaseAction* Miner::CurrentAction() const {
    if (actions.empty() || curIndex < 0) return nullptr;
    BaseAction* a = actions[static_cast<std::size_t>(curIndex)].get();
    if (a->IsComplate() || a->IsDead()) return nullptr;
    return a;
}

void Miner::Init(BaseSummoner* station, const MinerData& d) {
    belong = station;
    isDie = false;
    curIndex = -1;
    data = d;
    deadAct = nullptr;
    deadHook.Clear();
    actions.clear();
    dying_.clear();
    repeat_time = 0.0f;
    // Parts are looked up only while their reference is empty, so a reused miner keeps those it
    // found before.
    if (!ani) ani = ChildComponent<engine::SkeletonAnimation>(transform(), "root");
    if (!ani2) ani2 = ChildComponent<engine::SkeletonAnimation>(transform(), "root2");
    if (!hud) hud = Child(transform(), "hud");
    if (!hit) hit = Child(transform(), "hit");
    if (!effect) effect = Child(transform(), "effect");
    if (!turbo) turbo = Child(transform(), "turbo");
    // The script was checked when it was read: the station spawns nobody on a bad one.
    if (station && station->MinreCfg().IsValid()) {
        for (const auto& [name, params] : station->MinreCfg().Cfg()) {
            std::unique_ptr<BaseAction> action = ActionConfig::CreateAction(name);
            action->Init(this, params);
            actions.push_back(std::move(action));
        }
    }
    SetSkin(1);
}

void Miner::Run(bool visible) {
    isVisiable = visible;
    // After Dead the list is empty, so a further call ends here.
    if (actions.empty()) return;
    if (curIndex == -1) {
        curIndex = 0;
        actions[0]->Enter();
    }
    repeat_time += engine::Time::deltaTime();
    if (repeat_time > 3.0f) {
        RandomTalk();
        repeat_time = 0.0f;
    }
    if (actions.empty()) return;  // a talk cannot end the script, but a callback might
    BaseAction* current = actions[static_cast<std::size_t>(curIndex)].get();
    if (!current->IsComplate() && !current->IsDead()) {
        current->Run();
        return;
    }
    // Wraps round to the first action after the last. The next action is only entered in this
    // frame; its first Run comes with the next call.
    curIndex = (curIndex + 1) % static_cast<int>(actions.size());
    BaseAction* next = actions[static_cast<std::size_t>(curIndex)].get();
    if (!next->IsDead()) next->Enter();
}

// Switches between the two skeleton objects; ids other than 1 and 2 leave both as they are.
void Miner::SetSkin(int id) {
    engine::SkeletonAnimation* a = ani.Get();
    engine::SkeletonAnimation* b = ani2.Get();
    if (id == 1) {
        if (a) a->gameObject().SetActive(true);
        if (b) b->gameObject().SetActive(false);
    } else if (id == 2) {
        if (a) a->gameObject().SetActive(false);
        if (b) b->gameObject().SetActive(true);
    }
}

// Disables the skeleton components and leaves their objects active, so the choice made by SetSkin
// survives hiding.
void Miner::SetHide(bool hide) {
    if (engine::SkeletonAnimation* a = ani.Get()) a->SetEnabled(!hide);
    if (engine::SkeletonAnimation* b = ani2.Get()) b->SetEnabled(!hide);
}

// Called by Run about every three seconds; only a roll of 96 or more leads to a talk.
void Miner::RandomTalk() {
    if (engine::Random::Global().Range(0, 100) >= 96 && hud && belong) belong->AddTalk(this, hud.Get());
}

void Miner::Dead() {
    isDie = true;
    // The running action may be the caller: keep the actions alive until the next Init.
    curIndex = -1;
    dying_.swap(actions);
    actions.clear();
}

// Ends the script at once but holds the callback back until the "die" animation has played to its
// end.
void Miner::Dead(std::function<void(Miner*)> callback) {
    Dead();
    deadAct = std::move(callback);
    engine::SkeletonAnimation* a = ani.Get();
    if (!a) return;
    auto e = PlayOnTrack0(a, "die", false, 1.0f, 0.2f);
    if (!e) return;
    // The animation may outlast the miner, so the handler holds a reference that it checks and not
    // a bare pointer.
    engine::Ref<Miner> self(this);
    deadHook.OnComplete(e, [self](engine::TrackEntry&) {
        Miner* m = self.Get();
        if (!m) return;
        // Cleared before the callback runs, so that a callback which sets the miner up again does
        // not have its new hook wiped afterwards.
        m->deadHook.Clear();
        if (m->deadAct) m->deadAct(m);
    });
}
