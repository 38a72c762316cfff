// The debug service reads a byte stream from a socket: cut into pieces of any size, it must give
// the same frames, each within the limit, and end the same way; every frame must decode into a
// command record or a logged refusal.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "engine/net/FrameReader.h"
#include "framework/debug/CommandService.h"

using engine::FrameReader;

namespace {

struct Split {
    std::vector<std::vector<std::uint8_t>> frames;
    FrameReader::Status last = FrameReader::Status::More;
};

// Reads the stream as the server does, into Space() in pieces whose sizes cycle through `cuts`.
Split Read(std::span<const std::uint8_t> stream, std::span<const std::uint8_t> cuts) {
    FrameReader reader(DezureduzE::CommandService::kMaxFrameBytes);
    Split out;
    std::size_t pos = 0, k = 0;
    while (pos < stream.size()) {
        std::span<std::uint8_t> space = reader.Space();
        if (space.empty()) break;
        std::size_t n = std::min(space.size(), stream.size() - pos);
        if (!cuts.empty()) n = std::min<std::size_t>(n, cuts[k++ % cuts.size()] % 16 + 1);
        std::memcpy(space.data(), stream.data() + pos, n);
        pos += n;
        out.last = reader.Commit(n);
        if (out.last == FrameReader::Status::Frame) {
            out.frames.push_back(reader.TakeFrame());
            if (out.frames.back().empty() || out.frames.back().size() > DezureduzE::CommandService::kMaxFrameBytes)
                std::abort();
        } else if (out.last != FrameReader::Status::More) {
            break;
        }
    }
    return out;
}

} // namespace

// Input: one byte n, n bytes of piece sizes, then the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t n = std::min<std::size_t>(data[0], size - 1);
    const std::span<const std::uint8_t> cuts(data + 1, n);
    const std::span<const std::uint8_t> stream(data + 1 + n, size - 1 - n);

    const Split whole = Read(stream, {});
    const Split pieces = Read(stream, cuts);
    if (whole.frames != pieces.frames || whole.last != pieces.last) std::abort();
    // Feeding copies the same way.
    FrameReader fed(DezureduzE::CommandService::kMaxFrameBytes);
    std::size_t pos = 0, frames = 0;
    FrameReader::Status last = FrameReader::Status::More;
    while (pos < stream.size()) {
        std::size_t used = 0;
        last = fed.Feed(stream.subspan(pos), used);
        pos += used;
        if (last == FrameReader::Status::Frame) {
            if (frames >= whole.frames.size() || fed.TakeFrame() != whole.frames[frames]) std::abort();
            ++frames;
        } else {
            break;
        }
    }
    if (frames != whole.frames.size() || last != whole.last) std::abort();

    for (const auto& frame : whole.frames) {
        if (auto command = DezureduzE::CommandService::ReadCommand(frame)) {
            (void)command->GetInt("id", 0);
            (void)command->GetString("command", "");
        }
    }
    return 0;
}
