#pragma once
// A bag of typed values under text keys, written to and read from byte streams in the form
// the debug command service speaks. One thread at a time.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/FrameworkMath.h"
#include "framework/serial/IStreamData.h"

namespace DezureduzE {

class SerializedData : public IStreamData {
public:
    // Type codes on the wire.
    enum Code : std::int32_t {
        TempObj = -1,
        Int = 1,
        Float = 2,
        Vector2Code = 3,
        Vector2IntCode = 4,
        Bool = 5,
        String = 6,
        Long = 7,
        Vector3Code = 8,
        IntArray = 9,
        StringArray = 10,
        FloatArray = 11,
        BoolArray = 12,
        ByteArray = 13,
    };

    class Value {
    public:
        std::int32_t type = 0;
        std::any data; // empty: no object
    };

    using Map = std::map<std::string, Value, std::less<>>;

    SerializedData() = default;

    Map& Datas() { return _datas; }
    const Map& Datas() const { return _datas; }

    // Replaces code and object in place when the key exists, else adds a record.
    void SetValue(std::string_view key, std::any object, std::int32_t code);

    void SetInt(std::string_view key, std::int32_t v) { SetValue(key, v, Int); }
    void SetFloat(std::string_view key, float v) { SetValue(key, v, Float); }
    void SetVector2(std::string_view key, Vector2 v) { SetValue(key, v, Vector2Code); }
    void SetVector2Int(std::string_view key, Vector2Int v) { SetValue(key, v, Vector2IntCode); }
    void SetBool(std::string_view key, bool v) { SetValue(key, v, Bool); }
    void SetString(std::string_view key, std::string v) { SetValue(key, std::move(v), String); }
    void SetLong(std::string_view key, std::int64_t v) { SetValue(key, v, Long); }
    void SetVector3(std::string_view key, Vector3 v) { SetValue(key, v, Vector3Code); }
    void SetIntArray(std::string_view key, std::vector<std::int32_t> v) { SetValue(key, std::move(v), IntArray); }
    void SetStringArray(std::string_view key, std::vector<std::string> v) { SetValue(key, std::move(v), StringArray); }
    void SetFloatArray(std::string_view key, std::vector<float> v) { SetValue(key, std::move(v), FloatArray); }
    void SetBoolArray(std::string_view key, std::vector<bool> v) { SetValue(key, std::move(v), BoolArray); }
    void SetByteArray(std::string_view key, std::vector<std::uint8_t> v) { SetValue(key, std::move(v), ByteArray); }
    // Kept in the bag for local use only; never written as a value.
    void SaveTempObj(std::string_view key, std::any object) { SetValue(key, std::move(object), TempObj); }

    // The stored object as T when the key exists (std::bad_any_cast when it holds another
    // kind or nothing), else the default. The record's code is not consulted.
    template <class T>
    T GetObject(std::string_view key, T def) const {
        auto it = _datas.find(key);
        if (it == _datas.end()) return def;
        return std::any_cast<T>(it->second.data);
    }

    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const { return GetObject(key, def); }
    float GetFloat(std::string_view key, float def = 0) const { return GetObject(key, def); }
    Vector2 GetVector2(std::string_view key, Vector2 def = {}) const { return GetObject(key, def); }
    Vector2Int GetVector2Int(std::string_view key, Vector2Int def = {}) const { return GetObject(key, def); }
    bool GetBool(std::string_view key, bool def = false) const { return GetObject(key, def); }
    std::string GetString(std::string_view key, std::string def = {}) const;
    std::int64_t GetLong(std::string_view key, std::int64_t def = 0) const { return GetObject(key, def); }
    Vector3 GetVector3(std::string_view key, Vector3 def = {}) const { return GetObject(key, def); }
    std::optional<std::vector<std::int32_t>> GetIntArray(std::string_view key) const { return GetArray<std::int32_t>(key); }
    std::optional<std::vector<std::string>> GetStringArray(std::string_view key) const { return GetArray<std::string>(key); }
    std::optional<std::vector<float>> GetFloatArray(std::string_view key) const { return GetArray<float>(key); }
    std::optional<std::vector<bool>> GetBoolArray(std::string_view key) const { return GetArray<bool>(key); }
    std::vector<std::uint8_t> GetByteArray(std::string_view key, std::vector<std::uint8_t> def = {}) const;

    // A temporary object saved under the key, when there is one of type T.
    template <class T>
    std::optional<T> GetTempObj(std::string_view key) const {
        auto it = _datas.find(key);
        if (it == _datas.end() || it->second.type != TempObj) return std::nullopt;
        if (const T* p = std::any_cast<T>(&it->second.data)) return *p;
        return std::nullopt;
    }

    bool HasData(std::string_view key) const { return _datas.find(key) != _datas.end(); }
    void Remove(std::string_view key);
    void Clear() { _datas.clear(); }
    void ClearTempObj();

    std::string ToString() const;

    void WriteStreamData(std::ostream& stream) const override;
    // Adds the entries of one record; a key the bag already holds throws std::invalid_argument
    // (entries read before it stay), short or malformed bytes throw BinaryError.
    void ReadStreamData(std::istream& stream) override;

private:
    template <class T>
    std::optional<std::vector<T>> GetArray(std::string_view key) const {
        auto it = _datas.find(key);
        if (it == _datas.end() || !it->second.data.has_value()) return std::nullopt;
        return std::any_cast<std::vector<T>>(it->second.data);
    }

    Map _datas;
};

} // namespace DezureduzE
