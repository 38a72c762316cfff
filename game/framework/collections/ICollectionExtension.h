/*
 * Both methods act only when pending exists and the caller's flag is set. Afterwards they empty
 * pending and lower the flag, so whoever queues an element must raise the flag again.
 */
#pragma once
// Deferred additions and removals: a pending collection applied to its target on request.
#include <algorithm>

namespace KoExtension {

class ICollectionExtension {
public:
    template <class Target, class Pending>
    static void Add(Target& target, Pending* pending, bool& flag) {
        if (!pending || !flag) return;
        // Inserting at end() appends to a sequence and serves as a mere position hint for a
        // std::set.
        for (const auto& e : *pending) target.insert(target.end(), e);
        pending->clear();
        flag = false;
    }
    template <class Target, class Pending>
    static void Remove(Target& target, Pending* pending, bool& flag) {
        if (!pending || !flag) return;
        for (const auto& e : *pending) {
            // Each pending entry removes at most one equal element, and an absent one is skipped.
            auto it = std::find(target.begin(), target.end(), e);
            if (it != target.end()) target.erase(it);
        }
        pending->clear();
        flag = false;
    }
};

} // namespace KoExtension
