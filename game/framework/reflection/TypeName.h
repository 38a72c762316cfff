#pragma once
// Short class name of a type (no namespace): the registered name when the type registry knows
// it, else the compiler's name with namespaces and template arguments stripped.
#include <string>
#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"

namespace DezureduzE {

std::string ShortNameOf(const std::type_info& type);

template <class T>
std::string ShortClassName() {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Of<T>()) return info->shortName();
    return ShortNameOf(typeid(T));
}

} // namespace DezureduzE
