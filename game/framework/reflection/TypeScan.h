#pragma once
// One pass over the game's registered classes for every interested party (main thread). The
// game's module is the type registry: its classes in registration order.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace DezureduzE {

class TypeScan {
public:
    using TypeList = std::vector<const engine::TypeInfo*>;
    using ScanCall = std::function<void(const engine::TypeInfo& type, const TypeList& module)>;
    static void AddScan(ScanCall call);
    // Visits every registered class once with the callbacks added so far, then drops them.
    static void StartScan();
    // Every class to every callback, callbacks in list order; callbacks added meanwhile also
    // see the classes that are left. Nothing when either is null.
    static void LoadAssembly(const TypeList* module, std::vector<ScanCall>* calls);
    // A new object of the class of that full name (case ignored), as a B; null (logged) when
    // there is none, or before the first StartScan.
    template <class B>
    static std::unique_ptr<B> CreateInstance(std::string_view fullName) {
        const engine::TypeInfo* type = FindScannedType(fullName);
        return type ? engine::TypeRegistry::Create<B>(type->name()) : nullptr;
    }
    static const engine::TypeInfo* FindScannedType(std::string_view fullName);

private:
    static inline std::vector<ScanCall> m_calls;
    static inline bool m_myAssembly = false;
};

} // namespace DezureduzE
