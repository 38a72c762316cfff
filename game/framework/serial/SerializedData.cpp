#include "framework/serial/SerializedData.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "framework/log/Log.h"
#include "framework/serial/BinaryReader.h"
#include "framework/serial/BinaryWriter.h"

namespace DezureduzE {
namespace {

std::string FloatText(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    // Shortest form that reads back the same float.
    for (int prec = 1; prec <= 9; ++prec) {
        char t[64];
        std::snprintf(t, sizeof t, "%.*g", prec, static_cast<double>(v));
        if (std::strtof(t, nullptr) == v) return t;
    }
    return buf;
}

std::string F2(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

template <class T, class F>
std::string ListText(const std::vector<T>& v, F item) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ", ";
        out += item(v[i]);
    }
    return out + "]";
}

std::string ObjectText(const std::any& a) {
    if (!a.has_value()) return {};
    if (auto p = std::any_cast<std::int32_t>(&a)) return std::to_string(*p);
    if (auto p = std::any_cast<std::int64_t>(&a)) return std::to_string(*p);
    if (auto p = std::any_cast<float>(&a)) return FloatText(*p);
    if (auto p = std::any_cast<bool>(&a)) return *p ? "True" : "False";
    if (auto p = std::any_cast<std::string>(&a)) return *p;
    if (auto p = std::any_cast<Vector2>(&a)) return "(" + F2(p->x) + ", " + F2(p->y) + ")";
    if (auto p = std::any_cast<Vector3>(&a)) return "(" + F2(p->x) + ", " + F2(p->y) + ", " + F2(p->z) + ")";
    if (auto p = std::any_cast<Vector2Int>(&a)) return "(" + std::to_string(p->x) + ", " + std::to_string(p->y) + ")";
    if (auto p = std::any_cast<std::vector<std::int32_t>>(&a))
        return ListText(*p, [](std::int32_t x) { return std::to_string(x); });
    if (auto p = std::any_cast<std::vector<float>>(&a)) return ListText(*p, FloatText);
    if (auto p = std::any_cast<std::vector<bool>>(&a))
        return ListText(*p, [](bool x) { return std::string(x ? "True" : "False"); });
    if (auto p = std::any_cast<std::vector<std::string>>(&a)) return ListText(*p, [](const std::string& x) { return x; });
    if (auto p = std::any_cast<std::vector<std::uint8_t>>(&a))
        return ListText(*p, [](std::uint8_t x) { return std::to_string(x); });
    return "[object]";
}

template <class T>
const T* ArrayOrNull(const std::any& a) {
    if (!a.has_value()) return nullptr; // an absent array goes out as an empty one
    return &std::any_cast<const T&>(a);
}

} // namespace

void SerializedData::SetValue(std::string_view key, std::any object, std::int32_t code) {
    auto it = _datas.find(key);
    if (it != _datas.end()) {
        it->second.type = code;
        it->second.data = std::move(object);
        return;
    }
    _datas.emplace(std::string(key), Value{code, std::move(object)});
}

std::string SerializedData::GetString(std::string_view key, std::string def) const {
    auto it = _datas.find(key);
    if (it == _datas.end()) return def;
    if (!it->second.data.has_value()) return {};
    return std::any_cast<std::string>(it->second.data);
}

std::vector<std::uint8_t> SerializedData::GetByteArray(std::string_view key, std::vector<std::uint8_t> def) const {
    auto it = _datas.find(key);
    if (it == _datas.end()) return def;
    if (!it->second.data.has_value()) return {};
    return std::any_cast<std::vector<std::uint8_t>>(it->second.data);
}

void SerializedData::Remove(std::string_view key) {
    auto it = _datas.find(key);
    if (it != _datas.end()) _datas.erase(it);
}

void SerializedData::ClearTempObj() {
    std::vector<std::string> keys;
    for (const auto& [k, v] : _datas)
        if (v.type == TempObj) keys.push_back(k);
    for (const auto& k : keys) Remove(k);
}

std::string SerializedData::ToString() const {
    std::string out = "\n";
    for (const auto& [k, v] : _datas) out += "key:" + k + "\tvalue:" + ObjectText(v.data) + "\n";
    return out;
}

