#pragma once
// Keeps a followed object (the agent) visible: each registered child of this object that
// stands on the camera's line of sight, or that the camera stands inside, fades to a low alpha
// and fades back in once the line is clear. Only direct children on the faded layers carrying
// both a renderer and a box collider take part; they are registered when this component is
// enabled. Fade state is kept per object by handle, so a destroyed child leaves nothing behind.
//
// A material's render queue is its "_RenderQueue" value when set, else 3000 for a blending
// material and 2000 for an opaque one. A renderer without a material of its own fades through
// its property block alone, as a transparent one does.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

class OcclusionManager : public engine::Behaviour {
public:
    static constexpr const char* kShader = "Tindrel/Effect/Occlusion";
    static constexpr int kMaxHits = 10;

    class Data {
    public:
        std::shared_ptr<engine::Material> mat;
        float alpha = 1.0f;
        engine::Ref<engine::Drawable> render;
        engine::MaterialPropertyBlock properties;
        bool isComplate = false;

        // Takes the replacement material, or keeps the renderer's own for a blending one.
        void Init(const std::shared_ptr<engine::Material>& replacement);
    };

    OcclusionManager() = default;
    OcclusionManager(const OcclusionManager& o)
        : Behaviour(o), layer(o.layer), fadeSpeed(o.fadeSpeed), minAplha(o.minAplha), material(o.material),
          cutoutMaterial(o.cutoutMaterial), agent_(o.agent_), agentCamera_(o.agentCamera_) {}

    static OcclusionManager* Current() { return current_.Get(); }

    engine::Transform* Agent() const { return agent_.Get(); }
    void SetAgent(engine::Transform* t) { agent_ = engine::Ref<engine::Transform>(t); }
    engine::Camera* AgentCamera() const { return agentCamera_.Get(); }
    void SetAgentCamera(engine::Camera* c) { agentCamera_ = engine::Ref<engine::Camera>(c); }

    int layer = (1 << 9) | (1 << 10);
    float fadeSpeed = 3.0f;
    float minAplha = 0.2f;
    std::unordered_map<engine::Ref<engine::Transform>, engine::Ref<engine::Drawable>> map;
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    std::array<engine::RaycastHit, kMaxHits> hits{};
    std::vector<engine::Ref<engine::Transform>> hideList;
    std::vector<engine::Ref<engine::Transform>> showList;
    std::unordered_map<engine::Ref<engine::Transform>, Data> record;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> cutoutMaterial;

    static int RenderQueue(const engine::Material& m);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Hide(const engine::Ref<engine::Transform>& t);
    // Fades t back in; once it is fully back its record and its showList entry (at index) go.
    void Show(const engine::Ref<engine::Transform>& t, size_t index);
    static void Apply(Data& d);
    bool Listed(const std::vector<engine::Ref<engine::Transform>>& list, const engine::Ref<engine::Transform>& t) const;

    static inline engine::Ref<OcclusionManager> current_;
    engine::Ref<engine::Transform> agent_;
    engine::Ref<engine::Camera> agentCamera_;
};
