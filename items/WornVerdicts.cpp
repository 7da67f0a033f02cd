/*
 * Answers whether an item passes its check words and which lines it decodes to, keeping both in a
 * memo entry. Every question goes through readOf, and the lines are decoded only when first asked
 * for.
 */
#include "items/WornVerdicts.h"

#include "core/CharObject.h"
#include "core/ItemObject.h"
#include "items/InputMemo.h"
#include "items/UpcCheckWords.h"

namespace game {

WornVerdicts::Read& WornVerdicts::readOf(const ItemObject& item) {
    // A squad's hundred worn items rarely crowd one of 512 sets.
    using Memo = InputMemo<ItemObject, kItemCells + 4, Read, 9>;
    const auto inputs = [this](const ItemObject& of) {
        Memo::Inputs in;
        visitItemCells(of, [&in](std::size_t n, std::int32_t cell) { in[n] = cell; });
        const CharObject* character = decoder_.character();
        // Decoding also depends on the decoder, so its state is part of the inputs. The presence
        // flag tells a missing character from one whose key and offset are both 0.
        in[kItemCells] = decoder_.hasPlainCells() ? 1 : 0;
        in[kItemCells + 1] = character != nullptr ? 1 : 0;
        in[kItemCells + 2] = character != nullptr ? character->sch.get() : 0;
        in[kItemCells + 3] = character != nullptr ? character->sit.get() : 0;
        return in;
    };
    const auto verify = [](const ItemObject& of, Read& read) {
        read.passes = UpcCheckWords::itemPasses(of);
        // Lines left in the entry belong to the earlier inputs and must be decoded again.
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
