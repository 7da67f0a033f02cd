/*
 * Opens a treasure chest on the battle map: spends the matching scroll, removes the chest's figure
 * and puts the prize on the map. open draws three random fractions and hands them to prizeFor,
 * which turns them into a prize through the band tables without drawing anything itself. The prize
 * then becomes a monster or an item, and a few extra gear draws follow. Everything dropped is
 * scattered from one base point, which removeChestFigure works out before the figure is gone.
 */
#include "screens/battle/BattleChest.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kNoScrollText = 70;
constexpr int kOpenEffect = 10000;
constexpr int kOpenEffectOrder = 3500;
constexpr float kDropOffset = 50.0f;
// Twice kDropOffset, so drops spread evenly around the chest: for one at x = 300 the base is 250
// and items land between 250 and 350.
constexpr float kScatter = 100.0f;
constexpr int kSisterChestLine = 4;
constexpr const char* kSisterChestsGone = "Các rương khác cũng biến mất";

// Map 34 gives a level-80 monster of type 125 instead of an item four times in ten.
constexpr int kMonsterMap = 34;
constexpr float kMonsterChance = 0.4f;
constexpr int kMonsterType = 125;
constexpr int kMonsterLevel = 80;
constexpr int kMonsterKind = 10;
// On map 34, item 181 whose second option line lacks option 328 gets it on its third
// line (index 2) with a value of 1 to 9.
constexpr int kSpecialItem = 181;
constexpr int kSpecialOption = 328;
constexpr int kSpecialLine = 2;
constexpr int kSisterChestMap = 56;
constexpr int kHighBookLevel = 120;
constexpr int kGearTypeLast = 9;

/// How a band's item is decided: as written, or by the character's faction or level.
enum class Pick { Item, FactionBook, HighBook, HighBookRolled };

/// The values of w = int(100 r) up to and including `last` give the band's prize.
struct Band {
    // Bands must be in rising order, since the first one that fits is taken. A band's share is its
    // `last` less the one before: in kMap37, 33 covers the 34 values 0 to 33 and the following 35
    // covers just 34 and 35.
    int last;
    int item;
    int contentChoice = 0;
    Pick pick = Pick::Item;
};

// Item 908 fills the gaps between the rarer prizes: its four bands hold 34 + 17 + 5 + 8 = 64 of
// the values 0 to 99. INT_MAX in the last row makes sure that some band fits.
constexpr std::array<Band, 12> kMap37{{{33, 908},
                                        {35, 232, 31100},
                                        {36, 674},
                                        {53, 610},
                                        {56, 211},
                                        {73, 908},
                                        {77, 672},
                                        {81, 231},
                                        {86, 908},
                                        {89, 557},
                                        {91, 673},
                                        {INT_MAX, 908}}};
// Item 907 takes 85 of the 100 values here, in five bands.
constexpr std::array<Band, 11> kMap56{{{15, 907},
                                        {19, 237},
                                        {23, 246},
                                        {43, 907},
                                        {44, 232, 31200},
                                        {47, 672},
                                        {63, 907},
                                        {65, 673},
                                        {93, 907},
                                        {94, 674},
                                        {INT_MAX, 907}}};
// For a FactionBook or HighBook row the item written here is the fallback, for a character outside
// the four factions or below level 120.
constexpr std::array<Band, 6> kFactionTower{{{9, 958, 0, Pick::FactionBook},
                                             {19, 234, 0, Pick::HighBook},
                                             {34, 234},
                                             {59, 235},
                                             {79, 958},
                                             {INT_MAX, 211}}};
constexpr std::array<Band, 6> kFactionMaps{{{9, 231},
                                            {14, 234, 0, Pick::HighBookRolled},
                                            {29, 234},
                                            {59, 235},
                                            {79, 958},
                                            {INT_MAX, 211}}};
// Out of 100 values, item 851 has 3, 632 has 4, 661 has 16, 609 has 42 and 610 the remaining 35.
constexpr std::array<Band, 5> kOtherMaps{{{2, 851}, {6, 632}, {22, 661}, {64, 609}, {INT_MAX, 610}}};

/// Which maps use which table; a map without a row uses kOtherMaps.
struct MapBands {
    int firstMap;
    int lastMap;
    std::span<const Band> bands;
};
// Both ends of a range are included. The ranges don't overlap, so the order of the rows doesn't
// matter.
constexpr std::array<MapBands, 4> kMapBands{{{37, 37, kMap37}, {54, 54, kFactionTower}, {56, 56, kMap56},
                                             {111, 114, kFactionMaps}}};

/// Map 34 by a second fraction r2: below each bound its prize.
struct FractionBand {
    float below;
    int item;
    int contentChoice = 0;
};
// The bounds rise and the first one above r2 wins: 0.33 passes 0.32 and stops at 0.34, giving item
// 232 with parameter 31400. The closing 2.0 lies above any fraction, so the list always yields a
// prize.
constexpr std::array<FractionBand, 7> kMap34{{{0.02f, 181},
                                              {0.05f, 851},
                                              {0.12f, 632},
                                              {0.32f, 661},
                                              {0.34f, 232, 31400},
                                              {0.65f, 609},
                                              {2.0f, 610}}};

