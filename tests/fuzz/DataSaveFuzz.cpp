// Object files sit in the data folder where anything may change them: any bytes must give the
// stored value or a logged refusal, and a value that was read must write back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "framework/serial/DataSave.h"

namespace {

struct Slot {
    std::int32_t ID = 0, RandomRate = 0, Count = 0;
    std::string note;
    std::vector<double> weights;
    bool on = false;
    template <class A>
    void DataFields(A& a) {
        a("ID", ID);
        a("RandomRate", RandomRate);
        a("Count", Count);
        a("note", note);
        a("weights", weights);
        a("on", on);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int quiet = engine::Debug::AddListener([](engine::LogLevel, std::string_view) {});
    (void)quiet;
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto slots = GF::DataSave::FromBytes<std::vector<Slot>>(bytes, "fuzz");
    if (slots && GF::DataSave::ToBytes(*slots) != bytes) {
        // Only a bool other than 0/1 or a float NaN payload could differ; bools are refused, and
        // NaN bits are kept, so any difference is a fault.
        std::abort();
    }
    (void)GF::DataSave::FromBytes<std::string>(bytes, "fuzz");
    return 0;
}
