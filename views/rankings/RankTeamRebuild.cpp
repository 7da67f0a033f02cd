/*
 * Turns a ranked player's team text into heroes with their skills, worn items and bonds, plus the
 * array items. The envelope is opened with the player's save key, and each hero element is then
 * read in a fixed order: skills first, item bonuses onto those skills, support values last. Hero
 * types, skills and items without a definition are passed over, while a skill level out of range
 * ends the whole rebuild.
 */
#include "views/rankings/RankTeamRebuild.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <pugixml.hpp>

#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "core/SaveNodes.h"
#include "core/ScrambleForm.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/RankedCheckWord.h"

namespace game {
namespace {

constexpr const char* kLogTag = "rank";
constexpr int kGlowFromTier = 11;
constexpr int kFullGlow = 15;
constexpr std::array<int, 2> kGlowingTiers{3, 10};
constexpr int kRebirthsBeforeExtraLevels = 4;
constexpr int kNoSupportMode = 90;
constexpr int kFirstSupportKind = 1;
constexpr int kLastSupportKind = 9;
constexpr int kWornOptionLines = 6;  // the seventh line is the calculator's alone

// A missing attribute gives the fallback, so absent numbers read as 0 unless the caller names
// another value.
int intOf(const pugi::xml_node& element, const char* name, int fallback = 0) {
    return element.attribute(name).as_int(fallback);
}

/// A fresh first word and the second one the ranked relation gives it.
template <class Record>
void giveForeignPair(Record& record) {
    // Both words must be set together: ck4 is derived from ck, so changing one alone would break
    // the pair.
    const auto ck = static_cast<std::uint32_t>(engine::Random::next());
    record.ck.set(ck);
    record.ck4.set(rankedCheckWord4(ck));
}

// Attribute names count from 1 and cells from 0: with prefix 'b', b1 fills cells[0] and b2 fills
// cells[1]. A missing attribute stores 0.
void readNumbered(const pugi::xml_node& element, char prefix, IntCell* cells, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        const std::string name = std::string(1, prefix) + std::to_string(n + 1);
        cells[n].set(intOf(element, name.c_str()));
    }
}

}  // namespace

// Tier 3 gives 3, tier 7 gives 0, tier 10 gives 10 and tier 12 gives 15.
int RankTeamRebuild::weaponGlow(int tier) {
    if (tier >= kGlowFromTier) return kFullGlow;
    return std::find(kGlowingTiers.begin(), kGlowingTiers.end(), tier) != kGlowingTiers.end() ? tier : 0;
}

// With m at 20, six rebirths give 22. The max keeps fewer than four rebirths from lowering the
// cap.
int RankTeamRebuild::skillCap(const SkillObjectOpen& definition, int rebirths) {
    return wrapAdd(definition.m.get(), std::max(rebirths - kRebirthsBeforeExtraLevels, 0));
}

// Searches only the skills already on the hero, so they must be read before the items. Kind 1007
// with value 2 adds 2 to the first skill whose a is 7, and does nothing if the hero lacks it.
// All-skills values are only summed here; readHero hands them out at the end.
void RankTeamRebuild::updateBonusForSkill(HeroObject& hero, int kind, int value, int& allSkills) {
    if (kind == kAllSkillsKind) {
        allSkills = wrapAdd(allSkills, value);
        return;
    }
    // Kind 1000 would mean skill id 0, so it is dropped together with the lower kinds.
    if (kind <= kNamedSkillKinds) return;
    for (SkillObject* skill : hero.skills) {
        if (skill->a.get() != kind - kNamedSkillKinds) continue;
        skill->bonusLevels.set(wrapAdd(skill->bonusLevels.get(), value));
        return;
    }
}

// The amount grows with the supporting skill's level and item bonus: n[3] at 2, level 5 and bonus
// 3 give 2 * (5 + 3) = 16. It is added to what is already there, so several supporters stack, and
// a skill named in two target cells gets the amount twice.
void RankTeamRebuild::updateSupportForSkill(HeroObject& hero, const SkillObject& skill,
                                            const SkillObjectOpen& definition) {
    const int kind = definition.t.get();
    if (definition.l.get() == kNoSupportMode || kind < kFirstSupportKind || kind > kLastSupportKind) return;
    const std::array<int, 3> targets{definition.u[2].get(), definition.v[2].get(), definition.n[2].get()};
    if (wrapAdd(wrapAdd(targets[0], targets[1]), targets[2]) == 0) return;
    const int amount = wrapMul(definition.n[3].get(), wrapAdd(skill.b.get(), skill.bonusLevels.get()));
    for (SkillObject* other : hero.skills)
        for (const int target : targets)
            if (other->a.get() == target) other->supportBonus.set(wrapAdd(other->supportBonus.get(), amount));
}

// --- the rebuild

RankTeam RankTeamRebuild::rebuild(const std::string& teamText) {
    RankTeam team;
    const EnvelopeRead read = SaveEnvelope::read(teamText, player_.saveKey);
    // A text that does not open gives an empty team with stopped still false.
    if (!read) {
        engine::logDebug(kLogTag, "a team text that does not open: %s", describeFault(read.fault));
        return team;
    }
    const pugi::xml_node root = read.document->child("at");
    for (const pugi::xml_node element : root.children("a")) {
        // The heroes finished before the stop stay in the team, but the array items are no longer
        // read.
        if (!readHero(element, team)) {
            team.stopped = true;
            return team;
        }
    }
    for (const pugi::xml_node element : root.child("a3").children("a")) {
        ItemObject* item = readItem(element);
        if (item && item->e.get() == kArrayItemState) team.arrayItems.pushBack(item);
    }
    return team;
}

