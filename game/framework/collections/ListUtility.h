#pragma once
// List helpers.
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "framework/text/TextFormat.h"

namespace KoExtension {

class ListUtility {
public:
    // Equal keys throw std::invalid_argument.
    template <class T, class KeyFn>
    static auto ToDictionary(const std::vector<T>& list, KeyFn key) {
        std::map<std::decay_t<std::invoke_result_t<KeyFn, const T&>>, T> out;
        for (const auto& e : list)
            if (!out.emplace(key(e), e).second) throw std::invalid_argument("ListUtility::ToDictionary: repeated key");
        return out;
    }

    // Past the end: a warning and the last element; an empty list: a warning and T{}.
    template <class T>
    static T Get(const std::vector<T>& list, int index) {
        if (list.empty()) {
            engine::Debug::LogWarning(TextFormat::Format("一个元素都没有 还要去索引{0}的值", index));
            return T{};
        }
        if (index < 0) throw std::out_of_range("ListUtility::Get negative index");
        if (static_cast<std::size_t>(index) >= list.size()) {
            const int count = static_cast<int>(list.size());
            engine::Debug::LogWarning(TextFormat::Format("数组越界了!count ={0},indx = {1}", count, count - 1));
            return list.back();
        }
        return list[static_cast<std::size_t>(index)];
    }

    template <class T>
    static void AddRange(std::vector<T>& list, const std::vector<T>& additions, int count) {
        const std::size_t n = std::min(additions.size(), static_cast<std::size_t>(std::max(count, 0)));
        list.insert(list.end(), additions.begin(), additions.begin() + static_cast<std::ptrdiff_t>(n));
    }

    // The size is taken once; an action that shrinks the list makes the walk throw.
    template <class T, class Action>
    static void ForEach(std::vector<T>& list, Action action) {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) action(list.at(i));
    }
    template <class T, class Action>
    static void ForEachi(std::vector<T>& list, Action action) {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) action(list.at(i), static_cast<int>(i));
    }
    // Stops after the first element for which the test is true; the size is read each time.
    template <class T, class Pred>
    static void ForEachBreakOnTrue(std::vector<T>& list, Pred test) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (test(list[i])) return;
    }
};

} // namespace KoExtension
