#pragma once
// A callback with an identity: two delegates are equal when they are bound to the same object
// and the same method (or, for other callables, carry the same target and tag), so a listener
// can be removed by binding it again. One bound to an engine object keeps the object's id, not
// a pointer: once the object is destroyed it is never called again.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The engine object a listener belongs to. An empty owner belongs to nobody and never dies.
struct ListenerOwner {
    ObjectId id;

    static ListenerOwner Of(const Object* o) { return {o ? o->id() : ObjectId{}}; }
    bool Bound() const { return id.index != 0; }
    bool Alive() const { return !Bound() || detail::g_objects.Resolve(id) != nullptr; }
    bool operator==(const ListenerOwner&) const = default;
};

template <class... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;

    Delegate() = default;  // the null delegate

    // obj->Method(args...); bound to obj when it is an engine object.
    template <auto Method, class C>
    static Delegate Bind(C* obj) {
        Delegate d;
        if (!obj) return d;
        d.method_ = reinterpret_cast<const void*>(&Tag<Method>);
        if constexpr (std::is_base_of_v<Object, C>) {
            const ObjectId id = static_cast<const Object*>(obj)->id();
            d.owner_.id = id;
            d.fn_ = [id](Args... args) {
                if (C* o = Ref<C>::FromId(id).Get()) (o->*Method)(std::forward<Args>(args)...);
            };
        } else {
            d.target_ = obj;
            d.fn_ = [obj](Args... args) { (obj->*Method)(std::forward<Args>(args)...); };
        }
        return d;
    }
    // A plain function.
    static Delegate Function(void (*fn)(Args...)) {
        Delegate d;
        if (!fn) return d;
        d.method_ = reinterpret_cast<const void*>(fn);
        d.fn_ = fn;
        return d;
    }
    // Any callable; target and tag give it its identity. It belongs to no engine object.
    static Delegate Callable(const void* target, const void* tag, Fn fn) {
        Delegate d;
        if (!fn) return d;
        d.target_ = target;
        d.method_ = tag;
        d.fn_ = std::move(fn);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Delegate& o) const {
        return static_cast<bool>(fn_) == static_cast<bool>(o.fn_) && owner_ == o.owner_ && target_ == o.target_ &&
               method_ == o.method_;
    }
    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    // False once the engine object it is bound to has been destroyed.
    bool Alive() const { return owner_.Alive(); }
    ListenerOwner Owner() const { return owner_; }

private:
    template <auto Method>
    static void Tag() {}

    ListenerOwner owner_;
    const void* target_ = nullptr;
    const void* method_ = nullptr;
    Fn fn_;
};

} // namespace engine
