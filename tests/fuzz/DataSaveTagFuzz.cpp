// An object file's tag file sits in the data folder where anything may change it; its tag names
// the data file. Any bytes must give a plain tag (letters, digits, '_') that keeps the data path
// a plain file name in its folder, or the empty text, and an accepted tag file is exactly the
// one a save writes for that tag.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "framework/serial/DataSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string tag = GF::DataSave::TagFromBytes(bytes, "fuzz");
    if (tag.empty()) return 0;
    if (!GF::DataSave::IsPlainTag(tag) || !engine::Files::IsSafeName("fuzz." + tag)) std::abort();
    if (GF::DataSave::ToBytes(tag) != bytes) std::abort();
    return 0;
}
