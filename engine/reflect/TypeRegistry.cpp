/*
 * Keeps a process-wide table of reflected types and moves their fields to and from JSON. A JSON
 * object goes through ApplyFields to SetField, which searches the type and its bases, shifts the
 * object pointer to the part that owns the field and calls the field's setter. The codecs in the
 * second half convert single values and report a misfit by returning false, which SetField logs.
 * The table has no lock, whereas the current reference resolver is kept per thread.
 */
#include "engine/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace engine {

namespace {

// types owns the TypeInfo objects and the maps hold plain pointers to them. Since the vector
// stores unique_ptrs, those pointers survive its growth.
struct RegistryData {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::string, std::vector<TypeInfo*>> byShortName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>> enums;
};

RegistryData& R() {
    static RegistryData r;
    return r;
}

}  // namespace

// The short name is cut from name_ because the parameter has been moved from by then, so name_ has
// to be initialised before shortName_.
TypeInfo::TypeInfo(std::string name, std::type_index type)
    : name_(std::move(name)), shortName_(TypeRegistry::ShortName(name_)), type_(type) {}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// Gives the first listed base that is itself registered, passing over unregistered ones and an
// entry for the type itself. Chain walks therefore follow one line of bases, not a whole tree.
const TypeInfo* TypeInfo::base() const {
    for (const BaseEntry& b : bases_)
        if (b.base != type_)
            if (const TypeInfo* t = TypeRegistry::FindByType(b.base)) return t;
    return nullptr;
}

// A base part may lie at another address than the object, so the pointer goes through the stored
// conversion. Null when the base is not listed or the object is null.
void* TypeInfo::ToBase(void* object, std::type_index base) const {
    const BaseEntry* e = FindBase(base);
    return e && object ? e->toBase(object) : nullptr;
}

// The object parameter works both ways: on a hit it points at the part that owns the field, which
// is what the field's functions expect. On a miss it is left at the last base reached, so a caller
// that still needs the start passes a copy, as SetField does. A derived field hides a base field
// of the same name.
const FieldInfo* TypeInfo::FindFieldInChain(std::string_view name, void*& object) const {
    int depth = 0;  // a registration cycle of bases must not hang a look-up
    for (const TypeInfo* t = this; t && depth < 64; ++depth) {
        if (const FieldInfo* f = t->FindField(name)) return f;
        const TypeInfo* b = t->base();
        if (!b) break;
        object = t->ToBase(object, b->type());
        t = b;
    }
    return nullptr;
}

// Visits the most derived type first and then its bases, at most 64 levels, giving the callback
// the pointer to the part that owns the field. A name used on two levels is reported twice.
void TypeInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void* owner)>& fn) const {
    int depth = 0;
    for (const TypeInfo* t = this; t && depth < 64; ++depth) {
        for (const FieldInfo& f : t->fields_) fn(f, object);
        const TypeInfo* b = t->base();
        if (!b) break;
        object = t->ToBase(object, b->type());
        t = b;
    }
}

void TypeInfo::ForEachField(const void* object,
                            const std::function<void(const FieldInfo&, const void* owner)>& fn) const {
    // The const is cast away just to share the walk; the callback gets the owner back as a const
    // pointer.
    ForEachField(const_cast<void*>(object), [&](const FieldInfo& f, void* owner) { fn(f, owner); });
}

TypeInfo& TypeInfo::Method(std::string name, std::function<void(void* object)> invoke) {
    // A method registered again under its name replaces the old one instead of piling up. This has
    // to run before the name is moved into the new entry.
    std::erase_if(methods_, [&](const MethodInfo& m) { return m.name == name; });
    methods_.push_back({std::move(name), std::move(invoke)});
    return *this;
}

namespace {
// Per thread, so a scope opened on one thread does not change what another one resolves with.
thread_local ReferenceResolver* g_resolver = nullptr;
}  // namespace

