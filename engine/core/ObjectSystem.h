#pragma once
// Engine-internal: the world's bookkeeping behind GameObject, Behaviour, Scene and the frame loop.
// Game code never includes this.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

struct SceneData {
    std::string name;
    uint32_t generation = 1;
    bool used = false;      // slot holds a scene (loaded or being built)
    bool loaded = false;
    bool persistent = false;  // the DontDestroyOnLoad scene
    int buildIndex = -1;
    uint64_t loadSerial = 0;  // load order, for GetSceneAt
    std::vector<GameObject*> roots;
    bool rootHoles = false;  // unrooted destroyed objects still listed (during a destroy sweep)
    nlohmann::json values = nlohmann::json::object();
};

class ObjectSystem {
public:
    // Identity.
    static void Register(Object* o);
    static void Unregister(Object* o);

    // Scenes (slot 0 unused; a deque so that references to a scene's data stay valid).
    static std::deque<SceneData>& Scenes();
    static SceneData* Data(Scene s);
    static Scene HandleOf(uint32_t index);
    static uint32_t NewScene(std::string name, int buildIndex, bool persistent);
    static uint32_t PersistentScene();
    // Where new root objects go: the scene being built, else the active scene (made on demand).
    static uint32_t TargetScene();
    static void SetBuildTarget(uint32_t sceneIndex) { buildTarget_ = sceneIndex; }
    static uint32_t activeScene_;
    static uint32_t buildTarget_;
    static void RemoveRoot(GameObject* go);
    static void AddRoot(GameObject* go, uint32_t sceneIndex, int siblingIndex = -1);
    static void SetSceneRecursive(GameObject* go, uint32_t sceneIndex);
    // Destroys every object of a scene (callbacks run) and frees the slot.
    static void DestroySceneObjects(uint32_t sceneIndex);

    // Objects.
    static GameObject* NewGameObject(std::string name, Transform* parent);
    static const std::vector<GameObject*>& All() { return all_; }
    static bool InLoadedScene(const GameObject& go);
    static Component* Attach(GameObject* go, std::unique_ptr<Component> c);

    // Awakes inside a batch wait for the batch's end (scene builds, instantiation).
    static void BeginBatch() { ++batchDepth_; }
    static void EndBatch();
    struct Batch {
        Batch() { BeginBatch(); }
        ~Batch() { EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Memory of destroyed objects is released only when no engine callback is on the stack.
    struct Dispatch {
        Dispatch() { ++dispatchDepth_; }
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
    };

    static void SetActive(GameObject* go, bool value);
    static void RefreshActive(GameObject* go);
    static void SetEnabled(Behaviour* b, bool value);

    static void Destroy(Object* o, float delay);
    static void DestroyImmediate(Object* o);
    static void DestroyAll();
    // Keeps an object's memory until no callback is on the stack.
    static void Bury(std::unique_ptr<Object> o) { graveyard_.push_back(std::move(o)); }

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunEndOfFrameCallbacks();
    static void SweepDestroyed();
    static void AddEndOfFrameCallback(Behaviour* b, std::function<void()> fn);
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    // Logs an exception that escaped a callback.
    static void ReportException(const Object* o, const char* callback, const char* what);

private:
    static void ActivateBehaviour(Behaviour* b);
    static void DeactivateBehaviour(Behaviour* b);
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    static void TearDown(GameObject* go);
    static void TearDownComponent(Component* c);
    static void FlushGraveyard();
    static void MarkDestroying(GameObject* go);
    static void Compact();
    template <class Fn>
    static void Call(Behaviour* b, const char* what, Fn&& fn);

    static inline std::vector<GameObject*> all_;
    static inline std::vector<std::unique_ptr<GameObject>> owned_;
    static inline std::vector<Behaviour*> behaviours_;
    // FixedUpdate, Update and LateUpdate lists: creation order, holes until compacted. Beside each
    // list a bit set of its entries' updatable_ flags: most listed behaviours sit on inactive
    // objects (hidden panels, pooled copies), and the pass skips them 64 at a time.
    static inline std::vector<Behaviour*> frameLists_[3];
    static inline std::vector<uint64_t> frameOn_[3];
    static void SetUpdatable(Behaviour* b, bool on);
    static bool FrameOn(int k, size_t slot) { return (frameOn_[k][slot / 64] >> (slot % 64)) & 1; }
    static void SetFrameOn(int k, uint32_t slot, bool on) {
        const uint64_t m = uint64_t{1} << (slot % 64);
        if (on)
            frameOn_[k][slot / 64] |= m;
        else
            frameOn_[k][slot / 64] &= ~m;
    }
    template <class Fn>
    static void RunFrameList(int list, uint8_t flag, const char* what, Fn&& fn);
    static void Unlist(Behaviour* b);
    static inline std::vector<Ref<Behaviour>> startQueue_;
    static inline std::vector<Ref<Behaviour>> pendingAwake_;
    struct Delayed {
        ObjectId id;
        double due;
    };
    static inline std::vector<Delayed> destroyQueue_;
    static inline std::vector<Delayed> destroyKeep_;
    static inline std::vector<ObjectId> destroyDue_;
    static inline std::vector<std::unique_ptr<Object>> burying_;
    static inline bool sweeping_ = false;  // root removals of destroyed objects wait for the sweep's end
    struct EndOfFrame {
        Ref<Behaviour> owner;
        std::function<void()> fn;
    };
    static inline std::vector<EndOfFrame> endOfFrame_;
    static inline std::vector<std::unique_ptr<Object>> graveyard_;
    static inline bool needsCompact_ = false;
    static inline int batchDepth_ = 0;
    static inline int dispatchDepth_ = 0;
    static inline int nextInstanceId_ = 1;
};

namespace detail {
// Scene loads and unloads due this frame (SceneManager.cpp).
void UpdateSceneOperations();
void ResetSceneOperations();
}  // namespace detail

inline uint32_t ObjectSystem::activeScene_ = 0;
inline uint32_t ObjectSystem::buildTarget_ = 0;

} // namespace engine
