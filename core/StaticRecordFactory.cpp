#include "core/StaticRecordFactory.h"

#include <array>
#include <iterator>

#include "core/Checksums.h"
#include "core/ElementAttributes.h"
#include "core/GameConstants.h"

namespace game {
namespace {

static_assert(std::size(constants::kArchiValueWeights) == ArchiObjectOpen::kRewardSlots);

// The attributes each kind of record reads.
constexpr auto kHeroFields = fieldNames("i", "b", "n", "e", "g", "o", "s");
constexpr auto kItemFields =
    fieldNames("i", "a", "t", "g", "n", "e", "d", "de", "c", "h", "z", "l", "s", "v", "p", "r", "k", "m", "q", "o");
constexpr auto kSkillFields = fieldNames("i", "h", "w", "l", "m", "t", "n", "d", "de", "u1", "u2", "u3", "u4", "u5", "v1", "v2",
                                         "v3", "v4", "v5", "n1", "n2", "n3", "n4", "n5", "o", "j", "b", "e", "r", "s");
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

template <typename Row>
int integer(const Row& element, typename Row::Field name, int fallback = 0) {
    return element.find(name).as_int(fallback);
}

/// An animation or icon id: the record's own id when the attribute is absent or 0.
template <typename Row>
int idOrOwn(const Row& element, typename Row::Field name, int own) {
    const int value = integer(element, name);
    return value != 0 ? value : own;
}

/// `vietnamese` or `english`, as the language says.
template <typename Row>
const char* pick(bool vietnamese, const Row& element, typename Row::Field inVietnamese, typename Row::Field inEnglish) {
    return element.find(vietnamese ? inVietnamese : inEnglish).as_string();
}

// Numbered attributes: the skill's effect lines, the NPC's functions, the achievement's rewards.
constexpr std::array<SkillRow::Field, SkillObjectOpen::kEffectLines> kEffectCodes{"u1", "u2", "u3", "u4", "u5"};
constexpr std::array<SkillRow::Field, SkillObjectOpen::kEffectLines> kEffectValues{"v1", "v2", "v3", "v4", "v5"};
constexpr std::array<SkillRow::Field, SkillObjectOpen::kEffectLines - 1> kEffectSteps{"n1", "n2", "n3", "n4"};
constexpr std::array<NpcRow::Field, NpcObjectOpen::kFunctions> kFunctions{"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
constexpr std::array<ArchiRow::Field, ArchiObjectOpen::kRewardSlots> kRewards{"i1", "i2", "i3", "i4", "i5",
                                                                          "i6", "i7", "i8", "i9", "i10"};

constexpr float kDefaultSkeletonScale = -0.47f;

}  // namespace

const char* StaticRecordFactory::text(const pugi::xml_node& element) const {
    return element.attribute(vietnamese_ ? "n" : "e").as_string();
}

HeroObjectOpen* StaticRecordFactory::hero(const pugi::xml_node& node) const {
    RowLayout layout;
    return hero(node, layout);
}

HeroObjectOpen* StaticRecordFactory::hero(const pugi::xml_node& node, RowLayout& layout) const {
    const HeroRow element(node, layout);
    HeroObjectOpen* record = HeroObjectOpen::create();
    if (record == nullptr) return nullptr;
    record->i.set(integer(element, "i"));
    record->b.set(integer(element, "b", 1));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->g.set(element.find("g").as_bool(true));
    record->o.set(element.find("o").as_string());
    record->s.set(element.find("s").as_float(kDefaultSkeletonScale));
    return record;
}

ItemObjectOpen* StaticRecordFactory::item(const pugi::xml_node& node) const {
    RowLayout layout;
    return item(node, layout);
}

ItemObjectOpen* StaticRecordFactory::item(const pugi::xml_node& node, RowLayout& layout) const {
    const ItemRow element(node, layout);
    ItemObjectOpen* record = ItemObjectOpen::create();
    if (record == nullptr) return nullptr;
    const int id = integer(element, "i");
    record->i.set(id);
    record->a.set(idOrOwn(element, "a", id));
    record->t.set(integer(element, "t", 1));
    record->g.set(integer(element, "g"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->description.set(pick(vietnamese_, element, "d", "de"));
    record->c.set(integer(element, "c", 1));
    record->h.set(integer(element, "h", 1));
    record->z.set(integer(element, "z", 10));
    record->l.set(integer(element, "l"));
    record->s.set(integer(element, "s"));
    record->v.set(integer(element, "v"));
    record->p.set(integer(element, "p"));
    record->r.set(integer(element, "r", 10000));
    record->k.set(element.find("k").as_bool(false));
    record->m.set(element.find("m").as_bool(false));
    record->q.set(element.find("q").as_bool(false));
    record->o.set(element.find("o").as_string());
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
    record->i.set(integer(element, "i"));
    record->h.set(integer(element, "h"));
    record->w.set(integer(element, "w"));
    record->l.set(integer(element, "l"));
    record->m.set(integer(element, "m", 20));
    record->t.set(integer(element, "t"));
    // The skill name is the same in both languages.
    record->name.set(element.find("n").as_string());
    record->description.set(pick(vietnamese_, element, "d", "de"));
    for (std::size_t n = 0; n < record->u.size(); ++n) {
        record->u[n].set(integer(element, kEffectCodes[n]));
        record->v[n].set(integer(element, kEffectValues[n]));
    }
    for (std::size_t n = 0; n < record->n.size(); ++n) record->n[n].set(integer(element, kEffectSteps[n]));
    record->n5.set(element.find("n5").as_float(0.0f));
    record->o.set(integer(element, "o"));
    record->j.set(integer(element, "j"));
    record->b.set(integer(element, "b", 150));
    record->e.set(integer(element, "e", 300));
    record->r.set(integer(element, "r"));
    record->s.set(element.find("s").as_float(3.5f));
    const bool timedKind = record->t.get() == 20 || record->t.get() == 30;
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
    const int id = integer(element, "i");
    record->i.set(id);
    record->a.set(idOrOwn(element, "a", id));
    record->s.set(element.find("s").as_float(kDefaultSkeletonScale));
    record->name.set(pick(vietnamese_, element, "n", "nameen"));
    record->k.set(integer(element, "k", 5000));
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
    const int id = integer(element, "i");
    record->i.set(id);
    record->a.set(idOrOwn(element, "a", id));
    record->s.set(element.find("s").as_float(kDefaultSkeletonScale));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->dialog.set(pick(vietnamese_, element, "d", "de"));
    for (std::size_t n = 0; n < record->m.size(); ++n) record->m[n].set(integer(element, kFunctions[n]));
    record->b.set(integer(element, "b", -1));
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
    record->i.set(integer(element, "i"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->l.set(integer(element, "l"));
    record->m.set(integer(element, "m"));
    record->g.set(integer(element, "g"));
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
    record->i.set(integer(element, "i"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    for (std::size_t n = 0; n < record->rewards.size(); ++n) record->rewards[n].set(integer(element, kRewards[n]));
    record->valueCheck.set(archiValueCheck(*record));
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
    record->i.set(integer(element, "i"));
    record->name.set(pick(vietnamese_, element, "n", "e"));
    record->l.set(integer(element, "l", 120));
    record->z.set(integer(element, "z"));
    record->t.set(integer(element, "t", 11));
    record->m.set(integer(element, "m"));
    record->r.set(integer(element, "r"));
    record->c1.set(integer(element, "c1"));
    record->c2.set(integer(element, "c2"));
    record->x.set(integer(element, "x"));
    // The file counts y from the top; the map marks are placed from the bottom.
    record->y.set(static_cast<int>(static_cast<std::uint32_t>(kWorldMarkTop) - static_cast<std::uint32_t>(integer(element, "y"))));
    record->countdown.set(0);
    record->counter.set(0);
    // Fresh progress carries a check that holds, so an untouched map is never refused.
    record->progressCheck.set(getWorldCk(record));
    record->staticCheck.set(getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, record, nullptr));
    return record;
}

std::int32_t StaticRecordFactory::archiValueCheck(const ArchiObjectOpen& archi) {
    std::uint32_t weighted = 0;
    for (std::size_t n = 0; n < archi.rewards.size(); ++n) {
        weighted += constants::kArchiValueWeights[n] * static_cast<std::uint32_t>(archi.rewards[n].get());
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(archi.i.get()) * weighted);
}

}  // namespace game
