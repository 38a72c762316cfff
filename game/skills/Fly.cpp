/*
 * Flies a burst of pooled copies from one point to another in the picture plane. Play stores both
 * points and calls StartOne for each copy, which draws a random angle, wait and speed into a
 * FlyData. Update then steps the items and returns a copy to the pool when it is near its end
 * point, while Kill returns them all at once. Step reads its tuning from the owning Fly through a
 * raw pointer, so an item must not outlive or leave that object.
 */
#include "skills/Fly.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "skills/EffectCurve.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Degrees of a direction from the x axis, counter-clockwise positive.
float AngleOf(Vector2 dir) { return std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg; }

Vector3 TurnedX(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0.0f};
}

Vector2 DirXY(Vector3 from, Vector3 to) { return Vector2(to.x - from.x, to.y - from.y).normalized(); }

// The right axis along `right`, turning about the depth axis only.
void FaceRight(engine::Transform& t, Vector3 right) {
    t.SetRotation(engine::Quaternion::AngleAxis(AngleOf(Vector2(right.x, right.y)), Vector3::forward));
}

}  // namespace

// Items in flight point back to the Fly that started them, so copying them would tie the copy to
// the original's settings. Members are listed by hand, and a new setting has to be added here or
// copies get its default.
Fly::Fly(const Fly& o)
    : engine::Behaviour(o),
      _randomWait(o._randomWait),
      _randomAngle(o._randomAngle),
      _randomSpeed(o._randomSpeed),
      _curve(o._curve),
      _boomTime(o._boomTime),
      _deadDistance(o._deadDistance),
      rotate(o.rotate),
      count(o.count),
      template_(o.template_),
      _startPos(o._startPos),
      _endPos(o._endPos) {}

void Fly::Awake() {
    _flyDatas.reserve(64);
    // The hooks are set before the pool is created, so they are in place for its first copy.
    pool.Spawned = [](engine::GameObject* copy) { copy->SetActive(true); };
    pool.Recycled = [](engine::GameObject* copy) { copy->SetActive(false); };
    if (engine::GameObject* tpl = template_.Get()) pool.CreatePool(tpl, 0);
}

void Fly::Play(Vector3 startPos, Vector3 endPos) {
    _startPos = startPos;
    _endPos = endPos;
    if (count <= 0.0f) return;
    // A fractional count is rounded up: 2.5 starts three copies. Items already flying keep the end
    // point stored in their own data.
    const int n = static_cast<int>(std::ceil(count));
    for (int i = 0; i < n; ++i) StartOne();
}

void Fly::StartOne() {
    // A template given after waking still gets its pool.
    if (!pool.Template() && template_) pool.CreatePool(template_.Get(), 0);
    engine::GameObject* copy = pool.Spawn();
    if (!copy) return;
    engine::Transform& t = copy->transform();
    t.SetPosition(_startPos);
    engine::Random& random = engine::Random::Global();
    FlyData d;
    d._flyObj = &t;
    d._endPos = _endPos;
    d._fly = this;
    const Vector2 dir = DirXY(t.position(), _endPos);
    d._toTargetDir = dir;
    // The drawn angle is an offset from the direction to the target. With the target straight up
    // at 90 degrees and a draw of -30, the copy leaves at 60.
    d._randomAngle = random.Range(_randomAngle.x, _randomAngle.y) + AngleOf(dir);
    d._randomWait = random.Range(_randomWait.x, _randomWait.y);
    d._randomSpeed = random.Range(_randomSpeed.x, _randomSpeed.y);
    d.right = TurnedX(d._randomAngle);
    if (rotate)
        FaceRight(t, d.right);
    else
        t.SetRotation(engine::Quaternion::identity);
    _flyDatas.push_back(d);
}

// The copy keeps its random heading until _boomTime, then turns to the target over one second of
// t2. From 60 degrees with the target at 20, t2 = 0.25 gives 0.25 * 20 + 0.75 * 60 = 50. The local
// t hides the member, hence this->t.
void Fly::FlyData::Step(float dt) {
    engine::Transform* t = _flyObj.Get();
    if (!t) return;
    const Vector2 dir = DirXY(t->position(), _endPos);
    _toTargetDir = dir;
    const float a = AngleOf(dir);
    float heading = _randomAngle;
    if (this->t > _fly->_boomTime) {
        t2 += dt;
        heading = t2 < 1.0f ? t2 * a + (1.0f - t2) * _randomAngle : a;
    }
    right = TurnedX(heading);
    if (_fly->rotate) FaceRight(*t, right);
    this->t += dt;
    // The pause holds back only the movement. The turn above and the flight time used for the
    // curve go on, so a copy leaves the pause already partly turned.
    if (this->t > _fly->_boomTime && _randomWait > 0.0f) {
        _randomWait -= dt;
        return;
    }
    Vector3 p = t->position();
    p += right * (EvaluateOrOne(_fly->_curve, this->t) * _randomSpeed * dt);
    t->SetPosition(p);
}

void Fly::Update() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = _flyDatas.size(); i-- > 0;) {
        FlyData& d = _flyDatas[i];
        d.Step(dt);
        engine::Transform* t = d._flyObj.Get();
        // Depth is ignored, as the flight never changes z. A destroyed copy counts as arrived, so
        // its item is removed but nothing is recycled.
        const bool arrived =
            !t || Vector2(t->position().x - d._endPos.x, t->position().y - d._endPos.y).magnitude() < _deadDistance;
        if (!arrived) continue;
        if (t) pool.Recycle(&t->gameObject());
        // Swapped with the last item, which this walk has already stepped.
        _flyDatas[i] = _flyDatas.back();
        _flyDatas.pop_back();
    }
}

void Fly::Kill() {
    for (size_t i = _flyDatas.size(); i-- > 0;)
        if (engine::Transform* t = _flyDatas[i]._flyObj.Get()) pool.Recycle(&t->gameObject());
    _flyDatas.clear();
}
