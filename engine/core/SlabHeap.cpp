/*
 * Hands out memory in slots whose sizes are multiples of kGranule, one size class per multiple.
 * Allocate takes the last slot freed in the class, else cuts the next one from the class's current
 * block, and gets a new block when that is used up. Free links the slot into its class's list
 * through the slot's own first bytes, so the caller must pass the size it allocated with: it alone
 * selects the class, or the global heap.
 */
#include "engine/core/SlabHeap.h"

#include <algorithm>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define MK_SANITIZED 1
#endif
#endif

namespace engine {

namespace {

// Held for a few loads and stores, and almost never contended (objects live on the main thread).
class Guard {
public:
    explicit Guard(std::atomic_flag& f) : f_(f) {
        // Waiting threads spin on a plain read and yield, and try to take the flag again once it
        // looks free. Acquire here pairs with the release in the destructor, so the next holder
        // sees the lists as the last one left them.
        while (f_.test_and_set(std::memory_order_acquire))
            while (f_.test(std::memory_order_relaxed)) std::this_thread::yield();
    }
    ~Guard() { f_.clear(std::memory_order_release); }

private:
    std::atomic_flag& f_;
};

// Rounds up to whole granules, counted from 0: sizes 0 to 16 give class 0, 17 gives 1, 1024 gives
// 63.
std::size_t ClassOf(std::size_t size) { return (std::max<std::size_t>(size, 1) + SlabHeap::kGranule - 1) / SlabHeap::kGranule - 1; }

}  // namespace

#if defined(MK_SANITIZED)
void PoisonMemory(void* p, std::size_t n) noexcept { __asan_poison_memory_region(p, n); }
void UnpoisonMemory(void* p, std::size_t n) noexcept { __asan_unpoison_memory_region(p, n); }
#else
void PoisonMemory(void*, std::size_t) noexcept {}
void UnpoisonMemory(void*, std::size_t) noexcept {}
#endif

SlabHeap::~SlabHeap() {
    // Slots still in use go with their blocks. Allocations above kMaxSize are not tracked here and
    // need their own Free.
    for (void* b : blocks_) {
        UnpoisonMemory(b, kBlockBytes);
        ::operator delete(b);
    }
}

void* SlabHeap::Allocate(std::size_t size) {
    if (size > kMaxSize) return ::operator new(size);
    const std::size_t c = ClassOf(size), slot = (c + 1) * kGranule;
    Guard guard(lock_);
    SizeClass& k = classes_[c];
    if (Slot* s = k.free) {
        // The link lies inside the poisoned slot, so its bytes must be opened before next is read.
        UnpoisonMemory(s, sizeof(Slot));
        k.free = s->next;
        UnpoisonMemory(s, slot);
        return s;
    }
    // A class starts with both pointers null, so 0 bytes are left and its first use gets a block.
    if (static_cast<std::size_t>(k.end - k.bump) < slot) {
        blocks_.reserve(blocks_.size() + 1);  // may throw: nothing changed yet
        char* block = static_cast<char*>(::operator new(kBlockBytes));
        blocks_.push_back(block);
        PoisonMemory(block, kBlockBytes);
        k.bump = block;
        // The end is cut to whole slots: for 48 bytes, 1365 slots fill 65520 of 65536.
        k.end = block + kBlockBytes / slot * slot;
    }
    void* p = k.bump;
    k.bump += slot;
    UnpoisonMemory(p, slot);
    return p;
}

void SlabHeap::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size > kMaxSize) {
        ::operator delete(p);
        return;
    }
    const std::size_t c = ClassOf(size);
    Guard guard(lock_);
    SizeClass& k = classes_[c];
    Slot* s = static_cast<Slot*>(p);
    s->next = k.free;
    k.free = s;
    // Poisoned last, since the link is written into the same bytes.
    PoisonMemory(p, (c + 1) * kGranule);
}

#if defined(MK_SANITIZED)
void* SlabHeap::AllocateObject(std::size_t size) { return ::operator new(size); }
// Unsized deletes: clang declares the sized forms only with -fsized-deallocation.
void SlabHeap::FreeObject(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
namespace {
SlabHeap& Objects() {
    static auto* heap = new SlabHeap();  // never destroyed: objects may go during static destruction
    return *heap;
}
}  // namespace
void* SlabHeap::AllocateObject(std::size_t size) { return Objects().Allocate(size); }
void SlabHeap::FreeObject(void* p, std::size_t size) noexcept { Objects().Free(p, size); }
#endif

}  // namespace engine
