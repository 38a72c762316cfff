#pragma once
// Set helpers.
namespace KoExtension::Hashset {

class HashSetExtention {
public:
    // The first element in the set's order that passes, or T{}.
    template <class Set, class Pred>
    static auto Find(const Set& set, Pred test) {
        using T = typename Set::value_type;
        for (const auto& e : set)
            if (test(e)) return T(e);
        return T{};
    }
};

} // namespace KoExtension::Hashset
