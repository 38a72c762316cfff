#pragma once
// A callback with an identity: two delegates are equal when they are bound to the same object
// and the same method (or, for other callables, carry the same target and tag), so a listener
// can be removed by binding it again. One bound to an engine object holds a weak handle: once
// the object is destroyed it is never called again.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

template <class... Args>
class BoundDelegate {
public:
    using Fn = std::function<void(Args...)>;

    BoundDelegate() = default;  // the null delegate

    // obj->Method(args...).
    template <auto Method, class C>
    static BoundDelegate Bind(C* obj) {
        BoundDelegate d;
        if (!obj) return d;
        d.method_ = reinterpret_cast<const void*>(&Tag<Method>);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            const engine::Ref<C> ref(obj);
            const engine::ObjectId id = ref.id();
            d.target_ = (std::uint64_t{1} << 63) | (std::uint64_t{id.index} << 32) | id.generation;
            d.fn_ = [ref](Args... args) {
                if (C* o = ref.Get()) (o->*Method)(args...);
            };
            d.alive_ = [ref] { return static_cast<bool>(ref); };
        } else {
            d.target_ = reinterpret_cast<std::uintptr_t>(obj);
            d.fn_ = [obj](Args... args) { (obj->*Method)(args...); };
        }
        return d;
    }
    // A plain function.
    static BoundDelegate Function(void (*fn)(Args...)) {
        BoundDelegate d;
        if (!fn) return d;
        d.method_ = reinterpret_cast<const void*>(fn);
        d.fn_ = fn;
        return d;
    }
    // Any callable; target and tag give it its identity.
    static BoundDelegate Callable(const void* target, const void* tag, Fn fn) {
        BoundDelegate d;
        if (!fn) return d;
        d.target_ = reinterpret_cast<std::uintptr_t>(target);
        d.method_ = tag;
        d.fn_ = std::move(fn);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const BoundDelegate& o) const {
        return static_cast<bool>(fn_) == static_cast<bool>(o.fn_) && target_ == o.target_ && method_ == o.method_;
    }
    void operator()(Args... args) const { fn_(args...); }
    // False once the engine object it is bound to has been destroyed.
    bool Alive() const { return !alive_ || alive_(); }

private:
    template <auto Method>
    static void Tag() {}

    std::uint64_t target_ = 0;
    const void* method_ = nullptr;
    Fn fn_;
    std::function<bool()> alive_;
};
