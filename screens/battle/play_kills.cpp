// The death entry and what an ordinary kill pays: guards, special victims, experience of
// the character and the killing squad hero, silver and the level achievements.
#include <algorithm>
#include <array>
#include <functional>

#include "battle/BattleOverMark.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kSquadRole = HeroObject::kBattleRoleSquad;
constexpr int kRankedRole = HeroObject::kBattleRoleRanked;
constexpr int kEliteKind = 2;
constexpr int kAssassinKind = 3;
constexpr int kBossKind = 10;
constexpr int kLevelCeiling = 150;
constexpr int kVictimLevelCap = 200;
constexpr int kMostBonusPercent = 200;
constexpr int kGainLine = 1;
constexpr int kSaveAll = 28;

constexpr int kMarketHero = 125;
constexpr int kMarketMap = 61;
constexpr int kMarketToken = 927;
constexpr int kMarketTokens = 3;
constexpr int kMarketTokenValue = 34;
constexpr int kMarketTokenSource = 76;
constexpr int kMarketPortal = 34;
constexpr int kPortalText = 229;
constexpr int kAssassinText = 63;
constexpr int kAssassinDoneText = 252;
constexpr int kBattlefieldMap = 36;
constexpr int kSilverPouch = 668;
constexpr int kSilverPouchSource = 78;

/// Experience per victim level, by victim kind; the ceilings' index follows it.
struct KindRow {
    int kind;
    int base;
    int ceilingIndex;
};
constexpr std::array<KindRow, 3> kKinds{{{kEliteKind, 90, 1}, {kAssassinKind, 120, 2}, {kBossKind, 360, 3}}};
constexpr KindRow kOrdinaryKind{0, 30, 0};

const KindRow& kindRow(int kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    return kOrdinaryKind;
}

/// The level achievements: reached once the new level exceeds the threshold.
struct LevelAchievement {
    int above;
    int achievement;
};
constexpr std::array<LevelAchievement, 9> kLevelAchievements{
    {{4, 10}, {14, 11}, {29, 12}, {44, 13}, {59, 14}, {74, 15}, {89, 16}, {104, 17}, {119, 18}}};

/// Reads and writes of one experience pool: the character's or a hero's.
struct ExpPool {
    std::function<int()> readExp;
    std::function<void(int)> writeExp;
    std::function<int()> readLevel;
    std::function<void(int)> writeLevel;
    int heroType = 0;  ///< for the feed line; 0 the character
};

enum class Gain { Gained, LevelledUp, Tampered };

/// One kill's experience into a pool, with its tamper tests: at most one level.
Gain awardExperience(const ExpPool& pool, int level, int gain, int ceiling, const CharObject& character,
                     ControlChatPlay* feed, GameplayDelegate& root) {
    if (gain > ceiling) return Gain::Tampered;
    const int before = pool.readExp();
    pool.writeExp(before + gain);
    const int after = pool.readExp();
    if (after - before > constants::kKillExpJump) {
        pool.writeExp(before);
        return Gain::Tampered;
    }
    if (feed) feed->addExp(kGainLine, gain, pool.heroType);
    const int need = getExp(level, expCheck(level));
    if (x9e(&character, level, need, level + need) != 0 || after != before + gain) return Gain::Tampered;
    if (after < need) return Gain::Gained;
    root.openSound("sound/powerup.ogg");
    // Experience above the need is not carried over.
    pool.writeLevel(level + 1);
    pool.writeExp(0);
    if (pool.readLevel() != level + 1) return Gain::Tampered;
    return Gain::LevelledUp;
}

}  // namespace

bool play::monterIsDied(int killerId, MonterObject* killer, MonterObject* unit, bool enemySide) {
    if (leaving_ || !unit || !mapClass_) return true;
    // Held: leaving the battle below may release the screen.
    const engine::RefPtr<play> self(this);
    // Held: the unit leaves every list of the map below.
    const engine::RefPtr<MonterObject> victim(unit);
    const engine::RefPtr<MonterObject> killing(killer);
    bool result = false;
    switch (mapType()) {
        case 8:
            checkMonterDied8(killerId, unit, enemySide);
            result = true;
            break;
        case 7: checkMonterDied7(killerId, unit, enemySide); break;
        default:
            checkKillMonter(killer, unit, false);
            // A failed check has left the battle: nothing of the death follows.
            if (leaving_) return true;
            mapClass_->removeHeroEp(unit, enemySide);
            break;
    }
    if (leaving_) return true;
    if (battleOverMark_ != 0) return result;
    if (enemySide) {
        const bool won = checkEndWin();
        if (leaving_) return true;
        if (won) battleOverMark_ = BattleOverMark::victory(*character());
    } else if (mapClass_->playerUnits.empty()) {
        battleOverMark_ = BattleOverMark::defeat(*character());
    }
    engine::log("kt end = %d", battleOverMark_);
    if (battleOverMark_ == 0) return result;
    stopTurns();
    openEndgame();
    return true;
}