/// Item 232's parameter for factions 111-114.
constexpr std::array<int, 4> kFactionBooks{31800, 31500, 31600, 31700};
// Subtracted from the faction to index kFactionBooks: faction 113 is entry 2, 31600.
constexpr int kFirstFaction = 111;
constexpr int kBook = 232;
constexpr int kHighBook = 931;

/// 931's second parameter by int(1000 r3): below 5 gives 7, below 15 gives 6, else 0.
int highBookRoll(float r3) {
    // For example r3 = 0.003 gives 3 and so 7, 0.012 gives 12 and so 6, and 0.2 gives 200 and so
    // 0.
    const int m = static_cast<int>(1000.0f * r3);
    return m < 5 ? 7 : m < 15 ? 6 : 0;
}

ChestPrize prizeOfBand(const Band& band, float r3, int faction, int level) {
    const bool high = level >= kHighBookLevel;
    switch (band.pick) {
        case Pick::Item: return {band.item, band.contentChoice};
        case Pick::FactionBook:
            // This test also keeps the index below inside the array; a character of any other
            // faction gets the band's plain item.
            if (faction < kFirstFaction || faction >= kFirstFaction + static_cast<int>(kFactionBooks.size()))
                return {band.item};
            return {kBook, kFactionBooks[static_cast<std::size_t>(faction - kFirstFaction)]};
        case Pick::HighBook: return {high ? kHighBook : band.item};
        // The one pick that uses r3, and only from level 120 up. The roll travels as the prize's
        // third value, which giveItem passes on to make.
        case Pick::HighBookRolled: return high ? ChestPrize{kHighBook, 0, highBookRoll(r3)} : ChestPrize{band.item};
    }
    return {};
}

}  // namespace

// The result depends on the arguments alone. On map 34, r chooses between monster and item and r2
// chooses the item; elsewhere r picks the band and r2 is not used.
ChestPrize BattleChest::prizeFor(int mapId, float r, float r2, float r3, int faction, int level) {
    if (mapId == kMonsterMap) {
        if (r < kMonsterChance) return {.monster = true};
        for (const FractionBand& band : kMap34)
            if (r2 < band.below) return {band.item, band.contentChoice};
        return {};
    }
    // Stays in force unless a row below covers the map.
    std::span<const Band> bands = kOtherMaps;
    for (const MapBands& row : kMapBands)
        if (mapId >= row.firstMap && mapId <= row.lastMap) bands = row.bands;
    // Rounded down, so r = 0.345 gives 34; on map 37 that is past 33 and within 35, which means
    // item 232 with parameter 31100.
    const int w = static_cast<int>(100.0f * r);
    for (const Band& band : bands)
        if (w <= band.last) return prizeOfBand(band, r3, faction, level);
    return {};
}

// `mapId` only selects the scroll; the prize goes by the map the screen is on.
void BattleChest::open(int mapId) {
    PlayerClass& player = *screen_.getPlayer();
    // Holds a reference of its own, so the scroll outlives its removal from the bag below.
    const engine::RefPtr<ItemObject> scroll(findScroll(mapId));
    // Leaves before anything is spent or removed, so the chest can still be opened later.
    if (!scroll) {
        screen_.openMessage(screen_.getText(kNoScrollText));
        return;
    }
    screen_.updateBox(scroll.get(), false);
    player.bag.eraseObject(scroll.get());
    const engine::Vec2 base = removeChestFigure();

    CharObject& character = *player.character;
    // All three are drawn whether or not the map uses them, so the number of draws before the
    // prize is the same on every map.
    const float r = RandomDraws::fraction();
    const float r2 = RandomDraws::fraction();
    const float r3 = RandomDraws::fraction();
    const int world = screen_.mapId();
    if (world == kSisterChestMap) {
        // The opened chest has already been taken away by removeChestFigure; this clears the
        // remaining ones.
        screen_.mapClass_->removeNPCFromMap(kChestNpc);
        if (screen_.chatFeed_) screen_.chatFeed_->addChat(kSisterChestLine, kSisterChestsGone);
    }
    const ChestPrize prize = prizeFor(world, r, r2, r3, character.tlid.get(), readStat(character, CharacterRead::Level));
    if (prize.monster)
        giveMonster();
    else if (prize.item != 0)
        giveItem(prize, world, base);
    // Runs after a monster as well as after an item.
    extraDraws(base);
}

// Returns the first scroll for the map with `e` at 0, or null. The bag still holds it, so the
// caller takes a reference before erasing it.
ItemObject* BattleChest::findScroll(int mapId) const {
    PlayerClass& player = *screen_.getPlayer();
    const CharObject& character = *player.character;
    for (ItemObject* item : player.bag)
        if (item->e.get() == 0 && item->a.get() == kMapScroll &&
            readItemField(*item, character, ItemCode::FirstOptionValue) == mapId)
            return item;
    return nullptr;
}

