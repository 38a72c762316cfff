#include "framework/serial/RingBufferManager.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

RingBufferManager::RingBufferManager(int size) : buffer_(static_cast<std::size_t>(std::max(size, 0))) {}

std::uint8_t RingBufferManager::operator[](int i) const {
    if (i < 0 || i >= dataCount_) throw std::out_of_range("环形缓冲区异常，索引溢出");
    const int size = static_cast<int>(buffer_.size());
    return buffer_[static_cast<std::size_t>((dataStart_ + i) % size)];
}

void RingBufferManager::Clear() {
    // Also move the start up: otherwise the next read would return the dropped bytes.
    dataCount_ = 0;
    dataStart_ = dataEnd_;
}

void RingBufferManager::Clear(int count) {
    if (count < 0) throw std::out_of_range("RingBufferManager::Clear: negative count");
    if (count >= dataCount_) {
        dataCount_ = dataStart_ = dataEnd_ = 0;
        return;
    }
    dataCount_ -= count;
    dataStart_ += count;
    if (dataStart_ >= static_cast<int>(buffer_.size())) dataStart_ -= static_cast<int>(buffer_.size());
}

void RingBufferManager::WriteBuffer(std::span<const std::uint8_t> bytes, int offset, int count) {
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
        bytes.size() - static_cast<std::size_t>(offset) < static_cast<std::size_t>(count))
        throw std::out_of_range("RingBufferManager::WriteBuffer: range outside the source");
    if (GetReserveCount() < count) return;
    const int size = static_cast<int>(buffer_.size());
    const std::uint8_t* src = bytes.data() + offset;
    if (dataEnd_ + count < size) {
        std::memcpy(buffer_.data() + dataEnd_, src, static_cast<std::size_t>(count));
        dataEnd_ += count;
        dataCount_ += count;
        return;
    }
    const int overflow = dataEnd_ + count - size;
    const int first = count - overflow;
    if (first > 0) std::memcpy(buffer_.data() + dataEnd_, src, static_cast<std::size_t>(first));
    dataEnd_ = 0;
    dataCount_ += first;
    if (overflow > 0) std::memcpy(buffer_.data(), src + first, static_cast<std::size_t>(overflow));
    dataEnd_ += overflow;
    dataCount_ += overflow;
}

void RingBufferManager::ReadBuffer(std::span<std::uint8_t> target, int offset, int count) const {
    if (count > dataCount_) throw std::out_of_range("环形缓冲区异常，读取长度大于数据长度");
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > target.size() ||
        target.size() - static_cast<std::size_t>(offset) < static_cast<std::size_t>(count))
        throw std::out_of_range("RingBufferManager::ReadBuffer: range outside the target");
    const int size = static_cast<int>(buffer_.size());
    const int first = std::min(count, size - dataStart_);
    if (first > 0) std::memcpy(target.data() + offset, buffer_.data() + dataStart_, static_cast<std::size_t>(first));
    if (count > first) std::memcpy(target.data() + offset + first, buffer_.data(), static_cast<std::size_t>(count - first));
}
