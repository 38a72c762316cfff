/*
 * Offers the framework's helpers as static calls on one class that holds no data, so any state
 * behind a call lives in the piece it forwards to. The codec part has two families: names ending
 * in U work on a byte array or byte list, the others on standard streams. Byte array readers share
 * a position that the caller owns and passes to one call after another; stream readers rely on the
 * stream's own position. Values must be read in the order they were written, with the twin of the
 * writer used. Texts are treated differently by the two families, so do not mix them on one piece
 * of data.
 */
#pragma once
// Framework helper class of the DezureduzE namespace. The game has a second, global Util
// (Util.h); always write this one with its namespace.
//
// A facade: every member hands on to the piece that owns it (the binary codec in serial/, the
// seeded numbers and colours in core/, the stopwatch in time/, scene switching in scene/, the
// type scan in reflection/), where the contracts are written down. Code inside the framework
// calls those pieces directly.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "framework/core/FrameworkMath.h"
#include "framework/core/HexColor.h"
#include "framework/core/SeededRandom.h"
#include "framework/reflection/TypeScan.h"
#include "framework/scene/SceneSwitch.h"
#include "framework/serial/BinaryReader.h"
#include "framework/serial/BinaryWriter.h"
#include "framework/time/Stopwatch.h"

namespace DezureduzE {

// With no data members and static functions throughout, no object is needed. One can still be
// passed to a template that calls these names on its argument, which lets Util stand in for
// BinaryWriter there.
class Util {
public:
    using Bytes = BinaryReader::Bytes;
    using ByteList = BinaryWriter::ByteList;
    using TypeList = TypeScan::TypeList;
    using ScanCall = TypeScan::ScanCall;

    // ---- BinaryReader, byte array -----------------------------------------------------------
    static std::int32_t ReadIntU(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadIntU(bytes, pos); }
    // pos is both input and output: the read starts there and leaves it just behind the value, so
    // consecutive calls with the same variable walk through the array.
    static std::int64_t ReadLongU(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadLongU(bytes, pos); }
    // The suffix is the sole difference in name from the stream reader ReadFloat, so check it when
    // adding or changing a forward.
    static float ReadFloatU(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadFloatU(bytes, pos); }
    static double ReadDoubleU(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadDoubleU(bytes, pos); }
    static bool ReadBoolU(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadBoolU(bytes, pos); }
    // Returns the text as it was stored: a backslash followed by n stays two characters, whereas
    // ReadString on a stream gives a line break for it.
    static std::string ReadStringU(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadStringU(bytes, pos); }
    // Vector2 and Vector3 are unqualified and so are looked up in this namespace first, not in
    // engine.
    static Vector2 ReadVector2U(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadVector2U(bytes, pos); }
    static Vector3 ReadVector3U(Bytes bytes, std::int32_t& pos) { return BinaryReader::ReadVector3U(bytes, pos); }
    // The array comes back as a new vector owned by the caller, with pos behind its last item, so
    // another value can be read straight after it.
    static std::vector<std::int32_t> ReadIntArrayU(Bytes bytes, std::int32_t& pos) {
        return BinaryReader::ReadIntArrayU(bytes, pos);
    }
    static std::vector<std::int64_t> ReadLongArrayU(Bytes bytes, std::int32_t& pos) {
        return BinaryReader::ReadLongArrayU(bytes, pos);
    }
    static std::vector<float> ReadFloatArrayU(Bytes bytes, std::int32_t& pos) {
        return BinaryReader::ReadFloatArrayU(bytes, pos);
    }
    static std::vector<double> ReadDoubleArrayU(Bytes bytes, std::int32_t& pos) {
        return BinaryReader::ReadDoubleArrayU(bytes, pos);
    }
    // Gives a std::vector<bool>, whose items are packed bits: indexing yields a proxy object and
    // there is no bool* to the data.
    static std::vector<bool> ReadBoolArrayU(Bytes bytes, std::int32_t& pos) {
        return BinaryReader::ReadBoolArrayU(bytes, pos);
    }
    static std::vector<std::string> ReadStringArrayU(Bytes bytes, std::int32_t& pos) {
        return BinaryReader::ReadStringArrayU(bytes, pos);
    }

