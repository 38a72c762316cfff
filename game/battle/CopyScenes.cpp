// The builders of the two dungeon scenes, "StoryScene" and "LimitTimeScene", from the designer
// values of content/scenes/<Name>.json (section "CopyScene", see CopyScene.h), and their
// loading routines in the battle world.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleScenes.h"
#include "battle/CopyHero.h"
#include "battle/CopyScene.h"
#include "battle/GameWorld.h"
#include "data/SceneValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Lane of the dungeons: beside the main scenes at their height and depth, so that the skills'
// defaults hold and the battle camera keeps its view.
struct Layout {
    // These defaults apply for each key that the scene values leave out or give in a wrong shape.
    Vector3 cameraPos{205.0f, -97.5f, 91.0f};
    float cameraOffset = 2.0f;
    Vector2 cameraRange{205.0f, 233.0f};
    Vector2 fightRange{199.0f, 241.0f};
    // Fields are x, z, width and depth: 199 + 42 = 241, so the default rectangle spans the same x
    // range as fightRange. Keep the two in step when changing either.
    engine::Rect fightRect{199.0f, 99.0f, 42.0f, 4.6f};
    Vector3 ground{200.0f, -105.3f, 101.3f};
    // The start points have no defaults. Without them in the scene values both lists stay empty,
    // and Begin refuses the run.
    std::vector<Vector3> heroPos;
    std::vector<Vector3> monsterPos;
    Vector3 heroEnd{238.0f, -105.3f, 101.3f};
    Vector3 monsterEnd{200.0f, -105.3f, 101.3f};
    Vector3 background{220.0f, -106.3f, 104.0f};
    Vector2 backgroundSize{46.0f, 10.0f};
    float triggerOffset = -2.0f;
};

