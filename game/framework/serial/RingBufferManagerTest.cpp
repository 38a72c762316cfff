#include "framework/serial/RingBufferManager.h"

#include <gtest/gtest.h>

#include <vector>

using Bytes = std::vector<std::uint8_t>;

TEST(RingBufferManager, RefusesWritesWithoutRoomAndWrapsAround) {
    RingBufferManager rb(8);
    rb.WriteBuffer(Bytes{1, 2, 3, 4, 5, 6});
    rb.WriteBuffer(Bytes{7, 8, 9}); // no room: nothing written
    EXPECT_EQ(rb.DataCount(), 6);
    rb.Clear(4);
    EXPECT_EQ(rb.DataStart(), 4);
    rb.WriteBuffer(Bytes{10, 11, 12, 13}); // end at 6: two at the end, two at the start
    EXPECT_EQ(rb.DataEnd(), 2);
    EXPECT_EQ(rb.DataCount(), 6);
    Bytes out(6);
    rb.ReadBuffer(out, 0, 6);
    EXPECT_EQ(out, (Bytes{5, 6, 10, 11, 12, 13}));
    EXPECT_EQ(rb[5], 13);
    EXPECT_THROW(rb[6], std::out_of_range);
    EXPECT_EQ(rb.DataCount(), 6); // reading keeps the bytes
}

TEST(RingBufferManager, ReadErrorsCarryTheirMessages) {
    RingBufferManager rb(8);
    rb.WriteBuffer(Bytes{1, 2, 3});
    Bytes out(4);
    try {
        rb.ReadBuffer(out, 0, 4);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "环形缓冲区异常，读取长度大于数据长度");
    }
    rb.ReadBuffer(out, 1, 3);
    EXPECT_EQ(out, (Bytes{0, 1, 2, 3}));
    EXPECT_THROW(rb.ReadBuffer(out, 2, 3), std::out_of_range); // past the target
    EXPECT_THROW(rb.WriteBuffer(Bytes{1}, 0, 2), std::out_of_range); // past the source
}

TEST(RingBufferManager, ClearLeavesNoStaleBytesBehind) {
    RingBufferManager rb(8);
    rb.WriteBuffer(Bytes{1, 2, 3, 4, 5, 6});
    rb.Clear(2);
    rb.Clear();
    EXPECT_EQ(rb.DataCount(), 0);
    rb.WriteBuffer(Bytes{9, 9});
    EXPECT_EQ(rb.DataEnd(), 0); // continues where the last write ended (6, wrapping at 8)
    Bytes out(2);
    rb.ReadBuffer(out, 0, 2);
    EXPECT_EQ(out, (Bytes{9, 9})); // not the cleared 3, 4
}