ReferenceResolver* ReferenceResolver::current() { return g_resolver; }
// Scopes nest: each remembers the resolver it displaced and puts it back when it ends, so they
// must end in the reverse order of their creation.
ReferenceResolver::Scope::Scope(ReferenceResolver& resolver) : previous_(g_resolver) { g_resolver = &resolver; }
ReferenceResolver::Scope::~Scope() { g_resolver = previous_; }

bool TypeRegistry::SetField(const TypeInfo& type, void* object, std::string_view field, const nlohmann::json& value) {
    // The look-up moves this copy to the owning base part, and the setter must be given that
    // pointer rather than the original object.
    void* owner = object;
    const FieldInfo* f = type.FindFieldInChain(field, owner);
    if (!f) {
        Debug::LogWarning("TypeRegistry: " + type.name() + " has no field '" + std::string(field) + "'");
        return false;
    }
    if (!f->set(owner, value)) {
        Debug::LogError("TypeRegistry: bad value for " + type.name() + "." + f->name + ": " + value.dump());
        return false;
    }
    return true;
}

// Returns how many fields were set. A bad key does not stop the rest: three keys with one misspelt
// give 2 and a warning. A null counts as no fields and is passed over silently.
int TypeRegistry::ApplyFields(const TypeInfo& type, void* object, const nlohmann::json& fields) {
    if (!fields.is_object()) {
        if (!fields.is_null()) Debug::LogError("TypeRegistry: fields must be a JSON object");
        return 0;
    }
    int n = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (SetField(type, object, it.key(), it.value())) ++n;
    return n;
}

// Both pointers must be objects of the given type. They are shifted to the base part together at
// each level, so a field's copy function sees matching parts; fields without one are left alone.
void TypeRegistry::CopyFields(const TypeInfo& type, void* dst, const void* src) {
    int depth = 0;
    for (const TypeInfo* t = &type; t && depth < 64; ++depth) {
        for (const FieldInfo& f : t->fields_)
            if (f.copy) f.copy(dst, src);
        const TypeInfo* b = t->base();
        if (!b) break;
        dst = t->ToBase(dst, b->type());
        src = t->ToBase(const_cast<void*>(src), b->type());
        t = b;
    }
}

const TypeInfo::BaseEntry* TypeInfo::FindBase(std::type_index base) const {
    for (auto& b : bases_)
        if (b.base == base) return &b;
    return nullptr;
}

// Cuts after the last '.' or ':' that stands before any '<'. For "Game.List<Game.Item>" the search
// sees "Game.List" and the result is "List<Game.Item>"; searching the whole name would have given
// "Item>". A name without a separator comes back whole.
std::string_view TypeRegistry::ShortName(std::string_view fullName) {
    // Template arguments are not part of the short name's search for separators.
    size_t end = fullName.find('<');
    std::string_view head = fullName.substr(0, end);
    size_t cut = head.find_last_of(".:");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

// __cxa_demangle returns memory from malloc, hence the free, which accepts null too. A name it
// cannot read is returned as it came.
std::string TypeRegistry::Demangle(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? std::string(d) : std::string(mangled);
    std::free(d);
    return out;
}

// Registering a known name gives back the existing TypeInfo, so pointers handed out earlier stay
// valid.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
    RegistryData& r = R();
    auto it = r.byName.find(name);
    if (it != r.byName.end()) {
        TypeInfo* info = it->second;
        // When the name now stands for another C++ type, the old type's entry goes and the fields
        // are cleared, because their accessors were made for the old layout. With the same type
        // the fields stay.
        if (info->type_ != type) {
            r.byType.erase(info->type_);
            info->type_ = type;
            info->fields_.clear();
        }
        r.byType[type] = info;
        return *info;
    }
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(std::move(name), type));
    TypeInfo* raw = info.get();
    r.types.push_back(std::move(info));
    r.byName[raw->name_] = raw;
    r.byShortName[raw->shortName_].push_back(raw);
    r.byType[type] = raw;
    return *raw;
}

