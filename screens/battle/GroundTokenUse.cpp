/*
 * Spends a token that lies on the battle map, either calling up a hero or opening a portal. The
 * entry check makes sure that map, world and character exist, and the two workers rely on it
 * without testing again. Both do their refusing first and take the token off the ground only
 * afterwards, so a false result leaves it lying where it was. A full side or a closed map tells
 * the player why; the other refusals are silent.
 */
#include "screens/battle/GroundTokenUse.h"

#include <algorithm>
#include <array>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "screens/battle/play.h"

namespace game {
namespace {

/// Unit kinds of the token's hero; skill summons of the player's side count toward the cap.
constexpr int kChallengeKind = 10;
constexpr int kAllyKind = -30;
constexpr int kSummonedAllyKind = -20;
constexpr std::size_t kMostEnemies = 20;
constexpr int kMostSummonedAllies = 5;
/// Maps of this type or above call up no enemy.
constexpr int kFirstClosedType = 5;
constexpr int kPortalMap = 37;
/// Maps where no ally may be called up.
constexpr std::array<int, 13> kNoAllyMaps{30, 33, 35, 39, 40, 42, 43, 44, 45, 46, 50, 54, 146};

constexpr int kTextSummon = 122;
constexpr int kTextAtMost = 250;
constexpr int kTextWorldMap = 238;
constexpr int kTextCancel = 57;
constexpr int kTextToOpen = 229;

}  // namespace

bool GroundTokenUse::isToken(int definitionId) {
    return definitionId == kChallengeToken || definitionId == kPortalToken || definitionId == kAllyToken;
}

bool GroundTokenUse::use(ItemObject& token) {
    if (!screen_.getMap() || !screen_.getWorld() || !screen_.getPlayer()->character) return false;
    switch (token.a.get()) {
        case kChallengeToken: return summon(token, true);
        case kAllyToken: return summon(token, false);
        case kPortalToken: return openPortal(token);
        default: return false;
    }
}

bool GroundTokenUse::summon(ItemObject& token, bool enemy) {
    MapClass& map = *screen_.getMap();
    const CharObject& character = *screen_.getPlayer()->character;
    // The token's first two option values hold the hero type and the level. Both are read through
    // the guarded access and then confirmed against the token; if either does not hold, nothing is
    // said and nothing changes.
    const int heroType = readItemField(token, character, ItemCode::FirstOptionValue);
    const int level = readItemField(token, character, ItemCode::FirstOptionValue + 1);
    if (!itemFieldIs(token, character, ItemCode::FirstOptionValue, heroType) ||
        !itemFieldIs(token, character, ItemCode::FirstOptionValue + 1, level)) {
        return false;
    }
    const auto summoned = std::count_if(map.playerUnits.begin(), map.playerUnits.end(), [](const MonterObject* unit) {
        return unit->hero && unit->hero->battleRole.get() == kSummonedAllyKind;
    });
    // The two caps count differently: an enemy token looks at the whole enemy side, an ally token
    // only at player units whose hero has role -20. With 19 enemies a twentieth may come; with 20
    // the token is refused.
    if (enemy ? map.enemyUnits.size() >= kMostEnemies : summoned >= kMostSummonedAllies) {
        sideFull();
        return false;
    }
    const int mapId = screen_.getWorld()->i.get();
    // Enemies are barred by the world's type and allies by map id, so each token ignores the
    // other's rule. A world of type 4 still takes an enemy, type 5 does not.
    const bool closed = enemy ? screen_.getWorld()->t.get() >= kFirstClosedType
                              : std::find(kNoAllyMaps.begin(), kNoAllyMaps.end(), mapId) != kNoAllyMaps.end();
    if (closed) {
        mapRefuses();
        return false;
    }
    // Held: leaving the ground releases the token.
    const engine::RefPtr<ItemObject> held(&token);
    map.removeGroundItemOf(&token);
    HeroClass* heroes = screen_.getHeroClass();
    HeroObject* hero = heroes ? heroes->buildHero(heroType, level, enemy ? kChallengeKind : kAllyKind,
                                                  &map.playerUnits, &map.enemyUnits, 0)
                              : nullptr;
    if (hero) map.addMonter(nullptr, hero, enemy);
    return true;
}

bool GroundTokenUse::openPortal(ItemObject& token) {
    MapClass& map = *screen_.getMap();
    const WorldObject& world = *screen_.getWorld();
    // A portal token works only on the map whose id it carries as first option value.
    if (readItemField(token, *screen_.getPlayer()->character, ItemCode::FirstOptionValue) != world.i.get()) return false;
    const engine::RefPtr<ItemObject> held(&token);
    map.removeGroundItemOf(&token);
    map.addPlaceToMap(kPortalMap, 0);
    // Reads the token after its removal, which is why the reference above has to live until here.
    // An id without a definition leaves the name blank in the message.
    const ItemObjectOpen* definition = screen_.getPlayer()->itemDefs.objectForKey(token.a.get());
    screen_.openMessage(formatText("%s %s [%s]", screen_.getText(kTextToOpen).c_str(),
                                   definition ? definition->name.c_str() : "", world.name.c_str()));
    return true;
}

void GroundTokenUse::sideFull() {
    screen_.openMessage(
        formatText("%s %s", screen_.getText(kTextSummon).c_str(), screen_.getText(kTextAtMost).c_str()));
}

void GroundTokenUse::mapRefuses() {
    screen_.openMessage(formatText("%s [%s] %s %s", screen_.getText(kTextWorldMap).c_str(),
                                   screen_.getWorld()->name.c_str(), screen_.getText(kTextCancel).c_str(),
                                   screen_.getText(kTextSummon).c_str()));
}

}  // namespace game
