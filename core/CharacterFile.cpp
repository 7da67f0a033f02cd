/*
 * Turns the character record into one XML element and back, driven by a table that pairs each
 * attribute name with a cell of CharObject. Saving walks the table in build and hands the document
 * to writeSaveFile. Loading first chooses a source in readCharacterFile, the save file or the
 * first-run default, then fills a new record through readRecord. On the way it may set a damaged
 * character aside and note that in player.setAside, so a load can change more of the player than
 * its character.
 */
#include "core/CharacterFile.h"

#include <array>
#include <type_traits>
#include <variant>

#include "core/Checksums.h"
#include "core/CurrencyGuard.h"
#include "core/DamagedCharacter.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";

using Field = std::variant<IntCell CharObject::*, UIntCell CharObject::*, FlagCell CharObject::*, TextBuffer<60> CharObject::*>;

// The alternative held in field is the cell's own type, and it decides how the value is converted
// in both directions.
struct Attribute {
    const char* name;
    Field field;
};

// Attribute names are the field names, so one macro keeps the two from drifting apart.
#define GAME_CHAR_ATTRIBUTE(key) Attribute { #key, &CharObject::key }
// The macro makes the member name the attribute name, so renaming a CharObject member also renames
// it in the file, and older saves then read as 0 or empty there. Table order matters for writing
// only, as reading goes by name. The id, sit and sch cells must stay in the table, because the
// forms of the guarded cells are derived from them after a load.
constexpr std::array<Attribute, CharacterFile::kAttributeCount> kAttributes{{
    GAME_CHAR_ATTRIBUTE(id), GAME_CHAR_ATTRIBUTE(lr), GAME_CHAR_ATTRIBUTE(ver), GAME_CHAR_ATTRIBUTE(tp),
    GAME_CHAR_ATTRIBUTE(cnch), GAME_CHAR_ATTRIBUTE(cntd), GAME_CHAR_ATTRIBUTE(aid), GAME_CHAR_ATTRIBUTE(idr),
    GAME_CHAR_ATTRIBUTE(ina), GAME_CHAR_ATTRIBUTE(mn), GAME_CHAR_ATTRIBUTE(gl), GAME_CHAR_ATTRIBUTE(glv),
    GAME_CHAR_ATTRIBUTE(vtl), GAME_CHAR_ATTRIBUTE(vvl), GAME_CHAR_ATTRIBUTE(rs), GAME_CHAR_ATTRIBUTE(lv),
    GAME_CHAR_ATTRIBUTE(exp), GAME_CHAR_ATTRIBUTE(b1), GAME_CHAR_ATTRIBUTE(b2), GAME_CHAR_ATTRIBUTE(b3),
    GAME_CHAR_ATTRIBUTE(b4), GAME_CHAR_ATTRIBUTE(b5), GAME_CHAR_ATTRIBUTE(maps), GAME_CHAR_ATTRIBUTE(matk),
    GAME_CHAR_ATTRIBUTE(mrou), GAME_CHAR_ATTRIBUTE(cev), GAME_CHAR_ATTRIBUTE(isr1), GAME_CHAR_ATTRIBUTE(isr2),
    GAME_CHAR_ATTRIBUTE(lmr), GAME_CHAR_ATTRIBUTE(cll), GAME_CHAR_ATTRIBUTE(trd), GAME_CHAR_ATTRIBUTE(x9),
    GAME_CHAR_ATTRIBUTE(x12), GAME_CHAR_ATTRIBUTE(idx50), GAME_CHAR_ATTRIBUTE(dv1), GAME_CHAR_ATTRIBUTE(clo),
    GAME_CHAR_ATTRIBUTE(sit), GAME_CHAR_ATTRIBUTE(sch), GAME_CHAR_ATTRIBUTE(dti), GAME_CHAR_ATTRIBUTE(dtt),
    GAME_CHAR_ATTRIBUTE(dtv), GAME_CHAR_ATTRIBUTE(sti), GAME_CHAR_ATTRIBUTE(stt), GAME_CHAR_ATTRIBUTE(stv),
    GAME_CHAR_ATTRIBUTE(stc), GAME_CHAR_ATTRIBUTE(hig), GAME_CHAR_ATTRIBUTE(tth), GAME_CHAR_ATTRIBUTE(name),
    GAME_CHAR_ATTRIBUTE(map), GAME_CHAR_ATTRIBUTE(tbs), GAME_CHAR_ATTRIBUTE(tpb), GAME_CHAR_ATTRIBUTE(tbsck),
    GAME_CHAR_ATTRIBUTE(mout), GAME_CHAR_ATTRIBUTE(vout), GAME_CHAR_ATTRIBUTE(tlid), GAME_CHAR_ATTRIBUTE(tlsc),
    GAME_CHAR_ATTRIBUTE(cno), GAME_CHAR_ATTRIBUTE(isgiftcode), GAME_CHAR_ATTRIBUTE(timevideo),
    GAME_CHAR_ATTRIBUTE(timereceive), GAME_CHAR_ATTRIBUTE(tnti), GAME_CHAR_ATTRIBUTE(tnma), GAME_CHAR_ATTRIBUTE(tinv),
    GAME_CHAR_ATTRIBUTE(tism), GAME_CHAR_ATTRIBUTE(tsha), GAME_CHAR_ATTRIBUTE(cinvite), GAME_CHAR_ATTRIBUTE(cpb),
    GAME_CHAR_ATTRIBUTE(cktc), GAME_CHAR_ATTRIBUTE(cssr), GAME_CHAR_ATTRIBUTE(c402), GAME_CHAR_ATTRIBUTE(cas),
    GAME_CHAR_ATTRIBUTE(cah), GAME_CHAR_ATTRIBUTE(cqt), GAME_CHAR_ATTRIBUTE(hti), GAME_CHAR_ATTRIBUTE(tc),
    GAME_CHAR_ATTRIBUTE(cet), GAME_CHAR_ATTRIBUTE(cin), GAME_CHAR_ATTRIBUTE(ck4), GAME_CHAR_ATTRIBUTE(ckh),
    GAME_CHAR_ATTRIBUTE(ck), GAME_CHAR_ATTRIBUTE(lc), GAME_CHAR_ATTRIBUTE(lcck), GAME_CHAR_ATTRIBUTE(iec),
    GAME_CHAR_ATTRIBUTE(ied), GAME_CHAR_ATTRIBUTE(csu), GAME_CHAR_ATTRIBUTE(ctp), GAME_CHAR_ATTRIBUTE(t609),
    GAME_CHAR_ATTRIBUTE(t610), GAME_CHAR_ATTRIBUTE(t611), GAME_CHAR_ATTRIBUTE(t612), GAME_CHAR_ATTRIBUTE(t613),
    GAME_CHAR_ATTRIBUTE(tck),
}};
#undef GAME_CHAR_ATTRIBUTE

