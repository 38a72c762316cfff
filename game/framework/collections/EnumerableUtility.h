/*
 * Finds an element by a test or by the extreme of a measure, in one forward pass that works with
 * anything std::begin accepts. Max and Min keep the best measure so far and replace it only on a
 * strict improvement, so ties go to the earlier element. When nothing is chosen the result is T{},
 * which requires a default-constructible element type.
 */
#pragma once
// Searches over any sequence.
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace KoExtension {

class EnumerableUtility {
public:
    template <class Seq, class Pred>
    static auto FindA(const Seq& seq, Pred test) {
        using T = std::decay_t<decltype(*std::begin(seq))>;
        for (const auto& e : seq)
            if (test(e)) return T(e);
        return T{};
    }

    // The first element with the largest measure; only measures above the start value count.
    template <class Seq, class Measure>
    static auto Max(const Seq& seq, Measure measure, float* max = nullptr) {
        using T = std::decay_t<decltype(*std::begin(seq))>;
        // The lowest finite float. A measure of negative infinity or NaN never compares above it,
        // so such an element is never chosen.
        float best = -std::numeric_limits<float>::max();
        T found{};
        for (const auto& e : seq) {
            const float m = measure(e);
            if (m > best) {
                best = m;
                found = e;
            }
        }
        // With nothing chosen, the caller receives the start value, not zero.
        if (max) *max = best;
        return found;
    }

    // The first element with the smallest measure (int32 or float32, by the measure's type).
    template <class Seq, class Measure>
    static auto Min(const Seq& seq, Measure measure) {
        using M = std::decay_t<decltype(measure(*std::begin(seq)))>;
        M best;
        // The address of best selects the overload below and fixes its M; that overload writes
        // through it, and the value is then dropped.
        return Min(seq, measure, &best);
    }
    template <class Seq, class Measure, class M>
    static auto Min(const Seq& seq, Measure measure, M* min) {
        using T = std::decay_t<decltype(*std::begin(seq))>;
        static_assert(std::is_same_v<M, std::int32_t> || std::is_same_v<M, float>, "int32 or float measures");
        // Mirror of Max: an element whose measure equals the largest M is never chosen, and an
        // empty sequence reports that value as its minimum.
        M best = std::numeric_limits<M>::max();
        T found{};
        for (const auto& e : seq) {
            const M m = measure(e);
            if (m < best) {
                best = m;
                found = e;
            }
        }
        if (min) *min = best;
        return found;
    }
};

} // namespace KoExtension
