#pragma once
// Fixed-size byte ring buffer. Reading copies without removing; Clear(count) drops the oldest.
#include <cstdint>
#include <span>
#include <vector>

class RingBufferManager {
public:
    explicit RingBufferManager(int size);

    const std::vector<std::uint8_t>& Buffer() const { return buffer_; }
    int DataCount() const { return dataCount_; }
    int DataStart() const { return dataStart_; }
    int DataEnd() const { return dataEnd_; }

    // The byte i places after the oldest; throws std::out_of_range past the data.
    std::uint8_t operator[](int i) const;
    int GetDataCount() const { return dataCount_; }
    int GetReserveCount() const { return static_cast<int>(buffer_.size()) - dataCount_; }

    // Empties the buffer; the next write goes where the last one ended.
    void Clear();
    void Clear(int count);

    // Writes nothing when there is no room for all of it.
    void WriteBuffer(std::span<const std::uint8_t> bytes, int offset, int count);
    void WriteBuffer(std::span<const std::uint8_t> bytes) { WriteBuffer(bytes, 0, static_cast<int>(bytes.size())); }
    void ReadBuffer(std::span<std::uint8_t> target, int offset, int count) const;

private:
    std::vector<std::uint8_t> buffer_;
    int dataCount_ = 0;
    int dataStart_ = 0;
    int dataEnd_ = 0;
};
