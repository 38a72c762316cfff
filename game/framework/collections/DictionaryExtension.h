#pragma once
// Map helpers, for std::map and std::unordered_map alike.
#include <functional>
#include <map>
#include <stdexcept>

namespace KoExtension {

class DictionaryExtension {
public:
    // Copies every pair of source; an existing key is replaced only with overrideExisting.
    template <class Map>
    static void Add(Map& map, const Map& source, bool overrideExisting) {
        for (const auto& [k, v] : source) {
            if (overrideExisting)
                map.insert_or_assign(k, v);
            else
                map.emplace(k, v);
        }
    }
    template <class Map, class Pred>
    static Map FindAll(const Map& map, Pred test) {
        Map out;
        for (const auto& [k, v] : map)
            if (test(k, v)) out.emplace(k, v);
        return out;
    }
    // Adds the value of every passing pair to a collection.
    template <class Map, class Collection, class Pred>
        requires requires(Collection c, typename Map::mapped_type v) { c.push_back(v); }
    static void FindAll(const Map& map, Collection& collection, Pred test) {
        for (const auto& [k, v] : map)
            if (test(k, v)) collection.push_back(v);
    }
    // Adds every passing pair to a target map; a key already there throws.
    template <class Map, class Target, class Pred>
        requires requires(Target t, typename Map::key_type k, typename Map::mapped_type v) { t.emplace(k, v); }
    static void FindAll(const Map& map, Target& target, Pred test) {
        for (const auto& [k, v] : map)
            if (test(k, v) && !target.emplace(k, v).second)
                throw std::invalid_argument("DictionaryExtension::FindAll: key already in the target");
    }
    template <class Map, class Fn>
    static auto ConvertAll(const Map& map, Fn convert) {
        using W = std::decay_t<std::invoke_result_t<Fn, const typename Map::mapped_type&>>;
        std::map<typename Map::key_type, W> out;
        for (const auto& [k, v] : map) out.emplace(k, convert(v));
        return out;
    }
    // The value under the key; when missing, the maker's result (V{} without a maker) is added.
    template <class Map>
    static typename Map::mapped_type& GetOrNewAdd(Map& map, const typename Map::key_type& key,
                                                   const std::function<typename Map::mapped_type()>& maker = {}) {
        auto it = map.find(key);
        if (it != map.end()) return it->second;
        return map.emplace(key, maker ? maker() : typename Map::mapped_type{}).first->second;
    }
};

} // namespace KoExtension
