#pragma once
// A map that stores itself as two parallel lists (keys, values) for asset files.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
public:
    std::vector<K> keys;
    std::vector<V> values;

    // Before storing: the lists are rebuilt from the map, in map order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : *this) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // After loading: the map is rebuilt from the lists; a repeated key throws.
    void OnAfterDeserialize() {
        this->clear();
        const std::size_t n = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!this->emplace(keys[i], values[i]).second) throw std::invalid_argument("SerializableDictionary: repeated key");
    }
};
