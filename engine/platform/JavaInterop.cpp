/*
 * Emulates a small part of Java's object model with a registry that maps class names to C++
 * callbacks. Creating an object or calling a static method looks the name up in the registry and
 * runs the matching callback, and failures surface as JavaError. The registry is shared by the
 * process and guarded by its mutex, but the callbacks run outside that lock. Boxed values and a
 * small hash map are built in; other classes are added at run time.
 */
#include "engine/platform/JavaInterop.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, JavaClassDef, std::less<>> classes;
};

JavaObjectPtr Box(const char* cls, const JavaArgs& args) {
    if (args.size() != 1) throw JavaError(std::string(cls) + ": constructor takes one argument");
    return std::make_shared<JavaBox>(cls, args[0]);
}

// Accepts exactly one argument holding exactly T, with no numeric conversion: an int64 passed to
// java.lang.Integer throws. The lambda keeps only the cls pointer, so the name must outlive the
// definition; the callers pass string literals.
template <class T>
JavaClassDef BoxOf(const char* cls) {
    JavaClassDef def;
    def.construct = [cls](const JavaArgs& args) {
        if (args.size() != 1 || !std::holds_alternative<T>(args[0]))
            throw JavaError(std::string(cls) + ": no constructor for these arguments");
        return Box(cls, args);
    };
    return def;
}

Registry& R() {
    // Filled on first use and never deleted, so destructors of static objects can still reach it
    // while the process exits.
    static Registry* r = [] {
        auto* reg = new Registry;
        reg->classes.emplace("java.lang.Integer", BoxOf<std::int32_t>("java.lang.Integer"));
        reg->classes.emplace("java.lang.Long", BoxOf<std::int64_t>("java.lang.Long"));
        reg->classes.emplace("java.lang.Float", BoxOf<float>("java.lang.Float"));
        reg->classes.emplace("java.lang.Double", BoxOf<double>("java.lang.Double"));
        reg->classes.emplace("java.lang.String", BoxOf<std::string>("java.lang.String"));
        JavaClassDef map;
        map.construct = [](const JavaArgs& args) -> JavaObjectPtr {
            if (!args.empty()) throw JavaError("java.util.HashMap: only the empty constructor is offered");
            return std::make_shared<JavaHashMap>();
        };
        reg->classes.emplace("java.util.HashMap", std::move(map));
        return reg;
    }();
    return *r;
}

// Returns a copy, so the caller runs the callbacks after the lock is released. A callback can
// therefore create objects or register classes without deadlock, and unregistering the class
// meanwhile does not destroy the callback being run.
JavaClassDef Find(std::string_view name) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    if (it == r.classes.end()) throw JavaError("java class not found: " + std::string(name));
    return it->second;
}

}  // namespace

bool JavaObject::CallBool(std::string_view method, const JavaArgs& args) {
    JavaValue v = Call(method, args);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    throw JavaError(ClassName() + "." + std::string(method) + " does not return a boolean");
}

JavaObjectPtr JavaObject::CallObject(std::string_view method, const JavaArgs& args) {
    JavaValue v = Call(method, args);
    // An empty value stands for Java null and becomes nullptr; any other non-object result throws.
    // CallBool has no such case, so there null is an error.
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    if (auto* o = std::get_if<JavaObjectPtr>(&v)) return *o;
    throw JavaError(ClassName() + "." + std::string(method) + " does not return an object");
}

JavaObjectPtr JavaObject::New(std::string_view className, const JavaArgs& args) {
    JavaClassDef def = Find(className);
    if (!def.construct) throw JavaError(std::string(className) + " has no public constructor");
    return def.construct(args);
}

// Always throws, which is why the Call methods below can end with it and return nothing.
void JavaObject::NoMethod(std::string_view method) const {
    throw JavaError("no method " + std::string(method) + " on " + className_);
}

// The lookup only makes an unknown name fail here. The definition is not kept: CallStatic looks it
// up again, so a class replaced later takes effect and one unregistered later throws.
JavaClass::JavaClass(std::string name) : name_(std::move(name)) { (void)Find(name_); }

JavaValue JavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
    JavaClassDef def = Find(name_);
    if (!def.callStatic) throw JavaError("no static method " + std::string(method) + " on " + name_);
    return def.callStatic(method, args);
}

JavaObjectPtr JavaClass::CallStaticObject(std::string_view method, const JavaArgs& args) const {
    JavaValue v = CallStatic(method, args);
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    if (auto* o = std::get_if<JavaObjectPtr>(&v)) return *o;
    throw JavaError(name_ + "." + std::string(method) + " does not return an object");
}

bool JavaClass::Exists(std::string_view name) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    return r.classes.find(name) != r.classes.end();
}

void JavaRuntime::RegisterClass(std::string name, JavaClassDef def) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    // Registering an existing name replaces its definition, built-in classes included. Objects
    // created earlier are not touched.
    r.classes.insert_or_assign(std::move(name), std::move(def));
}

void JavaRuntime::UnregisterClass(std::string_view name) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    // An unknown name is ignored.
    if (auto it = r.classes.find(name); it != r.classes.end()) r.classes.erase(it);
}

JavaValue JavaBox::Call(std::string_view method, const JavaArgs& args) {
    if (method == "toString" && args.empty()) {
        return std::visit(
            [](const auto& v) -> JavaValue {
                using V = std::decay_t<decltype(v)>;
                // The branch is chosen at compile time for each alternative: strings are returned
                // as they are, numbers go through std::to_string, and everything else gives an
                // empty string.
                if constexpr (std::is_same_v<V, std::string>) return v;
                else if constexpr (std::is_arithmetic_v<V>) return std::to_string(v);
                else return std::string();
            },
            value_);
    }
    NoMethod(method);
}

JavaValue JavaHashMap::Call(std::string_view method, const JavaArgs& args) {
    // The returned reference points into args, so it is good only during this call.
    auto key = [&]() -> const std::string& {
        if (args.empty() || !std::holds_alternative<std::string>(args[0]))
            throw JavaError("java.util.HashMap." + std::string(method) + ": the key must be a String");
        return std::get<std::string>(args[0]);
    };
    // A linear search, so the cost of put, get and containsKey grows with the number of entries.
    auto find = [&](const std::string& k) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == k) return it;
        return entries_.end();
    };
    if (method == "put" && args.size() == 2) {
        const std::string& k = key();
        auto it = find(k);
        // Stays default-constructed for a new key. Putting "a" = 1 returns that empty value;
        // putting "a" = 2 next returns 1 and still leaves one entry.
        JavaValue previous;
        if (it != entries_.end()) previous = std::exchange(it->second, args[1]);
        else entries_.emplace_back(k, args[1]);
        return previous;
    }
    if (method == "get" && args.size() == 1) {
        auto it = find(key());
        // A missing key gives the same result as a stored empty value; containsKey tells them
        // apart.
        return it == entries_.end() ? JavaValue{} : it->second;
    }
    if (method == "containsKey" && args.size() == 1) return find(key()) != entries_.end();
    if (method == "size" && args.empty()) return static_cast<std::int32_t>(entries_.size());
    // A known method name with the wrong number of arguments also ends here.
    NoMethod(method);
}

}  // namespace engine
