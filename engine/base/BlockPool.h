#pragma once
// Free lists of small heap blocks, one per size class (16-byte steps). A block given back is
// kept (up to a cap per class) and handed out again to the next request of its class, so short
// lived objects made again and again (track entries, event listeners) allocate nothing once
// warm. Larger blocks go straight to the heap. Any thread may take and give.
#include <cstddef>
#include <new>

namespace engine {

class BlockPool {
public:
    static constexpr std::size_t kMaxPooledSize = 1024;

    static void* Take(std::size_t size);
    static void Give(void* p, std::size_t size);
};

// Allocator over BlockPool, for allocate_shared and containers.
template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(BlockPool::Take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) { BlockPool::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

} // namespace engine