void play::stopTurns() {
    if (turnBar_) {
        turnBar_->turnSeconds.set(0);
        turnBar_->turnSkill.set(0);
        turnBar_->playerTurn.set(false);
    }
    if (skillBar_) skillBar_->disableAllControl();
}

void play::leaveOnTamper() {
    engine::logTagged("play", "a kill's reward failed its check; leaving");
    playCloseCallback(nullptr);
}

bool play::checkStageGuards() {
    CharObject& hero = *character();
    const bool holds[] = {
        hero.ck.get() == static_cast<std::uint32_t>(getData2Ck(&hero)),
        hero.ck4.get() == static_cast<std::uint32_t>(getData4Ck(&hero)),
        currentWorld_ &&
            currentWorld_->staticCheck.get() == getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, currentWorld_, nullptr),
        currentWorld_ && currentWorld_->progressCheck.get() == getWorldCk(currentWorld_),
    };
    for (int k = 0; k < 4; ++k) {
        if (holds[k]) continue;
        engine::log("....Check data%d....", k + 1);
        playCloseCallback(nullptr);
        return false;
    }
    return true;
}

void play::checkKillMonter(MonterObject* killer, MonterObject* unit, bool) {
    if (!checkStageGuards()) return;
    if (!killer || !unit || killer->unitId.get() > 0 || unit->unitId.get() < 0 || !killer->hero || !unit->hero) return;
    HeroObject& killerHero = *killer->hero;
    if (killerHero.upc.get() != getUpcCk(&killerHero)) {
        playCloseCallback(nullptr);
        return;
    }
    bagFullMark_ = false;
    HeroObject& victimHero = *unit->hero;
    const int kind = victimHero.battleRole.get();
    const int map = mapId();
    CharObject& hero = *character();

    if (victimHero.a.get() == kMarketHero && map == kMarketMap) {
        dropMarketTokens(*unit);
        return;
    }
    if (unit->unitId.get() == mapClass_->questMonsterUnitId.get()) {
        updateQuest(0);
        return;
    }
    if (kind == kAssassinKind && map == hero.stv.get()) {
        hero.stt.set(-1);
        storeCheckWords(hero);
        getDelegate()->openMessage(formatText("%s %s %d", getText(kAssassinText).c_str(),
                                              getText(kAssassinDoneText).c_str(), hero.sti.get() + 1));
    }
    if (kind == kEliteKind && map == kBattlefieldMap && RandomDraws::uniform() < 0.5)
        addScoreTo666(kBattlefieldMap, static_cast<int>(1.0 + 3.0 * RandomDraws::uniform()));

    const int level = mapLevel();
    updatePetThe(killer, 20 * level, growthCheck(20 * level));
    if (leaving_) return;
    if (hero.t611.get() > 0) updateSkillKybao(killer, level + 1, growthCheck(level + 1));
    if (leaving_) return;
    if (hero.t612.get() > 0) updatePetE(killer, 20 * level, growthCheck(20 * level));
    if (leaving_) return;
    if (hero.t613.get() > 0) updateSkillCotich(killer, level + 1, growthCheck(level + 1));
    if (leaving_) return;

    const GuardedReads reads(*this, &hero);
    const int victimLevel = std::min(
        kind == kRankedRole ? victimHero.l.get() : reads.hero(HeroRead::Level, &victimHero), kVictimLevelCap);
    const int characterLevel = reads.stat(CharacterRead::Level);
    if (!reads.statIs(CharacterRead::Level, characterLevel)) return;

    const KindRow& row = kindRow(kind);
    const int ceiling = constants::kKillExpCeilings[row.ceilingIndex];
    const bool doubled = hero.t609.get() > 0;
    int newLevel = characterLevel;
    int characterGain = 0;
    if (characterLevel < kLevelCeiling) {
        characterGain = row.base * victimLevel * (doubled ? 2 : 1);
        const auto writeLevelStat = [&](int code, CllTerm term, int value) {
            takeOutCllTerm(hero, term);
            reads.writeStat(code, value);
            putBackCllTerm(hero, term);
        };
        const ExpPool pool{
            [&] { return reads.stat(CharacterRead::Experience); },
            [&](int value) { writeLevelStat(CharacterWrite::Experience, CllTerm::Experience, value); },
            [&] { return reads.stat(CharacterRead::Level); },
            [&](int value) { writeLevelStat(CharacterWrite::Level, CllTerm::Level, value); },
            0};
        const Gain gain = awardExperience(pool, characterLevel, characterGain, ceiling, hero, chatFeed_.get(), *getDelegate());
        if (gain == Gain::Tampered) return leaveOnTamper();
        if (gain == Gain::LevelledUp) newLevel = characterLevel + 1;
    } else if (chatFeed_) {
        chatFeed_->addExp(kGainLine, 0, 0);
    }

    if (killerHero.battleRole.get() == kSquadRole) {
        if (!checkWordsHold(killerHero)) return;
        const int heroLevel = reads.hero(HeroRead::Level, &killerHero);
        if (!reads.heroIs(HeroRead::Level, &killerHero, heroLevel)) return;
        if (heroLevel < newLevel) {
            int gain = row.base * victimLevel;
            const int bonus = killerHero.stat(HeroStat::ExperienceBonus).get();
            // A bonus above 200 % is not applied at all.
            if (bonus <= kMostBonusPercent)
                gain = static_cast<int>(static_cast<float>(gain) + static_cast<float>(bonus) * static_cast<float>(gain) / 100.0f);
            if (doubled) gain *= 2;
            const ExpPool pool{
                [&] { return reads.hero(HeroRead::Experience, &killerHero); },
                [&](int value) { writeHeroField(killerHero, hero, HeroWrite::Experience, value); },
                [&] { return reads.hero(HeroRead::Level, &killerHero); },
                [&](int value) { writeHeroField(killerHero, hero, HeroWrite::Level, value); },
                killerHero.a.get()};
            if (awardExperience(pool, heroLevel, gain, ceiling, hero, chatFeed_.get(), *getDelegate()) == Gain::Tampered) return leaveOnTamper();
            storeCheckWords(killerHero);
        } else if (chatFeed_) {
            chatFeed_->addExp(kGainLine, 0, killerHero.a.get());
        }
    }

    paySilver(*unit, kind, victimLevel);
    if (leaving_) return;

    if (newLevel > characterLevel) {
        actionDelegate(kSaveAll, 0, 0, 0);
        if (chatFeed_) chatFeed_->addLv(kGainLine, newLevel, characterGain);
        for (const LevelAchievement& mark : kLevelAchievements)
            if (newLevel > mark.above) getDelegate()->checkArchi(mark.achievement, true, true);
    }
    dropLoot(*killer, *unit, victimLevel);
}

