/*
 * Turns the XML elements of the static data files into definition records, one method per kind.
 * Each method wraps the element in a row type built from that kind's attribute list, creates the
 * record, fills its cells with the attribute or a default, and returns null when no record could
 * be created. The caller's RowLayout is passed on from row to row of a file. Kinds that carry a
 * static check get it last, from the filled record, so cells must be set before it.
 */
#include "core/StaticRecordFactory.h"

#include <array>
#include <iterator>

#include "core/Checksums.h"
#include "core/ElementAttributes.h"
#include "core/GameConstants.h"

namespace game {
namespace {

// archiValueCheck() takes the weight at each reward's index, so the two lengths must agree.
static_assert(std::size(constants::kArchiValueWeights) == ArchiObjectOpen::kRewardSlots);

// The attributes each kind of record reads.
constexpr auto kHeroFields = fieldNames("i", "b", "n", "e", "g", "o", "s");
// `n` and `e` are the names in Vietnamese and English, `d` and `de` the descriptions; item() reads
// one of each pair.
constexpr auto kItemFields =
    fieldNames("i", "a", "t", "g", "n", "e", "d", "de", "c", "h", "z", "l", "s", "v", "p", "r", "k", "m", "q", "o");
// Here `e` is the duration, not an English name, and `n5` is read as a real while `n1`-`n4` are
// integers.
constexpr auto kSkillFields = fieldNames("i", "h", "w", "l", "m", "t", "n", "d", "de", "u1", "u2", "u3", "u4", "u5", "v1", "v2",
                                         "v3", "v4", "v5", "n1", "n2", "n3", "n4", "n5", "o", "j", "b", "e", "r", "s");
// The English name is `nameen` for this kind.
constexpr auto kMonterFields = fieldNames("i", "a", "s", "n", "nameen", "k");
constexpr auto kNpcFields =
    fieldNames("i", "a", "s", "n", "e", "d", "de", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "b");
constexpr auto kQuestFields = fieldNames("i", "n", "e", "l", "m", "g");
constexpr auto kArchiFields = fieldNames("i", "n", "e", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9", "i10");
constexpr auto kWorldFields = fieldNames("i", "n", "e", "l", "z", "t", "m", "r", "c1", "c2", "x", "y");

using HeroRow = ElementAttributes<kHeroFields>;
using ItemRow = ElementAttributes<kItemFields>;
using SkillRow = ElementAttributes<kSkillFields>;
using MonterRow = ElementAttributes<kMonterFields>;
using NpcRow = ElementAttributes<kNpcFields>;
using QuestRow = ElementAttributes<kQuestFields>;
using ArchiRow = ElementAttributes<kArchiFields>;
using WorldRow = ElementAttributes<kWorldFields>;

/// An animation or icon id: the record's own id when the attribute is absent or 0.
template <typename Row>
int idOrOwn(const Row& element, typename Row::Field name, int own) {
    // Record 12 without `a` gets 12, and with `a` = 7 it gets 7. A written 0 counts as absent.
    const int value = element.integer(name);
    return value != 0 ? value : own;
}

/// `vietnamese` or `english`, as the language says.
template <typename Row>
const char* pick(bool vietnamese, const Row& element, typename Row::Field inVietnamese, typename Row::Field inEnglish) {
    // Only the chosen attribute is read; there is no fallback to the other language.
    return element.text(vietnamese ? inVietnamese : inEnglish);
}

// Numbered attributes: the skill's effect lines, the NPC's functions, the achievement's rewards.
constexpr std::array<SkillRow::Field, SkillObjectOpen::kEffectLines> kEffectCodes{"u1", "u2", "u3", "u4", "u5"};
// Entry n belongs to the same effect line as entry n of kEffectCodes, so the order must match.
constexpr std::array<SkillRow::Field, SkillObjectOpen::kEffectLines> kEffectValues{"v1", "v2", "v3", "v4", "v5"};
// One entry fewer than the codes: the fifth line's step is a real and skill() reads it by itself.
constexpr std::array<SkillRow::Field, SkillObjectOpen::kEffectLines - 1> kEffectSteps{"n1", "n2", "n3", "n4"};
constexpr std::array<NpcRow::Field, NpcObjectOpen::kFunctions> kFunctions{"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
constexpr std::array<ArchiRow::Field, ArchiObjectOpen::kRewardSlots> kRewards{"i1", "i2", "i3", "i4", "i5",
                                                                          "i6", "i7", "i8", "i9", "i10"};

// Stands in for a missing `s` of a hero, monter or npc.
constexpr float kDefaultSkeletonScale = -0.47f;

}  // namespace

// Looks up one attribute directly, without a row or a layout. A missing attribute gives an empty
// string instead of null, so the element still fills its place in the text table and later entries
// keep their positions.
const char* StaticRecordFactory::text(const pugi::xml_node& element) const {
    static constexpr std::uint64_t kVietnamese = AttributeName::keyOf("n");
    static constexpr std::uint64_t kEnglish = AttributeName::keyOf("e");
    const char* value = firstValueOf(element, vietnamese_ ? kVietnamese : kEnglish);
    return value != nullptr ? value : "";
}

// For a single node: the layout lasts for this call only. When many rows of one file are read, the
// overload below lets them share one.
HeroObjectOpen* StaticRecordFactory::hero(const pugi::xml_node& node) const {
    RowLayout layout;
    return hero(node, layout);
}

HeroObjectOpen* StaticRecordFactory::hero(const pugi::xml_node& node, RowLayout& layout) const {
    const HeroRow element(node, layout);
    HeroObjectOpen* record = HeroObjectOpen::create();
    if (record == nullptr) return nullptr;
    record->i.set(element.integer("i"));
    record->b.set(element.integer("b", 1));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    // A hero without `g` gets true, whereas the item flags default to false.
    record->g.set(element.flag("g", true));
    record->o.set(element.text("o"));
    record->s.set(element.real("s", kDefaultSkeletonScale));
    return record;
}

ItemObjectOpen* StaticRecordFactory::item(const pugi::xml_node& node) const {
    RowLayout layout;
    return item(node, layout);
}

// The id is read once and kept, because the `a` cell falls back to it.
ItemObjectOpen* StaticRecordFactory::item(const pugi::xml_node& node, RowLayout& layout) const {
    const ItemRow element(node, layout);
    ItemObjectOpen* record = ItemObjectOpen::create();
    if (record == nullptr) return nullptr;
    const int id = element.integer("i");
    record->i.set(id);
    record->a.set(idOrOwn(element, "a", id));
    record->t.set(element.integer("t", 1));
    record->g.set(element.integer("g"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->description.set(pick(vietnamese_, element, "d", "de"));
    record->c.set(element.integer("c", 1));
    record->h.set(element.integer("h", 1));
    record->z.set(element.integer("z", 10));
    record->l.set(element.integer("l"));
    record->s.set(element.integer("s"));
    record->v.set(element.integer("v"));
    record->p.set(element.integer("p"));
    record->r.set(element.integer("r", 10000));
    record->k.set(element.flag("k", false));
    record->m.set(element.flag("m", false));
    record->q.set(element.flag("q", false));
    record->o.set(element.text("o"));
    // getStaticCk() takes the kind and then one pointer slot per record type: item, archi, quest,
    // skill, world, npc. The record must sit in the slot of its kind, with null in the others. The
    // call stays last so that it sees the finished cells.
    record->staticCheck.set(getStaticCk(kStaticItem, record, nullptr, nullptr, nullptr, nullptr, nullptr));
    return record;
}

SkillObjectOpen* StaticRecordFactory::skill(const pugi::xml_node& node) const {
    RowLayout layout;
    return skill(node, layout);
}

SkillObjectOpen* StaticRecordFactory::skill(const pugi::xml_node& node, RowLayout& layout) const {
    const SkillRow element(node, layout);
    SkillObjectOpen* record = SkillObjectOpen::create();
    if (record == nullptr) return nullptr;
    record->i.set(element.integer("i"));
    record->h.set(element.integer("h"));
    record->w.set(element.integer("w"));
    record->l.set(element.integer("l"));
    record->m.set(element.integer("m", 20));
    record->t.set(element.integer("t"));
    // The skill name is the same in both languages.
    record->name.set(element.text("n"));
    record->description.set(pick(vietnamese_, element, "d", "de"));
    // The code and base value of a line are read together; absent attributes leave both at 0.
    for (std::size_t n = 0; n < record->u.size(); ++n) {
        record->u[n].set(element.integer(kEffectCodes[n]));
        record->v[n].set(element.integer(kEffectValues[n]));
    }
    // This array is one shorter than `u` and `v`, so it needs a loop of its own.
    for (std::size_t n = 0; n < record->n.size(); ++n) record->n[n].set(element.integer(kEffectSteps[n]));
    record->n5.set(element.real("n5", 0.0f));
    record->o.set(element.integer("o"));
    record->j.set(element.integer("j"));
    record->b.set(element.integer("b", 150));
    record->e.set(element.integer("e", 300));
    record->r.set(element.integer("r"));
    record->s.set(element.real("s", 3.5f));
    const bool timedKind = record->t.get() == 20 || record->t.get() == 30;
    // Kinds 20 and 30 have their duration cut to the cap, including the default of 300 if that is
    // above it; other kinds keep what the file says. It has to happen before the static check is
    // taken, or the check would be worked out from the uncut duration.
    if (timedKind && record->e.get() > kSkillCappedDuration) record->e.set(kSkillCappedDuration);
    record->staticCheck.set(getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, record, nullptr, nullptr));
    return record;
}

MonterObjectOpen* StaticRecordFactory::monter(const pugi::xml_node& node) const {
    RowLayout layout;
    return monter(node, layout);
}

MonterObjectOpen* StaticRecordFactory::monter(const pugi::xml_node& node, RowLayout& layout) const {
    const MonterRow element(node, layout);
    MonterObjectOpen* record = MonterObjectOpen::create();
    if (record == nullptr) return nullptr;
    const int id = element.integer("i");
    record->i.set(id);
    record->a.set(idOrOwn(element, "a", id));
    record->s.set(element.real("s", kDefaultSkeletonScale));
    record->name.set(pick(vietnamese_, element, "n", "nameen"));
    record->k.set(element.integer("k", 5000));
    return record;
}

NpcObjectOpen* StaticRecordFactory::npc(const pugi::xml_node& node) const {
    RowLayout layout;
    return npc(node, layout);
}

NpcObjectOpen* StaticRecordFactory::npc(const pugi::xml_node& node, RowLayout& layout) const {
    const NpcRow element(node, layout);
    NpcObjectOpen* record = NpcObjectOpen::create();
    if (record == nullptr) return nullptr;
    const int id = element.integer("i");
    record->i.set(id);
    record->a.set(idOrOwn(element, "a", id));
    record->s.set(element.real("s", kDefaultSkeletonScale));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->dialog.set(pick(vietnamese_, element, "d", "de"));
    // A function slot without its attribute becomes 0.
    for (std::size_t n = 0; n < record->m.size(); ++n) record->m[n].set(element.integer(kFunctions[n]));
    // The default of -1 keeps an absent `b` apart from a written 0.
    record->b.set(element.integer("b", -1));
    record->staticCheck.set(getStaticCk(kStaticNpc, nullptr, nullptr, nullptr, nullptr, nullptr, record));
    return record;
}

QuestObjectOpen* StaticRecordFactory::quest(const pugi::xml_node& node) const {
    RowLayout layout;
    return quest(node, layout);
}

QuestObjectOpen* StaticRecordFactory::quest(const pugi::xml_node& node, RowLayout& layout) const {
    const QuestRow element(node, layout);
    QuestObjectOpen* record = QuestObjectOpen::create();
    if (record == nullptr) return nullptr;
    record->i.set(element.integer("i"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->l.set(element.integer("l"));
    record->m.set(element.integer("m"));
    record->g.set(element.integer("g"));
    // The character's progress on the quest is not in the file. A reload puts this new record in
    // place of the old one, so the three flags start from false again.
    record->claimed.set(false);
    record->completed.set(false);
    record->accepted.set(false);
    record->staticCheck.set(getStaticCk(kStaticQuest, nullptr, nullptr, record, nullptr, nullptr, nullptr));
    return record;
}

ArchiObjectOpen* StaticRecordFactory::archi(const pugi::xml_node& node) const {
    RowLayout layout;
    return archi(node, layout);
}

ArchiObjectOpen* StaticRecordFactory::archi(const pugi::xml_node& node, RowLayout& layout) const {
    const ArchiRow element(node, layout);
    ArchiObjectOpen* record = ArchiObjectOpen::create();
    if (record == nullptr) return nullptr;
    record->i.set(element.integer("i"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    for (std::size_t n = 0; n < record->rewards.size(); ++n) record->rewards[n].set(element.integer(kRewards[n]));
    // Uses the id and the rewards, so both must be set by now.
    record->valueCheck.set(archiValueCheck(*record));
    // As with quests, a reloaded achievement starts as neither done nor claimed.
    record->done.set(false);
    record->claimed.set(false);
    record->staticCheck.set(getStaticCk(kStaticArchi, nullptr, record, nullptr, nullptr, nullptr, nullptr));
    return record;
}

WorldObject* StaticRecordFactory::world(const pugi::xml_node& node) const {
    RowLayout layout;
    return world(node, layout);
}

WorldObject* StaticRecordFactory::world(const pugi::xml_node& node, RowLayout& layout) const {
    const WorldRow element(node, layout);
    WorldObject* record = WorldObject::create();
    if (record == nullptr) return nullptr;
    record->i.set(element.integer("i"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->l.set(element.integer("l", 120));
    record->z.set(element.integer("z"));
    record->t.set(element.integer("t", 11));
    record->m.set(element.integer("m"));
    record->r.set(element.integer("r"));
    record->c1.set(element.integer("c1"));
    record->c2.set(element.integer("c2"));
    record->x.set(element.integer("x"));
    // The file counts y from the top; the map marks are placed from the bottom.
    record->y.set(static_cast<int>(static_cast<std::uint32_t>(kWorldMarkTop) - static_cast<std::uint32_t>(element.integer("y"))));
    // Both run-time cells are cleared before the progress check below is computed, because that
    // check is taken from the record as it stands then. StageCapture later compares the stored
    // check with a newly computed one and stops when they differ.
    record->countdown.set(0);
    record->counter.set(0);
    // Fresh progress carries a check that holds, so an untouched map is never refused.
    record->progressCheck.set(getWorldCk(record));
    record->staticCheck.set(getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, record, nullptr));
    return record;
}

// Multiplies the id by the weighted sum of the rewards, modulo 2^32. Id 7 with a weighted sum of
// 10 gives 70; if all rewards are 0, the result is 0.
std::int32_t StaticRecordFactory::archiValueCheck(const ArchiObjectOpen& archi) {
    std::uint32_t weighted = 0;
    for (std::size_t n = 0; n < archi.rewards.size(); ++n) {
        // Unsigned arithmetic makes the wrap well defined, negative rewards included: a reward of
        // -1 with weight 3 adds 4294967293, which is the same as taking 3 away.
        weighted += constants::kArchiValueWeights[n] * static_cast<std::uint32_t>(archi.rewards[n].get());
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(archi.i.get()) * weighted);
}

}  // namespace game
