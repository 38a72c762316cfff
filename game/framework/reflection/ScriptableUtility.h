#pragma once
// Data-asset objects (settings objects that live outside scenes, held by shared_ptr) and their
// deep copy through the registered fields. A data-asset class derives from ScriptableObject and
// is registered with it as a base; shared_ptr fields of data-asset classes are its references.
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/TypeRegistry.h"

namespace EngineExtension {

class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;
    std::string name;
};

class ScriptableUtility {
public:
    // A new data asset of T, named after its class.
    template <class T>
    static std::shared_ptr<T> CreateInstance() {
        auto object = std::make_shared<T>();
        object->name = engine::TypeRegistry::ClassName(*object);
        return object;
    }
    // A new data asset of the named class as a T; null (logged) when there is none.
    template <class T>
    static std::shared_ptr<T> CreateInstance(std::string_view className) {
        std::shared_ptr<T> object = engine::TypeRegistry::Create<T>(className);
        if (object) object->name = engine::TypeRegistry::ClassName(*object);
        return object;
    }
    template <class T>
    static std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& source) {
        return std::dynamic_pointer_cast<T>(Instantiate0(source));
    }
    // A copy of the source and of every data asset it reaches through its fields; references
    // among them point at the copies, each copy keeps its source's name. Null (logged) when one
    // of them cannot be copied.
    static std::shared_ptr<ScriptableObject> Instantiate0(const std::shared_ptr<ScriptableObject>& source);
};

} // namespace EngineExtension
