/*
 * Carries out an exchange event: run picks a rule by the event id, and the rule tests its
 * conditions, creates or changes an item and reports an Outcome. Rules that create an item go
 * through make, then write and seal if they set option lines, and last finish, which registers the
 * item and shows it in the bag. No rule here removes the handed-in items or charges the fee.
 * Helpers that refuse with a toast show it themselves, so the rule just returns Stop.
 */
#include "views/activities/EventRules.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "views/CardBagView.h"
#include "views/ViewReads.h"
#include "views/activities/MissionBoard.h"

namespace game {
namespace {

// --- option value codes: i1-i7 are 11-17, h1-h7 are 31-37
constexpr int kI1 = ItemCode::FirstOptionValue;
// An option line owns one i code and one h code at the same offset: line index 3 is i4 = 14 and h4
// = 34. lineOf relies on this and on the h block lying above the i block.
constexpr int kI3 = kI1 + 2;
constexpr int kI4 = kI1 + 3;
constexpr int kI5 = kI1 + 4;
constexpr int kI7 = kI1 + 6;
constexpr int kH1 = ItemCode::FirstOptionCode;
constexpr int kH4 = kH1 + 3;
constexpr int kH7 = kH1 + 6;

constexpr int kReceivedText = 60;
constexpr int kGotText = 236;
constexpr int kNoRoomText = 197;
constexpr int kHandInText = 193;
constexpr int kBookText = 325;
constexpr int kLearntText = 88;
// Base of the element names: allElements adds 1 to 5, so the texts used are 211 to 215.
constexpr int kFirstElementText = 210;
constexpr int kRefusedText = 287;

constexpr int kStone = 907;
constexpr int kBook = 959;
constexpr int kManual = 551;
constexpr int kLostManual = 557;
constexpr int kBeast = 231;
constexpr int kFang = 240;
constexpr int kStar = 931;
constexpr int kTrainingMap = 3;
constexpr int kElements = 5;
constexpr int kLowBookLevel = 120;
constexpr int kHighBookLevel = 150;
constexpr int kBeastLowest = 90;
constexpr int kBeastHighest = 10'000;
constexpr int kBlessingWrap = 99'999'999;
constexpr int kRemoveNpcReport = 81'101;
constexpr int kPrizeNpc = 81;

// --- acquisition sources by rule
constexpr int kSource240 = 49;
constexpr int kSource300 = 44;
constexpr int kSource350 = 45;
constexpr int kSource450 = 43;
constexpr int kSource452 = 41;
constexpr int kSource4522 = 42;
constexpr int kSource811 = 46;
constexpr int kSource931 = 48;

using Outcome = EventRules::Outcome;

// Takes the first match in the order handed in and ignores later duplicates; null when there is
// none.
ItemObject* firstOf(const std::vector<ItemObject*>& items, int definitionId) {
    for (ItemObject* item : items)
        if (item->a.get() == definitionId) return item;
    return nullptr;
}

/// Option line 0-6 of a value or code slot.
int lineOf(int code) { return code >= kH1 ? code - kH1 : code - kI1; }

}  // namespace

// The guarantee behind rule450: counters up to 2 and multiples of five are certain, so 5 and 10
// give a stone while 3, 4 and 6 are left to the draw.
bool EventRules::alwaysGivesStone(int counter) { return counter <= 2 || counter % 5 == 0; }

// Integer division by level band, rounded down: a base of 999 gives 99 at level 9, 199 at 19, 499
// at 29 and the full 999 from 30.
int EventRules::experienceAtLevel(int base, int level) {
    if (level <= 9) return base / 10;
    if (level <= 19) return base / 5;
    if (level <= 29) return base / 2;
    return base;
}

Outcome EventRules::run(int event, const std::vector<ItemObject*>& handedIn, int counter) {
    switch (event) {
        case 240: return rule240();
        case 300: return rule300();
        case 350: return rule350();
        case 450: return rule450(counter);
        case 452: return rule452(handedIn);
        case 557: return rule557(handedIn);
        case 811: return rule811();
        case 931: return rule931(handedIn);
        case 4522: return rule4522(handedIn);
        // They would take the item and the fee for nothing: refused until they give something.
        case 100:
        case 552:
        case 553: toast(text(kRefusedText)); return Outcome::Stop;
        // An event without a case counts as complete and gets nothing here, so a new event with a
        // reward needs its own case.
        default: return Outcome::Complete;
    }
}

// --- the rules

Outcome EventRules::rule240() {
    ItemObject* fang = make(kFang);
    if (!fang) return Outcome::Stop;
    // Code and value of the seventh line take separate draws, in this order; swapping the writes
    // would change which draw decides which. One seal after both covers them.
    write(*fang, kH7, RandomDraws::percentile() > 49 ? -60 : -55);
    write(*fang, kI7, RandomDraws::range(3, 9));
    seal(*fang);
    finish(*fang, kSource240);
    toast(formatText("%s 1 [%s]", text(kReceivedText).c_str(), nameOf(kFang).c_str()));
    return Outcome::Complete;
}

Outcome EventRules::rule300() {
    // Truncation gives 701 to 707. A fraction of exactly 1 would give 708, which is folded back to
    // 701.
    int bag = 701 + static_cast<int>(RandomDraws::fraction() * 7.0f);
    if (bag == 708) bag = 701;
    // Has to follow the draw, as the room is asked for the bag that was drawn, and precede make,
    // so that no item is created when there is none.
    if (!hasRoomFor(bag)) return Outcome::Stop;
    ItemObject* made = make(bag);
    if (!made) return Outcome::Stop;
    finish(*made, kSource300);
    toast(formatText("%s [%s]", text(kGotText).c_str(), nameOf(bag).c_str()));
    return Outcome::Complete;
}

Outcome EventRules::rule350() {
    if (!hasRoomFor(kStone)) return Outcome::Stop;
    ItemObject* stone = make(kStone);
    if (!stone) return Outcome::Stop;
    // Keys of the worlds whose t equals kTrainingMap. If there are none, pickIndex is not called
    // on an empty range and the stone records map 0.
    std::vector<int> maps;
    for (const int key : player_.worldDefs.allKeys())
        if (player_.worldDefs.objectForKey(key)->t.get() == kTrainingMap) maps.push_back(key);
    const int map = maps.empty() ? 0 : maps[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(maps.size())))];
    write(*stone, kH1, 1);
    write(*stone, kI1, map);
    seal(*stone);
    finish(*stone, kSource350);
    toast(formatText("%s [%s]", text(kGotText).c_str(), nameOf(kStone).c_str()));
    return Outcome::Complete;
}

