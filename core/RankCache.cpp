#include "core/RankCache.h"

#include <array>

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

struct NumberKey {
    const char* key;
    IntCell RankObjectOpen::*cell;
};
struct TextKey {
    const char* key;
    std::string RankObjectOpen::*text;
};

// In the order the file writes them, with the name ("na") after "id".
constexpr std::array<NumberKey, 6> kNumbers{{{"id", &RankObjectOpen::id},
                                             {"rs", &RankObjectOpen::firstNumber},
                                             {"lv", &RankObjectOpen::secondNumber},
                                             {"mp", &RankObjectOpen::thirdNumber},
                                             {"tp", &RankObjectOpen::fourthNumber},
                                             {"vl1", &RankObjectOpen::fifthNumber}}};
constexpr std::array<TextKey, 2> kTexts{{{"sk", &RankObjectOpen::teamText}, {"it", &RankObjectOpen::secondText}}};
constexpr const char* kName = "na";
constexpr const char* kRank = "ra";

/// One entry from any source that reads a number or a text by key (0 or "" when missing).
template <typename Number, typename Text>
RankObjectOpen* makeEntry(Number&& number, Text&& text) {
    RankObjectOpen* entry = RankObjectOpen::create();
    for (const NumberKey& k : kNumbers) (entry->*k.cell).set(number(k.key));
    entry->name.set(text(kName));
    for (const TextKey& k : kTexts) entry->*k.text = text(k.key);
    entry->rank.set(number(kRank));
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
    if (now <= static_cast<std::int64_t>(player.tr.get())) return false;
    player.tr.set(static_cast<std::uint32_t>(static_cast<std::uint64_t>(now) + kRefreshSeconds));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = folderPath();
    if (!files->removeDirectory(folder) || !files->createDirectory(folder))
        engine::logTagged(kTag, "the rank-data folder could not be renewed");
    return true;
}

engine::RefVector<RankObjectOpen> RankCache::read(const std::string& path, std::string_view key) {
    engine::RefVector<RankObjectOpen> entries;
    const EnvelopeRead file = SaveEnvelope::readFile(path, key);
    if (!file) {
        engine::logTagged(kTag, "page file unread: %s", describeFault(file.fault));
        return entries;
    }
    for (const pugi::xml_node a : file.document->child("at").children("a")) {
        entries.pushBack(makeEntry([&](const char* k) { return a.attribute(k).as_int(0); },
                                   [&](const char* k) { return std::string(a.attribute(k).as_string("")); }));
    }
    return entries;
}

bool RankCache::write(const engine::RefVector<RankObjectOpen>& entries, const std::string& path,
                      std::string_view key) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("at");
    for (const RankObjectOpen* entry : entries) {
        pugi::xml_node a = root.append_child("a");
        a.append_attribute("id").set_value(entry->id.get());
        a.append_attribute(kName).set_value(entry->name.c_str());
        for (std::size_t i = 1; i < kNumbers.size(); ++i)
            a.append_attribute(kNumbers[i].key).set_value((entry->*kNumbers[i].cell).get());
        for (const TextKey& k : kTexts) a.append_attribute(k.key).set_value((entry->*k.text).c_str());
        a.append_attribute(kRank).set_value(entry->rank.get());
    }
    return SaveEnvelope::writeFile(document, path, key);
}

engine::RefVector<RankObjectOpen> RankCache::fromReply(const rapidjson::Value& payload) {
    engine::RefVector<RankObjectOpen> entries;
    if (!payload.IsArray()) return entries;
    for (const auto& element : payload.GetArray()) {
        if (!element.IsObject()) continue;
        const auto member = [&](const char* k) -> const rapidjson::Value* {
            const auto found = element.FindMember(k);
            return found == element.MemberEnd() ? nullptr : &found->value;
        };
        entries.pushBack(makeEntry(
            [&](const char* k) {
                const rapidjson::Value* v = member(k);
                return v && v->IsInt() ? v->GetInt() : 0;
            },
            [&](const char* k) {
                const rapidjson::Value* v = member(k);
                return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
            }));
    }
    return entries;
}

}  // namespace game
