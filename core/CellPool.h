#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace game {

namespace cellpool {

/// Storage that lives until the process ends and stays reachable (blocks of slots and
/// each thread's pool state); never returned, since records come and go by the
/// thousand with every static data load.
void* keep(std::size_t bytes, std::size_t alignment);

/// A free slot is poisoned for the address sanitizer, so a read through a stale cell
/// is still caught; both are nothing in other builds.
inline void markFree([[maybe_unused]] const void* slot, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(slot, bytes);
#endif
}
inline void markInUse([[maybe_unused]] const void* slot, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
#endif
}

}  // namespace cellpool

/// The slots of every cell of one value type, carved from large blocks, so that a record's
/// cells sit side by side instead of each in its own heap chunk; still one slot per value,
/// each at its own address. A freed slot goes on a free list and is handed out again
/// before the block grows. Each thread has its own pool; a slot freed on another thread
/// joins that thread's free list.
template <typename T>
class CellPool {
public:
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

    static T* allocate(T value) { return ::new (take()) T(value); }
    /// A slot left unset, for storage that a constructor fills.
    static void* take() {
        State& pool = state();
        T* slot = nullptr;
        if (!pool.free.empty()) {
            slot = pool.free.back();
            pool.free.pop_back();
            cellpool::markInUse(slot, sizeof(T));
        } else {
            if (pool.next == pool.end) grow(pool);
            slot = pool.next++;
        }
        return slot;
    }

    // Kept inline: a record's destructor hands back a slot for each of its cells.
    [[gnu::always_inline]] static void release(T* slot) {
        if (slot == nullptr) return;
        state().free.push_back(slot);
        cellpool::markFree(slot, sizeof(T));
    }

    struct Deleter {
        void operator()(T* slot) const { release(slot); }
    };

private:
    // Large slots (whole records) come in smaller blocks.
    static constexpr std::size_t kSlotsPerBlock = sizeof(T) <= 64 ? 4096 : 256;

    struct State {
        T* next = nullptr;
        T* end = nullptr;
        std::vector<T*> free;
    };

    static State& state() {
        // A plain pointer: nothing to construct or destroy per thread, so cells released
        // by static destructors at exit still find their pool.
        thread_local State* pool = nullptr;
        if (pool == nullptr) pool = ::new (cellpool::keep(sizeof(State), alignof(State))) State();
        return *pool;
    }

    static void grow(State& pool) {
        pool.next = static_cast<T*>(cellpool::keep(kSlotsPerBlock * sizeof(T), alignof(T)));
        pool.end = pool.next + kSlotsPerBlock;
    }
};

/// A record type whose objects live in a pool of their own instead of one heap chunk
/// each: definition records come and go by the thousand with every static data load.
/// A derived type of another size takes the ordinary heap.
template <typename Record>
class PooledRecord {
public:
    static void* operator new(std::size_t bytes) {
        return bytes == sizeof(Record) ? Pool::take() : ::operator new(bytes);
    }
    static void operator delete(void* record, std::size_t bytes) {
        if (bytes == sizeof(Record)) return Pool::release(static_cast<Slot*>(record));
        ::operator delete(record);
    }

private:
    struct alignas(alignof(std::max_align_t)) Slot {
        unsigned char bytes[sizeof(Record)];
    };
    using Pool = CellPool<Slot>;
};

}  // namespace game
