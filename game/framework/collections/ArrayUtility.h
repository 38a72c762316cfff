/*
 * Searches, edits, sorts and keys std::vector values through stateless static templates. The
 * editing methods copy the input and change the copy, so each call costs a full copy even when
 * nothing ends up different. Methods that take a position check it first and throw
 * std::out_of_range, whereas those that look for an element treat a miss as a normal result.
 */
#pragma once
// Array helpers that never change their argument: each returns a new array.
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace KoExtension {

class ArrayUtility {
public:
    // The first element that passes, or T{} when none does.
    template <class T, class Pred>
    static T FindA(const std::vector<T>& array, Pred test) {
        for (const auto& e : array)
            if (test(e)) return e;
        // A miss looks the same as a stored element equal to T{}, so for ints a result of 0 does
        // not prove that a 0 was found. T must be default-constructible.
        return T{};
    }
    template <class T, class Pred>
    static std::vector<T> FindAll(const std::vector<T>& array, Pred test) {
        std::vector<T> out;
        for (const auto& e : array)
            if (test(e)) out.push_back(e);
        return out;
    }
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, const T& item) {
        std::vector<T> out = array;
        out.push_back(item);
        return out;
    }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& array) {
        return array;
    }
    template <class T>
    static std::vector<T> Insert(const std::vector<T>& array, const T& item, int index) {
        // An index equal to the size is allowed and appends. The sign is tested first because a
        // negative int cast to size_t would become a huge number.
        if (index < 0 || static_cast<std::size_t>(index) > array.size()) throw std::out_of_range("ArrayUtility::Insert index");
        std::vector<T> out = array;
        out.insert(out.begin() + index, item);
        return out;
    }
    // The element at oldIndex taken out and put at newIndex (counted after the removal).
    template <class T>
    static std::vector<T> Move(const std::vector<T>& array, int oldIndex, int newIndex) {
        if (oldIndex < 0 || static_cast<std::size_t>(oldIndex) >= array.size()) throw std::out_of_range("ArrayUtility::Move old index");
        std::vector<T> out = array;
        // The element is copied out before the erase, which shifts the later elements over its
        // place.
        T item = out[static_cast<std::size_t>(oldIndex)];
        out.erase(out.begin() + oldIndex);
        // The array is one shorter by now, so the largest valid newIndex is the original size
        // minus one. With {a, b, c}, moving 0 to 2 leaves {b, c} and inserts at its end, giving
        // {b, c, a}; 3 throws.
        if (newIndex < 0 || static_cast<std::size_t>(newIndex) > out.size()) throw std::out_of_range("ArrayUtility::Move new index");
        out.insert(out.begin() + newIndex, std::move(item));
        return out;
    }
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& array, const T& item) {
        std::vector<T> out = array;
        // Only the first equal element goes: removing 1 from {1, 2, 1} gives {2, 1}. Without a
        // match the result is a plain copy.
        auto it = std::find(out.begin(), out.end(), item);
        if (it != out.end()) out.erase(it);
        return out;
    }
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        // Unlike Insert, an index equal to the size is refused, since no element stands there; an
        // empty array therefore refuses every index.
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) throw std::out_of_range("ArrayUtility::RemoveAt index");
        std::vector<T> out = array;
        out.erase(out.begin() + index);
        return out;
    }
    template <class T>
    static std::vector<T> Reverse(const std::vector<T>& array) {
        return std::vector<T>(array.rbegin(), array.rend());
    }
    template <class T>
    static std::vector<T> Sort(const std::vector<T>& array) {
        std::vector<T> out = array;
        // Ascending by operator<. std::sort is not stable, so elements that compare equal may
        // change places.
        std::sort(out.begin(), out.end());
        return out;
    }
    // comparer(a, b) < 0 when a goes first, as comparers do.
    template <class T, class Cmp>
    static std::vector<T> Sort(const std::vector<T>& array, Cmp comparer) {
        std::vector<T> out = array;
        // Turns the three-way result into the "less than" that std::sort needs. The comparer must
        // be consistent: it has to give 0 for an element against itself and opposite signs when
        // the arguments are swapped, or the sort is undefined.
        std::sort(out.begin(), out.end(), [&](const T& a, const T& b) { return comparer(a, b) < 0; });
        return out;
    }
    // Equal keys: the later element wins.
    template <class T, class KeyFn>
    static auto ToDictionary(const std::vector<T>& array, KeyFn key) {
        // The decay lets a key function return a reference while the map still stores its own copy
        // of the key.
        std::map<std::decay_t<std::invoke_result_t<KeyFn, const T&>>, T> out;
        for (const auto& e : array) out.insert_or_assign(key(e), e);
        return out;
    }
};

} // namespace KoExtension
