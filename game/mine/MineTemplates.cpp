/*
 * Builds the mine's objects in code and registers each builder under the prefab path by which the
 * object is requested. A line's number alone decides its look and behaviour: Walk gives the length
 * of the miners' walk, KindOf turns that into a station kind, and BuildLine and ScriptOf both
 * follow these two, so the distance between the work and delivery points fits the script that is
 * played. Changing Walk or KindOf therefore changes layout, station and script together. The small
 * helpers at the top create children, sprites and skeletons for all the builders.
 */
#include "mine/MineTemplates.h"

#include <cstdio>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "mine/FetterLine.h"
#include "mine/MineCommands.h"
#include "mine/Miner.h"
#include "mine/ProduceLine.h"
#include "mine/ProduceLineUI.h"
#include "mine/SummonerKinds.h"

namespace {

// Sizes in world units. Line and bond backgrounds share the width, so that they stack as one
// column.
constexpr float kLineWidth = 10.8f;
constexpr float kLineHeight = 3.0f;
constexpr float kFetterHeight = 1.2f;
constexpr float kFloor = -0.9f;  // where the miners walk, from the line's centre

enum class Kind { Common, Midas, BBQ, Boss, Mushroom };

// Lines come in threes by miner: walkers over 8 units (life 2), over 14 units (life 3), and
// diggers that stay at the heap (life 1); see the miner table.
int Walk(int lineID) {
    const int group = ((lineID - 1) / 3) % 3;
    return group == 0 ? 2 : group == 1 ? 3 : 1;
}

// The pattern repeats every nine lines: 1 to 3 are Common, 4 is BBQ, 5 Boss, 6 Common, 7 and 8
// Midas, 9 Mushroom.
Kind KindOf(int lineID) {
    const int walk = Walk(lineID);
    const int third = (lineID - 1) % 3;
    if (walk == 3) return third == 0 ? Kind::BBQ : third == 1 ? Kind::Boss : Kind::Common;
    if (walk == 1) return third == 2 ? Kind::Mushroom : Kind::Midas;
    return Kind::Common;
}

// The position is relative to the parent. Names matter: Miner::Init, for one, finds its parts by
// child name, so renaming a child here cuts that link.
engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 local) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(local);
    return go;
}

engine::SpriteRenderer* Sprite(engine::GameObject& go, const std::string& path, engine::Vector2 size, int order) {
    auto* s = go.AddComponent<engine::SpriteRenderer>();
    s->SetSprite(path);
    s->SetSize(size);
    s->SetSortingOrder(order);
    return s;
}

// Skeletons draw at order 20: in front of the heap and cart at 5, behind the lock ore at 30.
engine::SkeletonAnimation* Skeleton(engine::GameObject& go, const char* res, const char* start, float scale) {
    auto* s = go.AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonDataPath(res);
    s->SetStartingAnimation(start);
    s->SetLoop(true);
    s->SetScaleX(scale);
    s->SetScaleY(scale);
    s->SetSortingOrder(20);
    return s;
}

// Builds what every station kind has in common and returns the concrete type, so that the caller
// can fill in the fields of that kind. half is the distance of the work point and the delivery
// point from the line's centre, to the right and to the left; with 0 both fall on the same spot.
template <class T>
T* Station(engine::GameObject& line, int lineID, float half) {
    engine::GameObject* st = Child(line, "Summoner", engine::Vector3::zero);
    T* s = st->AddComponent<T>();
    s->goldEffect = &Child(*st, "goldEffect", {-half, 0.7f, 0.0f})->transform();
    s->turbo = &Child(*st, "turbo", {0.0f, 1.1f, 0.0f})->transform();
    engine::GameObject* heap = Child(*st, "ore", {half + 0.9f, kFloor + 0.4f, 0.0f});
    Sprite(*heap, "Line/ore_heap", {1.4f, 1.0f}, 5);
    engine::GameObject* cart = Child(*st, "cart", {-half - 1.0f, kFloor + 0.3f, 0.0f});
    Sprite(*cart, "Line/cart", {1.2f, 0.8f}, 5);
    // The station gets the heap and the cart as a group to show and hide; both start hidden, as
    // set below.
    s->hideGroup = {heap, cart};
    Child(*st, "workPos", {half, kFloor, 0.0f});
    Child(*st, "deliverPos", {-half, kFloor, 0.0f});
    Child(*st, "digFx", {half + 0.6f, kFloor + 0.3f, 0.0f});
    // Mushroom lines such as 9, 18 and 27 have no script, so their configuration stays as
    // constructed.
    if (const char* script = MineTemplates::ScriptOf(lineID)) s->minreCfg = ActionConfig::Load(script);
    heap->SetActive(false);
    cart->SetActive(false);
    return s;
}

