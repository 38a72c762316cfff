// A few hundred headless frames of a busy little world always end in the same state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "EngineTest.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Start, Update and Turn draw from one global generator, so the order in which wanderers run
// decides which numbers each one gets. A change of that order alone is enough to change the final
// hash.
class Wanderer : public Behaviour {
public:
    Vector3 velocity;

protected:
    void Start() override {
        velocity = Vector3(Random::Global().insideUnitCircle()) * 3.0f;
        StartCoroutine(Turn());
    }
    void Update() override {
        transform().Translate(velocity * Time::deltaTime(), Space::World);
        transform().Rotate({0, 90.0f * Time::deltaTime(), 0});
        if (Random::Global().Range(0, 200) == 0) {
            GameObject* spawn = GameObject::Create("Spawn");
            spawn->transform().SetPosition(transform().position());
            spawn->AddComponent<Wanderer>();
        }
        // Compares squares to avoid a root: 400 is 20 * 20, so a wanderer goes once it is more
        // than 20 units from the origin.
        if (transform().position().sqrMagnitude() > 400.0f) Destroy(&gameObject());
    }
    Routine Turn() {
        // Has no exit of its own; the routine ends with its GameObject.
        for (;;) {
            co_await WaitForSeconds{Random::Global().Range(0.2f, 1.5f)};
            velocity = Quaternion::AngleAxis(Random::Global().Range(-90.0f, 90.0f), Vector3::up) * velocity;
        }
    }
};

// Folds n raw bytes into h. Calls chain, each starting from the last result, so their order counts
// and a difference in the last bit of a float shows.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;  // FNV-1a
    return h;
}

uint64_t RunWorld() {
    Application::Shutdown();
    Random::Global().InitState(2024);
    SceneManager::Register("Det", [](Scene) {
        for (int i = 0; i < 20; ++i) {
            GameObject* g = GameObject::Create("W" + std::to_string(i));
            // A grid five wide and four deep: i = 7 stands at x 2, z 1.
            g->transform().SetPosition({static_cast<float>(i % 5), 0, static_cast<float>(i / 5)});
            g->AddComponent<Wanderer>();
        }
    });
    SceneManager::LoadScene("Det");
    Application::RunFrames(500);
    uint64_t h = 1469598103934665603ull;
    int count = 0;
    for (auto* w : Object::FindObjectsOfType<Wanderer>()) {
        Vector3 p = w->transform().position();
        Quaternion q = w->transform().rotation();
        h = Mix(h, &p, sizeof p);
        h = Mix(h, &q, sizeof q);
        ++count;
    }
    h = Mix(h, &count, sizeof count);
    // The generator's state also tells apart runs that drew a different number of values yet ended
    // in the same poses.
    Random::State s = Random::Global().state();
    return Mix(h, &s, sizeof s);
}

class DeterminismTest : public mktest::EngineTest {};

TEST_F(DeterminismTest, FiveHundredFramesHashToAConstant) {
    uint64_t first = RunWorld();
    uint64_t second = RunWorld();
    EXPECT_EQ(first, second);
    // Recorded on the reference build; a change here means runs no longer replay the same.
    EXPECT_EQ(first, 17830531480004369011ull) << "hash " << first;
}

} // namespace
