// Debug-service frames arrive from a socket: any bytes must give a bag or a clean error,
// and a bag that was read must write out in a stable form.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "framework/util/DezureduzEUtil.h"
#include "framework/serial/SerializedData.h"

namespace {

bool Read(const std::string& bytes, DezureduzE::SerializedData& out) {
    std::istringstream in(bytes);
    try {
        out.ReadStreamData(in);
        return true;
    } catch (const DezureduzE::BinaryError&) {
    } catch (const std::invalid_argument&) { // repeated key
    }
    return false;
}

std::string Write(const DezureduzE::SerializedData& d) {
    std::ostringstream out;
    d.WriteStreamData(out);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DezureduzE::SerializedData first;
    if (!Read(std::string(reinterpret_cast<const char*>(data), size), first)) return 0;
    (void)first.ToString();
    const std::string once = Write(first);
    // Texts are rewritten on the way out, which may make keys collide or change their order;
    // after one pass the form is settled.
    DezureduzE::SerializedData second;
    if (!Read(once, second)) return 0;
    const std::string twice = Write(second);
    if (twice.size() != once.size()) std::abort();
    DezureduzE::SerializedData third;
    if (!Read(twice, third)) std::abort();
    if (Write(third) != twice) std::abort();
    return 0;
}
