// The block pool: a given-back block comes back for its size class only, big ones bypass it.
#include "engine/base/BlockPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

TEST(BlockPoolTest, AGivenBackBlockServesTheNextRequestOfItsClass) {
    void* a = BlockPool::Take(40);
    BlockPool::Give(a, 40);
    // 33..48 bytes share a class; 64 does not.
    void* other = BlockPool::Take(64);
    EXPECT_NE(other, a);
    void* b = BlockPool::Take(33);
    EXPECT_EQ(b, a);
    void* c = BlockPool::Take(48);
    EXPECT_NE(c, a);
    for (void* p : {other, b, c}) BlockPool::Give(p, p == other ? 64 : 48);
    // Past the largest class: straight to the heap and back.
    void* big = BlockPool::Take(BlockPool::kMaxPooledSize + 1);
    ASSERT_NE(big, nullptr);
    BlockPool::Give(big, BlockPool::kMaxPooledSize + 1);
}

TEST(BlockPoolTest, ContainersAndSharedObjectsWorkOverIt) {
    std::vector<int, PoolAllocator<int>> v;
    for (int i = 0; i < 1000; ++i) v.push_back(i);  // grows through classes and past them
    EXPECT_EQ(v[999], 999);
    std::weak_ptr<std::vector<int>> weak;
    {
        auto s = std::allocate_shared<std::vector<int>>(PoolAllocator<std::vector<int>>(), 3, 7);
        weak = s;
        EXPECT_EQ((*s)[2], 7);
    }
    EXPECT_TRUE(weak.expired());
}
