/*
 * Collects callbacks and runs them over a snapshot of the registered classes, then looks classes
 * up by full name for CreateInstance. AddScan fills the shared list, StartScan hands it to
 * LoadAssembly and empties it, and the flag StartScan sets is what lets FindScannedType answer.
 */
#include "framework/reflection/TypeScan.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace DezureduzE {

void TypeScan::AddScan(ScanCall call) { m_calls.push_back(std::move(call)); }

void TypeScan::StartScan() {
    // Set before the callbacks run, so they can already create instances.
    m_myAssembly = true;
    const TypeList module = engine::TypeRegistry::All();
    LoadAssembly(&module, &m_calls);
    m_calls.clear();
}

void TypeScan::LoadAssembly(const TypeList* module, std::vector<ScanCall>* calls) {
    if (!module || !calls) return;
    for (const engine::TypeInfo* type : *module) {
        // The count is read again after each call; the callback is copied first because a
        // callback that adds another may move the list's storage while it runs.
        for (std::size_t i = 0; i < calls->size(); ++i) {
            const ScanCall call = (*calls)[i];
            // An empty std::function would throw when called, so it is skipped.
            if (call) call(*type, *module);
        }
    }
}

const engine::TypeInfo* TypeScan::FindScannedType(std::string_view fullName) {
    if (!m_myAssembly) {
        engine::Debug::LogError("CreateInstance before StartScan: the module is not known yet (" + std::string(fullName) + ")");
        return nullptr;
    }
    // The sizes are compared first because std::equal reads as many characters from fullName as n
    // has.
    auto same = [fullName](const std::string& n) {
        return n.size() == fullName.size() && std::equal(n.begin(), n.end(), fullName.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    // Reads the registry afresh, so classes registered after the scan are found too.
    for (const engine::TypeInfo* t : engine::TypeRegistry::All())
        if (same(t->name())) return t;
    engine::Debug::LogError("CreateInstance: no class " + std::string(fullName));
    return nullptr;
}

} // namespace DezureduzE
