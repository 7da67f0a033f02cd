/*
 * Writes a storage chest's items as an XML tree closed by a summary, and reads such a file back
 * under a chain of tests. The summary ties the file to its character, to the sum of its items'
 * check words and to the chest's write counter on the player record. A write stages the file first
 * and moves the counter afterwards, with an undo step in case the save batch is abandoned. A read
 * stops at the first bad item, and tests the summary only after all items have passed.
 */
#include "core/ChestFile.h"

#include <cstdint>

#include <pugixml.hpp>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ChestStamps.h"
#include "core/Checksums.h"
#include "core/FileCheck.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/SaveBatch.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveNodeReader.h"
#include "core/SaveNodes.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "chest";

std::uint32_t word(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

// The `%s` in each pattern is left for the caller to fill; the log line in `read` prints the
// pattern unfilled.
const char* ChestFile::messageOf(ChestFault fault) {
    switch (fault) {
        case ChestFault::None: return "";
        case ChestFault::CheckValue: return "[GG NO SUPPORT] %s";
        case ChestFault::NoMark: return "[NO SUPPORT] %s";
        case ChestFault::OtherCharacter: return "[DATAIT013] %s";
        case ChestFault::Sum: return "[DATAIT014] %s";
        case ChestFault::Backup: return "[BACKUP NO SUPPORT] %s";
    }
    return "";
}

std::string ChestFile::path(int chestCode) const {
    const int id = player_.character ? player_.character->id.get() : 0;
    return engine::FileUtils::getInstance()->writablePathFor(SaveFileNames::chestFile(id, chestCode));
}

// The counters' check value must hold beforehand, because `write` stores it anew at the end and
// would otherwise confirm counters that did not match it.
bool ChestFile::canWrite(int chestCode) const {
    return player_.character && ChestStamps::counterOf(player_, chestCode) && ChestStamps::checkHolds(player_);
}

bool ChestFile::write(int chestCode, const engine::RefVector<ItemObject>& items) {
    if (!canWrite(chestCode)) {
        engine::logDebug(kTag, "chest %d: write refused", chestCode);
        return false;
    }
    const CharObject& character = *player_.character;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("at");
    FileCheck sum(SaveFileKind::Item);
    for (ItemObject* item : items) {
        getItemNode(root, *item, character, ItemIdForm::ChestFile);
        // Adds the stored `ck`, while `read` adds the word computed from the cells, so each item's
        // `ck` must be current when it is written.
        sum.add(item->ck.get());
    }
    IntCell& counter = *ChestStamps::counterOf(player_, chestCode);
    const int next = ChestStamps::nextValue(counter.get());
    // With an unchanged counter the previous file would still match, so the write stops before
    // anything is staged.
    if (next == counter.get()) return false;
    pugi::xml_node summary = root.append_child("a2");
    summary.append_attribute("vl").set_value(sum.vl(character));
    summary.append_attribute("vl2").set_value(character.idr.get());
    // The file gets the new counter while the cell still holds the old one, so a failed staging
    // needs no undo.
    summary.append_attribute("vl4").set_value(next);
    if (!writeSaveFile(player_, SaveFileNames::chestFile(character.id.get(), chestCode), document)) {
        engine::logTagged(kTag, "chest %d: file not written", chestCode);
        return false;
    }
    // The item file of the same unit carries the new counter; a unit that keeps the old
    // files keeps the old counter too.
    SaveBatch& batch = *SaveBatch::active();  // the file went into it
    batch.require(SaveFileNames::itemFile(character.id.get()));
    // `before` is copied here, ahead of the set below; taken later it would restore the new value.
    // The player is held by reference and must outlive the batch.
    batch.onAbandon([&player = player_, chestCode, before = counter.get()] {
        if (IntCell* stamp = ChestStamps::counterOf(player, chestCode)) stamp->set(before);
        ChestStamps::storeCheck(player);
    });
    counter.set(next);
    // The check value covers the counter, so it follows the set; left stale, it would make the
    // next canWrite refuse.
    ChestStamps::storeCheck(player_);
    return true;
}

ChestRead ChestFile::read(int chestCode) {
    ChestRead result;
    if (!player_.character) {
        result.fault = ChestFault::OtherCharacter;
        return result;
    }
    const std::string where = path(chestCode);
    // An absent file is accepted as it is, without a look at the counter.
    if (where.empty() || !engine::FileUtils::getInstance()->isFileExist(where)) return result;
    CharObject& character = *player_.character;
    const EnvelopeRead file = SaveEnvelope::readFile(where, player_.saveKey);
    if (!file) {
        // Unreadable: its `vl2` reads as 0, which is no character's.
        engine::logTagged(kTag, "chest %d: %s", chestCode, describeFault(file.fault));
        result.fault = ChestFault::OtherCharacter;
        return result;
    }
    const pugi::xml_node root = file.document->child("at");
    std::uint32_t sum = 0;
    const SaveNodeReader reader(player_, character);
    for (const pugi::xml_node& element : root.children("a")) {
        ItemObject* item = reader.readItem(element, ItemIdForm::ChestFile);
        // A skipped element adds nothing to the sum that `vl` is compared with.
        if (!item) continue;
        if (!acceptItem(*item, sum, result.fault)) return result;
        result.items.pushBack(item);
    }
    std::uint32_t vl = 0;
    int vl2 = 0;
    int vl4 = 0;
    // If there are several summaries the last one counts; with none, all three values stay 0.
    for (const pugi::xml_node& summary : root.children("a2")) {
        vl = summary.attribute("vl").as_uint();
        vl2 = summary.attribute("vl2").as_int();
        vl4 = summary.attribute("vl4").as_int();
    }
    FileCheck check(SaveFileKind::Item);
    // The total goes in as one value where `write` adds word by word, so FileCheck must give the
    // same result for both.
    check.add(sum);
    const IntCell* counter = ChestStamps::counterOf(player_, chestCode);
    // The character is tested before the sum because `vl` is computed with the character; another
    // character's file is thus reported as such.
    if (vl2 != character.idr.get()) {
        result.fault = ChestFault::OtherCharacter;
    } else if (check.vl(character) != vl) {
        result.fault = ChestFault::Sum;
    } else if (!ChestStamps::checkHolds(player_) || !counter ||
               (counter->get() != ChestStamps::kAnyContent && counter->get() != vl4)) {
        result.fault = ChestFault::Backup;
    }
    if (!result.accepted()) engine::logTagged(kTag, "chest %d refused: %s", chestCode, messageOf(result.fault));
    return result;
}

bool ChestFile::acceptItem(ItemObject& item, std::uint32_t& sum, ChestFault& fault) {
    if (player_.character->ver.get() <= kLegacyItemVersion) {
        const std::uint32_t current = word(services_.getItemCk2(&item));
        const std::uint32_t old = item.ck.get();
        if (old != current && old == sxxxxxxxxxxxxt222(item, *player_.character)) {
            // The file's sum was made with the old word; the difference keeps it whole.
            sum += old - current;
            item.ck.set(current);
            // `ck4` covers `ck`, so it is computed after `ck` has been replaced.
            item.ck4.set(word(services_.getItemCk4(&item)));
            // The test below uses the current formula, so `u` is brought to it first.
            item.u.set(itemThirdCheck(item));
        }
    }
    if (item.u.get() != itemThirdCheck(item)) {
        fault = ChestFault::CheckValue;
    } else if (item.m.get() <= 0) {
        fault = ChestFault::NoMark;
    } else {
        // Takes the word computed from the cells rather than the stored `ck`, so a changed cell
        // shows in the file's sum.
        sum += word(services_.getItemCk2(&item));
        return true;
    }
    return false;
}

}  // namespace game
