#include "items/WornVerdicts.h"

#include <bit>

#include "core/CharObject.h"
#include "core/ItemObject.h"
#include "items/InputMemo.h"
#include "items/UpcCheckWords.h"

namespace game {

WornVerdicts::Read& WornVerdicts::readOf(const ItemObject& item) {
    // A squad's hundred worn items rarely crowd one of 512 sets.
    using Memo = InputMemo<ItemObject, 28, Read, 9>;
    const auto inputs = [this](const ItemObject& of) {
        Memo::Inputs in;
        in[0] = of.a.get();
        in[1] = of.b.get();
        in[2] = of.z.get();
        in[3] = of.g.get();
        in[4] = of.d.get();
        in[5] = of.c.get();
        // Unrolled: every worn item's fourteen line cells are read at each recompute.
#pragma GCC unroll 7
        for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
            in[6 + line] = of.h[line].get();
            in[6 + ItemObject::kOptionLines + line] = of.i[line].get();
        }
        in[20] = of.m.get();
        in[21] = of.s.get();
        in[22] = std::bit_cast<std::int32_t>(of.ck.get());
        in[23] = std::bit_cast<std::int32_t>(of.ck4.get());
        const CharObject* character = decoder_.character();
        in[24] = decoder_.hasPlainCells() ? 1 : 0;
        in[25] = character != nullptr ? 1 : 0;
        in[26] = character != nullptr ? character->sch.get() : 0;
        in[27] = character != nullptr ? character->sit.get() : 0;
        return in;
    };
    const auto verify = [](const ItemObject& of, Read& read) {
        read.passes = UpcCheckWords::itemPasses(of);
        read.decoded = false;
    };
    return Memo::answer(item, recomputation_, inputs, verify);
}

bool WornVerdicts::passes(const ItemObject& item) { return readOf(item).passes; }

const ItemLines& WornVerdicts::decoded(const ItemObject& item, Read& read) const {
    if (!read.decoded) {
        read.lines = decoder_.itemLines(item);
        read.decoded = true;
    }
    return read.lines;
}

const ItemLines& WornVerdicts::lines(const ItemObject& item) { return decoded(item, readOf(item)); }

const ItemLines* WornVerdicts::passingLines(const ItemObject& item) {
    Read& read = readOf(item);
    return read.passes ? &decoded(item, read) : nullptr;
}

}  // namespace game
