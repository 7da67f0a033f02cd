#pragma once

#include <cstdint>

#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "core/SummonObject.h"
#include "core/WorldObject.h"

namespace game {

/// The guard value every caller of getSummonCk passes.
inline constexpr int kSummonCkGuard = 2;

/// Kinds of getStaticCk.
enum StaticCkKind { kStaticItem = 1, kStaticArchi = 2, kStaticQuest = 3, kStaticSkill = 4, kStaticWorld = 5, kStaticNpc = 6 };

// Check words of the records; each is a fixed formula over exactly the cells it covers.
// A null record gives 0.

int getData2Ck(const CharObject* character);
int getData4Ck(const CharObject* character);
int getItemCk2(const ItemObject* item);
/// Covers `ck`, so `ck` is stored first.
int getItemCk4(const ItemObject* item);
int getHeroCk2(const HeroObject* hero);
int getHeroCk4(const HeroObject* hero);
int getWorldCk(const WorldObject* world);
/// 0 unless guard is kSummonCkGuard.
int getSummonCk(const SummonObject* summon, int guard);
int getUpcCk(const HeroObject* hero);
/// Uses only the definition `kind` selects; any other kind gives 0.
int getStaticCk(int kind, const ItemObjectOpen* item, const ArchiObjectOpen* archi, const QuestObjectOpen* quest,
                const SkillObjectOpen* skill, const WorldObject* world, const NpcObjectOpen* npc);

// --- the two stored words of a record against their formulas

bool checkWordsHold(const CharObject& character);
bool checkWordsHold(const ItemObject& item);
bool checkWordsHold(const HeroObject& hero);
/// Stores both words anew after a change to the cells they cover.
void storeCheckWords(CharObject& character);
void storeCheckWords(ItemObject& item);
void storeCheckWords(HeroObject& hero);

// --- the item's third check word `u`, and the first word of old saves

/// Saves of this format version and older carry the old first item check word.
inline constexpr int kLegacyItemVersion = 22006;
/// `sxxxxxxxxxxxxt222`: the first item check word as saves up to format 22006 computed it,
/// over the item's cells and the character's scramble key and offset cells.
std::uint32_t sxxxxxxxxxxxxt222(const ItemObject& item, const CharObject& character);

std::uint32_t itemThirdCheck(const ItemObject& item);
/// The share option line `line` (0-6) has in `u`. A writer of one line takes its share
/// out before the write and puts the new share back after it.
std::uint32_t itemLineTerm(const ItemObject& item, int line);
void takeOutItemLineTerm(ItemObject& item, int line);
void putBackItemLineTerm(ItemObject& item, int line);

}  // namespace game
