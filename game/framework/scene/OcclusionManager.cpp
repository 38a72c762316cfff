/*
 * Fades children that block the view, driven once a frame by Update. It moves last frame's
 * hideList into showList, rebuilds hideList from the boxes around the camera and the hits of one
 * ray, and takes what is hidden again back out of showList. Hide then lowers the alpha of one list
 * and Show raises that of the other. Hide creates an object's record and swaps its material; Show
 * undoes both when the alpha is back at 1. OnEnable has to run first, as it makes the materials
 * and registers the children.
 */
#include "framework/scene/OcclusionManager.h"

#include <algorithm>

#include "engine/base/Ray.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace {
constexpr int kTransparentQueue = 3000;
// Lower bound of the cutout range: queue 2450 takes the cutout material, 2449 the plain one, and
// 3000 or more keeps its own.
constexpr int kAlphaTestQueue = 2450;
}  // namespace

int OcclusionManager::RenderQueue(const engine::Material& m) {
    // The cast drops the fraction, so 2449.9 counts as 2449 and stays below the alpha-test bound.
    if (m.HasProperty("_RenderQueue")) return static_cast<int>(m.GetFloat("_RenderQueue"));
    return m.transparent() ? kTransparentQueue : 2000;
}

// Expects render and mat to be filled in already. Without a material it changes nothing, and the
// alpha keeps its initial 1.
void OcclusionManager::Data::Init(const std::shared_ptr<engine::Material>& replacement) {
    if (!mat) return;
    const engine::MaterialPropertyBlock& own = mat->properties();
    // One replacement material serves many objects, so each object's own texture and tiling travel
    // in its property block.
    if (auto tex = own.GetTexture("_MainTex")) properties.SetTexture("_MainTex", tex);
    properties.SetVector("_MainTex_ST", own.GetVector("_MainTex_ST"));
    alpha = 1.0f;
    const int queue = RenderQueue(*mat);
    if (queue >= kTransparentQueue) {
        // A null mat later tells Show that there is no material to put back.
        mat.reset();
        isComplate = true;
        return;
    }
    // mat keeps the original alive while the renderer uses the replacement.
    if (render && replacement) render->SetSharedMaterial(replacement);
    if (queue >= kAlphaTestQueue && replacement) replacement->SetFloat("_Cutout", mat->GetFloat("_Cutout"));
    isComplate = false;
}

// The instance that woke last is the one Current returns.
void OcclusionManager::Awake() { current_ = engine::Ref<OcclusionManager>(this); }

// Runs again on each enabling, so children added or moved to another layer meanwhile are picked
// up. Materials already present are kept.
void OcclusionManager::OnEnable() {
    if (!material || !cutoutMaterial) {
        if (!material) material = std::make_shared<engine::Material>(kShader, true);
        if (!cutoutMaterial) {
            cutoutMaterial = std::make_shared<engine::Material>(kShader, true);
            cutoutMaterial->SetFloat("_ALPHACLIP_ON", 1.0f);  // the shader's alpha-clip switch
        }
    }
    colliders.clear();
    map.clear();
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::Transform* child = self.GetChild(i);
        // layer is a bit mask: layer 9 gives 512, which is part of the default 1536, while layer 3
        // gives 8 and is skipped.
        if (!child || (layer & (1 << child->gameObject().layer())) == 0) continue;
        auto* r = child->GetComponent<engine::Drawable>();
        auto* box = child->GetComponent<engine::BoxCollider>();
        if (!r || !box) continue;
        colliders.emplace_back(box);
        map[engine::Ref<engine::Transform>(child)] = engine::Ref<engine::Drawable>(r);
    }
    // hideList gets at most one entry per collider and one per hit, so it does not reallocate
    // during a frame.
    hideList.reserve(colliders.size() + kMaxHits);
    showList.reserve(colliders.size() + kMaxHits);
}

bool OcclusionManager::Listed(const std::vector<engine::Ref<engine::Transform>>& list,
                              const engine::Ref<engine::Transform>& t) const {
    return std::find(list.begin(), list.end(), t) != list.end();
}