// Tries the full name first, then the short part of what was asked, so "Other.Item" can find
// "Game.Item" when no exact match exists. If several types share the short name, the one
// registered first is used and a warning logged.
const TypeInfo* TypeRegistry::Find(std::string_view name) {
    RegistryData& r = R();
    std::string key(name);
    auto it = r.byName.find(key);
    if (it != r.byName.end()) return it->second;
    auto s = r.byShortName.find(std::string(ShortName(name)));
    if (s != r.byShortName.end() && !s->second.empty()) {
        if (s->second.size() > 1)
            Debug::LogWarning("TypeRegistry: short name '" + key + "' is ambiguous; using " + s->second.front()->name());
        return s->second.front();
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    auto& m = R().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

void TypeRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, int64_t>> values) {
    R().enums[type] = std::move(values);
}

// An integer is taken as it is, even if no name has that value or the enum is not registered. A
// string needs a registered enum and an exact, case-sensitive match. On false, out is untouched.
bool TypeRegistry::EnumFromJson(std::type_index type, const nlohmann::json& v, int64_t& out) {
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    if (!v.is_string()) return false;
    auto it = R().enums.find(type);
    if (it == R().enums.end()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    for (auto& [n, x] : it->second)
        if (n == s) {
            out = x;
            return true;
        }
    return false;
}

// If two names share a value, the first listed is written. A value without a name is written as a
// number, which EnumFromJson reads back.
nlohmann::json TypeRegistry::EnumToJson(std::type_index type, int64_t value) {
    auto it = R().enums.find(type);
    if (it != R().enums.end())
        for (auto& [n, x] : it->second)
            if (x == value) return n;
    return value;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    out.reserve(R().types.size());
    for (auto& t : R().types) out.push_back(t.get());
    return out;
}

// The pointer leads into the registry, so Clear makes it invalid.
const std::vector<std::pair<std::string, int64_t>>* TypeRegistry::EnumNames(std::type_index type) {
    auto it = R().enums.find(type);
    return it == R().enums.end() ? nullptr : &it->second;
}

// Destroys the TypeInfo objects, so pointers obtained from Find, FindByType or All must not be
// used afterwards.
void TypeRegistry::Clear() { R() = RegistryData{}; }

// ---------------------------------------------------------------------------------------------
// Field codecs

namespace detail {

void ApplyObjectFields(const TypeInfo& type, void* object, const nlohmann::json& data) {
    if (auto f = data.find("fields"); f != data.end() && f->is_object() && !type.FindFieldInChain("fields", object)) {
        TypeRegistry::ApplyFields(type, object, *f);
        return;
    }
    // In the flat layout the fields stand beside "type", which names the class; passing it on
    // would log a missing field.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "type") TypeRegistry::SetField(type, object, it.key(), it.value());
}

nlohmann::json FieldsToJson(const TypeInfo& type, const void* object) {
    nlohmann::json j = nlohmann::json::object();
    type.ForEachField(object, [&](const FieldInfo& f, const void* owner) {
        // The walk starts at the most derived type, so keeping the first entry lets a derived
        // field win over a base field of the same name, as in FindFieldInChain.
        if (!j.contains(f.name)) j[f.name] = f.get(owner);
    });
    return j;
}

void LogMissingType(const std::type_info& t) {
    Debug::LogError("TypeRegistry: nested class " + TypeRegistry::Demangle(t.name()) + " is not registered");
}

// An array must have exactly n numbers, while an object may name some of the components. The
// caller fills out with the present values beforehand. It may be partly overwritten when this
// fails, so callers pass a scratch array rather than the member.
bool JsonToFloats(const nlohmann::json& v, float* out, int n, const char* const* names) {
    if (v.is_array()) {
        if (static_cast<int>(v.size()) != n) return false;
        for (int i = 0; i < n; ++i) {
            if (!v[static_cast<size_t>(i)].is_number()) return false;
            out[i] = v[static_cast<size_t>(i)].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end()) continue;  // missing components keep their value
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

namespace {
const char* const kXYZW[] = {"x", "y", "z", "w"};
const char* const kRGBA[] = {"r", "g", "b", "a"};

// The finite test is needed because floor(infinity) equals infinity and would pass as whole.
bool IsWhole(double d) { return std::isfinite(d) && std::floor(d) == d; }

template <class I>
bool ToInt(const nlohmann::json& v, I& out) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as uint64_t, since one above the int64_t maximum would turn
        // negative in the signed read below.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(u);
            return true;
        }
        auto x = v.get<int64_t>();
        if (x < std::numeric_limits<I>::min() || x > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(x);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // -min is 2^31 or 2^63, exact in a double; max itself rounds up to it for int64.
        if (!IsWhole(d) || d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<I>::min()))
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}
}  // namespace

bool FieldCodec<int>::Set(int& m, const nlohmann::json& v) { return ToInt(v, m); }
nlohmann::json FieldCodec<int>::Get(const int& m) { return m; }
bool FieldCodec<int64_t>::Set(int64_t& m, const nlohmann::json& v) { return ToInt(v, m); }
nlohmann::json FieldCodec<int64_t>::Get(const int64_t& m) { return m; }

bool FieldCodec<float>::Set(float& m, const nlohmann::json& v) {
    if (!v.is_number()) return false;
    m = v.get<float>();
    return true;
}
nlohmann::json FieldCodec<float>::Get(const float& m) { return m; }

bool FieldCodec<double>::Set(double& m, const nlohmann::json& v) {
    if (!v.is_number()) return false;
    m = v.get<double>();
    return true;
}
nlohmann::json FieldCodec<double>::Get(const double& m) { return m; }

// Besides true and false the integers 0 and 1 are accepted; 2, 1.0 and "true" are refused.
bool FieldCodec<bool>::Set(bool& m, const nlohmann::json& v) {
    if (v.is_boolean()) {
        m = v.get<bool>();
        return true;
    }
    if (v.is_number_integer()) {
        auto x = v.get<int64_t>();
        if (x != 0 && x != 1) return false;
        m = x == 1;
        return true;
    }
    return false;
}
nlohmann::json FieldCodec<bool>::Get(const bool& m) { return m; }

bool FieldCodec<std::string>::Set(std::string& m, const nlohmann::json& v) {
    if (!v.is_string()) return false;
    m = v.get<std::string>();
    return true;
}
nlohmann::json FieldCodec<std::string>::Get(const std::string& m) { return m; }

bool FieldCodec<Vector2>::Set(Vector2& m, const nlohmann::json& v) {
    // Starting from the present values lets an object set one component: {"y": 5} on (1, 2) gives
    // (1, 5).
    float f[2] = {m.x, m.y};
    if (!JsonToFloats(v, f, 2, kXYZW)) return false;
    m = {f[0], f[1]};
    return true;
}
nlohmann::json FieldCodec<Vector2>::Get(const Vector2& m) { return {m.x, m.y}; }

bool FieldCodec<Vector2Int>::Set(Vector2Int& m, const nlohmann::json& v) {
    // Worked on as a copy, so a bad y does not leave a new x behind. ToInt is used instead of
    // JsonToFloats because a float cannot hold all large integers exactly.
    Vector2Int r = m;
    if (v.is_array()) {
        if (v.size() != 2 || !ToInt(v[0], r.x) || !ToInt(v[1], r.y)) return false;
    } else if (v.is_object()) {
        if (v.contains("x") && !ToInt(v["x"], r.x)) return false;
        if (v.contains("y") && !ToInt(v["y"], r.y)) return false;
    } else {
        return false;
    }
    m = r;
    return true;
}
nlohmann::json FieldCodec<Vector2Int>::Get(const Vector2Int& m) { return {m.x, m.y}; }

bool FieldCodec<Vector3>::Set(Vector3& m, const nlohmann::json& v) {
    float f[3] = {m.x, m.y, m.z};
    // [x, y] is accepted for 2D data (z stays).
    if (v.is_array() && v.size() == 2) {
        if (!JsonToFloats(v, f, 2, kXYZW)) return false;
    } else if (!JsonToFloats(v, f, 3, kXYZW)) {
        return false;
    }
    m = {f[0], f[1], f[2]};
    return true;
}
nlohmann::json FieldCodec<Vector3>::Get(const Vector3& m) { return {m.x, m.y, m.z}; }

bool FieldCodec<Vector4>::Set(Vector4& m, const nlohmann::json& v) {
    float f[4] = {m.x, m.y, m.z, m.w};
    if (!JsonToFloats(v, f, 4, kXYZW)) return false;
    m = {f[0], f[1], f[2], f[3]};
    return true;
}
nlohmann::json FieldCodec<Vector4>::Get(const Vector4& m) { return {m.x, m.y, m.z, m.w}; }

bool FieldCodec<Color>::Set(Color& m, const nlohmann::json& v) {
    float f[4] = {m.r, m.g, m.b, m.a};
    // Three numbers set the colour and leave alpha as it was.
    if (v.is_array() && v.size() == 3) {
        if (!JsonToFloats(v, f, 3, kRGBA)) return false;
    } else if (!JsonToFloats(v, f, 4, kRGBA)) {
        return false;
    }
    m = {f[0], f[1], f[2], f[3]};
    return true;
}
nlohmann::json FieldCodec<Color>::Get(const Color& m) { return {m.r, m.g, m.b, m.a}; }

namespace {
// Replaces the list as a whole or not at all: one bad element leaves the old list in place. An
// empty array empties it.
template <class E, class Codec>
bool ListSet(std::vector<E>& m, const nlohmann::json& v) {
    if (!v.is_array()) return false;
    std::vector<E> out;
    out.reserve(v.size());
    for (auto& item : v) {
        // Elements start from a fresh value, not from the old list's entry at that place, so a
        // component missing in the JSON does not keep its former value.
        E e{};
        if (!Codec::Set(e, item)) return false;
        out.push_back(e);
    }
    m = std::move(out);
    return true;
}
}  // namespace

bool FieldCodec<std::vector<int>>::Set(std::vector<int>& m, const nlohmann::json& v) {
    return ListSet<int, FieldCodec<int>>(m, v);
}
nlohmann::json FieldCodec<std::vector<int>>::Get(const std::vector<int>& m) { return m; }
bool FieldCodec<std::vector<float>>::Set(std::vector<float>& m, const nlohmann::json& v) {
    return ListSet<float, FieldCodec<float>>(m, v);
}
nlohmann::json FieldCodec<std::vector<float>>::Get(const std::vector<float>& m) { return m; }
bool FieldCodec<std::vector<bool>>::Set(std::vector<bool>& m, const nlohmann::json& v) {
    if (!v.is_array()) return false;
    std::vector<bool> out;
    for (auto& item : v) {
        // Left unset because Set either assigns it or returns false, and then it is not read.
        bool b;
        if (!FieldCodec<bool>::Set(b, item)) return false;
        out.push_back(b);
    }
    m = std::move(out);
    return true;
}
nlohmann::json FieldCodec<std::vector<bool>>::Get(const std::vector<bool>& m) {
    nlohmann::json a = nlohmann::json::array();
    for (bool b : m) a.push_back(b);
    return a;
}
bool FieldCodec<std::vector<std::string>>::Set(std::vector<std::string>& m, const nlohmann::json& v) {
    return ListSet<std::string, FieldCodec<std::string>>(m, v);
}
nlohmann::json FieldCodec<std::vector<std::string>>::Get(const std::vector<std::string>& m) { return m; }
bool FieldCodec<std::vector<Vector3>>::Set(std::vector<Vector3>& m, const nlohmann::json& v) {
    return ListSet<Vector3, FieldCodec<Vector3>>(m, v);
}
nlohmann::json FieldCodec<std::vector<Vector3>>::Get(const std::vector<Vector3>& m) {
    nlohmann::json a = nlohmann::json::array();
    for (const Vector3& e : m) a.push_back(FieldCodec<Vector3>::Get(e));
    return a;
}

namespace {

// "Once" and "ClampForever" are read as Clamp, so a curve loaded with either is written back as
// "Clamp". Names are case-sensitive.
bool WrapFromJson(const nlohmann::json& v, WrapMode& out) {
    static const std::pair<const char*, WrapMode> kModes[] = {
        {"Clamp", WrapMode::Clamp}, {"Once", WrapMode::Clamp}, {"ClampForever", WrapMode::Clamp},
        {"Loop", WrapMode::Loop},   {"PingPong", WrapMode::PingPong}};
    if (!v.is_string()) return false;
    for (auto& [name, mode] : kModes)
        if (v.get_ref<const std::string&>() == name) {
            out = mode;
            return true;
        }
    return false;
}

const char* WrapName(WrapMode m) {
    switch (m) {
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        default: return "Clamp";
    }
}

// Reads [time, value], [time, value, inTangent, outTangent] or an object with those names.
// Two-number keys get zero tangents: [0.5, 2] becomes (0.5, 2, 0, 0). In the object form a missing
// tangent keeps what k already holds. k may be partly filled on failure.
bool KeyFromJson(const nlohmann::json& v, Keyframe& k) {
    if (v.is_array()) {
        if ((v.size() != 2 && v.size() != 4)) return false;
        float f[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            f[i] = v[i].get<float>();
        }
        k = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (!v.is_object()) return false;
    static const char* const kNames[] = {"time", "value", "inTangent", "outTangent"};
    // Runs parallel to kNames, so both must keep the same order, with the two required entries
    // first.
    float* slots[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
    for (int i = 0; i < 4; ++i) {
        auto it = v.find(kNames[i]);
        if (it == v.end()) {
            if (i < 2) return false;  // a key needs its time and value
            continue;
        }
        if (!it->is_number()) return false;
        *slots[i] = it->get<float>();
    }
    return true;
}

}  // namespace

// Takes a bare array of keys or an object with "keys" and optional wrap modes. A mode that is not
// given becomes Clamp rather than keeping the curve's present one. The member is assigned last, so
// bad input leaves the old curve whole.
bool FieldCodec<AnimationCurve>::Set(AnimationCurve& m, const nlohmann::json& v) {
    const nlohmann::json* keys = &v;
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    if (v.is_object()) {
        auto k = v.find("keys");
        if (k == v.end()) return false;
        keys = &*k;
        if (auto w = v.find("preWrapMode"); w != v.end() && !WrapFromJson(*w, pre)) return false;
        if (auto w = v.find("postWrapMode"); w != v.end() && !WrapFromJson(*w, post)) return false;
    }
    if (!keys->is_array()) return false;
    std::vector<Keyframe> out;
    out.reserve(keys->size());
    for (auto& item : *keys) {
        Keyframe k;
        if (!KeyFromJson(item, k)) return false;
        out.push_back(k);
    }
    AnimationCurve curve(std::move(out));
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    m = std::move(curve);
    return true;
}

// Writes the object form with four numbers per key, so tangents and wrap modes survive a round
// trip through Set.
nlohmann::json FieldCodec<AnimationCurve>::Get(const AnimationCurve& m) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : m.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"keys", keys}, {"preWrapMode", WrapName(m.preWrapMode)}, {"postWrapMode", WrapName(m.postWrapMode)}};
}

}  // namespace detail

}  // namespace engine
