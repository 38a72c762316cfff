/*
 * Builds the battle's overlay in code: two centred icon rows on one canvas and a swipe line
 * attached to the camera. Build creates the parts in turn and stores a reference to each in a
 * function-local static, which the three accessors read. The components placed here get their
 * icons, masks and line assigned as they are built; filling and animating them is left to those
 * components.
 */
#include "battle/BattleBars.h"

#include <string>

#include "battle/BattlefieldSkillIcon.h"
#include "battle/ShowBattlefieldSkillCD.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "skills/AutoSkillHandle.h"
#include "skills/BuffShow.h"
#include "skills/MouseTrail.h"

namespace BattleBars {
namespace {

using engine::Vector2;

// Under the stage title, its progress bar and the boss button, between the side button columns
// of the home screen.
constexpr float kBuffRowTop = 400.0f;
// Above the mine's output box and the hero slot row at the foot of the field.
constexpr float kSkillRowTop = 630.0f;
// Each size serves both as the height of its row and as the side of the square icons in it.
constexpr float kBuffIcon = 72.0f;
constexpr float kSkillIcon = 96.0f;
// The buff groups that land on the castle, in the bar's order.
constexpr int kCastleBuffGroups[] = {1, 2, 3, 6, 7, 8, 13, 4, 5};

// The reference is created on first use and does not own the bar; once the bar is destroyed with
// its scene, the accessor gives null instead of a dangling pointer.
engine::Ref<BuffShow>& BuffsRef() {
    static engine::Ref<BuffShow> r;
    return r;
}
engine::Ref<ShowBattlefieldSkillCD>& RowRef() {
    static engine::Ref<ShowBattlefieldSkillCD> r;
    return r;
}
engine::Ref<MouseTrail>& TrailRef() {
    static engine::Ref<MouseTrail> r;
    return r;
}

// Anchors and pivot all sit at the top centre, so `top` is a distance down from the canvas's upper
// edge: 400 becomes an anchored y of -400.
engine::RectTransform* Row(engine::Transform* parent, const char* name, float top, float height) {
    engine::GameObject* go = engine::UiFactory::CreateObject(name, parent);
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, -top});
    rt->SetSizeDelta({680.0f, height});
    auto* layout = go->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Without this the layout would spread the slots over the 680 wide row; with it they keep
    // their size and gather in the middle.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return rt;
}

// A black layer at 55 % opacity with a radial fill, so that a change of the fill amount shows as a
// sweep around the icon.
engine::Image* FilledMask(engine::Transform* parent, float size) {
    engine::Image* mask = engine::UiFactory::CreateImage("mask", parent, "UI/Battle/cd_mask", engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
    mask->rectTransform().SetSizeDelta({size, size});
    mask->SetType(engine::Image::Type::Filled);
    mask->SetFillMethod(engine::Image::FillMethod::Radial360);
    return mask;
}

void BuildBuffBar(engine::Transform* canvas) {
    engine::RectTransform* row = Row(canvas, "BuffShow", kBuffRowTop, kBuffIcon);
    auto* bar = row->gameObject().AddComponent<BuffShow>();
    // The slots are created in the array's order, and the layout group places its children in that
    // order, so reordering the array reorders the bar.
    for (int group : kCastleBuffGroups) {
        engine::GameObject* go = engine::UiFactory::CreateObject("buff_" + std::to_string(group), &row->transform());
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({kBuffIcon, kBuffIcon});
        auto* icon = go->AddComponent<SkillBuffIcon>();
        icon->m_buffType = group;
        engine::Image* img = engine::UiFactory::CreateImage("icon", &go->transform(), "UI/Icon/Buff/buff_01");
        img->rectTransform().SetSizeDelta({kBuffIcon, kBuffIcon});
        icon->m_icon = img;
        icon->m_mask = FilledMask(&go->transform(), kBuffIcon);
        bar->m_buffsIcon.emplace_back(icon);
    }
    BuffsRef() = bar;
}

void BuildSkillRow(engine::Transform* canvas) {
    engine::RectTransform* row = Row(canvas, "BattlefieldSkillCD", kSkillRowTop, kSkillIcon);
    row->gameObject().SetActive(false);  // the row clones its template when it wakes
    engine::GameObject* tpl = engine::UiFactory::CreateObject("skill", &row->transform());
    tpl->GetComponent<engine::RectTransform>()->SetSizeDelta({kSkillIcon, kSkillIcon});
    auto* icon = tpl->AddComponent<BattlefieldSkillIcon>();
    engine::Image* img = engine::UiFactory::CreateImage("icon", &tpl->transform(), "UI/Battle/castle_skill");
    img->rectTransform().SetSizeDelta({kSkillIcon, kSkillIcon});
    icon->m_icon = img;
    icon->m_cdImg = FilledMask(&img->transform(), kSkillIcon);
    // The template is only there to be cloned; left active, it would take a place in the row
    // itself.
    tpl->SetActive(false);
    auto* show = row->gameObject().AddComponent<ShowBattlefieldSkillCD>();
    show->skillTemplate = icon;
    // Waking the row has to come last, as the template must be complete and assigned by then.
    row->gameObject().SetActive(true);
    RowRef() = show;
}

void BuildTrail() {
    engine::Camera* cam = engine::Camera::main();
    // As a child of the camera the trail moves with the view. With no main camera it is created
    // without a parent, and its camera field is left as it was.
    engine::GameObject* go = cam ? engine::GameObject::Create("MouseTrail", &cam->transform())
                                 : engine::GameObject::Create("MouseTrail");
    go->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});  // in front of the camera, before the field
    auto* line = go->AddComponent<engine::LineRenderer>();
    // The points are taken relative to this object, so a moving camera carries the drawn line
    // along.
    line->SetUseWorldSpace(false);
    line->SetStartWidth(0.14f);
    line->SetEndWidth(0.02f);
    line->SetStartColor(engine::Color{1.0f, 1.0f, 0.85f, 0.95f});
    line->SetEndColor(engine::Color{1.0f, 0.8f, 0.3f, 0.2f});
    line->SetSortingOrder(100);  // over the fighters and their hit numbers
    // The line starts hidden, since there is no swipe to draw yet.
    line->SetEnabled(false);
    auto* trail = go->AddComponent<MouseTrail>();
    trail->lineRenderer = line;
    if (cam) trail->camera = cam;
    // The automatic swipe shares the finger's trail component, so both draw through the same line.
    go->AddComponent<AutoSkillHandle>()->mouseTrail = trail;
    TrailRef() = trail;
}

}  // namespace

// A further call builds a new set and points the accessors at it; the earlier set is not removed
// here.
void Build() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("BattleBars", 2);
    BuildBuffBar(&canvas->transform());
    BuildSkillRow(&canvas->transform());
    BuildTrail();
}

BuffShow* Buffs() { return BuffsRef().Get(); }
ShowBattlefieldSkillCD* SkillRow() { return RowRef().Get(); }
MouseTrail* Trail() { return TrailRef().Get(); }

}  // namespace BattleBars