Outcome EventRules::rule450(int counter) {
    // The guarantee is tested first, so a certain stone uses no draw. Otherwise 40 percent give a
    // stone, and a second draw halves the remaining 60 into 30 percent silver and 30 percent
    // experience. Those two outcomes only name the reward; nothing is given here.
    if (!alwaysGivesStone(counter) && RandomDraws::fraction() >= 0.4f)
        return RandomDraws::fraction() < 0.5f ? Outcome::SilverReward : Outcome::ExperienceReward;
    return giveStone();
}

Outcome EventRules::giveStone() {
    if (!hasRoomFor(kStone)) return Outcome::Stop;
    ItemObject* stone = make(kStone);
    if (!stone) return Outcome::Stop;
    finish(*stone, kSource450);
    toast(formatText("%s [%s]", text(kGotText).c_str(), nameOf(kStone).c_str()));
    return Outcome::Complete;
}

Outcome EventRules::rule452(const std::vector<ItemObject*>& handedIn) {
    // Bit k stands for element k, so bit 0 stays unused and element numbers index directly.
    std::bitset<kElements + 1> present;
    bool wrongBook = false;
    for (ItemObject* book : handedIn) {
        if (book->a.get() != kBook) continue;
        int level = 0;
        if (!read(*book, kI3, level)) return Outcome::Stop;
        // A stored level of 0 passes as 120. A wrong level only raises a flag and the loop goes
        // on, so a later book that fails verification still ends the exchange, without the
        // message.
        if (level != kLowBookLevel && level != 0) {
            wrongBook = true;
            continue;
        }
        int element = 0;
        if (!read(*book, kI1, element)) return Outcome::Stop;
        if (element >= 1 && element <= kElements) present.set(static_cast<std::size_t>(element));
    }
    const std::string book = nameOf(kBook);
    if (wrongBook) {
        toast(formatText("Có quyển [%s] không đúng %s 120", book.c_str(), text(kBookText).c_str()));
        return Outcome::Stop;
    }
    if (!allElements(present)) return Outcome::Stop;
    if (!hasRoomFor(kManual)) return Outcome::Stop;

    const std::vector<int> types = player_.heroDefs.allKeys();
    if (types.empty()) return Outcome::Stop;
    const int type = types[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(types.size())))];
    const ViewReads reads(&host_, &player_);
    // Here 0 means nothing found. The first definition that passes skillHolds and has the drawn
    // type in h and 120 in l wins, so the order of allKeys decides between several. A type without
    // one ends the exchange instead of drawing another type, and no manual has been made by then.
    int skill = 0;
    for (const int key : player_.skillDefs.allKeys()) {
        SkillObjectOpen* definition = player_.skillDefs.objectForKey(key);
        if (reads.skillHolds(definition) && definition->h.get() == type && definition->l.get() == kLowBookLevel) {
            skill = definition->i.get();
            break;
        }
    }
    if (skill == 0) {
        toast(isVietnamese() ? "Phái hiện chưa có kỹ năng 120" : "Class not have skills 120");
        return Outcome::Stop;
    }
    ItemObject* manual = make(kManual);
    if (!manual) return Outcome::Stop;
    write(*manual, kH1, 1);
    write(*manual, kI1, skill);
    seal(*manual);
    finish(*manual, kSource452);
    const HeroObjectOpen* hero = player_.heroDefs.objectForKey(type);
    toast(formatText("%s [%s 120] %s", text(kGotText).c_str(), nameOf(kManual).c_str(), hero ? hero->name.c_str() : ""));
    return Outcome::Complete;
}

