#pragma once
// Double-buffered queue: any thread enqueues, one consumer drains. The consumer swaps the
// queues under the lock and drains the other one outside it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace KoExtension {

template <class T>
class QueueAsync {
public:
    QueueAsync() = default;

    // Receiving and draining queues. Only the consumer thread may touch them.
    std::deque<T>& enQueue() { return list[static_cast<std::size_t>(index % listSize)]; }
    std::deque<T>& deQueue() { return list[static_cast<std::size_t>((index + 1) % listSize)]; }

    void Enqueue(T item) {
        std::lock_guard<std::mutex> g(locked);
        enQueue().push_back(std::move(item));
    }

    void SwitchQueueIndex() {
        std::lock_guard<std::mutex> g(locked);
        index = index == 2147483646 ? 1 : index + 1;
    }

    // Items enqueued before the call, oldest first; items enqueued meanwhile wait for the next.
    void DequeueSafeAll(const std::function<void(T&)>& action) {
        SwitchQueueIndex();
        std::deque<T>& drain = deQueue();
        while (!drain.empty()) {
            T item = std::move(drain.front());
            drain.pop_front();
            if (action) action(item);
        }
    }

    // Items waiting in the draining queue (a hint).
    std::size_t Count() {
        std::lock_guard<std::mutex> g(locked);
        return deQueue().size();
    }

protected:
    std::int32_t index = 0;

private:
    static constexpr std::int32_t listSize = 2;
    std::mutex locked;
    std::array<std::deque<T>, 2> list;
};

} // namespace KoExtension
