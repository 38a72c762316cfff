#pragma once
// Small relays for scene designers: PhysicsEvent hands the 2D trigger contacts of its object to
// a callback; TriggerEvent raises designer-bound call lists at its life-cycle points and after
// a delay. PolygonPoint samples random points inside a 2D polygon (the castle models carry one).
#include <functional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

class PhysicsEvent : public engine::Behaviour, public engine::TriggerListener2D {
public:
    PhysicsEvent() = default;
    PhysicsEvent(const PhysicsEvent&) = default;

    std::function<void(engine::Collider2D&)> TriggerEnter2DEvent;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (TriggerEnter2DEvent) TriggerEnter2DEvent(other);
    }
};

class TriggerEvent : public engine::Behaviour {
public:
    using Calls = std::vector<std::function<void()>>;

    TriggerEvent() = default;
    TriggerEvent(const TriggerEvent& o)
        : engine::Behaviour(o), onAwake(o.onAwake), onEnable(o.onEnable), onDiable(o.onDiable),
          onDestroy(o.onDestroy), onDelayed(o.onDelayed) {}

    Calls onAwake, onEnable, onDiable, onDestroy, onDelayed;

    // Restarts the delay: onDelayed is raised once, delayed seconds of game time after the last
    // call, unless the component is disabled first.
    void DoDelayed(float delayed);

protected:
    void Awake() override { Raise(onAwake); }
    void OnEnable() override { Raise(onEnable); }
    void OnDisable() override;
    void OnDestroy() override { Raise(onDestroy); }

private:
    static void Raise(const Calls& calls);
    engine::Routine Delay(float seconds);
    engine::Coroutine pending_;
};

class PolygonPoint : public engine::Behaviour {
public:
    PolygonPoint() = default;
    PolygonPoint(const PolygonPoint& o)
        : engine::Behaviour(o), density(o.density), polygon(o.polygon), px(o.px), py(o.py) {}

    int density = 100;  // samples per world unit
    engine::Ref<engine::PolygonCollider2D> polygon;
    std::vector<float> px, py;  // local coordinates

    // Samples the grid of the polygon's bounds that lies inside it.
    void Fill();
    // A stored sample in world coordinates; the object's own position when there is none.
    engine::Vector2 RandomPoint() const;

protected:
    void OnCloned(const engine::CloneMap& map) override { polygon = map.Map(polygon); }
};