    // ---- BinaryWriter, byte list ------------------------------------------------------------
    static void WriteIntU(ByteList& list, std::int32_t value) { BinaryWriter::WriteIntU(list, value); }
    // Writers add at the end of the list and leave what is already there, so a record is built by
    // calling them in a row on one list.
    static void WriteLongU(ByteList& list, std::int64_t value) { BinaryWriter::WriteLongU(list, value); }
    static void WriteFloatU(ByteList& list, float value) { BinaryWriter::WriteFloatU(list, value); }
    static void WriteDoubleU(ByteList& list, double value) { BinaryWriter::WriteDoubleU(list, value); }
    static void WriteBoolU(ByteList& list, bool value) { BinaryWriter::WriteBoolU(list, value); }
    // The view lets literals and std::string arguments in without building a temporary string.
    static void WriteStringU(ByteList& list, std::string_view value) { BinaryWriter::WriteStringU(list, value); }
    static void WriteVector2U(ByteList& list, const Vector2& value) { BinaryWriter::WriteVector2U(list, value); }
    static void WriteVector3U(ByteList& list, const Vector3& value) { BinaryWriter::WriteVector3U(list, value); }
    // A span accepts a vector, an array or part of one without copying; the data has to stay alive
    // just for the call.
    static void WriteIntArrayU(ByteList& list, std::span<const std::int32_t> values) {
        BinaryWriter::WriteIntArrayU(list, values);
    }
    static void WriteLongArrayU(ByteList& list, std::span<const std::int64_t> values) {
        BinaryWriter::WriteLongArrayU(list, values);
    }
    static void WriteFloatArrayU(ByteList& list, std::span<const float> values) {
        BinaryWriter::WriteFloatArrayU(list, values);
    }
    static void WriteDoubleArrayU(ByteList& list, std::span<const double> values) {
        BinaryWriter::WriteDoubleArrayU(list, values);
    }
    // Takes the vector itself where its neighbours take a span, because packed bits cannot be seen
    // as a run of bool objects.
    static void WriteBoolArrayU(ByteList& list, const std::vector<bool>& values) {
        BinaryWriter::WriteBoolArrayU(list, values);
    }
    static void WriteStringArrayU(ByteList& list, std::span<const std::string> values) {
        BinaryWriter::WriteStringArrayU(list, values);
    }

    // ---- BinaryReader, stream ---------------------------------------------------------------
    static std::int32_t ReadInt(std::istream& s) { return BinaryReader::ReadInt(s); }
    // There is no pos here: the stream moves on by itself, and the caller must not seek between
    // reads that belong together.
    static std::int64_t ReadLong(std::istream& s) { return BinaryReader::ReadLong(s); }
    static float ReadFloat(std::istream& s) { return BinaryReader::ReadFloat(s); }
    static double ReadDouble(std::istream& s) { return BinaryReader::ReadDouble(s); }
    static bool ReadBool(std::istream& s) { return BinaryReader::ReadBool(s); }
    // Returns a 32-bit integer and not a byte so that -1 can mean the end of the stream. Byte 200
    // comes back as 200, so the two cannot be confused; test for -1 before narrowing.
    static std::int32_t ReadByte(std::istream& s) { return BinaryReader::ReadByte(s); }
    // The text can differ from the one given to WriteString: a backslash and n written as two
    // characters are read back as one line break.
    static std::string ReadString(std::istream& s) { return BinaryReader::ReadString(s); }
    static std::vector<std::uint8_t> ReadByteArray(std::istream& s) { return BinaryReader::ReadByteArray(s); }
    static Vector2 ReadVector2(std::istream& s) { return BinaryReader::ReadVector2(s); }
    static Vector3 ReadVector3(std::istream& s) { return BinaryReader::ReadVector3(s); }
    static Vector2Int ReadVector2Int(std::istream& s) { return BinaryReader::ReadVector2Int(s); }
    static std::vector<std::int32_t> ReadIntArray(std::istream& s) { return BinaryReader::ReadIntArray(s); }
    static std::vector<float> ReadFloatArray(std::istream& s) { return BinaryReader::ReadFloatArray(s); }
    static std::vector<bool> ReadBoolArray(std::istream& s) { return BinaryReader::ReadBoolArray(s); }
    // Items are converted as well: the item "p%1q" written by WriteStringArray is read back as
    // "p,q".
    static std::vector<std::string> ReadStringArray(std::istream& s) { return BinaryReader::ReadStringArray(s); }
    static const engine::TypeInfo* ReadType(std::istream& s) { return BinaryReader::ReadType(s); }
    static std::vector<const engine::TypeInfo*> ReadTypeArray(std::istream& s) {
        return BinaryReader::ReadTypeArray(s);
    }
    // E appears in the result alone and cannot be deduced, so callers write ReadEnum<E>(s).
    // NamedEnum turns other types away at compile time.
    template <NamedEnum E>
    static E ReadEnum(std::istream& s) {
        return BinaryReader::ReadEnum<E>(s);
    }
    template <NamedEnum E>
    static std::vector<E> ReadEnumArray(std::istream& s) {
        return BinaryReader::ReadEnumArray<E>(s);
    }
    // T has to be named by the caller. The constraint repeats the needs of a reader that makes an
    // empty T and then fills it, so an unsuitable type is rejected at this call and not deep
    // inside the codec.
    template <class T>
        requires std::is_default_constructible_v<T> && std::is_base_of_v<IStreamData, T>
    static T ReadSerializedData(std::istream& s) {
        return BinaryReader::ReadSerializedData<T>(s);
    }

