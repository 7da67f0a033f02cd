/*
 * Converts rank entries between page files, JSON payloads and lists of RankObjectOpen. One field
 * table per form drives reading and writing alike, so files and replies share their keys and a new
 * column needs just one table row. Page and event files lie in the same folder, which refreshIfDue
 * empties as a whole once the deadline kept in the player has passed.
 */
#include "core/RankCache.h"

#include <array>
#include <span>

#include <rapidjson/document.h>

#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "rank";

/// One attribute of an entry: a number cell, the name, or a text.
struct Field {
    const char* key;
    // At most one of the two pointers is set. Both null marks the name, whose buffer type fits
    // neither of them.
    IntCell RankObjectOpen::*number;
    std::string RankObjectOpen::*text;
};
constexpr Field number(const char* key, IntCell RankObjectOpen::*cell) { return {key, cell, nullptr}; }
constexpr Field text(const char* key, std::string RankObjectOpen::*member) { return {key, nullptr, member}; }
constexpr Field kNameField{"na", nullptr, nullptr};

// In the order the files write them.
constexpr std::array<Field, 10> kRankingFields{{number("id", &RankObjectOpen::id), kNameField,
                                                number("rs", &RankObjectOpen::firstNumber),
                                                number("lv", &RankObjectOpen::secondNumber),
                                                number("mp", &RankObjectOpen::thirdNumber),
                                                number("tp", &RankObjectOpen::fourthNumber),
                                                number("vl1", &RankObjectOpen::fifthNumber),
                                                text("sk", &RankObjectOpen::teamText),
                                                text("it", &RankObjectOpen::secondText),
                                                number("ra", &RankObjectOpen::rank)}};
// The forms share cells under different keys: secondNumber is "lv" in a ranking but "sc" in a
// race. An entry must therefore be written with the form it was read with.
constexpr std::array<Field, 7> kRaceFields{{number("id", &RankObjectOpen::id), kNameField,
                                            number("sc", &RankObjectOpen::secondNumber),
                                            number("aid", &RankObjectOpen::thirdNumber),
                                            number("isg", &RankObjectOpen::fifthNumber),
                                            number("ra", &RankObjectOpen::rank),
                                            number("id0", &RankObjectOpen::firstNumber)}};

// The span views a table with static storage, so it stays valid after the call. Any form other
// than Race gets the ranking table.
std::span<const Field> fieldsOf(RankForm form) {
    if (form == RankForm::Race) return kRaceFields;
    return kRankingFields;
}

/// One entry from any source that reads a number or a text by key (0 or "" when missing).
template <typename Number, typename Text>
RankObjectOpen* makeEntry(RankForm form, Number&& readNumber, Text&& readText) {
    // Each field in the table is assigned, in table order, so each reader has to return a usable
    // value even for a key it cannot find.
    RankObjectOpen* entry = RankObjectOpen::create();
    for (const Field& f : fieldsOf(form)) {
        if (f.number)
            (entry->*f.number).set(readNumber(f.key));
        else if (f.text)
            entry->*f.text = readText(f.key);
        else
            entry->name.set(readText(f.key));
    }
    return entry;
}

}  // namespace

std::string RankCache::folderPath() {
    return engine::FileUtils::getInstance()->getWritablePath() + SaveFileNames::rankFolder();
}

std::string RankCache::pagePath(int formation, int page) {
    return folderPath() + SaveFileNames::rankFile(formation, page);
}

bool RankCache::refreshIfDue(PlayerClass& player) {
    const std::int64_t now = engine::Clock::deviceSeconds();
    // The deadline itself is not yet due: with 1000 stored, the first renewal happens at 1001.
    if (now <= static_cast<std::int64_t>(player.tr.get())) return false;
    // The next deadline is set before the folder is touched. A failed renewal is thus only logged,
    // still returns true, and is not tried again until that deadline passes.
    player.tr.set(static_cast<std::uint32_t>(static_cast<std::uint64_t>(now) + kRefreshSeconds));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = folderPath();
    // The folder is created only if its removal succeeded, as the first failure ends the test.
    if (!files->removeDirectory(folder) || !files->createDirectory(folder))
        engine::logTagged(kTag, "the rank-data folder could not be renewed");
    return true;
}

std::string RankCache::eventPath() { return folderPath() + SaveFileNames::rankEventFile(); }

engine::RefVector<RankObjectOpen> RankCache::read(const std::string& path, std::string_view key, RankForm form) {
    engine::RefVector<RankObjectOpen> entries;
    const EnvelopeRead file = SaveEnvelope::readFile(path, key);
    // An unreadable file gives the same empty list as a page without entries; only the log tells
    // them apart.
    if (!file) {
        engine::logTagged(kTag, "page file unread: %s", describeFault(file.fault));
        return entries;
    }
    for (const pugi::xml_node a : file.document->child("at").children("a")) {
        // Both readers hold the node by reference, which is fine because makeEntry uses them only
        // during the call.
        entries.pushBack(makeEntry(form, [&](const char* k) { return a.attribute(k).as_int(0); },
                                   [&](const char* k) { return std::string(a.attribute(k).as_string("")); }));
    }
    return entries;
}

bool RankCache::write(const engine::RefVector<RankObjectOpen>& entries, const std::string& path,
                      std::string_view key, RankForm form) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("at");
    for (const RankObjectOpen* entry : entries) {
        pugi::xml_node a = root.append_child("a");
        for (const Field& f : fieldsOf(form)) {
            // The attribute is added for each field, even when its value is 0 or empty, so each
            // entry carries the full set of its form.
            pugi::xml_attribute attribute = a.append_attribute(f.key);
            // The order of tests mirrors makeEntry: a number first, then a text, and the name when
            // neither pointer is set.
            if (f.number)
                attribute.set_value((entry->*f.number).get());
            else
                attribute.set_value(f.text ? (entry->*f.text).c_str() : entry->name.c_str());
        }
    }
    return SaveEnvelope::writeFile(document, path, key);
}

engine::RefVector<RankObjectOpen> RankCache::fromReply(const rapidjson::Value& payload, RankForm form) {
    engine::RefVector<RankObjectOpen> entries;
    // A payload that is not an array counts as no entries. Elements that are not objects are
    // skipped below, so the list can be shorter than the array.
    if (!payload.IsArray()) return entries;
    for (const auto& element : payload.GetArray()) {
        if (!element.IsObject()) continue;
        const auto member = [&](const char* k) -> const rapidjson::Value* {
            // FindMember reports a missing key through MemberEnd, whereas operator[] requires the
            // key to exist.
            const auto found = element.FindMember(k);
            return found == element.MemberEnd() ? nullptr : &found->value;
        };
        entries.pushBack(makeEntry(
            form,
            [&](const char* k) {
                const rapidjson::Value* v = member(k);
                // IsInt is false for fractions, for quoted digits and for numbers beyond 32 bits.
                // All of these read as 0, and GetInt is reached only with a value it accepts.
                return v && v->IsInt() ? v->GetInt() : 0;
            },
            [&](const char* k) {
                const rapidjson::Value* v = member(k);
                // Passing the length keeps a text whole even if it contains a null character.
                return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
            }));
    }
    return entries;
}

}  // namespace game
