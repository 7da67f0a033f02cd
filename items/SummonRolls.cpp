/*
 * Draws the random details of a summon result once and packs them as decimal numbers into a
 * SummonObject's words. rollHero and rollItem let a factory build a real hero or item, read its
 * guarded fields back in plain form, and let the object go. The special codes of rollItem first
 * settle the definition, through gather or a fixed id, and two of them then replace option lines
 * with rolls of their own. append seals the finished record and puts it at the end of the player's
 * list. SummonGrant unpacks the same layout, so the two must change together.
 */
#include "items/SummonRolls.h"

#include <array>
#include <optional>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "core/SummonObject.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "items/FactoryChecks.h"
#include "items/HeroFactory.h"
#include "items/ItemFactory.h"

namespace game {
namespace {

constexpr const char* kTag = "summon";
// The kind is the last decimal digit of the first word, below the hero type or item id, and so
// must stay a single digit.
constexpr int kHeroKind = 1;
constexpr int kItemKind = 2;
constexpr int kHeroSkills = 5;
// A fourth bond would land at index 8 + 2 x 3 = 14, where the potential digits are kept.
constexpr int kHeroBonds = 3;
constexpr int kGoldSetGroup = 7;
constexpr int kPlainWeaponTier = 3;
constexpr int kBeastTier = 10;

/// One option line of a fixed roll: its kind and value.
struct Line {
    int kind;
    int value;
};
using SixLines = std::array<Line, 6>;

/// The plain weapon's first case, by k: the kinds of lines 1, 3 and 6; the other lines
/// are fixed (kFirstCaseFixed).
constexpr std::array<std::array<int, 3>, 5> kFirstCaseKinds{{
    {186, 190, 189}, {187, 189, 190}, {188, 189, 190}, {189, 190, 188}, {190, 188, 189}}};
constexpr std::array<int, 6> kFirstCaseValues{200, 6, 200, 6, 2, 200};
constexpr SixLines kSecondCase{{{150, 200}, {3147, 100}, {160, 30}, {156, 6}, {157, 6}, {163, 2}}};
constexpr SixLines kSecondCaseRare{{{150, 200}, {3147, 100}, {147, 200}, {156, 6}, {163, 2}, {181, 10}}};
/// truncate(r2 x 35) of the rare variant.
constexpr int kRareStep = 6;

int readHero(HeroObject& hero, const CharObject& character, int code, NhanduyenObject* bond = nullptr) {
    return readHeroField(hero, character, code, bond);
}

void writeLine(ItemObject& item, const CharObject& character, int line, Line value) {
    writeItemField(item, character, ItemCode::FirstOptionCode + line, value.kind);
    writeItemField(item, character, ItemCode::FirstOptionValue + line, value.value);
}

bool skillHolds(const SkillObjectOpen& skill) {
    return skill.staticCheck.get() == getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, &skill, nullptr, nullptr);
}

}  // namespace

// The check is worked out from the record, so its words must be final before this call.
void SummonRolls::append(SummonObject* result) const {
    result->check.set(getSummonCk(result, kSummonCkGuard));
    player_.summons.pushBack(result);
}

