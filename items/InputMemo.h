#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace game {

/// A number for each recomputation of this thread, never 0 and never repeated.
inline std::uint64_t nextRecomputation() {
    thread_local std::uint64_t count = 0;
    return ++count;
}

/// Whether two runs of kept cells are equal, in one pass without early exits, two
/// cells at a time: the runs are short and nearly always equal.
template <std::size_t N>
bool sameCells(const std::array<std::int32_t, N>& kept, const std::array<std::int32_t, N>& now) {
    std::uint64_t differ = 0;
#pragma GCC unroll 16
    for (std::size_t n = 0; n + 1 < N; n += 2) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, &kept[n], sizeof a);
        std::memcpy(&b, &now[n], sizeof b);
        differ |= a ^ b;
    }
    if constexpr (N % 2 == 1) differ |= static_cast<std::uint32_t>(kept[N - 1] ^ now[N - 1]);
    return differ == 0;
}

/// Entries kept by an object's address, 2^SetBits sets of two ways, for this thread.
/// An Entry has `object` (compared, never followed: the object may be gone) and
/// `recomputation` (the last one that asked, 0 for never).
template <typename Entry, std::size_t SetBits>
class KeptEntries {
public:
    /// The entry of that object, or the one it replaces when it has none.
    static Entry& entryFor(const void* object) {
        thread_local std::array<std::array<Entry, kWays>, kSets> table;
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
        auto& set = table[static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - SetBits))];
        for (Entry& way : set) {
            if (way.object == object) return way;
        }
        // The way asked longest ago makes room (an empty one was never asked).
        Entry* oldest = &set[0];
        for (Entry& way : set) {
            if (way.recomputation < oldest->recomputation) oldest = &way;
        }
        return *oldest;
    }

private:
    // Two ways per set, so two objects of one hero that share a set do not push each
    // other out at every recomputation.
    static constexpr std::size_t kSets = std::size_t{1} << SetBits;
    static constexpr std::size_t kWays = 2;
};

/// Answers worked out from an object's cells, kept by the object's address from one
/// recomputation to the next. A kept answer stands for the cells it read (its inputs)
/// exactly as they were: the first question of each recomputation compares them again,
/// so any change, by the game or by anyone writing straight into a cell, is worked out
/// afresh. Within one recomputation nothing writes them, so later questions take the
/// answer as it stands. Each thread keeps its own: the calculator runs where its
/// records live.
template <typename Object, std::size_t N, typename Answer, std::size_t SetBits>
class InputMemo {
public:
    using Inputs = std::array<std::int32_t, N>;

    /// The object's answer in this recomputation: `readInputs(object)` gives its inputs,
    /// `work(object, answer)` fills the answer when they are not those it was worked from.
    template <typename ReadInputs, typename Work>
    static Answer& answer(const Object& object, std::uint64_t recomputation, ReadInputs readInputs, Work work) {
        Entry& entry = Table::entryFor(&object);
        if (entry.object == &object && entry.recomputation == recomputation) return entry.answer;
        const Inputs now = readInputs(object);
        if (entry.object != &object || !sameCells(entry.inputs, now)) {
            entry.object = &object;
            entry.inputs = now;
            work(object, entry.answer);
        }
        entry.recomputation = recomputation;
        return entry.answer;
    }

private:
    struct Entry {
        const void* object = nullptr;
        std::uint64_t recomputation = 0;  ///< the last one that compared the inputs
        Inputs inputs{};
        Answer answer{};
    };
    using Table = KeptEntries<Entry, SetBits>;
};

}  // namespace game
