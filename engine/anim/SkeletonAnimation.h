#pragma once
// A skeleton: its timing data (content/skeletons/<res>.json), the animation state with its
// tracks and a skin. The state advances in Update by the scaled frame time (or unscaled, when
// asked) times timeScale; Advance(dt) steps it at once (to show the first frame of a new
// animation in the same frame).
//
// Two forms share this behaviour: SkeletonAnimation in the world (a Drawable with sorting
// layer and order) and SkeletonGraphic inside the user interface (a Graphic in a canvas).
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class Base>
class SkeletonHost : public Base {
public:
    friend class AnimTypes;  // field registration for data templates
    const std::string& skeletonDataPath() const { return dataPath_; }
    // Loads "skeletons/<res>" now; the state is rebuilt (tracks cleared).
    void SetSkeletonDataPath(std::string res);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    bool valid() const { return data_ != nullptr; }
    // Loads the data when it is not loaded yet (or always, with overwrite) and starts the
    // starting animation.
    void Initialize(bool overwrite = false);

    AnimationState& animationState() { return state_; }
    const AnimationState& animationState() const { return state_; }

    // The animation playing on track 0 (empty when none).
    std::string animationName() const;
    // Plays name on track 0 with the `loop` setting (nothing when it is already playing).
    void SetAnimationName(std::string_view name);
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    const std::string& startingAnimation() const { return startingAnimation_; }
    void SetStartingAnimation(std::string name) { startingAnimation_ = std::move(name); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float v) { timeScale_ = v; }
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool v) { unscaledTime_ = v; }

    const std::string& skin() const { return skin_; }
    // Unknown skins are refused (logged).
    bool SetSkin(std::string_view name);
    // Mirroring of the whole skeleton.
    float scaleX() const { return scaleX_; }
    void SetScaleX(float v) { scaleX_ = v; }
    float scaleY() const { return scaleY_; }
    void SetScaleY(float v) { scaleY_ = v; }

    // Steps the state by dt now (times timeScale).
    void Advance(float deltaTime);
    // What the back-end draws: a placeholder named after the skeleton and its current animation.
    std::string spritePath() const;
    // The same, interned; rebuilt only when the skeleton or the animation changed.
    SpritePath drawSprite() const;

protected:
    SkeletonHost() = default;
    // A copy (Instantiate) has the same settings and a fresh state.
    SkeletonHost(const SkeletonHost& o);
    void Awake() override;
    void Update() override;

private:
    std::string dataPath_;
    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    mutable std::string drawBase_, drawAnim_;
    mutable SpritePath drawSprite_;
    std::string startingAnimation_;
    std::string skin_ = "default";
    bool loop_ = false;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
};

extern template class SkeletonHost<Drawable>;
extern template class SkeletonHost<Graphic>;

class SkeletonAnimation : public SkeletonHost<Drawable> {
public:
    friend class AnimTypes;  // field registration for data templates
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = default;
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // A 1 x 1 placeholder quad (times the skeleton's scale) standing on the object's position.
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    Color color_ = Color::white;
};

class SkeletonGraphic : public SkeletonHost<Graphic> {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic&) = default;
    // The placeholder fills the graphic's rectangle.
    void Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const override;
};

} // namespace engine
