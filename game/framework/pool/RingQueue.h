#pragma once
// A first-in first-out queue on one growing buffer: pushing and popping in a steady state
// allocates nothing (a std::deque used as a queue keeps allocating and freeing its blocks).
#include <cstddef>
#include <utility>
#include <vector>

namespace DezureduzE::detail {

template <class T>
class RingQueue {
public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    T& front() { return buf_[head_]; }
    T& back() { return buf_[Index(count_ - 1)]; }
    const T& operator[](std::size_t i) const { return buf_[Index(i)]; }

    template <class... Args>
    void emplace_back(Args&&... args) {
        if (count_ == buf_.size()) Grow();
        buf_[Index(count_)] = T(std::forward<Args>(args)...);
        ++count_;
    }
    void pop_front() {
        buf_[head_] = T();
        head_ = Index(1);
        --count_;
    }
    void pop_back() {
        buf_[Index(count_ - 1)] = T();
        --count_;
    }
    void clear() {
        for (std::size_t i = 0; i < count_; ++i) buf_[Index(i)] = T();
        head_ = 0;
        count_ = 0;
    }

private:
    std::size_t Index(std::size_t i) const { return (head_ + i) % buf_.size(); }
    void Grow() {
        std::vector<T> bigger(buf_.empty() ? 8 : buf_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) bigger[i] = std::move(buf_[Index(i)]);
        buf_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> buf_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace DezureduzE::detail