Outcome EventRules::rule4522(const std::vector<ItemObject*>& handedIn) {
    std::bitset<kElements + 1> present;
    bool wrongBook = false;
    bool differentKinds = false;
    int common = 0;
    // Tells "no book seen yet" from a first book whose skill is 0, which common alone could not.
    bool haveCommon = false;
    const GuardedReads guarded(host_, player_.character.get());
    for (ItemObject* book : handedIn) {
        if (book->a.get() != kBook) continue;
        int level = 0;
        if (!read(*book, kI3, level)) return Outcome::Stop;
        if (level != kHighBookLevel) {
            wrongBook = true;
            continue;
        }
        int skill = 0;
        if (!read(*book, kI4, skill)) return Outcome::Stop;
        // The first level-150 book sets the skill and the others must match it. With skills 12, 12
        // and 15 the third raises differentKinds and its element is not counted.
        if (!haveCommon) {
            common = skill;
            haveCommon = true;
        } else if (skill != common) {
            differentKinds = true;
            continue;
        }
        // The element of a level-150 book is read without its verification.
        const int element = guarded.item(kI1, book);
        if (element >= 1 && element <= kElements) present.set(static_cast<std::size_t>(element));
    }
    const std::string book = nameOf(kBook);
    // One message at a time: when both flags are set, the level is reported and the differing
    // skills are not.
    if (wrongBook) {
        toast(formatText("Có quyển [%s] không đúng %s 150", book.c_str(), text(kBookText).c_str()));
        return Outcome::Stop;
    }
    if (differentKinds) {
        toast(formatText("Các sách [%s] không cùng loại kỹ năng", book.c_str()));
        return Outcome::Stop;
    }
    // Five books of one skill can still fail here: if all are element 3, the toast names element 1
    // as missing.
    if (!allElements(present)) return Outcome::Stop;
    if (!hasRoomFor(kManual)) return Outcome::Stop;
    ItemObject* manual = make(kManual);
    if (!manual) return Outcome::Stop;
    write(*manual, kI1, common);
    seal(*manual);
    finish(*manual, kSource4522);
    return Outcome::Complete;
}

// Changes an item the player already has instead of creating one, so it needs no room check, make
// or finish.
Outcome EventRules::rule557(const std::vector<ItemObject*>& handedIn) {
    ItemObject* lost = firstOf(handedIn, kLostManual);
    if (!lost) return Outcome::Stop;
    const ViewReads reads(&host_, &player_);
    ItemObject* beast = nullptr;
    // Uses the first matching item whose words hold; one that fails the test is passed over and a
    // later one can serve.
    for (ItemObject* item : player_.cardSlots)
        if (item->a.get() == kBeast && reads.itemWordsHold(item)) {
            beast = item;
            break;
        }
    if (!beast) return Outcome::Stop;
    int strength = 0;
    // The verified read comes first, so strength is compared only once it is filled. Both bounds
    // are inclusive: 90 and 10'000 pass, 89 stops without a toast.
    if (!read(*beast, kH1, strength) || strength < kBeastLowest || strength > kBeastHighest) return Outcome::Stop;
    const GuardedReads guarded(host_, player_.character.get());
    std::array<int, 4> known{};
    // Collects h4 to h7, the codes of the last four option lines, to be compared with the skill on
    // the handed-in manual.
    for (int n = 0; n < 4; ++n) known[static_cast<std::size_t>(n)] = guarded.item(kH4 + n, beast);
    int skill = 0;
    if (!read(*lost, kI1, skill)) return Outcome::Stop;
    if (std::find(known.begin(), known.end(), skill) != known.end()) {
        toast(formatText(isVietnamese() ? "%s đã có kỹ năng này" : "%s already have this skill", nameOf(kBeast).c_str()));
        return Outcome::Stop;
    }
    write(*beast, kH1, skill);
    write(*beast, kI1, 0);
    seal(*beast);
    toast(formatText("%s %s %s %s", nameOf(kBeast).c_str(), text(kHandInText).c_str(), nameOf(kLostManual).c_str(),
                     text(kLearntText).c_str()));
    return Outcome::Complete;
}