    // ---- BinaryWriter, stream ---------------------------------------------------------------
    static void WriteInt(std::ostream& s, std::int32_t value) { BinaryWriter::WriteInt(s, value); }
    static void WriteLong(std::ostream& s, std::int64_t value) { BinaryWriter::WriteLong(s, value); }
    static void WriteFloat(std::ostream& s, float value) { BinaryWriter::WriteFloat(s, value); }
    static void WriteDouble(std::ostream& s, double value) { BinaryWriter::WriteDouble(s, value); }
    static void WriteBool(std::ostream& s, bool value) { BinaryWriter::WriteBool(s, value); }
    // An unsigned byte goes in, 0 to 255, while ReadByte gives a wider signed type back.
    static void WriteByte(std::ostream& s, std::uint8_t value) { BinaryWriter::WriteByte(s, value); }
    // Not for text that must survive unchanged, as backslash and percent sequences may read back
    // as other characters; WriteStringU keeps them.
    static void WriteString(std::ostream& s, std::string_view value) { BinaryWriter::WriteString(s, value); }
    static void WriteByteArray(std::ostream& s, std::span<const std::uint8_t> values) {
        BinaryWriter::WriteByteArray(s, values);
    }
    static void WriteVector2(std::ostream& s, const Vector2& value) { BinaryWriter::WriteVector2(s, value); }
    static void WriteVector3(std::ostream& s, const Vector3& value) { BinaryWriter::WriteVector3(s, value); }
    static void WriteVector2Int(std::ostream& s, const Vector2Int& value) { BinaryWriter::WriteVector2Int(s, value); }
    static void WriteIntArray(std::ostream& s, std::span<const std::int32_t> values) {
        BinaryWriter::WriteIntArray(s, values);
    }
    static void WriteLongArray(std::ostream& s, std::span<const std::int64_t> values) {
        BinaryWriter::WriteLongArray(s, values);
    }
    static void WriteFloatArray(std::ostream& s, std::span<const float> values) {
        BinaryWriter::WriteFloatArray(s, values);
    }
    static void WriteDoubleArray(std::ostream& s, std::span<const double> values) {
        BinaryWriter::WriteDoubleArray(s, values);
    }
    // A vector and not a span for the same reason as in WriteBoolArrayU.
    static void WriteBoolArray(std::ostream& s, const std::vector<bool>& values) {
        BinaryWriter::WriteBoolArray(s, values);
    }
    static void WriteStringArray(std::ostream& s, std::span<const std::string> values) {
        BinaryWriter::WriteStringArray(s, values);
    }
    // Here E is deduced from the value, so unlike ReadEnum it need not be spelled out.
    template <NamedEnum E>
    static void WriteEnum(std::ostream& s, E value) {
        BinaryWriter::WriteEnum(s, value);
    }
    // Takes the interface by reference, so any IStreamData object can be passed without slicing.
    // ReadSerializedData needs the concrete type named, so the reading side has to know what was
    // written.
    static void WriteSerializedData(std::ostream& s, const IStreamData& data) {
        BinaryWriter::WriteSerializedData(s, data);
    }
    // Gives the stream form of a text as a string, for callers that have no stream to write to.
    static std::string StreamText(std::string_view value) { return BinaryWriter::StreamText(value); }
    static std::int32_t ReadArrayCount(std::istream& s, std::size_t minItemBytes) {
        return BinaryReader::ReadArrayCount(s, minItemBytes);
    }

