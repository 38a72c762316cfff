/*
 * Gives a skeleton its data, animation state and placeholder sprite, written once as a template
 * for a world base and an interface base. Awake loads the data if there is none yet, Update steps
 * the state by the chosen clock, and the two draw methods at the end ask drawSprite for the
 * picture. Track 0 is the track that names the current animation and so decides what is drawn.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The state is built from the shared data and not from the other's state, so no tracks carry over.
// The sprite cache is left empty, which makes the copy's first drawSprite build its own.
template <class Base>
SkeletonHost<Base>::SkeletonHost(const SkeletonHost& o)
    : Base(o), dataPath_(o.dataPath_), data_(o.data_), state_(o.data_), startingAnimation_(o.startingAnimation_),
      skin_(o.skin_), loop_(o.loop_), timeScale_(o.timeScale_), unscaledTime_(o.unscaledTime_), scaleX_(o.scaleX_),
      scaleY_(o.scaleY_) {}

template <class Base>
void SkeletonHost<Base>::SetSkeletonDataPath(std::string res) {
    dataPath_ = std::move(res);
    SetSkeletonData(dataPath_.empty() ? nullptr : SkeletonData::Load(dataPath_));
}

template <class Base>
void SkeletonHost<Base>::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_.SetData(data_);
}

template <class Base>
void SkeletonHost<Base>::Initialize(bool overwrite) {
    if (data_ && !overwrite) return;
    // With an empty path, an overwrite keeps the data already set and just restarts the starting
    // animation.
    if (!dataPath_.empty()) SetSkeletonData(SkeletonData::Load(dataPath_));
    if (!startingAnimation_.empty() && data_) state_.SetAnimation(0, startingAnimation_, loop_);
}

template <class Base>
void SkeletonHost<Base>::Awake() {
    Base::Awake();
    Initialize(false);
}

template <class Base>
std::string SkeletonHost<Base>::animationName() const {
    auto e = state_.GetCurrent(0);
    return e ? e->animationName() : std::string();
}

template <class Base>
void SkeletonHost<Base>::SetAnimationName(std::string_view name) {
    auto e = state_.GetCurrent(0);
    // Asking again for the current name keeps its progress instead of restarting it. A changed
    // loop setting therefore does not reach an animation that is already playing.
    if (e && e->animationName() == name) return;
    if (name.empty()) state_.ClearTrack(0);
    else state_.SetAnimation(0, name, loop_);
}

template <class Base>
bool SkeletonHost<Base>::SetSkin(std::string_view name) {
    // Without data there are no names to check against, so the name is stored as given.
    if (data_ && !data_->HasSkin(name)) {
        Debug::LogError("Skin not found: " + std::string(name) + " (skeleton " + data_->name + ")");
        return false;
    }
    skin_ = std::string(name);
    return true;
}

template <class Base>
void SkeletonHost<Base>::Advance(float deltaTime) {
    state_.Update(deltaTime * timeScale_);
}

template <class Base>
void SkeletonHost<Base>::Update() {
    Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

template <class Base>
std::string SkeletonHost<Base>::spritePath() const {
    std::string base = data_ ? data_->name : dataPath_;
    std::string anim = animationName();
    return anim.empty() ? base : base + "/" + anim;
}

template <class Base>
SpritePath SkeletonHost<Base>::drawSprite() const {
    const std::string& base = data_ ? data_->name : dataPath_;
    auto e = state_.GetCurrent(0);
    static const std::string none;
    const std::string& anim = e ? e->animationName() : none;
    // Called for each draw, so the path is joined only when one of its two parts differs from the
    // cached pair. Data "hero" playing "run" gives "hero/run"; with nothing playing it is "hero".
    if (drawSprite_.empty() || base != drawBase_ || anim != drawAnim_) {
        drawBase_ = base;
        drawAnim_ = anim;
        drawSprite_ = SpritePath(spritePath());
    }
    return drawSprite_;
}

// The member bodies live in this file, so a further base class needs its own line here and a
// matching extern declaration in the header.
template class SkeletonHost<Drawable>;
template class SkeletonHost<Graphic>;

void SkeletonAnimation::CollectDrawItems(std::vector<DrawItem>& out) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    // The quad stands on the origin: scales 2 and 3 give x from -1 to 1 and y from 0 to 3. A
    // negative scaleX swaps the left and right corners, which mirrors the picture.
    float hx = 0.5f * scaleX(), h = scaleY();
    DrawItem item = MakeItem(DrawKind::Sprite);
    item.sprite = drawSprite();
    item.corners = {m.MultiplyPoint3x4({-hx, 0, 0}), m.MultiplyPoint3x4({hx, 0, 0}), m.MultiplyPoint3x4({hx, h, 0}),
                    m.MultiplyPoint3x4({-hx, h, 0})};
    item.color = Lit(color_);
    out.push_back(item);
}

void SkeletonGraphic::Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const {
    DrawItem item = BaseItem(draw);
    item.sprite = drawSprite();
    out.push_back(item);
}

} // namespace engine