void play::paySilver(MonterObject& unit, int kind, int victimLevel) {
    const float v = static_cast<float>(victimLevel);
    int amount = 0;
    if (kind == kBossKind) {
        amount = static_cast<int>(RandomDraws::fraction() * v * 200.0f + 10000.0f);
    } else if (kind == kEliteKind) {
        amount = static_cast<int>(RandomDraws::fraction() * v * 10.0f + 1000.0f);
    } else if (RandomDraws::fraction() < 0.45f) {
        amount = static_cast<int>(RandomDraws::fraction() * v * 0.5f + 10.0f);
    }
    // The experience written before is covered by the check words, which are stored here.
    if (amount < 1) {
        storeCheckWords(*character());
        return;
    }
    PlayerClass& player = *getPlayer();
    if (player.t9.get()) {
        if (x7m21g42(kCurrencySilver, amount, currencyCheck(kCurrencySilver, amount, kReasonGain), kReasonGain) && chatFeed_)
            chatFeed_->addGold(kGainLine, amount);
    } else {
        // The pouch waits on the ground; the automatic pick-up does not take it.
        if (ItemObject* pouch = makeDrop(kSilverPouch, kSilverPouchSource, 0, 0)) {
            const CharObject& hero = *character();
            takeOutItemLineTerm(*pouch, 0);
            writeItemField(*pouch, hero, ItemCode::FirstOptionValue, amount);
            putBackItemLineTerm(*pouch, 0);
            storeCheckWords(*pouch);
            mapClass_->addItemToMap(pouch, {unit.getPositionX(), unit.getPositionY() - 50.0f});
        }
    }
    storeCheckWords(*character());
}

void play::dropMarketTokens(MonterObject& unit) {
    const PlayerClass& player = *getPlayer();
    const auto tokens = std::count_if(player.bag.begin(), player.bag.end(),
                                      [](const ItemObject* item) { return item->a.get() == kMarketToken; });
    for (long k = tokens; k < kMarketTokens; ++k) {
        ItemObject* token = makeDrop(kMarketToken, kMarketTokenSource, 0, 0);
        if (!token) break;
        takeOutItemLineTerm(*token, 0);
        writeItemField(*token, *character(), ItemCode::FirstOptionValue, kMarketTokenValue);
        putBackItemLineTerm(*token, 0);
        storeCheckWords(*token);
        const float dx = -20.0f + 40.0f * RandomDraws::fraction();
        const float dy = -20.0f + 40.0f * RandomDraws::fraction();
        mapClass_->addItemToMap(token, {unit.getPositionX() + dx, unit.getPositionY() + dy});
    }
    mapClass_->addPlaceToMap(kMarketPortal, 0);
    const WorldObject* market = getPlayer()->worldDefs.objectForKey(kMarketPortal);
    getDelegate()->openMessage(formatText("%s %s", getText(kPortalText).c_str(), market ? market->name.c_str() : ""));
}

}  // namespace game
