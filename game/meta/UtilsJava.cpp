/*
 * Turns C++ values and maps into Java objects and HashMaps. ToJavaObject picks the Java class from
 * the value's type; the EventParams overload runs each entry through it, while the TextParams one
 * puts its values in directly. A null map gives null, an empty one an empty HashMap.
 */
#include "meta/UtilsJava.h"

#include <cstdint>

#include "framework/log/Log.h"
#include "framework/reflection/TypeName.h"

using engine::JavaObject;
using engine::JavaObjectPtr;

JavaObjectPtr UtilsJava::ToJavaObject(const std::any& value) {
    if (!value.has_value()) return nullptr;
    // Types must match exactly with no numeric conversion, so a short ends at the error below.
    const std::type_info& t = value.type();
    if (t == typeid(std::int32_t)) return JavaObject::New("java.lang.Integer", {std::any_cast<std::int32_t>(value)});
    if (t == typeid(std::int64_t)) return JavaObject::New("java.lang.Long", {std::any_cast<std::int64_t>(value)});
    if (t == typeid(float)) return JavaObject::New("java.lang.Float", {std::any_cast<float>(value)});
    if (t == typeid(double)) return JavaObject::New("java.lang.Double", {std::any_cast<double>(value)});
    if (t == typeid(std::string)) return JavaObject::New("java.lang.String", {std::any_cast<std::string>(value)});
    if (t == typeid(const char*)) {
        const char* s = std::any_cast<const char*>(value);
        return s ? JavaObject::New("java.lang.String", {std::string(s)}) : nullptr;
    }
    // A bool travels as Integer 1 or 0, not as a Java Boolean.
    if (t == typeid(bool))
        return JavaObject::New("java.lang.Integer", {std::int32_t{std::any_cast<bool>(value) ? 1 : 0}});
    Log::Error("不支持加入" + DezureduzE::ShortNameOf(t) + "类型,此kv对被丢弃");
    return nullptr;
}

JavaObjectPtr UtilsJava::ToJavaHashMap(const EventParams* map) {
    if (!map) return nullptr;
    JavaObjectPtr hash = JavaObject::New("java.util.HashMap");
    // A value that yields null loses only its own entry.
    for (const auto& [key, value] : *map)
        if (JavaObjectPtr o = ToJavaObject(value)) hash->Call("put", {key, o});
    return hash;
}

JavaObjectPtr UtilsJava::ToJavaHashMap(const TextParams* map) {
    if (!map) return nullptr;
    JavaObjectPtr hash = JavaObject::New("java.util.HashMap");
    for (const auto& [key, value] : *map) hash->Call("put", {key, value});
    return hash;
}