void SerializedData::WriteStreamData(std::ostream& s) const {
    std::int32_t count = 0;
    for (const auto& [k, v] : _datas)
        if (!k.empty()) ++count;
    BinaryWriter::WriteInt(s, count);
    for (const auto& [k, v] : _datas) {
        if (k.empty()) continue;
        BinaryWriter::WriteInt(s, v.type);
        BinaryWriter::WriteString(s, k);
        const std::any& d = v.data;
        switch (v.type) {
        case Int: BinaryWriter::WriteInt(s, std::any_cast<std::int32_t>(d)); break;
        case Float: BinaryWriter::WriteFloat(s, std::any_cast<float>(d)); break;
        case Vector2Code: BinaryWriter::WriteVector2(s, std::any_cast<Vector2>(d)); break;
        case Vector2IntCode: BinaryWriter::WriteVector2Int(s, std::any_cast<Vector2Int>(d)); break;
        case Bool: BinaryWriter::WriteBool(s, std::any_cast<bool>(d)); break;
        case String: BinaryWriter::WriteString(s, d.has_value() ? std::any_cast<const std::string&>(d) : std::string_view{}); break;
        case Long: BinaryWriter::WriteLong(s, std::any_cast<std::int64_t>(d)); break;
        case Vector3Code: BinaryWriter::WriteVector3(s, std::any_cast<Vector3>(d)); break;
        case IntArray: {
            auto p = ArrayOrNull<std::vector<std::int32_t>>(d);
            BinaryWriter::WriteIntArray(s, p ? std::span<const std::int32_t>(*p) : std::span<const std::int32_t>{});
            break;
        }
        case StringArray: {
            auto p = ArrayOrNull<std::vector<std::string>>(d);
            BinaryWriter::WriteStringArray(s, p ? std::span<const std::string>(*p) : std::span<const std::string>{});
            break;
        }
        case FloatArray: {
            auto p = ArrayOrNull<std::vector<float>>(d);
            BinaryWriter::WriteFloatArray(s, p ? std::span<const float>(*p) : std::span<const float>{});
            break;
        }
        case BoolArray: {
            auto p = ArrayOrNull<std::vector<bool>>(d);
            BinaryWriter::WriteBoolArray(s, p ? *p : std::vector<bool>{});
            break;
        }
        case ByteArray: {
            auto p = ArrayOrNull<std::vector<std::uint8_t>>(d);
            BinaryWriter::WriteByteArray(s, p ? std::span<const std::uint8_t>(*p) : std::span<const std::uint8_t>{});
            break;
        }
        default: break; // temporary objects and unknown codes carry no value bytes
        }
    }
}

void SerializedData::ReadStreamData(std::istream& s) {
    const std::int32_t count = BinaryReader::ReadInt(s);
    for (std::int32_t i = 0; i < count; ++i) {
        Value v;
        v.type = BinaryReader::ReadInt(s);
        std::string key = BinaryReader::ReadString(s);
        switch (v.type) {
        case Int: v.data = BinaryReader::ReadInt(s); break;
        case Float: v.data = BinaryReader::ReadFloat(s); break;
        case Vector2Code: v.data = BinaryReader::ReadVector2(s); break;
        case Vector2IntCode: v.data = BinaryReader::ReadVector2Int(s); break;
        case Bool: v.data = BinaryReader::ReadBool(s); break;
        case String: v.data = BinaryReader::ReadString(s); break;
        case Long: v.data = BinaryReader::ReadLong(s); break;
        case Vector3Code: v.data = BinaryReader::ReadVector3(s); break;
        case IntArray: v.data = BinaryReader::ReadIntArray(s); break;
        case StringArray: v.data = BinaryReader::ReadStringArray(s); break;
        case FloatArray: v.data = BinaryReader::ReadFloatArray(s); break;
        case BoolArray: v.data = BinaryReader::ReadBoolArray(s); break;
        case ByteArray: v.data = BinaryReader::ReadByteArray(s); break;
        default: break;
        }
        Log::Info(key + ":Value");
        if (_datas.find(key) != _datas.end()) throw std::invalid_argument("an entry with the key \"" + key + "\" already exists");
        _datas.emplace(std::move(key), std::move(v));
    }
}

} // namespace DezureduzE
