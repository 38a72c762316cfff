/*
 * Turns pointer movement into swipe damage. OnUpdate opens a swipe on a press inside range, passes
 * the pointer to Slider each update and calls Stop on release. Slider cuts the move into points,
 * Drag makes a camera ray of each, and Hit damages creatures whose colliders the ray before did
 * not meet. record1 carries those collider ids from one Hit to the next, so samples must come in
 * path order.
 */
#include "skills/SkillHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/GameDataHelp.h"
#include "data/SceneValue.h"
#include "battle/Creature.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"
#include "skills/CameraControl.h"
#include "skills/SoundManager.h"

int SkillHandle::Damage(int lv, int atk) {
    // Two 32-bit ints cannot overflow a 64-bit product: 50000 x 50000 gives 2500000000, which is
    // then clamped to 2147483647 instead of wrapping negative.
    std::int64_t d = static_cast<std::int64_t>(lv) * static_cast<std::int64_t>(atk);
    return static_cast<int>(std::clamp<std::int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SkillHandle::Awake() {
    if (const nlohmann::json* v = SceneValue::Section(gameObject().scene().values(), "SkillHandle"))
        SceneValue::Read(*v, "skillID", skillID);
    // Covers both an absent scene value and one of zero or less.
    if (skillID <= 0) skillID = kDefaultSkillID;
}

void SkillHandle::OnEnable() {
    // Room for all 99 raycast results, so the push_back in Hit never has to grow either list, even
    // after the two are swapped.
    record1.reserve(selectResultArray.size());
    record2.reserve(selectResultArray.size());
    level = PlayerData::Instance().GetCheckpoint();
    MsgCenter::Instance().RegisterObserver(MsgType::PassLevel,
                                           EventListenerDelegate::Bind<&SkillHandle::OnBattlefieldUpgrade>(this), 0);
}

void SkillHandle::OnDisable() {
    MsgCenter::Instance().RemoveObserver(MsgType::PassLevel,
                                         EventListenerDelegate::Bind<&SkillHandle::OnBattlefieldUpgrade>(this));
}

void SkillHandle::OnBattlefieldUpgrade(MsgType, const MsgArgs&) { level = PlayerData::Instance().GetCheckpoint(); }

const DezureduzE::SkillConfig* SkillHandle::GetCfg() {
    // The row is looked up until one is found and then kept, so a later change of skillID has no
    // effect. The layer mask is set here too: it is 0 until the first call, which is why Hit calls
    // this before its raycast.
    if (!cfg) {
        cfg = GameDataHelp::Instance().GetSkillConfig(skillID);
        soundLastTime = 0.0f;
        mask = kMask;
    }
    return cfg;
}

void SkillHandle::RefreshSetting() {
    uiLayer = engine::LayerMask::NameToLayer("UI");
    auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rt) {
        // Not placed on an interface element: the whole screen is the battle's touch area.
        range = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
        return;
    }
    auto quad = engine::UiSystem::ScreenQuad(*rt);
    // With no quad to measure, the previous range stays in force.
    if (!quad) return;
    // The box around all four corners, so a rotated element gets a touch area somewhat larger than
    // itself.
    float x0 = (*quad)[0].x, x1 = x0, y0 = (*quad)[0].y, y1 = y0;
    for (const auto& p : *quad) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    range = engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

void SkillHandle::OnUpdate() {
    // Rest sets change to 2: the next update lowers it to 1, and the one after reaches 0 and
    // measures the touch area.
    if (change > 0) {
        --change;
        if (change == 0) RefreshSetting();
    }
    engine::Vector3 m = engine::Input::mousePosition();
    engine::Vector2 p{m.x, m.y};
    if (!isDown) {
        // Only the press has to be inside range and off the interface; once isDown is set, the
        // swipe may leave the area and still hit.
        if (!range.Contains(p) || !engine::Input::GetMouseButtonDown(0)) return;
        engine::GameObject* sel = engine::EventSystem::currentSelectedGameObject();
        if (sel && sel->layer() == uiLayer) return;
        isDown = true;
        // Slider then sees a move of zero on the press itself, so a tap without movement casts no
        // ray.
        lastPos = p;
    }
    Slider(p);
    if (engine::Input::GetMouseButtonUp(0)) {
        isDown = false;
        Stop();
    }
}

void SkillHandle::Slider(engine::Vector2 p) {
    engine::Vector2 from = lastPos;
    engine::Vector2 delta = p - from;
    float d = delta.magnitude();
    if (d > 1.0f) {
        // At most ten samples, at least threshold pixels apart. With threshold 10, a 50 pixel move
        // steps by 10 and takes five samples; a 300 pixel move steps by 30 and takes ten. The min
        // below puts the last sample on the end point: a 12 pixel move samples at 10 and 12.
        float step = std::max(d / 10.0f, static_cast<float>(threshold));
        for (int i = 1; i <= 10; ++i) {
            float f = std::min(1.0f, step * static_cast<float>(i) / d);
            Drag(from + delta * f);
            if (f >= 1.0f) break;
        }
    }
    lastPos = p;
}

void SkillHandle::Drag(engine::Vector2 screen) {
    engine::Camera* cam = CameraControl::HasInstance() ? CameraControl::Instance().Main() : engine::Camera::main();
    if (cam) Hit(cam->ScreenPointToRay({screen.x, screen.y, 0.0f}));
    // Called once per sample, whether or not the ray met anything or a camera was there.
    if (OnHit) OnHit();
}

bool SkillHandle::Recorded(engine::ObjectId id) const {
    return std::find(record1.begin(), record1.end(), id) != record1.end();
}

void SkillHandle::Hit(const engine::Ray& ray) {
    const DezureduzE::SkillConfig* row = GetCfg();
    int damage = Damage(level, row ? row->atk() : 0);
    int n = engine::Physics::RaycastAll(ray, selectResultArray, 1000.0f, mask);
    float now = engine::Time::time();
    for (int i = 0; i < n; ++i) {
        engine::Collider* col = selectResultArray[static_cast<std::size_t>(i)].collider;
        if (!col) continue;
        engine::ObjectId id = col->id();
        if (!Recorded(id)) {
            auto* c = dynamic_cast<Creature*>(col->GetComponentInParent<BaseObject>(true));
            if (c && !c->IsDead()) {
                c->OnInjured(damage, -2);
                if (trace)
                    Log::Info("滑动命中 " + c->gameObject().name() + "#" + std::to_string(c->id().index) + "." + std::to_string(c->id().generation) + " 伤害 " + std::to_string(damage));
                // soundLastTime holds the time after which the next sound may play, not the last
                // one played: a hit at 10.0 s with an interval of 0.2 silences hits up to 10.2 s.
                if (soundLastTime < now) {
                    soundLastTime = now + soundInterval;
                    SoundManager& sound = SoundManager::Instance();
                    sound.PlayOneShot(sound.GetClip(kSound));
                }
            }
        }
        // Every collider met is noted, including those already recorded and those that took no
        // damage. A creature the ray stays on is therefore still recorded for the next sample.
        if (record2.size() < selectResultArray.size()) record2.push_back(id);
    }
    // This ray's ids become the ones to skip next time. Anything the ray missed drops out and can
    // be hit again.
    std::swap(record1, record2);
    record2.clear();
}

void SkillHandle::Stop() {
    // A new swipe starts with nothing recorded and no sound delay left over.
    soundLastTime = 0.0f;
    record1.clear();
}
