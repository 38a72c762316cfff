#include "engine/base/BlockPool.h"

#include <array>
#include <mutex>

namespace engine {

namespace {
constexpr std::size_t kStep = 16;  // keeps every pooled block at the heap's default alignment
constexpr std::size_t kClasses = BlockPool::kMaxPooledSize / kStep;
constexpr std::size_t kMaxFreePerClass = 4096;

struct Free {
    Free* next;
};
struct FreeList {
    Free* head = nullptr;  // reachable, so the leak checker leaves kept blocks alone
    std::size_t count = 0;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: blocks may come back while other statics are torn down at exit.
std::array<FreeList, kClasses>& Lists() {
    static auto* lists = new std::array<FreeList, kClasses>();
    return *lists;
}
// Size class of a request, or kClasses when it is not pooled.
std::size_t ClassOf(std::size_t size) {
    if (size == 0 || size > BlockPool::kMaxPooledSize) return kClasses;
    return (size - 1) / kStep;
}
}  // namespace

void* BlockPool::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == kClasses) return ::operator new(size);
    {
        std::lock_guard lock(Mutex());
        FreeList& list = Lists()[c];
        if (Free* f = list.head) {
            list.head = f->next;
            --list.count;
            f->~Free();
            return f;
        }
    }
    return ::operator new((c + 1) * kStep);
}

void BlockPool::Give(void* p, std::size_t size) {
    if (!p) return;
    const std::size_t c = ClassOf(size);
    if (c == kClasses) {
        ::operator delete(p);
        return;
    }
    {
        std::lock_guard lock(Mutex());
        FreeList& list = Lists()[c];
        if (list.count < kMaxFreePerClass) {
            list.head = ::new (p) Free{list.head};
            ++list.count;
            return;
        }
    }
    ::operator delete(p);
}

} // namespace engine
