#pragma once
// The Java interoperation the phone build talks to its publisher SDK through, as a small layer
// of our own: class handles (static calls by name), object handles (instance calls by name with
// boxed arguments) and proxies (a Java interface implemented in C++, its methods called by name
// from whatever thread the SDK uses). On the desktop the "Java" classes are C++ stand-ins
// registered by name (java.lang boxes, java.util.HashMap and the SDK stand-in of
// PublisherSdk.h). A missing class or method throws JavaError, as the real facility does.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
class JavaProxy;
using JavaObjectPtr = std::shared_ptr<JavaObject>;
using JavaProxyPtr = std::shared_ptr<JavaProxy>;

// A boxed argument or result. A long[] is the one array the bridge passes.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<std::int64_t>, JavaObjectPtr, JavaProxyPtr>;
using JavaArgs = std::vector<JavaValue>;

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject {
public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return className_; }

    // An instance method by name; JavaError when the class has no such method.
    virtual JavaValue Call(std::string_view method, const JavaArgs& args) = 0;
    // Typed results: JavaError when the method returns another kind.
    bool CallBool(std::string_view method, const JavaArgs& args = {});
    JavaObjectPtr CallObject(std::string_view method, const JavaArgs& args = {});

    // A new instance of a registered class; JavaError when the class is unknown or has no
    // constructor for these arguments.
    static JavaObjectPtr New(std::string_view className, const JavaArgs& args = {});

protected:
    [[noreturn]] void NoMethod(std::string_view method) const;

private:
    std::string className_;
};

class JavaClass {
public:
    // JavaError when no class of that name is registered.
    explicit JavaClass(std::string name);
    const std::string& Name() const { return name_; }
    JavaValue CallStatic(std::string_view method, const JavaArgs& args = {}) const;
    JavaObjectPtr CallStaticObject(std::string_view method, const JavaArgs& args = {}) const;

    static bool Exists(std::string_view name);

private:
    std::string name_;
};

// A Java interface implemented on our side. The SDK calls Invoke on any thread.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }
    virtual void Invoke(std::string_view method, const JavaArgs& args) = 0;

private:
    std::string interfaceName_;
};

// What a registered class offers; either part may be empty.
struct JavaClassDef {
    std::function<JavaObjectPtr(const JavaArgs&)> construct;
    std::function<JavaValue(std::string_view method, const JavaArgs& args)> callStatic;
};

class JavaRuntime {
public:
    // Replaces a class of the same name. Thread-safe. The java.lang boxes and java.util.HashMap
    // are always there.
    static void RegisterClass(std::string name, JavaClassDef def);
    static void UnregisterClass(std::string_view name);
};

// java.lang.Integer / Long / Float / Double / String: one value.
class JavaBox final : public JavaObject {
public:
    JavaBox(std::string className, JavaValue value) : JavaObject(std::move(className)), value_(std::move(value)) {}
    const JavaValue& Value() const { return value_; }
    JavaValue Call(std::string_view method, const JavaArgs& args) override;

private:
    JavaValue value_;
};

// java.util.HashMap: put / get / size / containsKey with text keys, in insertion order (the
// order the bridge put them; a real HashMap has none).
class JavaHashMap final : public JavaObject {
public:
    JavaHashMap() : JavaObject("java.util.HashMap") {}
    JavaValue Call(std::string_view method, const JavaArgs& args) override;
    const std::vector<std::pair<std::string, JavaValue>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, JavaValue>> entries_;
};

}  // namespace engine
