#include "core/StaticDataReader.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include <pugixml.hpp>

#include "core/FileKeys.h"
#include "core/ElementAttributes.h"
#include "core/IntegritySum.h"
#include "core/SaveEnvelope.h"
#include "core/StaticRecordFactory.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "static";

/// Each record element ("a") under a file's root, in order. A plain walk: the named
/// iteration compares every sibling's name through the library.
template <typename Visit>
void forEachRecord(const pugi::xml_node& root, Visit visit) {
    for (pugi::xml_node element = root.first_child(); handleOf(element) != nullptr; element = element.next_sibling()) {
        const char* name = element.name();
        if (name[0] == 'a' && name[1] == '\0') visit(element);
    }
}

template <typename Record>
using MakeRecord = Record* (StaticRecordFactory::*)(const pugi::xml_node&, RowLayout&) const;

/// Files each record of one dictionary under its id and counts it; a later record with
/// the same id replaces the earlier one, and both count.
template <typename Record>
void fill(const pugi::xml_node& root, engine::RefMap<Record>& dictionary, IntegritySum& sum, const StaticRecordFactory& factory,
          std::type_identity_t<MakeRecord<Record>> make) {
    RowLayout layout;  // the file's rows share one
    forEachRecord(root, [&](const pugi::xml_node& element) {
        Record* record = (factory.*make)(element, layout);
        if (record == nullptr) return;
        dictionary.setObject(record->i.get(), record);
        sum.add(*record);
    });
}

void readRecords(StaticFileKind kind, const pugi::xml_node& root, PlayerClass& player, const StaticRecordFactory& factory,
                 IntegritySum& sum) {
    switch (kind) {
        case StaticFileKind::Text:
            forEachRecord(root, [&](const pugi::xml_node& element) { player.texts.emplace_back(factory.text(element)); });
            return;
        case StaticFileKind::Hero: return fill(root, player.heroDefs, sum, factory, &StaticRecordFactory::hero);
        case StaticFileKind::Item: return fill(root, player.itemDefs, sum, factory, &StaticRecordFactory::item);
        case StaticFileKind::Skill: return fill(root, player.skillDefs, sum, factory, &StaticRecordFactory::skill);
        case StaticFileKind::Monter: return fill(root, player.monterDefs, sum, factory, &StaticRecordFactory::monter);
        case StaticFileKind::Npc: return fill(root, player.npcDefs, sum, factory, &StaticRecordFactory::npc);
        case StaticFileKind::Quest: return fill(root, player.questDefs, sum, factory, &StaticRecordFactory::quest);
        case StaticFileKind::Archi: return fill(root, player.archiDefs, sum, factory, &StaticRecordFactory::archi);
        case StaticFileKind::World: return fill(root, player.worldDefs, sum, factory, &StaticRecordFactory::world);
    }
}

std::atomic<bool> sharesParsedFiles{false};

/// The file's document. While parsed files are shared, each content and key is decrypted
/// and parsed once and a file whose bytes changed is read anew; a missing or damaged file is
/// not kept, so every read reports it.

std::shared_ptr<const pugi::xml_document> openStaticFile(const std::string& path, const std::string& key) {
    if (!sharesParsedFiles) {
        EnvelopeRead read = SaveEnvelope::readFile(path, key);
        return read ? std::make_shared<const pugi::xml_document>(std::move(*read.document)) : nullptr;
    }
    static std::mutex guard;
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const pugi::xml_document>> opened;
    const std::optional<std::string> bytes = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (!bytes) return nullptr;
    std::pair<std::string, std::string> contentAndKey(*bytes, key);
    {
        const std::lock_guard<std::mutex> lock(guard);
        const auto known = opened.find(contentAndKey);
        if (known != opened.end()) return known->second;
    }
    EnvelopeRead read = SaveEnvelope::read(*bytes, key);
    if (!read) {
        SaveEnvelope::readFile(path, key);  // names the file and its fault in the log
        return nullptr;
    }
    auto document = std::make_shared<const pugi::xml_document>(std::move(*read.document));
    const std::lock_guard<std::mutex> lock(guard);
    return opened.emplace(std::move(contentAndKey), std::move(document)).first->second;
}

/// The progress lines the loader has always written.
void logProgress(std::size_t index, const PlayerClass& player) {
    const StaticFileKind kind = kStaticDataFiles[index].kind;
    const bool firstSkillFile = kind == StaticFileKind::Skill && kStaticDataFiles[index - 1].kind != StaticFileKind::Skill;
    if (kind == StaticFileKind::Item) {
        const bool first = kStaticDataFiles[index - 1].kind != StaticFileKind::Item;
        engine::log(first ? "so it1 = %d" : "so it2 = %d", static_cast<int>(player.itemDefs.size()));
    }
    if (firstSkillFile || kind == StaticFileKind::Monter || kind == StaticFileKind::Npc) engine::log("load skill 1");
}

}  // namespace

void StaticDataReader::shareParsedFiles(bool share) { sharesParsedFiles = share; }

StaticDataLoad StaticDataReader::read(PlayerClass& player) const {
    // Per-character state lives in the quest, achievement and world records; they are
    // replaced one by one as their ids arrive rather than emptied.
    player.texts.clear();
    player.heroDefs.clear();
    player.itemDefs.clear();
    player.skillDefs.clear();
    player.monterDefs.clear();

    const StaticRecordFactory factory(player.l.get());
    IntegritySum sum;
    StaticDataLoad load;
    for (std::size_t index = 0; index < kStaticDataFiles.size(); ++index) {
        const StaticDataFile& file = kStaticDataFiles[index];
        if (index > 0 && file.kind == StaticFileKind::Item && kStaticDataFiles[index - 1].kind != StaticFileKind::Item) {
            engine::log("load item");
        }
        const std::optional<std::string> key = keyForName(file.keyName);
        const std::shared_ptr<const pugi::xml_document> document =
            key ? openStaticFile(folder_ + file.fileName, *key) : nullptr;
        if (document) {
            readRecords(file.kind, document->child("at"), player, factory, sum);
        } else {
            engine::logTagged(kTag, "%s: missing or damaged", file.fileName);
            load.everyFileRead = false;
        }
        logProgress(index, player);
    }
    load.sum = sum.value();
    return load;
}

}  // namespace game
