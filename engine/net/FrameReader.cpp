/*
 * Collects stream bytes into a 4-byte head, then into a body of the announced length, and starts
 * again after each whole frame. Space gives the gap to fill and Commit moves the state on; Feed
 * loops over the two. Once ended, the reader stays ended.
 */
#include "engine/net/FrameReader.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::span<std::uint8_t> FrameReader::Space() {
    if (ended_) return {};
    if (inBody_) return std::span<std::uint8_t>(body_).subspan(bodyBytes_);
    return std::span<std::uint8_t>(head_).subspan(headBytes_);
}

FrameReader::Status FrameReader::Commit(std::size_t n) {
    if (ended_) return announced_ <= 0 ? Status::Goodbye : Status::TooLarge;
    n = std::min(n, Space().size());
    if (!inBody_) {
        headBytes_ += n;
        if (headBytes_ < sizeof head_) return Status::More;
        // Bytes 05 01 00 00 give 5 + 256 = 261; a set top bit gives a negative length, which ends
        // the connection.
        announced_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(head_[0]) |
                                               (static_cast<std::uint32_t>(head_[1]) << 8) |
                                               (static_cast<std::uint32_t>(head_[2]) << 16) |
                                               (static_cast<std::uint32_t>(head_[3]) << 24));
        if (announced_ <= 0 || static_cast<std::size_t>(announced_) > max_) {
            ended_ = true;
            return announced_ <= 0 ? Status::Goodbye : Status::TooLarge;
        }
        // Allocated only once the length has passed the limit.
        body_.assign(static_cast<std::size_t>(announced_), 0);
        bodyBytes_ = 0;
        inBody_ = true;
        return Status::More;
    }
    bodyBytes_ += n;
    if (bodyBytes_ < body_.size()) return Status::More;
    // Replaces the previous frame, so call TakeFrame before reading on.
    ready_ = std::move(body_);
    body_.clear();
    inBody_ = false;
    headBytes_ = 0;
    return Status::Frame;
}

FrameReader::Status FrameReader::Feed(std::span<const std::uint8_t> bytes, std::size_t& used) {
    used = 0;
    for (;;) {
        std::span<std::uint8_t> space = Space();
        // Bodies are never empty, so no space means that the reader has ended, and Commit(0)
        // repeats the reason.
        if (space.empty()) return Commit(0);
        const std::size_t n = std::min(space.size(), bytes.size() - used);
        if (n == 0) return Status::More;
        std::memcpy(space.data(), bytes.data() + used, n);
        used += n;
        const Status s = Commit(n);
        if (s != Status::More) return s;
    }
}

std::vector<std::uint8_t> FrameReader::TakeFrame() { return std::move(ready_); }

} // namespace engine