Outcome EventRules::rule811() {
    // The steps from here to the check words take effect whether or not the prize can be made
    // afterwards.
    host_.actionDelegate(kRemoveNpcReport, kPrizeNpc, 0, 0);
    player_.event811Prize.set(0);
    CharObject& character = *player_.character;
    // Counts up and restarts at 1, not 0: from 99'999'998 the next value reaches the limit and is
    // stored as 1.
    const int blessings = character.cpb.get() + 1;
    character.cpb.set(blessings >= kBlessingWrap ? 1 : blessings);
    // cpb is under the character's check words: a refused factory call must not leave them stale.
    MissionBoard::storeCheckWords(host_, character);
    const int roll = RandomDraws::percentile();
    // Rolls 33 to 65 give 661 and those on either side give 663, so about one in three yields 661.
    const int prize = roll >= 33 && roll <= 65 ? 661 : 663;
    ItemObject* made = make(prize);
    if (!made) return Outcome::Stop;
    finish(*made, kSource811);
    toast(formatText("%s 1 [%s]", text(kGotText).c_str(), nameOf(prize).c_str()));
    return Outcome::Complete;
}

Outcome EventRules::rule931(const std::vector<ItemObject*>& handedIn) {
    ItemObject* old = firstOf(handedIn, kStar);
    if (!old) return Outcome::Stop;
    int first = 0;
    int second = 0;
    // The new item is made from two values of the old one: i5 becomes the content choice and i4
    // the roll mode. Both must verify before anything is created.
    if (!read(*old, kI5, first) || !read(*old, kI4, second)) return Outcome::Stop;
    ItemObject* star = make(kStar, first, second);
    if (!star) return Outcome::Stop;
    finish(*star, kSource931);
    toast(formatText("%s 1 [%s]", text(kReceivedText).c_str(), nameOf(kStar).c_str()));
    return Outcome::Complete;
}

// --- helpers

ItemObject* EventRules::make(int definitionId, int contentChoice, int rollMode) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    if (!definition) return nullptr;
    // The check is computed from the same choice, mode and id that go to the factory, so an
    // argument changed in one place must be changed in the other. The result can be null, and
    // callers must test it before write or finish.
    return host_.newItem(definition, 1, 1, 1, false, contentChoice, rollMode,
                         newItemFirstCheck(contentChoice, 1, rollMode, definitionId), 0, newItemSecondCheck(0));
}

void EventRules::finish(ItemObject& item, int source) {
    // The check pairs the item's definition id with the source, so both calls must get the same
    // source. Without a bag view the item is still registered with the host and just the bag
    // update is skipped.
    host_.addFridx(&item, source, addFridxCheck(item.a.get(), source));
    if (bag_) bag_->addItemToBag(item.b.get());
}

// Stops at the first gap, so a single toast appears: with 1, 2 and 4 present it names element 3
// through text 213. The width 6 equals kElements + 1 and must change with it.
bool EventRules::allElements(const std::bitset<6>& present) {
    for (int k = 1; k <= kElements; ++k)
        if (!present.test(static_cast<std::size_t>(k))) {
            toast(formatText("Thiếu [%s] %s", nameOf(kBook).c_str(), text(kFirstElementText + k).c_str()));
            return false;
        }
    return true;
}

bool EventRules::hasRoomFor(int definitionId) {
    if (host_.getBox(player_.itemDefs.objectForKey(definitionId)) != BagGrid::kNoRoom) return true;
    toast(text(kNoRoomText));
    return false;
}

// The value may be used only when this returns true; callers treat false as a reason to stop.
bool EventRules::read(ItemObject& item, int code, int& value) const {
    return ViewReads(&host_, &player_).verified(code, &item, value);
}

void EventRules::write(ItemObject& item, int code, int value) const {
    const int line = lineOf(code);
    // The term is taken out while the line still has its old content and put back from the new
    // one, so writeItem must stay between the two calls. This does not seal: call seal after the
    // last write.
    takeOutItemLineTerm(item, line);
    ViewReads(&host_, &player_).writeItem(code, &item, value);
    putBackItemLineTerm(item, line);
}

void EventRules::seal(ItemObject& item) const { ViewReads(&host_, &player_).storeItemWords(&item); }

void EventRules::toast(const std::string& message) const { host_.openMessage(message); }

std::string EventRules::text(int id) const { return host_.getText(id); }

std::string EventRules::nameOf(int definitionId) const {
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    return definition ? std::string(definition->name.c_str()) : std::string();
}

bool EventRules::isVietnamese() const { return player_.l.get() == 1; }

}  // namespace game
