#pragma once
// Splits the bytes of a framed connection (a 4-byte little-endian signed length, then that many
// bytes) into frames, whatever pieces they arrive in. The TCP server reads straight into
// Space(); tests and the fuzzer feed it without a socket.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class FrameReader {
public:
    enum class Status {
        More,     // the frame under way is not complete yet
        Frame,    // a whole frame is ready (TakeFrame)
        Goodbye,  // a length of 0 or less: the peer ends the connection
        TooLarge, // a length over the limit: the connection must close
    };

    explicit FrameReader(std::size_t maxFrameBytes) : max_(maxFrameBytes) {}

    // Where the next bytes of the stream go (the rest of the head or of the body). Empty once
    // the reader has ended (Goodbye or TooLarge).
    std::span<std::uint8_t> Space();
    // The first n bytes of Space() now hold stream bytes.
    Status Commit(std::size_t n);
    // Copies bytes in up to the end of the first frame or the end; used tells how many it took.
    Status Feed(std::span<const std::uint8_t> bytes, std::size_t& used);

    // The frame of the last Frame status.
    std::vector<std::uint8_t> TakeFrame();
    // No frame begun.
    bool Idle() const { return !ended_ && headBytes_ == 0; }
    // The length the last head gave (also when it ended the connection).
    std::int32_t Announced() const { return announced_; }

private:
    std::size_t max_;
    std::uint8_t head_[4] = {};
    std::size_t headBytes_ = 0;
    bool inBody_ = false;
    bool ended_ = false;
    std::int32_t announced_ = 0;
    std::vector<std::uint8_t> body_;
    std::size_t bodyBytes_ = 0;
    std::vector<std::uint8_t> ready_;
};

} // namespace engine
