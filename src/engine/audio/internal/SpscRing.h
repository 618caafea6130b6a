#pragma once
// A fixed-size single-producer single-consumer ring of trivially copyable items. The main
// thread pushes, the audio thread pops; neither side ever blocks or allocates after
// construction. Capacity is rounded up to a power of two.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine::audio_internal {

template <class T>
class SpscRing {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    explicit SpscRing(size_t minimumCapacity) {
        size_t capacity = 1;
        while (capacity < minimumCapacity) capacity <<= 1;
        mask = capacity - 1;
        items = std::make_unique<T[]>(capacity);
    }
    SpscRing(const SpscRing&) = delete;
    SpscRing& operator=(const SpscRing&) = delete;

    // Producer side. False when the ring is full (nothing is written).
    bool TryPush(const T& item) {
        const uint64_t head = writeIndex.load(std::memory_order_relaxed);
        if (head - readIndex.load(std::memory_order_acquire) > mask) return false;
        items[head & mask] = item;
        writeIndex.store(head + 1, std::memory_order_release);
        return true;
    }

    // Consumer side. False when the ring is empty.
    bool TryPop(T& item) {
        const uint64_t tail = readIndex.load(std::memory_order_relaxed);
        if (tail == writeIndex.load(std::memory_order_acquire)) return false;
        item = items[tail & mask];
        readIndex.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Items pushed / popped since construction. Either side may read both.
    uint64_t Pushed() const { return writeIndex.load(std::memory_order_acquire); }
    uint64_t Popped() const { return readIndex.load(std::memory_order_acquire); }

private:
    std::unique_ptr<T[]> items;
    size_t mask = 0;
    // Apart, so the two threads do not fight over one cache line.
    alignas(64) std::atomic<uint64_t> writeIndex{0};
    alignas(64) std::atomic<uint64_t> readIndex{0};
};

}  // namespace engine::audio_internal