void writeAttribute(pugi::xml_node node, const Attribute& attribute, const CharObject& c) {
    pugi::xml_attribute out = node.append_attribute(attribute.name);
    std::visit([&](auto member) {
        if constexpr (std::is_same_v<decltype(member), TextBuffer<60> CharObject::*>) {
            out.set_value((c.*member).c_str());
        } else {
            out.set_value((c.*member).get());
        }
    }, attribute.field);
}

// A missing attribute yields the pugixml defaults, 0, false or an empty text, so an element with
// fewer attributes still loads.
void readAttribute(const pugi::xml_node& node, const Attribute& attribute, CharObject& c) {
    const pugi::xml_attribute in = node.attribute(attribute.name);
    std::visit([&](auto member) {
        using Member = decltype(member);
        // Unsigned cells need as_uint, since a word such as 4000000000 does not fit the int that
        // as_int returns. The last branch takes whatever is left, so a new cell type in Field
        // would be read as int unless it gets a branch.
        if constexpr (std::is_same_v<Member, TextBuffer<60> CharObject::*>) {
            (c.*member).set(in.as_string());
        } else if constexpr (std::is_same_v<Member, UIntCell CharObject::*>) {
            (c.*member).set(in.as_uint());
        } else if constexpr (std::is_same_v<Member, FlagCell CharObject::*>) {
            (c.*member).set(in.as_bool());
        } else {
            (c.*member).set(in.as_int());
        }
    }, attribute.field);
}

void storeFreshCheckWords(CharObject& character) {
    storeCheckWords(character);
}

