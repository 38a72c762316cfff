#pragma once
// Shared pieces of the reward and meta-game panels built in code (1080x1920 reference space):
// boxes, labels, buttons bound to their panel through a Ref, the reward icon (a quality icon
// with its count that opens the item tips), the advert block, and the localized texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/pool/GameObjectPool.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine
class ADButton;
class QualityIcon;

// One reward icon: the picture with its frame, a count and a glow for rare pieces.
class RewardIcon : public engine::Behaviour {
public:
    engine::Ref<QualityIcon> icon;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Button> button;

    // Shows item id with count (no text when count <= 0) and makes a tap open its tips over the
    // named caller panel.
    void Show(std::int32_t id, std::int32_t count, std::string caller);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// Reward icons pooled from a template: spawned copies are shown, returned ones hidden.
class RewardIconPool {
public:
    void Create(engine::GameObject* iconTemplate);
    RewardIcon* Spawn();
    // Every icon handed out since the last call goes back.
    void RecycleAll();
    // Lays the shown icons out in one centred row, step apart.
    void LayoutRow(float step) const;
    const std::vector<engine::Ref<engine::GameObject>>& Shown() const { return shown_; }

private:
    GameObjectPool pool_;
    std::vector<engine::Ref<engine::GameObject>> shown_;
};

namespace ScreenKit {

inline const engine::Color kBox(0.16f, 0.14f, 0.12f, 1.0f);
inline const engine::Color kCell(0.24f, 0.22f, 0.2f, 1.0f);
inline const engine::Color kGreen(0.25f, 0.55f, 0.3f, 1.0f);
inline const engine::Color kGold(0.95f, 0.75f, 0.25f, 1.0f);

// The localized text of a key ("#<key>" when missing); key given as decimal text for data fields.
std::string Text(std::int32_t key);
std::string Text(std::string_view key);

engine::RectTransform& Root(engine::GameObject& root);
// The rect transform of a UI object or of a component on one.
engine::RectTransform& Rt(engine::GameObject* go);
engine::RectTransform& Rt(engine::Component* c);
// An empty UI object of that size at that place.
engine::GameObject* Node(const char* name, engine::Transform* parent, engine::Vector2 size = {}, engine::Vector2 pos = {});
engine::Image* Box(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos = {},
                   engine::Color color = kBox);
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize = 40);
engine::Button* Btn(const char* name, engine::Transform* parent, std::string label, engine::Vector2 pos,
                    engine::Vector2 size = {300.0f, 110.0f});
// A column laid out top-down: children keep their own sizes, centred across.
engine::VerticalLayoutGroup* Column(engine::GameObject* go, float spacing);
// A grid of fixed columns; the children's alignment stays upper-left unless the caller sets it.
engine::GridLayoutGroup* Grid(engine::GameObject* go, engine::Vector2 cell, engine::Vector2 spacing, int columns);
// A horizontal slider (0..1) with its fill.
engine::Slider* Slider(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size);
// A click handler on a component through a Ref: a destroyed owner ignores it.
template <class P, class F>
void OnClick(engine::Button* b, P* owner, F f) {
    engine::Ref<P> self(owner);
    b->onClick.Add([self, f] {
        if (P* p = self.Get()) f(*p);
    });
}
// The same for a button of a copied cell: the copy's button still called the original's
// component, so its handlers are replaced by one on the copy.
template <class P, class F>
void Rebind(const engine::Ref<engine::Button>& button, P* owner, F f) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Clear();
        OnClick(b, owner, f);
    }
}
// A button whose tap calls f(*owner) while owner lives.
template <class P, class F>
engine::Button* ClickBtn(const char* name, engine::Transform* parent, std::string label, engine::Vector2 pos, P* owner,
                         F f, engine::Vector2 size = {300.0f, 110.0f}) {
    engine::Button* b = Btn(name, parent, std::move(label), pos, size);
    OnClick(b, owner, f);
    return b;
}
// The close button in a box's top-right corner (the panel hides).
template <class P>
engine::Button* CloseBtn(engine::Transform* box, P* panel, engine::Vector2 pos) {
    return ClickBtn("CloseBtn", box, "X", pos, panel, [](P& p) { p.Hide(); }, {100.0f, 100.0f});
}
// A panel built in code: root stretched over the screen, then the panel's component added.
template <class P>
P* AddPanel(engine::GameObject& root) {
    Root(root);
    return root.AddComponent<P>();
}
// The panel's box ("Box", the frame its widgets sit in) on root.
engine::Transform* PanelBox(engine::GameObject& root, engine::Vector2 size, engine::Vector2 pos = {});
// A reward icon object (inactive template use: callers pool copies of it).
RewardIcon* CreateRewardIcon(const char* name, engine::Transform* parent, float size = 160.0f);
// The same, inactive: the template a panel copies its reward icons from.
engine::GameObject* RewardIconTemplate(const char* name, engine::Transform* parent, float size = 160.0f);
// An advert button (key, no daily limit unless given) with its label; its AdPlus companion
// offers the no-advert button beside it. Returns the button; block receives the block object.
ADButton* AdBlock(engine::Transform* parent, const char* adKey, std::string label, engine::Vector2 pos,
                  engine::GameObject*& block);
// Opens the item tips for id over the named panel (layer 10, or 15 above the exchange and the
// offline reward).
void OpenItemTip(std::int32_t id, std::string caller, int layer = 10);

}  // namespace ScreenKit