// Kept apart from Station because mushroom stations have no miners and need no birth points. The
// first point is at the delivery end, the second 0.4 units further left.
template <class T>
void Births(T* s, float half) {
    engine::GameObject& st = s->gameObject();
    s->bornPos = {&Child(st, "bornPos0", {-half, kFloor, 0.0f})->transform(),
                  &Child(st, "bornPos1", {-half - 0.4f, kFloor, 0.0f})->transform()};
}

void BuildLine(engine::GameObject& root, int lineID) {
    auto* line = root.AddComponent<ProduceLine>();
    engine::GameObject* bg = Child(root, "background", engine::Vector3::zero);
    char path[40];
    std::snprintf(path, sizeof path, "Line/background_%02d", (lineID - 1) % 5 + 1);
    line->background = Sprite(*bg, path, {kLineWidth, kLineHeight}, 0);
    engine::GameObject* ore = Child(root, "lockOre", {0.0f, 0.0f, 0.0f});
    line->lockOre = Sprite(*ore, "Line/lock_ore", {2.0f, 1.6f}, 30);
    line->lineUI = ProduceLineUI::Build(root, {kLineWidth, kLineHeight}, lineID);
    // Half the walk each way: the miners cover what the table's cycle counts.
    const int walk = Walk(lineID);
    // The points are 2 * half apart, and a miner goes there and back: 2.0 gives 4 + 4 = 8 units,
    // 3.5 gives 7 + 7 = 14, and diggers stay where they are.
    const float half = walk == 2 ? 2.0f : walk == 3 ? 3.5f : 0.0f;
    // Every case must set this, since it is used without a check after the switch; a new Kind
    // needs a case of its own.
    BaseSummoner* station = nullptr;
    switch (KindOf(lineID)) {
        case Kind::Common: {
            auto* s = Station<CommonSummoner>(root, lineID, half);
            Births(s, half);
            station = s;
            break;
        }
        case Kind::Midas: {
            auto* s = Station<MidasTouchSummoner>(root, lineID, half);
            Births(s, half);
            engine::GameObject* statue = Child(s->gameObject(), "statue", {3.6f, kFloor + 0.9f, 0.0f});
            s->ani = Skeleton(*statue, "midas", "idle", 1.6f);
            s->effectNode = &Child(*statue, "effectNode", {0.0f, 0.8f, 0.0f})->transform();
            s->effectPath = "Effect/WorkLineEffect/P_Effect_Midas_01";
            station = s;
            break;
        }
        case Kind::BBQ: {
            auto* s = Station<BBQSummoner>(root, lineID, half);
            Births(s, half);
            engine::GameObject* grill = Child(s->gameObject(), "grill", {0.0f, kFloor + 0.7f, 0.0f});
            s->ani = Skeleton(*grill, "bbq", "idle", 1.2f);
            s->effectNode = &Child(*grill, "effectNode", {0.0f, 0.6f, 0.0f})->transform();
            s->effectPath = "Effect/WorkLineEffect/P_Effect_BBQ_01";
            station = s;
            break;
        }
        case Kind::Boss: {
            auto* s = Station<BossSummoner>(root, lineID, half);
            Births(s, half);
            engine::GameObject* boss = Child(s->gameObject(), "boss", {half + 1.4f, kFloor + 1.0f, 0.0f});
            s->boss = Skeleton(*boss, "boss", "idle", 1.8f);
            s->hit = &Child(*boss, "hit", {0.0f, 0.3f, 0.0f})->transform();
            // This path has to match the bullet template that Register adds at its end.
            s->bulletRes = "Prefabs/machine/Bullet_01";
            s->blastRes = "Effect/WorkLineEffect/P_Effect_Blast_01";
            station = s;
            break;
        }
        case Kind::Mushroom: {
            auto* s = Station<MushroomSummoner>(root, lineID, half);
            // Four mushrooms stand at x = -3, -1, 1 and 3. mushroom and goldPos are filled in
            // step, so the same index means the same mushroom in both lists.
            for (int i = 0; i < 4; ++i) {
                char name[16];
                std::snprintf(name, sizeof name, "mushroom%d", i);
                engine::GameObject* m = Child(s->gameObject(), name, {-3.0f + 2.0f * static_cast<float>(i), kFloor + 0.4f, 0.0f});
                s->mushroom.emplace_back(Skeleton(*m, "mushroom", "idle01", 0.9f));
                s->goldPos.emplace_back(&Child(*m, "gold", {0.0f, 0.8f, 0.0f})->transform());
            }
            station = s;
            break;
        }
    }
    // Line and station refer to the same background sprite, so a change made through one shows for
    // both.
    station->background = line->background;
    line->summoner = station;
}

