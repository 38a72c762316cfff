// The save-file loader on arbitrary bytes: it must never crash, hang or leak, and whatever it
// accepts must write back to a form that loads to the same content.
#include "engine/base/Debug.h"
#include "engine/io/SaveStore.h"

#include <cstdlib>
#include <cstdio>

namespace {

struct Slot {
    std::int32_t id = 0;
    float rate = 0;
    double weight = 0;
    bool on = false;
    std::int64_t time = 0;
    std::string name;
    std::vector<std::int32_t> list;
};

} // namespace

template <>
struct engine::SaveRecord<Slot> {
    static constexpr auto fields = std::tuple{
        engine::SaveField{"id", &Slot::id},     engine::SaveField{"rate", &Slot::rate},
        engine::SaveField{"weight", &Slot::weight}, engine::SaveField{"on", &Slot::on},
        engine::SaveField{"time", &Slot::time}, engine::SaveField{"name", &Slot::name},
        engine::SaveField{"list", &Slot::list},
    };
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int quiet = engine::Debug::AddListener([](engine::LogLevel, std::string_view) {});
    (void)quiet;

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::SaveStore store;
    std::string error;
    if (!store.LoadBytes(bytes, error)) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }

    // Every key read as every kind: a wrong kind or value gives the default, nothing else.
    for (const auto& key : store.GetKeys()) {
        (void)store.Load(key, 0);
        (void)store.Load<std::int64_t>(key, 0);
        (void)store.Load(key, 0.0f);
        (void)store.Load(key, 0.0);
        (void)store.Load(key, false);
        (void)store.Load(key, "");
        (void)store.Load(key, std::vector<std::int32_t>{});
        (void)store.Load(key, std::optional<std::vector<Slot>>{});
    }

    // What was accepted writes back and reloads to the same bytes.
    std::string first = store.Serialize();
    engine::SaveStore again;
    if (!again.LoadBytes(first, error)) {
        std::fprintf(stderr, "written form does not reload: %s\n", error.c_str());
        std::abort();
    }
    if (again.Serialize() != first) {
        std::fprintf(stderr, "written form changes on reload\n");
        std::abort();
    }
    return 0;
}
