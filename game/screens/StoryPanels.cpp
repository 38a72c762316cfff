#include "screens/StoryPanels.h"

#include <string>

#include "battle/BattleScenes.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/log/Log.h"
#include "screens/HomePanel.h"
#include "screens/ScreenKit.h"
#include "screens/StoryPanel.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ScreenKit;

namespace StoryPanels {

bool AddClip(engine::Animation& anim, std::string_view name) {
    auto clip = engine::AnimationClip::Load("animation/" + std::string(name));
    if (!clip) return false;
    anim.AddClip(clip, std::string(name));
    return true;
}

namespace {

void BuildStory(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<StoryPanel>();
    // Castle at x -3.2, the waves come from x 4.2 on the ground at y -105.3.
    panel->storyPos = {0.5f, -105.3f, 101.3f};
    panel->curtainPos = {0.5f, -101.0f, 101.3f};
    panel->monsterPos = {2.0f, -105.3f, 101.3f};
    engine::Image* mask = Box("Mask", &root.transform(), {}, {}, Color(0.0f, 0.0f, 0.0f, 0.01f));
    mask->rectTransform().Stretch();
    mask->SetRaycastTarget(false);
    panel->mask = mask;

    GameObject* curtain = Node("Curtain", &root.transform(), {1080.0f, 300.0f}, {0.0f, 700.0f});
    panel->curtain = &Rt(curtain);
    auto* skeleton = curtain->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataPath("UI_Curtain");
    skeleton->SetRaycastTarget(false);
    panel->skeleton = skeleton;
    Box("Left", &curtain->transform(), {300.0f, 300.0f}, {-390.0f, 0.0f}, Color(0.55f, 0.1f, 0.12f, 1.0f))->SetRaycastTarget(false);
    Box("Right", &curtain->transform(), {300.0f, 300.0f}, {390.0f, 0.0f}, Color(0.55f, 0.1f, 0.12f, 1.0f))->SetRaycastTarget(false);
    engine::Text* caption = Label("Caption", &curtain->transform(), Text(4001), {0.0f, 0.0f}, {440.0f, 260.0f}, 40);
    caption->SetRaycastTarget(false);
    panel->caption = caption;

    engine::Button* skip = Btn("SkipBtn", &root.transform(), Text(4004), {420.0f, 880.0f}, {200.0f, 90.0f});
    OnClick(skip, panel, [](StoryPanel& p) { p.OnSkip(); });

    auto* anim = root.AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    AddClip(*anim, StoryPanel::kExitClip);
    panel->ani = anim;
    // The story never closes by the back key: it has its skip button.
    panel->isSupportEscape = false;
}

GameObject* Sprite(const char* name, engine::Transform* parent, const char* path, engine::Vector3 local, Vector2 size,
                   Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(local);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(path);
    r->SetSize(size);
    r->SetColor(color);
    r->SetSortingOrder(30);
    go->SetActive(false);
    return go;
}

// The story's actors over the battle; the timelines show and hide them, the monster comes last.
void BuildStoryObject(GameObject& root) {
    root.SetName("P_Plot_01");
    auto* director = root.AddComponent<engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    engine::Transform* t = &root.transform();
    Sprite("Hero", t, "Animation/Plot/hero", {-2.5f, 0.8f, -0.5f}, {1.2f, 1.6f}, Color(0.4f, 0.7f, 1.0f, 1.0f));
    Sprite("Rift", t, "Animation/Plot/rift", {2.5f, 1.2f, -0.5f}, {1.0f, 2.4f}, Color(0.5f, 0.1f, 0.6f, 1.0f));
    Sprite("Shadow", t, "Animation/Plot/shadow", {1.5f, 0.8f, -0.5f}, {1.6f, 1.6f}, Color(0.15f, 0.1f, 0.2f, 1.0f));
    Sprite("Portal", t, "Animation/Plot/portal", {2.5f, 0.3f, -0.4f}, {2.0f, 0.6f}, Color(0.8f, 0.3f, 0.9f, 1.0f));
    const DezureduzE::MonsterCfg* cfg = GameDataHelp::Instance().GetMonsterConfig(1);
    if (!cfg) {
        Log::Error("剧情对象缺少怪物配置 1");
        return;
    }
    BattleScenes::EnsureFighterModel(cfg->res(), cfg->type() == 1);
    GameObject* monster = engine::Templates::Instantiate(cfg->res(), t);
    if (!monster) return;
    monster->SetName("Monster");
    monster->transform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    BattleScenes::AddNamePlate(*monster, cfg->res(), false);
    monster->SetActive(false);
}

}  // namespace

void Register(std::string_view uiPath) {
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "StoryPanel", &BuildStory);
    engine::Templates::Register(StoryPanel::kStoryObject, &BuildStoryObject);
    HomePanel::storyInstalled = true;
}

}  // namespace StoryPanels
