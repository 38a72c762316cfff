/*
 * Reduces a type_info to its bare class name, falling back to the raw name when demangling fails.
 */
#include "framework/reflection/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace DezureduzE {

std::string ShortNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Arguments go first because they may hold "::" themselves: "a::Box<b::Item>" becomes
    // "a::Box", then "Box".
    if (const auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace DezureduzE
