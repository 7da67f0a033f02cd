/*
 * Rebuilds a hero's derived values in a fixed order and ends by storing a check word taken from
 * the result. The static entry makes a calculator, which resets and tests the hero, lets its
 * collaborators add their shares and applies the percentages; conversions and caps follow once the
 * calculator is gone. The collaborators share one state, which holds the decoder, the percentage
 * sums and the additions still waiting for the hero's cells. A step that reads those cells must
 * therefore come after the flush.
 */
#include "items/GameClass.h"

#include "core/Checksums.h"
#include "core/GameConstants.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "items/ElementSteps.h"
#include "items/HeroAdditions.h"
#include "items/HeroFinalConversions.h"
#include "items/HeroStatCells.h"
#include "items/UpcCheckWords.h"

namespace game {
namespace {

constexpr char kLogTag[] = "GameClass";

// Hands the status back unchanged, so that a failing step can log and return in one statement.
HeroUpcStatus stopWith(const HeroObject& hero, HeroUpcStatus status) {
    engine::logError(kLogTag, "hero type %d not recomputed: %s", hero.a.get(), describe(status));
    return status;
}

bool isRanked(const HeroObject& hero) { return hero.battleRole.get() == HeroObject::kBattleRoleRanked; }

}  // namespace

HeroUpcResult GameClass::updateHeroUpc(PlayerClass& player, HeroObject* hero, const engine::RefVector<HeroObject>* partners,
                                       bool buildSkills, const engine::RefVector<HotroObject>* buffs, int element) {
    if (hero == nullptr) {
        engine::logError(kLogTag, "no hero to recompute");
        return {HeroUpcStatus::NoHero, 0};
    }
    HeroUpcStatus status = HeroUpcStatus::Done;
    {
        // A new calculator for each call starts with empty sums, so nothing gathered for one hero
        // reaches the next.
        GameClass calculator;
        calculator.setPlayer(&player);
        // The looks are cleared before the first test in recompute, so even a call that stops at
        // once leaves them at 0.
        hero->weaponLookId.set(0);
        hero->weaponLookVariant.set(0);
        hero->mountLookId.set(0);
        status = calculator.recompute(*hero, partners, buildSkills, buffs, element);
    }
    if (status != HeroUpcStatus::Done) return {status, 0};
    // Conversion overwrites speeds with intervals in the same cells, so it must run once, after
    // the last step that reads or adds to a speed. An attack speed of 100 becomes 68; a second
    // pass would turn that back into 100.
    HeroFinalConversions::convert(*hero);
    if (!HeroFinalConversions::passesFinalGuard(*hero)) return {stopWith(*hero, HeroUpcStatus::FinalGuardFailed), 0};
    // Taken after the last change to the stats, so that the stored word belongs to the converted
    // and capped values.
    const int upc = getUpcCk(hero);
    hero->upc.set(upc);
    return {HeroUpcStatus::Done, upc};
}

// Members are built in declaration order: the state comes first because each collaborator is
// handed it, and the applier and skills precede the steps that take them.
GameClass::GameClass() = default;

// Has to run before recompute, which stops with NoCharacter while no player is set. A null player
// also clears the decoder's character.
void GameClass::setPlayer(PlayerClass* player) {
    state_.player = player;
    state_.decoder.setCharacter(player != nullptr ? player->character.get() : nullptr);
}

void GameClass::prepareDecoder(const HeroObject& hero) { state_.decoder.setPlainCells(isRanked(hero)); }

HeroUpcStatus GameClass::recompute(HeroObject& hero, const engine::RefVector<HeroObject>* partners, bool buildSkills,
                                   const engine::RefVector<HotroObject>* buffs, int element) {
    if (state_.player == nullptr) return stopWith(hero, HeroUpcStatus::NoCharacter);
    state_.recomputation = nextRecomputation();
    prepareDecoder(hero);
    if (!state_.decoder.canDecode()) return stopWith(hero, HeroUpcStatus::NoCharacter);
    if (!reset_.resetHero(hero, buildSkills, element)) return stopWith(hero, HeroUpcStatus::ResetCheckFailed);
    const int bound = constants::kUpcAttackBound;
    // Tested on the reset values, before any bonus is added. A value equal to the bound passes.
    if (statOf(hero, HeroStat::InnerAttack) > bound || statOf(hero, HeroStat::OuterAttack) > bound) {
        return stopWith(hero, HeroUpcStatus::AttackAboveBound);
    }
    // Silent: the caller sees the reset values and the status.
    if (!UpcCheckWords::heroPasses(hero)) return HeroUpcStatus::HeroCheckWordsFailed;
    if (buildSkills) {
        const HeroSkillSteps::Preparation preparation = skills_.prepareSkills(hero);
        if (preparation == HeroSkillSteps::Preparation::BonusNotCleared) return stopWith(hero, HeroUpcStatus::SkillBonusNotCleared);
        // The learned-skill list is covered by the check words: keep the hero loadable.
        if (preparation == HeroSkillSteps::Preparation::RemovedWithdrawn) UpcCheckWords::reseal(hero);
    }
    return applyEverything(hero, partners, buffs, element);
}

HeroUpcStatus GameClass::applyEverything(HeroObject& hero, const engine::RefVector<HeroObject>* partners,
                                         const engine::RefVector<HotroObject>* buffs, int element) {
    if (!growth_.updateKinhmach(hero)) return stopWith(hero, HeroUpcStatus::GuardIncomplete);
    growth_.updateNhanduyen(hero, partners);
    items_.applyWornItems(hero);
    arrays_.applyArrayItems(hero);
    if (!items_.updateBachkim(hero)) {
        // The additions wait in this calculator's state and would be lost with it, so they are
        // written before stopping. The hero then keeps what the earlier steps gave.
        HeroAdditions::flush(hero, state_);
        return stopWith(hero, HeroUpcStatus::GuardIncomplete);
    }
    skills_.updateGrantedSkills(hero);
    skills_.updateLearnedSkills(hero);
    skills_.updateSkillHotro(hero, buffs);
    // The steps before only add to the hero's cells; the potential step reads them.
    HeroAdditions::flush(hero, state_);
    // Cleared potential points are covered by the check words as well.
    if (growth_.updateTiemnang(hero, element)) UpcCheckWords::reseal(hero);
    monsters_.updateHeroMon(hero, element);
    // Percentages come after every flat addition, so they raise the full sum: 200 with 25 percent
    // gives 250.
    updatePer(hero);
    for (int k = 1; k <= kElementCount; ++k) updateKhang(hero, statOf(hero, resistanceStat(k)), k);
    for (int k = 1; k <= kElementCount; ++k) {
        updateNguhanh(hero, statOf(hero, effectChanceStat(k)), statOf(hero, effectDurationStat(k)), k);
    }
    return HeroUpcStatus::Done;
}

// Decodes with a decoder of its own, so the character may differ from the calculator's player and
// the calculator's state stays untouched. A null hero gives the guard sentinel, the same value the
// guarded calls use for a refusal.
int GameClass::hsxxxxxxxxxxxxt(int code, HeroObject* hero, const CharObject* character, int /*unused1*/, int /*unused2*/,
                               NhanduyenObject* bond) {
    if (hero == nullptr) return kGuardSentinel;
    UpcDecoder decoder;
    decoder.setCharacter(character);
    decoder.setPlainCells(isRanked(*hero));
    return decoder.heroValue(*hero, code, bond);
}

int GameClass::gxxxxxxxxxxxxt(int code, ItemObject* item, const CharObject* character) {
    if (item == nullptr) return kGuardSentinel;
    UpcDecoder decoder;
    decoder.setCharacter(character);
    // No hero is passed here, so the plain-cell setting is the one left by the latest
    // recomputation on this calculator.
    decoder.setPlainCells(state_.decoder.hasPlainCells());
    return decoder.itemValue(*item, code);
}

void GameClass::updateKhang(HeroObject& hero, int resistance, int element) { ElementSteps::updateKhang(hero, resistance, element); }

void GameClass::updateNguhanh(HeroObject& hero, int chance, int duration, int element) {
    ElementSteps::updateNguhanh(hero, chance, duration, element);
}

// Uses the percentages gathered so far in this calculator and does not clear them, so a second
// call would raise the stats again.
void GameClass::updatePer(HeroObject& hero) { HeroFinalConversions::updatePer(hero, state_); }

}  // namespace game
