#pragma once
// Memory in size classes for objects made and dropped by the hundred (a battle wave spawns and
// clears hundreds of engine objects at once). Slots of one size sit together in blocks, so what
// was made together is walked together, and a free is a push onto its class's list. Blocks are
// kept for reuse and only given back when the heap goes: the peak stays allocated. Sizes above
// kMaxSize go to the global heap. Thread-safe (a spin lock: callers hold it for a few loads).
// Free slots are poisoned in sanitizer builds, so a use after free is still reported.
#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

class SlabHeap {
public:
    static constexpr std::size_t kGranule = 16;  // slot sizes step by this; the alignment given
    static constexpr std::size_t kMaxSize = 1024;
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    SlabHeap() = default;
    SlabHeap(const SlabHeap&) = delete;
    SlabHeap& operator=(const SlabHeap&) = delete;
    ~SlabHeap();

    void* Allocate(std::size_t size);
    // size: the one given to Allocate.
    void Free(void* p, std::size_t size) noexcept;
    std::size_t blockCount() const { return blocks_.size(); }

    // The heap behind engine objects; sanitizer builds give objects the global heap instead, so
    // that leak and overflow checks see each one.
    static void* AllocateObject(std::size_t size);
    static void FreeObject(void* p, std::size_t size) noexcept;

private:
    struct Slot {
        Slot* next;
    };
    struct SizeClass {
        Slot* free = nullptr;
        char* bump = nullptr;
        char* end = nullptr;
    };
    std::array<SizeClass, kMaxSize / kGranule> classes_{};
    std::vector<void*> blocks_;
    std::atomic_flag lock_;
};

// Marks memory that a pool holds free as off limits to the address sanitizer (no-ops elsewhere).
void PoisonMemory(void* p, std::size_t n) noexcept;
void UnpoisonMemory(void* p, std::size_t n) noexcept;

}  // namespace engine