SummonRolls::Outcome SummonRolls::rollHero(int heroType, int grade, int mode) {
    CharObject* character = player_.character.get();
    // Only the result's numbers survive: its bonds must fit the packed word.
    HeroFactory factory(player_, HeroRoll::BondTypes::SummonWord);
    HeroObject* hero = character ? factory.newHero(nullptr, heroType, grade, mode, newHeroCheck(mode, grade, heroType), true)
                                 : nullptr;
    if (!hero) {
        engine::log("hr sum null = %d  %d   %d", heroType, grade, mode);
        return Outcome::Skipped;
    }
    // Keeps the hero alive when the roster lets go of it below.
    const engine::RefPtr<HeroObject> keep(hero);
    SummonObject* result = SummonObject::create();
    auto& word = result->data;
    word[0].set(heroType * 10 + kHeroKind);
    word[1].set(readHero(*hero, *character, HeroRead::Grade));
    int digits = 0;
    for (int k = HeroObject::kPotentialLines - 1; k >= 0; --k)
        digits = digits * 10 + readHero(*hero, *character, HeroRead::PotentialLine1 + k);
    word[14].set(digits);
    // Skills go to words 8, 10, .. 16 and bonds to 9, 11, 13 (1-based), their linked types packed in word 7.
    for (int n = 0; n < kHeroSkills && static_cast<std::size_t>(n) < hero->skills.size(); ++n)
        word[static_cast<std::size_t>(7 + 2 * n)].set(hero->skills[static_cast<std::size_t>(n)]->a.get());
    int linked = 0;
    int scale = 1;
    // Two decimal digits per linked type: types 3, 14 and 25 give 3 + 1400 + 250000 = 251403. A
    // type of 100 or more would spill into its neighbour, hence BondTypes::SummonWord above.
    for (int n = 0; n < kHeroBonds && static_cast<std::size_t>(n) < hero->bonds.size(); ++n, scale *= 100) {
        NhanduyenObject* bond = hero->bonds[static_cast<std::size_t>(n)];
        linked += readHero(*hero, *character, HeroRead::BondType, bond) * scale;
        word[static_cast<std::size_t>(8 + 2 * n)].set(readHero(*hero, *character, HeroRead::BondKind, bond) * 1000 +
                                                      readHero(*hero, *character, HeroRead::BondValue, bond));
    }
    word[6].set(linked);
    // The roll survives only in the result.
    player_.heroes.eraseObject(hero);
    append(result);
    return Outcome::Added;
}

// Appends matching definitions until one fails; the list is then incomplete and rollItem drops it.
// Definitions that do not match are not tested. A code other than kGoldSetCode gets the plain
// weapon's filter.
bool SummonRolls::gather(int code, std::vector<ItemObjectOpen*>& candidates) const {
    for (const auto& [id, definition] : player_.itemDefs) {
        const bool wanted = code == kGoldSetCode ? definition->g.get() >= kGoldSetGroup
                                                 : definition->g.get() == 0 && definition->t.get() == 1 &&
                                                       definition->z.get() == 10;
        if (!wanted) continue;
        if (definition->staticCheck.get() !=
            getStaticCk(kStaticItem, definition, nullptr, nullptr, nullptr, nullptr, nullptr))
            return false;
        candidates.push_back(definition);
    }
    return true;
}

// An ordinary code is itself the definition id and keeps the factory's rolls. kGoldSetCode draws
// the id and changes the source, while kPlainWeaponCode and kBeastCode replace option lines and
// the tier after the build.
SummonRolls::Outcome SummonRolls::rollItem(int code, int tier, int narrow) {
    CharObject* character = player_.character.get();
    if (!character) return Outcome::Skipped;
    int id = code;
    int source = kPlainSource;
    if (code == kGoldSetCode || code == kPlainWeaponCode) {
        std::vector<ItemObjectOpen*> candidates;
        if (!gather(code, candidates)) {
            engine::logDebug(kTag, "a definition of item code %d fails its check; the reply stops", code);
            return Outcome::Stop;
        }
        const std::optional<ItemObjectOpen*> drawn = RandomDraws::pickFrom(candidates);
        if (!drawn) {
            engine::logDebug(kTag, "item code %d has no candidates", code);
            return Outcome::Skipped;
        }
        id = (*drawn)->i.get();
        if (code == kGoldSetCode) source = tier == kTopRoll ? kGoldSetTopSource : kGoldSetSource;
    } else if (code == kBeastCode) {
        id = kBeastId;
    }
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(id);
    const bool fallback = definition == nullptr;
    // An unknown id, the beast's included, falls back to kFallbackId, and the special rolls are
    // then left out; if that definition is missing too, the result is skipped.
    if (fallback) {
        id = kFallbackId;
        definition = player_.itemDefs.objectForKey(id);
    }
    ItemFactory factory(player_);
    ItemObject* item = definition ? factory.newItem(definition, 1, 1, 1, true, 0, tier, newItemFirstCheck(0, 1, tier, id), 0,
                                                    newItemSecondCheck(0))
                                  : nullptr;
    if (!item) {
        engine::log("it sum null = %d", id);
        return Outcome::Skipped;
    }
    const engine::RefPtr<ItemObject> keep(item);
    factory.addFridx(item, source, addFridxCheck(id, source));
    if (!fallback && (code == kPlainWeaponCode || code == kBeastCode)) {
        if (code == kPlainWeaponCode)
            rollPlainWeapon(*item);
        else
            rollBeast(*item, narrow);
        // The special rolls wrote to the item after the factory had finished it, so its check
        // words are renewed, the third one last.
        storeCheckWords(*item);
        item->u.set(itemThirdCheck(*item));
    }
    SummonObject* result = SummonObject::create();
    auto& word = result->data;
    word[0].set(id * 10 + kItemKind);
    // Source 130, tier 3 and a d of 4 give 130034; the layout has room for two digits of tier and
    // one of d.
    word[1].set(source * 1000 + readItemField(*item, *character, ItemCode::Tier) * 10 + item->d.get());
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        word[static_cast<std::size_t>(2 + 2 * line)].set(readItemField(*item, *character, ItemCode::FirstOptionCode + line));
        word[static_cast<std::size_t>(3 + 2 * line)].set(readItemField(*item, *character, ItemCode::FirstOptionValue + line));
    }
    append(result);
    return Outcome::Added;
}