void OcclusionManager::Update() {
    engine::Transform* agent = agent_.Get();
    if (!agent) return;
    engine::Camera* cam = agentCamera_ ? agentCamera_.Get() : engine::Camera::main();
    // Without an agent or a camera the lists and alphas stay as they are, and a fade under way
    // stops where it is.
    if (!cam) return;
    const engine::Vector3 camPos = cam->transform().position();
    // Also the length of the ray, so a child farther away than the agent is not hit.
    const float d = engine::Vector3::Distance(camPos, agent->position());

    // Destroyed children leave the lists and their records.
    std::erase_if(hideList, [](const auto& t) { return !t; });
    std::erase_if(showList, [](const auto& t) { return !t; });
    std::erase_if(record, [](const auto& kv) { return !kv.first; });

    // Everything hidden last frame is first taken as clear; the loop before Hide removes what
    // still blocks the view.
    for (const auto& t : hideList)
        if (!Listed(showList, t)) showList.push_back(t);
    hideList.clear();
    // A child has one entry in colliders, so duplicates need checking only for the ray hits below.
    for (const auto& box : colliders)
        if (box && box->bounds().Contains(camPos)) hideList.emplace_back(&box->transform());

    const int n = engine::Physics::RaycastAll(engine::Ray(camPos, cam->forward()), hits, d, layer,
                                              engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
        engine::Ref<engine::Transform> t(hits[static_cast<size_t>(i)].transform());
        // Only registered children fade; an object fading already this frame fades once.
        if (!t || !map.contains(t) || Listed(hideList, t)) continue;
        hideList.push_back(t);
    }

    for (const auto& t : hideList) {
        // Taken out before the Show loop, or the object would fade down and up in the same frame.
        if (auto it = std::find(showList.begin(), showList.end(), t); it != showList.end()) showList.erase(it);
        Hide(t);
    }
    // An entry removed lets the next one move into its index; that one waits for the next frame.
    for (size_t i = 0; i < showList.size(); ++i) Show(showList[i], i);
}

void OcclusionManager::Apply(Data& d) {
    d.properties.SetFloat("_OcclusionAlpha", d.alpha);
    // The occlusion shader reads _OcclusionAlpha; the sprite drawing tints by _Color.
    d.properties.SetColor("_Color", engine::Color(1.0f, 1.0f, 1.0f, d.alpha));
    if (d.render) d.render->SetPropertyBlock(d.properties);
}

// The first call for an object builds its record; later calls only lower the alpha.
void OcclusionManager::Hide(const engine::Ref<engine::Transform>& t) {
    auto it = record.find(t);
    if (it == record.end()) {
        auto m = map.find(t);
        if (m == map.end() || !m->second) return;
        Data data;
        data.render = m->second;
        data.mat = data.render->sharedMaterial();
        std::shared_ptr<engine::Material> replacement;
        if (data.mat) {
            const int queue = RenderQueue(*data.mat);
            // Queue 2000 gets the plain material and 2450 the cutout one; from 3000 on the
            // replacement stays null.
            if (queue < kAlphaTestQueue) replacement = material;
            else if (queue < kTransparentQueue) replacement = cutoutMaterial;
        }
        data.Init(replacement);
        it = record.emplace(t, std::move(data)).first;
    }
    Data& d = it->second;
    // With fadeSpeed 3 a frame of 1/30 s takes off 0.1, so 1.0 becomes 0.9, and the value stops at
    // minAplha.
    d.alpha = std::max(minAplha, d.alpha - engine::Time::deltaTime() * fadeSpeed);
    Apply(d);
    d.isComplate = false;
}

void OcclusionManager::Show(const engine::Ref<engine::Transform>& t, size_t index) {
    auto it = record.find(t);
    if (it == record.end()) return;
    Data& d = it->second;
    d.alpha = std::max(minAplha, d.alpha + engine::Time::deltaTime() * fadeSpeed);
    // A value of 1 or more is not applied, since the block is cleared below instead.
    if (d.alpha < 1.0f) {
        Apply(d);
        d.isComplate = false;
        return;
    }
    if (d.render) {
        if (d.mat) d.render->SetSharedMaterial(d.mat);
        // An empty block drops the alpha, tint and texture overrides.
        d.render->SetPropertyBlock(engine::MaterialPropertyBlock{});
    }
    d.isComplate = true;
    // Ends the life of d, so it follows the last use of it. t may refer to the very showList entry
    // erased next, so it is not used after that.
    record.erase(it);
    showList.erase(showList.begin() + static_cast<std::ptrdiff_t>(index));
}