    // ---- SeededRandom, Stopwatch, HexColor, SceneSwitch -------------------------------------
    static std::int64_t GenerateId() { return SeededRandom::GenerateId(); }
    // Begin and end are linked by no handle, so they share whatever Stopwatch keeps. An EndWatch
    // that follows another EndWatch with no new BeginWatch gives 0.
    static void BeginWatch() { Stopwatch::BeginWatch(); }
    static double EndWatch() { return Stopwatch::EndWatch(); }
    // The types of min and max choose the overload: (11u, 1, 100) is this one, (11u, 0.0f, 1.0f)
    // the float one. Mixing int with float, or passing two doubles, is ambiguous and does not
    // compile.
    static std::int32_t Range(std::uint32_t seed, std::int32_t min, std::int32_t max) {
        return SeededRandom::Range(seed, min, max);
    }
    static float Range(std::uint32_t seed, float min, float max) { return SeededRandom::Range(seed, min, max); }
    // The seed comes with the call and no generator is kept by the caller: the same seed gives the
    // same number, so vary the seed to get a different one.
    static std::int32_t RandomInt(std::uint32_t seed) { return SeededRandom::RandomInt(seed); }
    static float RandomFloat(std::uint32_t seed) { return SeededRandom::RandomFloat(seed); }
    // The parameter is signed, so a literal with the top bit set arrives negative: 0xFF000000
    // becomes -16777216 with its bits unchanged.
    static engine::Color HexToRGBA(std::int32_t hex) { return HexColor::HexToRGBA(hex); }
    static engine::Color HexToRGB(std::int32_t hex) { return HexColor::HexToRGB(hex); }
    // For the same reason the result can be negative; compare or print it as unsigned when the hex
    // digits matter.
    static std::int32_t RGBAToHex(const engine::Color& c) { return HexColor::RGBAToHex(c); }
    static std::int32_t RGBToHex(const engine::Color& c) { return HexColor::RGBToHex(c); }
    static void ChangeScene() { SceneSwitch::ChangeScene(); }
    static void UnloadCurrentScene() { SceneSwitch::UnloadCurrentScene(); }
    // The result comes through list, not as a return value. It holds raw pointers, so do not use
    // them once the objects they point to are destroyed.
    static void GetAllGameObjectInChild(std::vector<engine::Transform*>& list, engine::Transform* t) {
        SceneSwitch::GetAllGameObjectInChild(list, t);
    }

    // ---- TypeScan ------------------------------------------------------------------------------
    static void AddScan(ScanCall call) { TypeScan::AddScan(std::move(call)); }
    static void StartScan() { TypeScan::StartScan(); }
    static void LoadAssembly(const TypeList* module, std::vector<ScanCall>* calls) {
        TypeScan::LoadAssembly(module, calls);
    }
    // B has to be named, and the caller owns the result. The object is deleted through a B
    // pointer, so B needs a virtual destructor whenever the created class derives from it.
    template <class B>
    static std::unique_ptr<B> CreateInstance(std::string_view fullName) {
        return TypeScan::CreateInstance<B>(fullName);
    }
    static const engine::TypeInfo* FindScannedType(std::string_view fullName) {
        return TypeScan::FindScannedType(fullName);
    }
};

} // namespace DezureduzE