bool RankTeamRebuild::readHero(const pugi::xml_node& element, RankTeam& team) {
    const int serial = intOf(element, "b");
    // The type can only be unpacked with the serial, so b is read before a.
    const int type = unpackHeroType(intOf(element, "a"), serial);
    // True here means "skip this hero and go on"; false is kept for ending the rebuild.
    if (!player_.heroDefs.objectForKey(type)) return true;
    HeroObject* hero = HeroObject::create();
    hero->a.set(type);
    hero->r.set(intOf(element, "r"));
    hero->l.set(intOf(element, "l", 1));
    hero->e.set(intOf(element, "e"));
    hero->p.set(intOf(element, "p", 1));
    hero->s.set(intOf(element, "s"));
    hero->i.set(intOf(element, "i"));
    // A hero without a formation position leaves before its skills are read, so a bad skill level
    // on it cannot stop the team.
    if (hero->i.get() < 1) return true;
    readNumbered(element, 'b', hero->bonusValues.data(), hero->bonusValues.size());
    readNumbered(element, 'p', hero->potentialLines.data(), hero->potentialLines.size());
    readNumbered(element, 't', hero->potentialPoints.data(), hero->potentialPoints.size());
    readNumbered(element, 'k', hero->meridians.data(), hero->meridians.size());
    // This has to run before the worn items, whose bonuses need the skills in place. On false the
    // hero is not yet in the team and so is left out.
    if (!readSkills(element, *hero)) return false;
    int allSkills = 0;
    for (const pugi::xml_node line : element.child("it").children("a")) {
        ItemObject* item = readItem(line);
        if (!item) continue;
        for (int k = 0; k < kWornOptionLines; ++k)
            updateBonusForSkill(*hero, item->h[static_cast<std::size_t>(k)].get(),
                                item->i[static_cast<std::size_t>(k)].get(), allSkills);
        // readItem returns an item only when its definition exists, so this lookup needs no null
        // test.
        const int itemType = player_.itemDefs.objectForKey(item->a.get())->t.get();
        // If several mounts or weapons are worn, the last one read decides the look.
        if (itemType == kMountType) hero->mountLookId.set(item->a.get());
        if (itemType == kWeaponType) {
            hero->weaponLookId.set(item->a.get());
            hero->weaponLookVariant.set(weaponGlow(item->c.get()));
        }
        hero->it.pushBack(item);
    }
    readBonds(element, *hero);
    hero->b.set(serial);
    hero->battleRole.set(HeroObject::kBattleRoleRanked);
    giveForeignPair(*hero);
    team.heroes.pushBack(hero);
    // A skill's support counts its item bonus but not the all-skills sum.
    for (SkillObject* skill : hero->skills) {
        if (const SkillObjectOpen* definition = player_.skillDefs.objectForKey(skill->a.get()))
            updateSupportForSkill(*hero, *skill, *definition);
        // With allSkills at 4, a skill with an item bonus of 3 supports others with 3 and ends
        // with 7 itself.
        skill->bonusLevels.set(wrapAdd(skill->bonusLevels.get(), allSkills));
    }
    return true;
}

bool RankTeamRebuild::readSkills(const pugi::xml_node& element, HeroObject& hero) {
    for (const pugi::xml_node line : element.child("sk").children("a")) {
        const SkillObjectOpen* definition = player_.skillDefs.objectForKey(intOf(line, "a"));
        if (!definition) continue;
        const int owner = definition->h.get();
        // The hero's type and rebirths must be set by now: this test and the cap both read them.
        if (owner != kAnyHeroType && owner != hero.a.get()) continue;
        const int level = intOf(line, "b");
        // A level equal to the cap still passes, and so does a missing level, which reads as 0.
        if (level < 0 || level > skillCap(*definition, hero.r.get())) {
            engine::logDebug(kLogTag, "skill %d at level %d is beyond its cap: the team ends here",
                              definition->i.get(), level);
            return false;
        }
        SkillObject* skill = SkillObject::create();
        skill->a.set(definition->i.get());
        skill->b.set(level);
        hero.skills.pushBack(skill);
    }
    return true;
}

void RankTeamRebuild::readBonds(const pugi::xml_node& element, HeroObject& hero) {
    for (const pugi::xml_node line : element.child("nd").children("a")) {
        const int linked = unpackBondType(intOf(line, "a"));
        // A bond that points to the hero's own type is skipped.
        if (linked == hero.a.get()) continue;
        NhanduyenObject* bond = NhanduyenObject::create();
        bond->a.set(linked);
        bond->t.set(intOf(line, "t"));
        bond->v.set(intOf(line, "v"));
        hero.bonds.pushBack(bond);
    }
}

ItemObject* RankTeamRebuild::readItem(const pugi::xml_node& element) {
    const int serial = intOf(element, "b");
    const int id = unpackItemId(intOf(element, "a"), serial);
    if (!player_.itemDefs.objectForKey(id)) return nullptr;
    ItemObject* item = ItemObject::create();
    item->a.set(id);
    item->b.set(serial);
    item->s.set(intOf(element, "s"));
    // Missing g, z and c read as 20, 1 and 10, so a weapon without c gets glow 10.
    item->g.set(intOf(element, "g", 20));
    item->z.set(intOf(element, "z", 1));
    item->c.set(intOf(element, "c", 10));
    item->d.set(intOf(element, "d"));
    item->e.set(intOf(element, "e"));
    item->f.set(intOf(element, "f"));
    readNumbered(element, 'h', item->h.data(), item->h.size());
    readNumbered(element, 'i', item->i.data(), item->i.size());
    item->m.set(intOf(element, "m"));
    item->u.set(element.attribute("u").as_uint());
    giveForeignPair(*item);
    return item;
}

}  // namespace game