// One builder serves all ten bonds, as nothing in it depends on the id. The mask covers the band,
// and the ready sign lies one order above the mask and starts hidden.
void BuildFetter(engine::GameObject& root) {
    auto* f = root.AddComponent<FetterLine>();
    f->hight = kFetterHeight;
    engine::GameObject* band = Child(root, "band", engine::Vector3::zero);
    Sprite(*band, "Line/fetter_band", {kLineWidth, kFetterHeight}, 0);
    engine::GameObject* mask = Child(root, "mask", {0.0f, 0.0f, 0.0f});
    Sprite(*mask, "Line/fetter_mask", {kLineWidth, kFetterHeight}, 10);
    f->mask = mask;
    engine::GameObject* fx = Child(root, "effect", {3.5f, 0.0f, 0.0f});
    Sprite(*fx, "Line/diamond_ready", {0.8f, 0.8f}, 11);
    fx->SetActive(false);
    f->effect = fx;
}

// The child names are the ones Miner::Init looks up. There is no "root2" here, so these miners
// have a single skeleton, and Miner::Animation returns the one on "root".
void BuildMiner(engine::GameObject& root, const char* skin) {
    root.AddComponent<Miner>();
    engine::GameObject* body = Child(root, "root", {0.0f, 0.0f, 0.0f});
    engine::SkeletonAnimation* s = Skeleton(*body, "miner", "idle", 0.9f);
    s->SetSkin(skin);
    Child(root, "hud", {0.0f, 1.2f, 0.0f});
    Child(root, "hit", {0.3f, 0.5f, 0.0f});
    Child(root, "effect", {0.0f, 0.4f, 0.0f});
    Child(root, "turbo", {0.0f, 0.0f, 0.0f});
}

}  // namespace

const char* MineTemplates::ScriptOf(int lineID) {
    const int walk = Walk(lineID);
    switch (KindOf(lineID)) {
        case Kind::Boss: return "boss_walk_long";
        case Kind::Midas: return "midas_dig";
        case Kind::Mushroom: return nullptr;  // mushrooms pay without miners
        default: return walk == 3 ? "walk_long" : "walk_short";
    }
}

void MineTemplates::Register() {
    MineCommands::Register();
    char path[48];
    for (int id = 1; id <= 30; ++id) {
        std::snprintf(path, sizeof path, "Prefabs/Line/Line_%02d", id);
        // id is captured by value, because the builder runs when a line is created, long after
        // this loop has moved on.
        engine::Templates::Register(path, [id](engine::GameObject& root) { BuildLine(root, id); });
    }
    for (int id = 1; id <= 10; ++id) {
        std::snprintf(path, sizeof path, "Prefabs/Fetter/Fetter_%02d", id);
        engine::Templates::Register(path, &BuildFetter);
        std::snprintf(path, sizeof path, "Prefabs/Miner/Miner_%02d", id);
        engine::Templates::Register(path, [](engine::GameObject& root) { BuildMiner(root, "default"); });
        // The elite variant differs from the plain miner in its skin only.
        std::snprintf(path, sizeof path, "Prefabs/Miner/Miner_%02d_Elite", id);
        engine::Templates::Register(path, [](engine::GameObject& root) { BuildMiner(root, "elite"); });
    }
    engine::Templates::Register("Prefabs/machine/Bullet_01", [](engine::GameObject& root) {
        Sprite(root, "Line/boss_bullet", {0.3f, 0.3f}, 25);
    });
}
