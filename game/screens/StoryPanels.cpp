/*
 * Builds the story, guide and new-feature panels and the story's battle object in code. Register
 * files the builders as templates under the names that other code asks for, and a builder fills an
 * empty root when its template is instantiated. The guide panel is driven by data: shared globals
 * are defined first, then each guide type gets an object with a behaviour tree loaded from JSON.
 * Missing or broken guide data is logged and costs only that guide, not the panel. Child names
 * matter, because panels and builders look up some children by name.
 */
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
#include "screens/GuidePanel.h"
#include "screens/GuideTasks.h"
#include "screens/Newpanel.h"
#include "screens/StoryPanel.h"
#include "data/LocalizationImage.h"
#include "engine/io/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/bt/BehaviorTree.h"
#include "framework/ui/UIManager.h"
#include "player/GuideManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ScreenKit;

namespace StoryPanels {

// The clip is added under the same name it is loaded by, which is the name later passed to Play.
// Returns false and adds nothing when the clip cannot be loaded; the builders below ignore that,
// so a panel is still built without its animation.
bool AddClip(engine::Animation& anim, std::string_view name) {
    auto clip = engine::AnimationClip::Load("animation/" + std::string(name));
    if (!clip) return false;
    anim.AddClip(clip, std::string(name));
    return true;
}

namespace {

void BuildStory(GameObject& root) {
    auto* panel = AddPanel<StoryPanel>(root);
    // Castle at x -3.2, the waves come from x 4.2 on the ground at y -105.3.
    panel->storyPos = {0.5f, -105.3f, 101.3f};
    // A world position like storyPos, not a canvas one; the panel converts it when it is shown.
    panel->curtainPos = {0.5f, -101.0f, 101.3f};
    panel->monsterPos = {2.0f, -105.3f, 101.3f};
    engine::Image* mask = Box("Mask", &root.transform(), {}, {}, Color(0.0f, 0.0f, 0.0f, 0.01f));
    mask->rectTransform().Stretch();
    // Off only until the panel is shown: OnShow turns it on and Check turns it off again for the
    // swipe.
    mask->SetRaycastTarget(false);
    panel->mask = mask;

    // The offset of 700 is only a starting place, as PlaceCurtain moves the node on show.
    GameObject* curtain = Node("Curtain", &root.transform(), {1080.0f, 300.0f}, {0.0f, 700.0f});
    panel->curtain = &Rt(curtain);
    auto* skeleton = curtain->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataPath("curtain");
    skeleton->SetRaycastTarget(false);
    panel->skeleton = skeleton;
    // Each wing is 300 wide and centred 390 from the middle, so it covers 240 to 540: flush with
    // the edge of the 1080 wide node. The 480 left between them holds the 440 wide caption.
    Box("Left", &curtain->transform(), {300.0f, 300.0f}, {-390.0f, 0.0f}, Color(0.55f, 0.1f, 0.12f, 1.0f))->SetRaycastTarget(false);
    Box("Right", &curtain->transform(), {300.0f, 300.0f}, {390.0f, 0.0f}, Color(0.55f, 0.1f, 0.12f, 1.0f))->SetRaycastTarget(false);
    engine::Text* caption = Label("Caption", &curtain->transform(), Text(4001), {0.0f, 0.0f}, {440.0f, 260.0f}, 40);
    caption->SetRaycastTarget(false);
    panel->caption = caption;

    // Created after the full-screen mask, so it lies above it and still takes taps while the mask
    // blocks the battle.
    ClickBtn("SkipBtn", &root.transform(), Text(4004), {420.0f, 880.0f}, panel, [](StoryPanel& p) { p.OnSkip(); },
             {200.0f, 90.0f});

    auto* anim = root.AddComponent<engine::Animation>();
    // The only clip here is the exit, which Close plays; playing it on its own would dismiss the
    // story as it opens.
    anim->SetPlayAutomatically(false);
    AddClip(*anim, StoryPanel::kExitClip);
    panel->ani = anim;
    // The story never closes by the back key: it has its skip button.
    panel->isSupportEscape = false;
}

// Creates one actor, inactive. Positions are local to the story object, which StartStory moves to
// storyPos: the hero at x -2.5 ends up at world x 0.5 - 2.5 = -2.0.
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
    // StartStory has to assign the timeline and subscribe to its end before anything plays.
    director->SetPlayOnAwake(false);
    engine::Transform* t = &root.transform();
    Sprite("Hero", t, "Animation/Plot/hero", {-2.5f, 0.8f, -0.5f}, {1.2f, 1.6f}, Color(0.4f, 0.7f, 1.0f, 1.0f));
    Sprite("Rift", t, "Animation/Plot/rift", {2.5f, 1.2f, -0.5f}, {1.0f, 2.4f}, Color(0.5f, 0.1f, 0.6f, 1.0f));
    Sprite("Shadow", t, "Animation/Plot/shadow", {1.5f, 0.8f, -0.5f}, {1.6f, 1.6f}, Color(0.15f, 0.1f, 0.2f, 1.0f));
    Sprite("Portal", t, "Animation/Plot/portal", {2.5f, 0.3f, -0.4f}, {2.0f, 0.6f}, Color(0.8f, 0.3f, 0.9f, 1.0f));
    // Without this config the object is still usable for the timelines, but it has no monster;
    // Check then logs the lack and ends the story.
    const DezureduzE::MonsterCfg* cfg = GameDataHelp::Instance().GetMonsterConfig(1);
    if (!cfg) {
        Log::Error("剧情对象缺少怪物配置 1");
        return;
    }
    // Comes before Instantiate, which asks for a template of this same name.
    BattleScenes::EnsureFighterModel(cfg->res(), cfg->type() == 1);
    GameObject* monster = engine::Templates::Instantiate(cfg->res(), t);
    if (!monster) return;
    // Must equal StoryPanel::monsterNode, by which Check finds it. The instance would otherwise
    // keep a name Check does not look for.
    monster->SetName("Monster");
    // Local x 1.5 on a story object at 0.5 gives world x 2.0, the same x as monsterPos.
    monster->transform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    BattleScenes::AddNamePlate(*monster, cfg->res(), false);
    monster->SetActive(false);
}

// The globals the trees share, defined once from the data.
void DefineGlobals() {
    auto doc = engine::Resources::LoadJson("guides/Globals");
    if (!doc || !doc->is_object()) {
        Log::Error("引导全局变量数据缺失：guides/Globals");
        return;
    }
    // Names that already have a value are left alone, so building the panel again does not reset a
    // guide flag that is in use.
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (!bt::GetGlobal(it.key())) bt::SetGlobal(it.key(), bt::VariableFromJson(it.value()));
}

// Decides which guides exist and in what order they enter the panel's list. A type left out here
// gets no object and no tree.
constexpr GuideType kGuideOrder[] = {
    GuideType::AttackMonster, GuideType::UnlockLine,  GuideType::LineUpgrade, GuideType::UnlockTurnTable,
    GuideType::CastleUpgrade, GuideType::PlayerUpgrade, GuideType::Hero,      GuideType::Boss,
    GuideType::Skill,         GuideType::Reborn,      GuideType::Dollar,      GuideType::MonsterDrop,
    GuideType::Chest,         GuideType::UnlockChest, GuideType::Dungeon,     GuideType::CastleDead,
};

// One guide object: its visuals (hidden until its tree shows them) and its tree.
void BuildGuide(GuidePanel& panel, engine::Transform* parent, GuideType type) {
    // One name serves as the data file's name, the object's name and the tree's name, so renaming
    // a guide type means renaming its JSON file too.
    const std::string name(GuideTypeName(type));
    const std::string where = "guides/" + name + ".json";
    auto doc = engine::Resources::LoadJson("guides/" + name);
    if (!doc) {
        Log::Error("引导数据缺失，跳过：" + where);
        return;
    }
    GameObject* go = Node(name.c_str(), parent, {1080.0f, 1920.0f});
    // "Frame", "Hand" and "Tip" are looked up by these names in BuildGuidePanel to clear an
    // abandoned guide. None of them takes raycasts, so they never cover the button they point at.
    engine::Image* frame = Box("Frame", &go->transform(), {200.0f, 120.0f}, {}, Color(1.0f, 0.9f, 0.2f, 0.35f));
    frame->SetRaycastTarget(false);
    frame->gameObject().SetActive(false);
    engine::Image* hand = Box("Hand", &go->transform(), {90.0f, 90.0f}, {}, Color(1.0f, 0.95f, 0.85f, 0.95f));
    hand->SetSprite("UI/Guide/hand");
    hand->SetRaycastTarget(false);
    hand->gameObject().SetActive(false);
    engine::Image* tip = Box("Tip", &go->transform(), {760.0f, 150.0f}, {0.0f, -560.0f}, Color(0.1f, 0.1f, 0.15f, 0.9f));
    tip->SetRaycastTarget(false);
    Label("Text", &tip->transform(), "", {0.0f, 0.0f}, {720.0f, 130.0f}, 40)->SetRaycastTarget(false);
    tip->gameObject().SetActive(false);

    std::vector<std::string> errors;
    std::unique_ptr<bt::Task> root;
    const auto rootData = doc->find("root");
    if (!doc->is_object() || rootData == doc->end())
        errors.push_back(where + ": no \"root\" node");
    else
        root = bt::TreeLoader::Build(*rootData, go->transform(), where, errors);
    // The half-built object is removed at once, and since it never enters the panel's list, the
    // other guides load as usual.
    if (!root) {
        for (const std::string& e : errors) Log::Error("引导行为树无法加载：" + e);
        engine::Object::DestroyImmediate(go);
        return;
    }
    // Switched off before the tree is added, so the tree receives its variables and root on an
    // inactive object.
    go->SetActive(false);
    auto* tree = go->AddComponent<bt::BehaviorTree>();
    tree->treeName = name;
    if (auto v = doc->find("variables"); v != doc->end() && v->is_object()) tree->initialVariables = *v;
    tree->SetRoot(std::move(root));
    // The tree's callback reaches the panel through a Ref and skips the report if the panel is
    // gone. The guide type is captured by value, so each tree reports its own.
    engine::Ref<GuidePanel> self(&panel);
    tree->onFinished = [self, type](bt::BehaviorTree& t, bt::TaskStatus status) {
        if (GuidePanel* p = self.Get()) p->OnTreeFinished(type, t, status);
    };
    panel.guides.push_back({type, go});
}

void BuildGuidePanel(GameObject& root) {
    Root(root);
    // Runs before the trees are built, so the globals they share already have values.
    DefineGlobals();
    auto* panel = root.AddComponent<GuidePanel>();
    panel->m_canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // The guides point; the taps go to the real buttons under them.
    panel->isSupportEscape = false;
    // Guides whose data failed are absent from the list, so the loop below sees loaded ones only:
    // at most 16 guides with three visuals each, or 48 entries.
    for (GuideType type : kGuideOrder) BuildGuide(*panel, &root.transform(), type);
    // An abandoned guide leaves no pointer, frame or text behind.
    for (const auto& kv : panel->guides)
        if (engine::GameObject* g = kv.guide.Get())
            for (const char* visual : {"Tip", "Frame", "Hand"})
                if (engine::Transform* v = g->transform().Find(visual)) panel->hideGroups.emplace_back(&v->gameObject());
}

void BuildNewpanel(GameObject& root) {
    auto* panel = AddPanel<Newpanel>(root);
    engine::Image* shade = Box("Shade", &root.transform(), {}, {}, Color(0.0f, 0.0f, 0.0f, 0.55f));
    shade->rectTransform().Stretch();
    // The shade covers the whole screen and takes the taps, so nothing behind the pop-up can be
    // pressed.
    shade->SetRaycastTarget(true);
    engine::Transform* t = PanelBox(root, {760.0f, 620.0f}, {0.0f, 100.0f});
    Label("Title", t, Text(4010), {0.0f, 220.0f}, {700.0f, 100.0f}, 56);
    // Left empty here, because the name depends on the feature passed in when the pop-up is shown.
    panel->m_name = Label("Name", t, "", {0.0f, 60.0f}, {700.0f, 70.0f}, 44);
    panel->m_btn =
        ClickBtn("OkBtn", t, Text(4011), {0.0f, -230.0f}, panel, [](Newpanel& p) { p.OnClick(); }, {360.0f, 110.0f});
    // The icon flies out of the box: it sits on the root, over the box's middle.
    engine::Image* icon = engine::UiFactory::CreateImage("Icon", &root.transform(), {}, Color::white);
    // The icon lies over the box and crosses the screen in flight, so it must not catch taps meant
    // for the button.
    icon->SetRaycastTarget(false);
    icon->rectTransform().SetSizeDelta({170.0f, 100.0f});
    panel->m_icon = icon;
    auto* li = icon->gameObject().AddComponent<LocalizationImage>();
    li->SetEnabled(false);
    panel->m_localizationImage = li;
    auto* anim = root.AddComponent<engine::Animation>();
    // The entry and exit clips are started by name at their own moments, not by the component.
    anim->SetPlayAutomatically(false);
    AddClip(*anim, Newpanel::kClipIn);
    AddClip(*anim, Newpanel::kClipOut);
    panel->m_animation = anim;
    panel->isSupportEscape = false;
}

}  // namespace

// Call it after Templates::Clear, which would drop these entries. The prefix applies to the three
// panels only; the story object keeps its fixed name, since StartStory asks for exactly that one.
void Register(std::string_view uiPath) {
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "StoryPanel", &BuildStory);
    engine::Templates::Register(StoryPanel::kStoryObject, &BuildStoryObject);
    engine::Templates::Register(prefix + "GuidePanel", &BuildGuidePanel);
    engine::Templates::Register(prefix + "Newpanel", &BuildNewpanel);
    GameGuide::RegisterTypes();
    // Besides the templates, two static hooks are set, on HomePanel and UIManager. They outlive
    // the templates, so clearing the templates does not undo them.
    HomePanel::storyInstalled = true;
    UIManager::guideRunning = &GuideManager::Running;
}

}  // namespace StoryPanels