void SummonRolls::rollPlainWeapon(ItemObject& item) const {
    const CharObject& character = *player_.character;
    const float r1 = RandomDraws::fraction();
    const float r2 = RandomDraws::fraction();
    SixLines lines{};
    if (r1 < 0.5f) {
        // Step 0 takes the last row and any other step the row before its number: r2 = 0.5 gives
        // step 2, so k = 1 and the kinds 187, 156, 189, 157, 163, 190.
        const int step = RandomDraws::truncate(r2 * 5.0f);
        const std::size_t k = static_cast<std::size_t>(step == 0 ? 4 : step - 1);
        const std::array<int, 6> kinds{kFirstCaseKinds[k][0], 156, kFirstCaseKinds[k][1], 157, 163, kFirstCaseKinds[k][2]};
        for (std::size_t n = 0; n < lines.size(); ++n) lines[n] = {kinds[n], kFirstCaseValues[n]};
    } else {
        // r2 = 0.18 gives 6, the rare set; 0.5 gives 17, the common one.
        lines = RandomDraws::truncate(r2 * 35.0f) == kRareStep ? kSecondCaseRare : kSecondCase;
    }
    // Six lines are written; the seventh keeps what the factory gave it.
    for (std::size_t n = 0; n < lines.size(); ++n) writeLine(item, character, static_cast<int>(n), lines[n]);
    writeItemField(item, character, ItemCode::Tier, kPlainWeaponTier);
}

void SummonRolls::rollBeast(ItemObject& item, int narrow) const {
    const CharObject& character = *player_.character;
    std::vector<int> attacks;
    std::vector<int> passives;
    for (const auto& [id, skill] : player_.skillDefs) {
        // A skill that fails its check is just left out, whereas a failing definition in gather
        // ends the reply.
        if (!skillHolds(*skill) || skill->h.get() <= 0) continue;
        const int kind = skill->t.get();
        if (kind >= 1 && kind <= 9 && (narrow < 10 || skill->l.get() == 90)) attacks.push_back(id);
        if (kind == 0 && (narrow < 11 || skill->m.get() == 30)) passives.push_back(id);
    }
    // A pool that is empty, or runs dry, gives 0 for its remaining draws.
    std::array<int, 4> drawn{};
    drawn[0] = RandomDraws::takeFrom(attacks).value_or(0);
    for (std::size_t n = 1; n < drawn.size(); ++n) drawn[n] = RandomDraws::takeFrom(passives).value_or(0);
    writeItemField(item, character, ItemCode::Tier, kBeastTier);
    // The skill id goes in as the line's code, with value 0; a dry pool writes code 0, which reads
    // as an absent line.
    for (std::size_t n = 0; n < drawn.size(); ++n) writeLine(item, character, static_cast<int>(3 + n), {drawn[n], 0});
}

}  // namespace game
