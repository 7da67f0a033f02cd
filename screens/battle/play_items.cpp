// One item of the bag used on the battle map: potions, timed items and map tokens.
#include <algorithm>

#include "battle/CombatStats.h"
#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/BagStackTake.h"
#include "screens/battle/play.h"
#include "screens/common/ItemUse.h"
#include "views/ViewTags.h"
#include "views/items/UsingItem.h"

namespace game {
namespace {

constexpr int kHpPotion = 601;
constexpr int kMpPotion = 602;
constexpr int kChallengeToken = 906;
constexpr int kPortalToken = 907;
constexpr int kAllyToken = 908;
/// A unit under this status gets nothing from a potion.
constexpr int kUnreachedStatus = 3;
constexpr float kPotionShare = 0.05f;
constexpr int kPotionEffectOrder = 5;
/// Unit kinds of the token's hero: an enemy to beat, an ally to fight beside.
constexpr int kChallengeKind = 30;
constexpr int kAllyKind = -30;
constexpr int kPortalMap = 37;
/// Reports of an item that left the bag and of the smaller stack that took its place.
constexpr int kItemLeft = 20171;
constexpr int kItemCame = 20170;

}  // namespace

void play::beginItem(ItemObject* item) {
    CharObject* hero = character();
    if (leaving_ || !item || !hero || !mapClass_) return;
    if (item->ck.get() != static_cast<std::uint32_t>(getItemCk2(item)) ||
        item->ck4.get() != static_cast<std::uint32_t>(getItemCk4(item))) {
        return;
    }
    const engine::RefPtr<ItemObject> held(item);
    const int id = item->a.get();
    if (id == kChallengeToken || id == kPortalToken || id == kAllyToken) {
        useToken(*item);
        return;
    }
    // The count is read and verified before anything is granted: a stack that fails it
    // gives no effect at all.
    const int count = readItemField(*item, *hero, ItemCode::Level);
    if (!itemFieldIs(*item, *hero, ItemCode::Level, count)) {
        engine::logTagged("play", "item count failed its check");
        return;
    }
    // The smaller stack is made first: when it cannot be, nothing is taken or given.
    BagStackTake piece(*getPlayer(), item, count);
    if (!piece.isReady()) {
        engine::logTagged("play", "item stack cannot be replaced");
        return;
    }
    if (id == kHpPotion || id == kMpPotion) {
        drinkPotion(id == kHpPotion);
    } else if (id >= ItemUse::kFirstTimedItem && id <= ItemUse::kLastTimedItem) {
        if (!startTimedItem(id)) engine::logTagged("play", "item timers failed their check");
    }
    if (quickUseOpen_)
        if (auto* panel = dynamic_cast<UsingItem*>(getChildByTag(tags::kDetailView))) panel->updateSecond();
    getDelegate()->openSound("sound/powerup.ogg");
    actionDelegate(kItemLeft, item->b.get(), 0, 0);
    piece.take();
    if (!piece.rest()) return;
    actionDelegate(kItemCame, piece.rest()->b.get(), 0, 0);
    if (!piece.restHolds()) {
        engine::log("....Check data (item)....");
        playCloseCallback(nullptr);
    }
}

bool play::startTimedItem(int definitionId) {
    // The city's quick-use panel starts the same timers; it has no host part to ask here.
    struct NoHost : ItemUseHost {
        void buffStarted() override {}
        void updateCardBag(ItemObject*, int) override {}
    } none;
    return ItemUse(*getPlayer(), none).startBuff(definitionId);
}

void play::drinkPotion(bool hp) {
    const CharObject& hero = *character();
    if (!regen_.holds(hero)) {
        engine::logTagged("play", "regeneration timers failed their check");
        return;
    }
    const int effect = hp ? kHpPotion : kMpPotion;
    for (MonterObject* unit : mapClass_->playerUnits) {
        if (unit->statusEffect.get() == kUnreachedStatus) continue;
        mapClass_->addSkillNo2(effect, static_cast<int>(unit->getPositionX()), static_cast<int>(unit->getPositionY()),
                               unit->getLocalZOrder() + kPotionEffectOrder);
        const IntCell& pool = hp ? unit->life : unit->mana;
        const int most = combatStat(unit->hero, hp ? CombatStat::maxHp : CombatStat::maxMp);
        const int raised = static_cast<int>(static_cast<float>(pool.get()) + kPotionShare * static_cast<float>(most));
        addCapped(*unit, hp, raised - pool.get());
    }
    (hp ? regen_.hpRegenSeconds : regen_.mpRegenSeconds) = RegenTimers::kPotionSeconds;
    regen_.reseal(hero);
}

void play::useToken(ItemObject& token) {
    if (!usesCheckHolds()) return;
    const int id = token.a.get();
    const PotionCaps::Kind kind =
        id == kChallengeToken ? PotionCaps::kChallenge : (id == kAllyToken ? PotionCaps::kAlly : PotionCaps::kPortal);
    if (usesLeft_[kind] >= 1) {
        const bool placed = id == kPortalToken ? openTokenPortal(token) : summonTokenHero(token, id == kChallengeToken);
        if (!placed) return;
    }
    // Used up whole, also with no use left on this map or on the wrong map.
    actionDelegate(kItemLeft, token.b.get(), 0, 0);
    updateBox(&token, false);
    getPlayer()->bag.eraseObject(&token);
}

bool play::summonTokenHero(ItemObject& token, bool enemy) {
    CharObject& hero = *character();
    const int heroType = readItemField(token, hero, ItemCode::FirstOptionValue);
    const int level = readItemField(token, hero, ItemCode::FirstOptionValue + 1);
    if (!itemFieldIs(token, hero, ItemCode::FirstOptionValue, heroType) ||
        !itemFieldIs(token, hero, ItemCode::FirstOptionValue + 1, level)) {
        return false;
    }
    HeroObject* built = heroClass_->buildHero(heroType, level, enemy ? kChallengeKind : kAllyKind,
                                              &mapClass_->playerUnits, &mapClass_->enemyUnits, 0);
    MonterObject* unit = built ? mapClass_->addMonter(nullptr, built, enemy) : nullptr;
    if (!unit) {
        tokenRefused(token);
        return false;
    }
    const MonterObjectOpen* monster = getPlayer()->monterDefs.objectForKey(heroType);
    openMessage(formatText("%s %s %s", getText(109).c_str(), monster ? monster->name.c_str() : "", getText(88).c_str()));
    mapClass_->addEffChar(0, static_cast<int>(unit->getPositionX()), static_cast<int>(unit->getPositionY()));
    const PotionCaps::Kind kind = enemy ? PotionCaps::kChallenge : PotionCaps::kAlly;
    setUsesLeft(kind, usesLeft_[kind] - 1);
    return true;
}

bool play::openTokenPortal(ItemObject& token) {
    const int mapId = readItemField(token, *character(), ItemCode::FirstOptionValue);
    // A token for another map only leaves the bag.
    if (!currentWorld_ || mapId != currentWorld_->i.get()) return true;
    MapObject* portal = mapClass_->addPlaceToMap(kPortalMap, 0);
    if (!portal) {
        tokenRefused(token);
        return false;
    }
    openMessage(formatText("%s %s [%s]", getText(229).c_str(), itemNameOf(token).c_str(), currentWorld_->name.c_str()));
    mapClass_->addEffChar(0, static_cast<int>(portal->getPositionX()), static_cast<int>(portal->getPositionY()));
    setUsesLeft(PotionCaps::kPortal, usesLeft_[PotionCaps::kPortal] - 1);
    return true;
}

void play::tokenRefused(const ItemObject& token) {
    openMessage(formatText("%s %s %s", getText(228).c_str(), itemNameOf(token).c_str(), getText(5).c_str()));
}

std::string play::itemNameOf(const ItemObject& item) const {
    const ItemObjectOpen* definition = getPlayer()->itemDefs.objectForKey(item.a.get());
    return definition ? definition->name.str() : "";
}

}  // namespace game
