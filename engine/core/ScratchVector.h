#pragma once
// Engine-internal: a vector borrowed for the length of a call from a per-type pool, so that
// per-call working lists keep their capacity between calls (no allocation once warm). Calls may
// nest (callbacks re-enter the engine): each level borrows its own vector. Main thread only.
#include <memory>
#include <vector>

namespace engine::detail {

template <class T>
class ScratchVector {
public:
    ScratchVector() {
        auto& p = Pool();
        if (p.free.empty()) {
            v_ = new std::vector<T>();
        } else {
            v_ = p.free.back();
            p.free.pop_back();
        }
    }
    ~ScratchVector() {
        v_->clear();
        Pool().free.push_back(v_);
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return *v_; }
    std::vector<T>* operator->() { return v_; }

private:
    struct FreeList {
        std::vector<std::vector<T>*> free;
    };
    static FreeList& Pool() {
        static auto* p = new FreeList();  // lives to the end, like the engine's other registries
        return *p;
    }
    std::vector<T>* v_;
};

}  // namespace engine::detail