engine::Vec2 BattleChest::removeChestFigure() {
    MapClass& map = *screen_.mapClass_;
    // The last touch test may have ended on a portal, or the figure may be gone since:
    // only a figure still among the NPCs is the chest.
    const auto found = std::find(map.npcs.begin(), map.npcs.end(), map.touchedObject);
    // The search compares pointers only, so touchedObject is not followed until it is known to be
    // in the list. Without a chest the base is (-50, -50), as for a chest at the origin, and open
    // carries on with the prize.
    if (map.touchedObject == nullptr || found == map.npcs.end()) return {-kDropOffset, -kDropOffset};
    // Keeps the figure alive while its parent and the NPC list let go of it.
    const engine::RefPtr<MapObject> chest(*found);
    const engine::Vec2 at = chest->getPosition();
    chest->removeAllChildrenWithCleanup(true);
    chest->removeFromParentAndCleanup(true);
    map.npcs.eraseObject(chest.get());
    // Cleared so that later code doesn't find the removed figure still marked as touched.
    map.touchedObject = nullptr;
    map.addSkillNo2(kOpenEffect, static_cast<int>(at.x), static_cast<int>(at.y), kOpenEffectOrder);
    screen_.getDelegate()->openSound("sound/powerup.ogg");
    return {at.x - kDropOffset, at.y - kDropOffset};
}

void BattleChest::giveMonster() {
    MapClass& map = *screen_.mapClass_;
    HeroObject* hero =
        screen_.heroClass_->buildHero(kMonsterType, kMonsterLevel, kMonsterKind, &map.playerUnits, &map.enemyUnits, 0);
    // If no hero could be built, the chest gives no monster and no item in its place.
    if (hero) map.addMonter(nullptr, hero, true);
}

void BattleChest::giveItem(const ChestPrize& prize, int mapId, engine::Vec2 base) {
    engine::RefPtr<ItemObject> item(make(prize.item, prize.contentChoice, prize.rollMode));
    // If the item can't be made with its parameters, it is tried once more without them; a second
    // failure drops nothing.
    if (!item) item = make(prize.item, 0, 0);
    if (!item) return;
    const engine::Vec2 at = scatter(base);
    const CharObject& character = *screen_.getPlayer()->character;
    // The line before kSpecialLine is the one tested, index 1, while the option is written to
    // index 2. Adding the line number to the first code relies on the option codes being
    // consecutive.
    if (mapId == kMonsterMap && prize.item == kSpecialItem &&
        readItemField(*item, character, ItemCode::FirstOptionCode + kSpecialLine - 1) != kSpecialOption) {
        // The minimum holds the value at 9 whatever the draw returns.
        const int value = std::min(RandomDraws::range(1, 9), 9);
        // The line's term is taken out while the old option is in place and put back once the new
        // one is written, and the check words are stored last. Keep the two writes between these
        // calls, or the term would no longer match the line.
        takeOutItemLineTerm(*item, kSpecialLine);
        writeItemField(*item, character, ItemCode::FirstOptionCode + kSpecialLine, kSpecialOption);
        writeItemField(*item, character, ItemCode::FirstOptionValue + kSpecialLine, value);
        putBackItemLineTerm(*item, kSpecialLine);
        storeCheckWords(*item);
    }
    screen_.mapClass_->addItemToMap(item.get(), at);
}

// Makes up to kExtraDraws independent tries for plain gear, so anything from no item to one per
// try can drop.
void BattleChest::extraDraws(engine::Vec2 base) {
    PlayerClass& player = *screen_.getPlayer();
    for (int draw = 0; draw < kExtraDraws; ++draw) {
        const ItemObjectOpen* definition = player.itemDefs.randomObject();
        // No definition ends the tries altogether instead of skipping one.
        if (!definition) return;
        const int type = definition->t.get();
        // Only types 1 to 9 with `g` not above 0 can drop; anything else uses up the try.
        if (type < 1 || type > kGearTypeLast || definition->g.get() > 0) continue;
        // The first try skips this coin toss and later ones pass it half the time. It goes by the
        // try's number: if try 0 met an unsuitable type, try 1 still has to pass.
        if (draw > 0 && RandomDraws::fraction() < 0.5f) continue;
        const engine::RefPtr<ItemObject> item(make(definition->i.get(), 0, 0));
        if (item) screen_.mapClass_->addItemToMap(item.get(), scatter(base));
    }
}

// Draws anew for each item, and separately for x and y, so items from one chest don't pile up on
// one spot.
engine::Vec2 BattleChest::scatter(engine::Vec2 base) const {
    const float dx = kScatter * RandomDraws::fraction();
    const float dy = kScatter * RandomDraws::fraction();
    return {base.x + dx, base.y + dy};
}

// May return null, so both callers put the result in a RefPtr and test it before use.
ItemObject* BattleChest::make(int definitionId, int contentChoice, int rollMode) {
    return screen_.makeDrop(definitionId, kRewardSource, contentChoice, rollMode);
}

}  // namespace game
