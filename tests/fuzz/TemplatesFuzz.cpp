// JSON templates are asset files: any bytes must build an object tree (a missing or bad part
// logged and skipped) or nothing, and the tree must be whole and destroyable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/Modules.h"

namespace {

enum class Mood { Calm, Angry };

// A component with a field of every kind the registry knows.
class FuzzProbe : public engine::Behaviour {
public:
    int i = 0;
    std::int64_t l = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::string s;
    // The enum's two names are registered in RegisterTypes before this field is, so Mood is
    // already known when the field is added.
    Mood mood = Mood::Calm;
    engine::Vector2 v2;
    engine::Vector2Int v2i;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Color color;
    std::vector<int> ints;
    std::vector<float> floats;
    // The standard packs this vector into bits and hands out proxies instead of bool references,
    // so it exercises element access that the other lists don't.
    std::vector<bool> bools;
    std::vector<std::string> strings;
    std::vector<engine::Vector3> points;
};

void RegisterTypes() {
    engine::InstallModules();
    engine::TypeRegistry::RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    engine::TypeRegistry::Register<FuzzProbe, engine::Behaviour>("Fuzz.FuzzProbe")
        .Field("i", &FuzzProbe::i)
        .Field("l", &FuzzProbe::l)
        .Field("f", &FuzzProbe::f)
        .Field("d", &FuzzProbe::d)
        .Field("b", &FuzzProbe::b)
        .Field("s", &FuzzProbe::s)
        .Field("mood", &FuzzProbe::mood)
        .Field("v2", &FuzzProbe::v2)
        .Field("v2i", &FuzzProbe::v2i)
        .Field("v3", &FuzzProbe::v3)
        .Field("v4", &FuzzProbe::v4)
        .Field("color", &FuzzProbe::color)
        .Field("ints", &FuzzProbe::ints)
        .Field("floats", &FuzzProbe::floats)
        .Field("bools", &FuzzProbe::bools)
        .Field("strings", &FuzzProbe::strings)
        .Field("points", &FuzzProbe::points);
}

// Counts t itself plus everything below it: a lone object gives 1, a root with two leaves gives 3.
// Each child is dereferenced on the way, so the walk visits the whole tree.
std::size_t Count(engine::Transform& t) {
    std::size_t n = 1;
    for (int k = 0; k < t.childCount(); ++k) n += Count(*t.GetChild(k));
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets assets;
    // The comma expression runs the registration once per process, on the first input; later
    // inputs reuse it, even though each one ends in Shutdown.
    static const bool registered = (RegisterTypes(), true);
    (void)registered;

    assets.Put("fuzz/tpl.json", data, size);
    // The name leaves off the .json that Put was given. A null result skips the checks but still
    // reaches Shutdown.
    engine::GameObject* go = engine::Templates::Instantiate("fuzz/tpl");
    if (go) {
        if (Count(go->transform()) == 0) std::abort();
        // Every field reads back as JSON.
        for (auto* probe : go->GetComponentsInChildren<FuzzProbe>(true))
            for (const auto& field : engine::TypeRegistry::Of<FuzzProbe>()->fields())
                (void)engine::TypeRegistry::GetField<engine::Component>(*probe, field.name).dump();
        // Comes after the last use of the probes, which belong to this tree, and before the
        // application shuts down.
        engine::Object::DestroyImmediate(go);
    }
    engine::Application::Shutdown();
    return 0;
}
