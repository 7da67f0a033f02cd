/*
 * Pays mission and EXP rewards into the player's character and hands gold-set purchases on. Both
 * payouts first compare the stored check words with freshly computed ones and leave the city on a
 * mismatch. They then write the guarded fields, store new check words and ask the host to save
 * last. Any new field write belongs before storeCheckWords, or the next entry check may find stale
 * words. The host shows each result as it happens.
 */
#include "screens/city/CityRewards.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "screens/city/LevelMarks.h"
#include "screens/common/GoldSetPurchase.h"

namespace game {
namespace {

// Stamped on both mission items through addFridx; the check value must be built from the same
// number.
constexpr int kAssassinSource = 81;
// Free cells demanded before anything is paid, though a claim hands out at most two items.
constexpr int kAssassinCells = 5;
// Given with every claim, and also the rolled item for d from 90 to 99, so such a claim yields
// two.
constexpr int kAssassinTicket = 925;

/// The mission's item by d (0-99) and the target map's level t.
int assassinItem(int d, int t) {
    // The bands of d cover 5, 5, 55, 5, 20 and 10 of the hundred values. The level changes only
    // three of them: d = 3 gives 211 at t = 50 but 609 at t = 49.
    if (d <= 4) return t > 49 ? 211 : 609;
    if (d <= 9) return t > 49 ? 663 : 610;
    if (d <= 64) return 610;
    if (d <= 69) return t > 69 ? 182 : 662;
    if (d <= 89) return 609;
    return kAssassinTicket;
}

// Tested from the top down, so the order matters: t = 56 gives 7000, t = 55 gives 5000, and a
// missing target (t = 0) gives 3000.
int assassinBase(int t) {
    if (t >= 81) return 10000;
    if (t >= 56) return 7000;
    if (t >= 31) return 5000;
    return 3000;
}

/// Level and EXP writes keep the level cross-sum in step.
void writeLevelStat(CharObject& character, int code, CllTerm term, int value) {
    // The term has to come out while the old value still stands and go back once the new one is
    // written.
    takeOutCllTerm(character, term);
    gsxxxxxxxxxxxxt(code, &character, value, accessorCheck(code, value));
    putBackCllTerm(character, term);
}

}  // namespace

void CityRewards::buyHoangkim(int definitionId) { GoldSetPurchase(player_, guard_, host_).buyHoangkim(definitionId); }

// Works in the order check, space, items, silver, mission reset, honour, save. Up to the space
// test nothing has changed, so a full bag costs the player nothing and the claim can be repeated.
void CityRewards::claimAssassinReward(WorldObject* currentWorld) {
    // The null test comes first and shields the reads after it; a missing character leaves the
    // city like a failed check.
    CharObject* character = player_.character.get();
    if (character == nullptr || character->ck.get() != static_cast<std::uint32_t>(getData2Ck(character)) ||
        character->ck4.get() != static_cast<std::uint32_t>(getData4Ck(character))) {
        engine::log("....Check data (7)....");
        host_.leave();
        return;
    }
    if (BagGrid(player_).freeCells() < kAssassinCells) {
        host_.toast(text(197));
        return;
    }
    const WorldObject* target = player_.worldDefs.objectForKey(character->stv.get());
    // Without a known target the items are still rolled, at level 0, but no silver is paid.
    const int t = target != nullptr ? target->l.get() : 0;
    const int d = static_cast<int>(RandomDraws::fraction() * 100.0f);
    ItemFactory factory(player_);
    for (const int id : {assassinItem(d, t), kAssassinTicket}) {
        ItemObject* item = factory.newItem(player_.itemDefs.objectForKey(id), 1, 1, 1, false, 0, 0,
                                           newItemFirstCheck(0, 1, 0, id), 0, newItemSecondCheck(0));
        // One item that cannot be made does not stop the other, nor the rest of the claim.
        if (item == nullptr) continue;
        factory.addFridx(item, kAssassinSource, addFridxCheck(id, kAssassinSource));
        host_.postItem(item);
    }
    if (target != nullptr) {
        // For t = 45 and a fraction of 0.5, s is 5000 * 1.5 = 7500, k is 45 / 20 + 1 = 3 and the
        // silver is 22500.
        const int s = static_cast<int>(static_cast<float>(assassinBase(t)) * (1.0f + RandomDraws::fraction()));
        const int k = t / 20 + 1;
        int silver = k * s;
        // Every tenth mission pays three to six times as much.
        if ((character->sti.get() + 1) % 10 == 0) {
            // sti still counts the missions before this one, so 9 marks the tenth. With k * s =
            // 22500 and u = 0.5 it pays 67500 + 33750 = 101250.
            const float u = RandomDraws::fraction();
            silver = static_cast<int>(u * static_cast<float>(k * s * 3) + static_cast<float>(k * s * 3));
        }
        // The feed line appears only if the guard accepted the payment; a refusal does not end the
        // claim.
        if (guard_.x7m21g42(character, kCurrencySilver, silver, currencyCheck(kCurrencySilver, silver, kReasonGain),
                            kReasonGain)) {
            host_.postSilver(silver);
        }
    }
    // Reset only now because the target lookup needed stv and the tenth-mission test needed the
    // old sti.
    character->stt.set(0);
    character->stv.set(0);
    character->sti.set(character->sti.get() + 1);
    character->stc.set(0);
    storeCheckWords();
    honour_.addDanhvong(HonourAward::kHonourLeader, HonourAward::kMostPerAward, true, currentWorld);
    // An honour award that broke off leaves the city without reaching saveAll.
    if (!honour_.isAwardComplete()) {
        host_.leave();
        return;
    }
    host_.toast(player_.l.get() == 1 ? "Nhận thưởng nhiệm vụ sát thủ thành công" : "Receive a successful reward for missions");
    host_.saveAll();
}

void CityRewards::updateDatauExp(int exp) {
    CharObject* character = player_.character.get();
    if (character == nullptr) return;
    const int level = readStat(*character, CharacterRead::Level);
    if (character->ck.get() != static_cast<std::uint32_t>(getData2Ck(character)) ||
        character->ck4.get() != static_cast<std::uint32_t>(getData4Ck(character))) {
        engine::log("....Check data (dt)....");
        host_.leave();
        return;
    }
    // At the level limit the gain becomes 0, but the steps below still run.
    const int gain = level < kMaxLevel ? exp : 0;
    // Exactly 2,000,000 still passes; more is dropped before anything is written.
    if (gain > kMostExpPerReward) return;
    const int before = readStat(*character, CharacterRead::Experience);
    const int after = before + gain;
    writeLevelStat(*character, CharacterWrite::Experience, CllTerm::Experience, after);
    host_.postExp(gain);
    if (!statIs(*character, CharacterRead::Level, level)) return;
    const int need = getExp(level, expCheck(level));
    // The EXP is read back as well, to confirm that the write above took hold.
    if (x9e(character, level, need, level + need) != 0 || readStat(*character, CharacterRead::Experience) != after) {
        host_.leave();
        return;
    }
    // Reaching the need exactly is enough. If the need is 1000, 900 EXP plus 300 gives the next
    // level with 0 EXP, and the extra 200 are lost.
    const bool levelsUp = after >= need;
    if (!levelsUp) {
        host_.showExp(after);
    } else {
        // One level at most: EXP beyond the threshold is dropped.
        writeLevelStat(*character, CharacterWrite::Level, CllTerm::Level, level + 1);
        writeLevelStat(*character, CharacterWrite::Experience, CllTerm::Experience, 0);
        if (readStat(*character, CharacterRead::Level) != level + 1) {
            host_.leave();
            return;
        }
    }
    storeCheckWords();
    if (levelsUp) {
        host_.levelUp(level + 1, gain);
        // Reports every mark up to the new level, not just the one reached now, so checkArchi gets
        // the same ids again on later level-ups.
        for (const LevelMark& mark : kLevelMarks)
            if (level + 1 >= mark.fromLevel) host_.checkArchi(mark.achievement);
    }
    host_.saveAll();
}

void CityRewards::storeCheckWords() {
    CharObject& character = *player_.character;
    // The qualifier is required: the bare name would find this member, which takes no argument.
    game::storeCheckWords(character);
}

// Ids outside the loaded texts, negative ones included, never index the list.
std::string CityRewards::text(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < player_.texts.size() ? player_.texts[static_cast<std::size_t>(id)] : "";
}

}  // namespace game