// A failed read or a missing element gives a null node, which callers test. The node points into
// the document held by read, so read has to outlive it.
pugi::xml_node recordOf(const EnvelopeRead& read) { return read ? read.document->child("at").child("a") : pugi::xml_node(); }

EnvelopeRead readFirstRunDefault(const PlayerClass& player) {
    // The default is read in place; the save file appears with the next saveData.
    return SaveEnvelope::readFile(CharacterFile::kFirstRunDefault, player.saveKey);
}

/// The save file, or the first-run default when there is none. A character whose file
/// holds no record, or one of whose other files does not open, is set aside whole first,
/// so creating a new character cannot write over any of it.
EnvelopeRead readCharacterFile(PlayerClass& player) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string saved = files->writablePathFor(SaveFileNames::characterFile());
    if (saved.empty() || !files->isFileExist(saved)) {
        // A character set aside in a run that ended before the player was told.
        if (!player.setAside.isValid()) player.setAside = DamagedCharacter::keptNotice();
        return readFirstRunDefault(player);
    }
    EnvelopeRead read = SaveEnvelope::readFile(saved, player.saveKey);
    const pugi::xml_node element = recordOf(read);
    if (!element) {
        // The default is read before anything is set aside because its id is passed on; without a
        // record there either, the id is 0.
        EnvelopeRead fallback = readFirstRunDefault(player);
        // The lost record's number is unknown: the default's is the one a character gets.
        const int id = recordOf(fallback).attribute("id").as_int();
        player.setAside = DamagedCharacter::setAside(id, SaveFileNames::characterFile());
        return fallback;
    }
    // With ver 0 or absent, the character's other files are not examined; an element without ver
    // still has to pass the level gate in readRecord.
    if (element.attribute("ver").as_int() == 0) return read;
    const int id = element.attribute("id").as_int();
    const std::string damaged = DamagedCharacter::firstDamaged(player, id);
    if (damaged.empty()) return read;
    // Unmoved, the character stays as it was and Play keeps refusing it; nothing is lost.
    player.setAside = DamagedCharacter::setAside(id, damaged);
    // A conditional expression does not get the implicit move of a plain return, hence std::move;
    // element must not be used after it.
    return player.setAside.isValid() ? readFirstRunDefault(player) : std::move(read);
}

}  // namespace

pugi::xml_document CharacterFile::build(const CharObject& character) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("at").append_child("a");
    for (const Attribute& attribute : kAttributes) writeAttribute(element, attribute, character);
    return document;
}

// Stores no check words itself, so they have to be current beforehand; CharacterSaves::saveAll
// steps the counter and its words first.
bool CharacterFile::save(PlayerClass& player) {
    if (!player.character) {
        engine::logTagged(kTag, "no character to save");
        return false;
    }
    return writeSaveFile(player, SaveFileNames::characterFile(), build(*player.character));
}

bool CharacterFile::readRecord(const pugi::xml_node& element, CharObject& character) {
    for (const Attribute& attribute : kAttributes) readAttribute(element, attribute, character);
    // The check fields are rebuilt from the currency cells just as the file holds them.
    CurrencyGuard::rebuildChecks(character);
    // The presence of ver counts, not its value, so ver 0 passes too. Without it the lv attribute
    // is compared as written: 100 passes, 101 fails, and a missing lv passes as 0.
    if (element.attribute("ver")) return true;
    return element.attribute("lv").as_int() <= kLevelGateMax;
}

std::unique_ptr<CharObject> CharacterFile::emptyRecord() {
    auto character = std::make_unique<CharObject>();
    CurrencyGuard::rebuildChecks(*character);
    // CharacterSaves::advanceSaveCounter leaves a record alone when its check words do not hold,
    // so the empty record needs matching ones from the start.
    storeFreshCheckWords(*character);
    return character;
}

// The new record becomes current before the gate is known, so a false result still leaves the
// loaded character in player.
bool CharacterFile::load(PlayerClass& player) {
    const EnvelopeRead read = readCharacterFile(player);
    const pugi::xml_node element = recordOf(read);
    if (!element) {
        // Later screens expect a record: an empty one that character creation accepts.
        engine::logTagged(kTag, "no character in the save file; starting with an empty record");
        player.character = emptyRecord();
        return true;
    }
    player.character = std::make_unique<CharObject>();
    return readRecord(element, *player.character);
}

}  // namespace game
