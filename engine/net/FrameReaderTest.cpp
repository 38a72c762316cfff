// Splitting a framed byte stream, whatever pieces it arrives in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/FrameReader.h"

using engine::FrameReader;

namespace {

// The length is written as given and not taken from the body, so a test can announce more than
// follows: Framed(5, "ab") gives 5, 0, 0, 0, 'a', 'b', a frame cut short.
std::vector<std::uint8_t> Framed(std::int32_t length, std::string_view body = {}) {
    // Unsigned, so that a negative length shifts out byte by byte: -1 becomes four bytes of 255.
    const auto n = static_cast<std::uint32_t>(length);
    // Sized once: GCC 12 at -O3 warns falsely about growing a vector made from a braced list.
    std::vector<std::uint8_t> out(4 + body.size());
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    std::copy(body.begin(), body.end(), out.begin() + 4);
    return out;
}

struct Outcome {
    std::vector<std::string> frames;
    FrameReader::Status last = FrameReader::Status::More;
};

// Feeds the stream in pieces of `piece` bytes (0: all at once).
Outcome Split(const std::vector<std::uint8_t>& stream, std::size_t piece, std::size_t max) {
    FrameReader reader(max);
    Outcome out;
    std::size_t pos = 0;
    while (pos < stream.size()) {
        const std::size_t n = piece ? std::min(piece, stream.size() - pos) : stream.size() - pos;
        std::size_t off = 0;
        // One piece may hold the end of one frame and the start of another, so what Feed left
        // unused is offered again until the piece is spent.
        while (off < n) {
            std::size_t used = 0;
            out.last = reader.Feed(std::span(stream).subspan(pos + off, n - off), used);
            off += used;
            if (out.last == FrameReader::Status::Frame) {
                auto f = reader.TakeFrame();
                out.frames.emplace_back(f.begin(), f.end());
            } else if (out.last != FrameReader::Status::More) {
                // Goodbye and TooLarge end the stream; the bytes behind them are not fed, and last
                // keeps the reason.
                return out;
            }
            // Without this a Feed that takes nothing would keep the loop spinning.
            if (used == 0) break;
        }
        pos += n;
    }
    return out;
}

} // namespace

TEST(FrameReaderTest, PiecesOfAnySizeGiveTheSameFramesAndEnd) {
    auto cat = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
        std::vector<std::uint8_t> s;
        for (const auto& p : parts) s.insert(s.end(), p.begin(), p.end());
        return s;
    };
    using S = FrameReader::Status;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> stream;
        std::vector<std::string> frames;
        S last;
    } cases[] = {
        {"two frames", cat({Framed(3, "abc"), Framed(1, "x")}), {"abc", "x"}, S::Frame},
        {"cut in the body", cat({Framed(2, "ok"), Framed(5, "ab")}), {"ok"}, S::More},
        {"cut in the head", cat({Framed(1, "a"), {7, 0}}), {"a"}, S::More},
        {"zero ends", cat({Framed(1, "a"), Framed(0), Framed(1, "b")}), {"a"}, S::Goodbye},
        {"negative ends", cat({Framed(-1), Framed(1, "b")}), {}, S::Goodbye},
        {"at the limit", Framed(8, "12345678"), {"12345678"}, S::Frame},
        {"over the limit", cat({Framed(9, "123456789")}), {}, S::TooLarge},
        {"huge length", Framed(0x7fffffff), {}, S::TooLarge},
    };
    for (const auto& c : cases)
        for (std::size_t piece : {0u, 1u, 2u, 3u, 5u}) {
            // With a limit of 8 the eight-byte body passes and the nine-byte one does not. Pieces
            // of 5 cut the 12 bytes of "two frames" inside the first body and inside the second
            // head: bytes 5 to 9 are "bc" and three head bytes.
            const Outcome o = Split(c.stream, piece, 8);
            EXPECT_EQ(o.frames, c.frames) << c.name << " in pieces of " << piece;
            EXPECT_EQ(o.last, c.last) << c.name << " in pieces of " << piece;
        }
}

TEST(FrameReaderTest, AnEndedReaderTakesNothingMore) {
    FrameReader reader(16);
    // One over the limit, and the head alone must be enough to refuse it.
    const auto bad = Framed(17);
    std::size_t used = 0;
    EXPECT_EQ(reader.Feed(bad, used), FrameReader::Status::TooLarge);
    EXPECT_EQ(reader.Announced(), 17);
    EXPECT_TRUE(reader.Space().empty());
    EXPECT_FALSE(reader.Idle());
    // A good frame after the refused one must not revive the reader: same status, no byte used.
    const auto more = Framed(1, "a");
    EXPECT_EQ(reader.Feed(more, used), FrameReader::Status::TooLarge);
    EXPECT_EQ(used, 0u);
}
