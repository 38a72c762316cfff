#pragma once
// Plain-object singletons: one lazily created T per instantiation.
#include <memory>
#include <mutex>
#include <vector>

namespace DezureduzE {

// Main thread only. T needs a parameterless constructor (it may be private with
// `friend class DezureduzE::Singleton<T>;`).
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!m_instance) m_instance.reset(new T()); // a throwing constructor leaves it empty
        return *m_instance;
    }

    // Drops the instance; the next Instance() creates a fresh one. The old object stays alive
    // until the end of the run, so code still holding it (a dispatch that is running, say)
    // keeps working on it.
    void Destory() {
        if (m_instance.get() != static_cast<T*>(this)) return;
        Retired().push_back(std::move(m_instance));
    }

    // Whether an instance exists now (does not create one).
    static bool HasInstance() { return m_instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }
    static inline std::unique_ptr<T> m_instance;
};

} // namespace DezureduzE

// Lock-guarded plain singleton: concurrent first uses create one T.
template <class T>
class SingletonObjectAsync {
public:
    static T& Instance() {
        std::lock_guard<std::recursive_mutex> guard(locked);
        if (!_this) _this.reset(new T());
        return *_this;
    }

protected:
    SingletonObjectAsync() = default;
    ~SingletonObjectAsync() = default;

private:
    static inline std::recursive_mutex locked;
    static inline std::unique_ptr<T> _this;
};