// Writes out only after all three elements have passed as numbers, so a caller's default survives
// a malformed value whole, never half overwritten.
bool ToVector3(const nlohmann::json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// An absent key silently keeps the default; a present but malformed one keeps it too and is
// reported.
void Read(const nlohmann::json& s, const char* key, Vector3& out) {
    auto it = s.find(key);
    if (it != s.end() && !ToVector3(*it, out)) SceneValue::Report(key, "[x, y, z]");
}

void Read(const nlohmann::json& s, const char* key, std::vector<Vector3>& out) {
    auto it = s.find(key);
    if (it == s.end()) return;
    if (!it->is_array()) {
        SceneValue::Report(key, "[[x, y, z], ...]");
        return;
    }
    // From here the list from the scene values replaces the old content, even when it is empty or
    // none of its entries can be read.
    out.clear();
    for (const nlohmann::json& p : *it) {
        Vector3 v;
        if (!ToVector3(p, v)) {
            SceneValue::Report(key, "[[x, y, z], ...]");
            // A bad entry is dropped and the later ones move up: with the second of three points
            // malformed, the third lands at index 1 and so serves another slot or group.
            continue;
        }
        out.push_back(v);
    }
}

void Read(const nlohmann::json& s, const char* key, engine::Rect& out) {
    auto it = s.find(key);
    if (it == s.end()) return;
    const nlohmann::json& v = *it;
    if (!v.is_array() || v.size() != 4 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number() ||
        !v[3].is_number()) {
        SceneValue::Report(key, "[x, z, width, depth]");
        return;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Starts from the defaults and overwrites them key by key, so a scene needs to list only what
// differs. Without a "CopyScene" section the defaults come back untouched.
Layout ReadLayout(const nlohmann::json& values) {
    Layout l;
    const nlohmann::json* s = SceneValue::Section(values, "CopyScene");
    if (!s) return l;
    Read(*s, "cameraPos", l.cameraPos);
    SceneValue::Read(*s, "cameraOffset", l.cameraOffset);
    SceneValue::Read(*s, "cameraRange", l.cameraRange);
    SceneValue::Read(*s, "fightRange", l.fightRange);
    Read(*s, "fightRect", l.fightRect);
    Read(*s, "ground", l.ground);
    Read(*s, "heroPos", l.heroPos);
    Read(*s, "monsterPos", l.monsterPos);
    Read(*s, "heroEnd", l.heroEnd);
    Read(*s, "monsterEnd", l.monsterEnd);
    Read(*s, "background", l.background);
    SceneValue::Read(*s, "backgroundSize", l.backgroundSize);
    SceneValue::Read(*s, "triggerOffset", l.triggerOffset);
    return l;
}

// Creates an empty child of root that serves only as a position marker; the scene keeps its
// transform.
engine::Transform* Point(GameObject& root, const std::string& name, Vector3 pos) {
    GameObject* go = GameObject::Create(name, &root.transform());
    go->transform().SetPosition(pos);
    return &go->transform();
}

// Builds either scene kind from the same layout: an inactive root with the scene component, its
// marker points and the background, activated once everything is wired. The dungeon record and the
// heroes come later, through SetSceneData.
template <class Scene>
void Build(engine::Scene scene) {
    const Layout l = ReadLayout(scene.values());
    GameObject* root = GameObject::Create(std::is_same_v<Scene, StoryScene> ? "StoryScene" : "LimitTimeScene");
    root->SetActive(false);  // every reference is set before the scene wakes
    Scene* s = root->AddComponent<Scene>();
    s->m_cameraPos = l.cameraPos;
    s->m_cameraOffset = l.cameraOffset;
    s->m_cameraRange = l.cameraRange;
    s->m_fightRange = l.fightRange;
    s->m_fightRect = l.fightRect;
    // The x limits are derived from the rectangle, not read separately: the defaults give 199 and
    // 241.
    s->m_sceneRangeX = {l.fightRect.xMin(), l.fightRect.xMax()};
    s->m_ground = Point(*root, "Ground", l.ground);
    s->m_heroEnd = Point(*root, "HeroEnd", l.heroEnd);
    s->m_monsterEnd = Point(*root, "MonsterEnd", l.monsterEnd);
    // The order of the list is kept, as the index is the line-up slot; only the object names count
    // from 1, so index 0 becomes "HeroPos1".
    for (std::size_t i = 0; i < l.heroPos.size(); ++i)
        s->m_heroPos.emplace_back(Point(*root, "HeroPos" + std::to_string(i + 1), l.heroPos[i]));
    for (std::size_t i = 0; i < l.monsterPos.size(); ++i)
        s->m_monsterPos.emplace_back(Point(*root, "MonsterPos" + std::to_string(i + 1), l.monsterPos[i]));
    GameObject* bg = GameObject::Create("Background", &root->transform());
    bg->transform().SetPosition(l.background);
    auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize(l.backgroundSize);
    // The low order keeps the background behind sprites with a higher one.
    sprite->SetSortingOrder(-100);
    s->m_bg = sprite;
    // Only StoryScene has this member, so the branch must be dropped at compile time; a plain if
    // would not compile for LimitTimeScene.
    if constexpr (std::is_same_v<Scene, StoryScene>) s->m_triggerOffset = l.triggerOffset;
    // Must stay the last step, since waking the scene earlier would let it run with unset
    // references.
    root->SetActive(true);
}

}  // namespace

namespace CopyScenes {

void Register() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a repeated call returns at once and registers nothing twice.
    done = true;
    RegisterCopyHeroStates();
    engine::SceneManager::Register(StoryScene::kName, &Build<StoryScene>);
    engine::SceneManager::Register(LimitTimeScene::kName, &Build<LimitTimeScene>);
    // The battle world starts a dungeon through these two hooks and needs no knowledge of the
    // scene classes. The hero list is moved into LoadProc's by-value parameter, so the routine
    // does not refer to the caller's list.
    GameWorld::storyLoader = [](int id, std::vector<int> heroes) {
        return CopyScene::LoadProc(StoryScene::kName, id, std::move(heroes));
    };
    GameWorld::limitTimeLoader = [](int id, std::vector<int> heroes) {
        return CopyScene::LoadProc(LimitTimeScene::kName, id, std::move(heroes));
    };
}

}  // namespace CopyScenes
