/*
 * Lists the items that can be used on the shown hero and carries out a use. setHeroInfoView walks
 * a fixed list of item ids; for each row conditionOf supplies the text and whether a use is
 * allowed, and countOf the pieces in the bag. A use has two stages: usingItem checks and opens a
 * question, while buttonDelegate checks again, takes a piece with takeOne, changes the hero in
 * applyEffect and refreshes the row. The delegate has to be set before setPlayer, which hands it
 * to the list, and setPlayer has to run before setHeroInfoView.
 */
#include "views/heroes/HeroViewTab9.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "items/BagStackTake.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/MeridianRules.h"
#include "views/heroes/TabPieceTake.h"

namespace game {
namespace {

constexpr int kSlotSkillBook = 551;
constexpr int kSkillPointBook = 552;
constexpr int kPotentialBook = 553;
constexpr int kSkillReset = 650;
constexpr int kPotentialReset = 651;
constexpr int kRebirth = 654;
constexpr int kLevelUp = 655;
constexpr int kFullMeridians = 656;
// The ids from here to the last channel item map onto channels 1 to 8 as id - 681 + 1, so they
// have to stay consecutive and in channel order.
constexpr int kFirstChannelItem = 681;
constexpr int kLastChannelItem = 688;

/// The rows, in the order the tab lists them.
constexpr std::array<int, 16> kRowItems{kSkillReset,
                                        kPotentialReset,
                                        kSkillPointBook,
                                        kPotentialBook,
                                        kRebirth,
                                        kLevelUp,
                                        kFullMeridians,
                                        681,
                                        682,
                                        683,
                                        684,
                                        685,
                                        686,
                                        687,
                                        688,
                                        kSlotSkillBook};

// A skill counts as the slot skill when its definition matches this number; the same number is
// printed in the row's text when the hero already has one.
constexpr int kSlotKind = 120;
constexpr int kMostOwnSkills = 6;
constexpr int kMostBooks = 5;
constexpr int kMostRebirths = 6;
constexpr int kRebirthLevel = 90;
constexpr int kLevelStep = 10;
constexpr int kTopLevel = 150;
constexpr int kStackedType = 200;
constexpr int kTicketType = 302;
constexpr int kQuestion = -6666;
constexpr int kSave = 28;
constexpr int kMeridianRetest = 48;
constexpr int kMarkReport = 47;
constexpr int kUseText = 228;
constexpr int kOwnedText = 66;
constexpr int kNoItemText = 70;
constexpr int kDoneText = 88;
constexpr int kMaximumText = 250;
constexpr int kRebirthText = 15;
constexpr int kLevelText = 16;
constexpr int kHeldText = 63;
constexpr int kSkillText = 23;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGrey{165, 165, 165};
constexpr engine::Color3B kWhite{255, 255, 255};

// For these two types the Level read of a bag item gives its number of pieces, so one entry can
// stand for many. An entry of another type is one piece.
bool isStacked(const ItemObjectOpen& definition) {
    return definition.t.get() == kStackedType || definition.t.get() == kTicketType;
}

}  // namespace

HeroViewTab9* HeroViewTab9::create() { return engine::createAutoreleased<HeroViewTab9>(); }

bool HeroViewTab9::init() { return Sprite::init(); }

HeroViewTab9::~HeroViewTab9() {
    unscheduleAllCallbacks();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

void HeroViewTab9::setPlayer(PlayerClass* player) {
    player_ = player;
    list_ = ListApp::create();
    list_->setDelegate(delegate_);
    list_->setTable(340, 335, 10, 48, 340, 70, true, 3, true, true);
    addChild(list_, 10, kListTag);
}

void HeroViewTab9::setHeroInfoView(HeroObject* hero) {
    hero_ = hero;
    // A player that passes this test also means list_ exists, since setPlayer sets both, which is
    // why list_ is used below without a test.
    if (!hero_ || !player_ || !player_->character || !player_->heroDefs.objectForKey(hero_->a.get())) return;
    openSudung();
    list_->setPro(false, false);
}

// --- rows

void HeroViewTab9::openSudung() {
    if (!ViewReads(delegate_, player_).heroWordsHold(hero_)) return;
    for (const int id : kRowItems) openSudungLine(id);
}

// An item without a definition, or whose condition says it is not to be shown, gets no row; rowOf
// then finds nothing for its id.
void HeroViewTab9::openSudungLine(int definitionId) {
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(definitionId);
    if (!definition) return;
    const Condition condition = conditionOf(*definition);
    if (!condition.shown) return;
    AppObject* row = AppObject::create();
    row->setContentSize(engine::Size(340.0f, 70.0f));
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    row->rowId.set(definitionId);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition->a.get()));
    icon->setPosition(15.0f, 35.0f);
    row->addChild(icon, 5, 49);
    row->addChild(PopupWidgets::leftLabel(definition->name.str(), 0.6f, 40.0f, 55.0f), 600, kNameTag);
    // The count and condition labels start empty. showRow finds them by tag and fills them, both
    // here and after a use, so the tags have to match on both sides.
    row->addChild(PopupWidgets::leftLabel("", 0.6f, 40.0f, 35.0f), 600, kCountTag);
    row->addChild(PopupWidgets::leftLabel("", 0.6f, 40.0f, 15.0f), 600, kConditionTag);
    row->setDelegate(delegate_, kUseReport);
    row->addButton("btsmall.png", "btsmall_dis.png", kUseText, 300.0f, 35.0f, false);
    row->getButton()->setScale(0.8f);
    showRow(row, countOf(*definition), condition);
    list_->getRows().pushBack(row);
}

void HeroViewTab9::showRow(AppObject* row, int count, const Condition& condition) {
    // The count is kept on the row because buttonDelegate reads it back and subtracts the piece
    // just used.
    row->thirdValue.set(count);
    auto* name = dynamic_cast<engine::Label*>(row->getChildByTag(kNameTag));
    auto* counted = dynamic_cast<engine::Label*>(row->getChildByTag(kCountTag));
    auto* shown = dynamic_cast<engine::Label*>(row->getChildByTag(kConditionTag));
    counted->setString(formatText("%s: %d", delegate_->getText(kOwnedText).c_str(), count));
    // The left edge is set again after the text changes, because a string of another width would
    // otherwise not start at x 40.
    PopupWidgets::placeLeftEdge(counted, 40.0f);
    shown->setString(condition.text);
    PopupWidgets::placeLeftEdge(shown, 40.0f);
    shown->setColor(condition.met ? kWhite : kRed);
    // Runs after the condition has been coloured, so grey wins: a row with no pieces is grey
    // throughout even when its condition is unmet and was just made red.
    if (count < 1) {
        for (engine::Label* label : {name, counted, shown}) label->setColor(kGrey);
    } else {
        name->setColor(kYellow);
        counted->setColor(kGreen);
    }
    // Both are needed: three pieces with an unmet condition leave the button disabled, and so does
    // a met condition with no pieces.
    row->setEnable(condition.met && count >= 1);
}

// Starts from a shown, usable row that carries the item's description, and the branches replace
// what differs. A slot-skill book for a hero without a slot skill matches no branch and keeps the
// description.
HeroViewTab9::Condition HeroViewTab9::conditionOf(const ItemObjectOpen& definition) {
    const ViewReads reads(delegate_, player_);
    const int id = definition.i.get();
    Condition condition{true, definition.description.str(), true};
    const auto unmet = [&condition](std::string text) {
        condition.text = std::move(text);
        condition.met = false;
    };
    if (id == kSlotSkillBook && hasSlotSkill()) {
        unmet(formatText("%s %s %d", delegate_->getText(kHeldText).c_str(), delegate_->getText(kSkillText).c_str(),
                         kSlotKind));
    } else if (id == kSkillPointBook || id == kPotentialBook) {
        const int books = reads.hero(id == kSkillPointBook ? HeroRead::BonusValue1 : HeroRead::BonusValue2, hero_);
        condition.text = formatText(isVietnamese() ? "Đã học: %d/5 cuốn" : "Learned: %d/5 book", books);
        // Four learned books still allow the fifth; at 5/5 the row is barred. applyEffect applies
        // the same limit before it writes.
        condition.met = books <= kMostBooks - 1;
    } else if (id == kRebirth) {
        int rebirths = 0;
        // A value that fails verification gives back a default Condition instead of text built
        // from a number that can't be relied on.
        if (!reads.verified(HeroRead::Rebirths, hero_, rebirths)) return {};
        condition.text = formatText("%s: %d/6", delegate_->getText(kRebirthText).c_str(), rebirths);
        condition.met = rebirths < kMostRebirths;
    } else if (id == kLevelUp) {
        int characterLevel = 0;
        int level = 0;
        if (!reads.verifiedStat(CharacterRead::Level, characterLevel) || !reads.verified(HeroRead::Level, hero_, level))
            return {};
        condition.text = formatText("%s: %d/%d", delegate_->getText(kLevelText).c_str(), level, characterLevel);
        // Strictly below the character's level: a hero at 40 under a character at 45 may be
        // raised, one at 45/45 may not.
        condition.met = level < characterLevel;
    } else if ((id == kFullMeridians && everyChannelFull()) ||
               (id >= kFirstChannelItem && id <= kLastChannelItem && channelFull(id - kFirstChannelItem + 1))) {
        // Item 683 looks at channel 683 - 681 + 1 = 3. The item for all meridians is barred once
        // all channels are full, so a single unfinished channel keeps it usable.
        unmet(delegate_->getText(kMaximumText));
    }
    return condition;
}

// Adds up pieces over the bag with the same filters takeOne uses: two stacks of 3 and 5 give 8,
// two unstacked items give 2.
int HeroViewTab9::countOf(const ItemObjectOpen& definition) const {
    const ViewReads reads(delegate_, player_);
    const int id = definition.i.get();
    int count = 0;
    for (ItemObject* item : player_->bag) {
        // Only what a use can take counts: items in the storage chests stay out.
        if (item->a.get() != id || item->e.get() != 0 || !reads.itemWordsHold(item)) continue;
        // A slot-skill book for another hero doesn't count, because takeOne would pass over it as
        // well.
        if (id == kSlotSkillBook && !carriesSlotSkill(item)) continue;
        int pieces = 1;
        // A stack whose piece count fails verification adds nothing to the total.
        if (isStacked(definition) && !reads.verified(ItemCode::Level, item, pieces)) pieces = 0;
        count += pieces;
    }
    return count;
}

// Takes the book's first option value as a skill id and looks it up. The skill has to be of the
// slot kind and belong to this hero; an unknown id gives false.
bool HeroViewTab9::carriesSlotSkill(ItemObject* book) const {
    const int skillId = GuardedReads(*delegate_, player_->character.get()).item(ItemCode::FirstOptionValue, book);
    const SkillObjectOpen* skill = player_->skillDefs.objectForKey(skillId);
    return skill && skill->l.get() == kSlotKind && skill->h.get() == hero_->a.get();
}

// Skills without a definition are skipped, since their kind can't be told.
bool HeroViewTab9::hasSlotSkill() const {
    for (const SkillObject* skill : hero_->skills) {
        const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
        if (definition && definition->l.get() == kSlotKind) return true;
    }
    return false;
}

bool HeroViewTab9::channelFull(int channel) const {
    // Channels count from 1: channel 1 reads Meridian1 itself and channel 3 reads Meridian1 + 2,
    // so the codes have to stay consecutive. A value above the full mark also counts as full.
    return ViewReads(delegate_, player_).hero(HeroRead::Meridian1 + channel - 1, hero_) >= fullMeridian(channel);
}

bool HeroViewTab9::everyChannelFull() const {
    for (int channel = 1; channel <= kChannels; ++channel)
        if (!channelFull(channel)) return false;
    return true;
}

// --- request and use

void HeroViewTab9::usingItem(int definitionId) {
    engine::log("000 - %d", definitionId);
    // Nothing is taken or changed in this stage. The checks come first so that a refused use shows
    // its reason instead of a question, and they guarantee the item definition that is
    // dereferenced below.
    if (!lookUpAndCheck(definitionId) || !conditionHolds(definitionId)) return;
    const ViewReads reads(delegate_, player_);
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(definitionId);
    const std::string& use = delegate_->getText(kUseText);
    std::string question =
        formatText("%s %s (%s)", use.c_str(), definition->name.str().c_str(), definition->description.str().c_str());
    if (definitionId == kLevelUp) {
        const int level = reads.hero(HeroRead::Level, hero_);
        // The raise is cut by the character's level and the top level. A hero at 60 under a
        // character at 100 gets 70, and the usual question stays; under a character at 65 the
        // target is 65, and at 145 under 160 it is 150, so the question names the real target.
        const int target = std::min({reads.stat(CharacterRead::Level), level + kLevelStep, kTopLevel});
        if (target != level + kLevelStep)
            question = formatText(isVietnamese() ? "%s %s (Tăng cấp %d)" : "%s %s (Level up to %d)", use.c_str(),
                                  definition->name.str().c_str(), target);
    }
    // The item id is added to the answer code, so questions about different items carry different
    // codes.
    delegate_->viewDialog(kQuestion, tags::kHeroView, kAnswerBase + definitionId, question, true, 0, 0);
}

void HeroViewTab9::buttonDelegate(int definitionId) {
    engine::log("000 - %d", definitionId);
    // Checked afresh rather than relying on usingItem, since the hero or the player may have
    // changed while the question was open.
    if (!lookUpAndCheck(definitionId)) return;
    if (definitionId != kLevelUp && !conditionHolds(definitionId)) return;
    // The piece goes before the effect: when it can't be taken, the hero is left as it was.
    if (!takeOne(definitionId)) return;
    applyEffect(definitionId);

    const HeroObjectOpen* kind = player_->heroDefs.objectForKey(hero_->a.get());
    delegate_->updateHeroUpc(hero_, &player_->squad, false, nullptr, nullptr, kind->b.get());
    if (napthe_) napthe_->OkNap(kMarkReport, 0, 0);
    if (hero_->i.get() > 0) delegate_->actionDelegate(-tags::kHeroView, hero_->b.get(), 0, 0);

    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(definitionId);
    if (AppObject* row = rowOf(definitionId)) {
        // The condition is worked out anew because the effect may have changed it, for instance
        // from 4/5 books to 5/5. The count is the last shown one less one, never under zero, so a
        // row showing 3 now shows 2.
        Condition condition = conditionOf(*definition);
        if (condition.shown) showRow(row, std::max(0, row->thirdValue.get() - 1), condition);
    }
    delegate_->openMessage(formatText("%s [%s] %s", delegate_->getText(kUseText).c_str(),
                                      definition->name.str().c_str(), delegate_->getText(kDoneText).c_str()));
}

// The pointers are tested before anything is read through them. Both callers rely on a true result
// when they use the item's and the hero's definitions without testing for null.
bool HeroViewTab9::lookUpAndCheck(int definitionId) {
    if (!hero_ || !player_ || !player_->character) return false;
    const ViewReads reads(delegate_, player_);
    return player_->itemDefs.objectForKey(definitionId) && player_->heroDefs.objectForKey(hero_->a.get()) &&
           reads.characterWordsHold() && reads.heroWordsHold(hero_);
}

// Covers the four items that have refusal messages of their own; other ids pass. For a rebirth or
// a level-up, a value that fails verification refuses the use without a message.
bool HeroViewTab9::conditionHolds(int definitionId) {
    const ViewReads reads(delegate_, player_);
    switch (definitionId) {
        case kSkillReset: {
            // Sums over the skills that resetSkillLevels(true) would clear, using the same test.
            // Levels 2, 0 and 3 give 5 and allow the reset; a sum of 0 means there is nothing to
            // clear.
            int levels = 0;
            for (const SkillObject* skill : hero_->skills) {
                SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
                if (definition && definition->h.get() > 0 && reads.skillHolds(definition)) levels += skill->b.get();
            }
            if (levels > 0) return true;
            say("Các kỹ năng đã tẩy rồi không thể tẩy tiếp", "The skills have been reset and cannot be reset again");
            return false;
        }
        case kPotentialReset: {
            int spent = 0;
            for (const IntCell& points : hero_->potentialPoints) spent += points.get();
            if (spent != 0) return true;
            say("Điểm tiềm năng đã tẩy rồi không thể tẩy tiếp", "The points have been reset and cannot be reset again");
            return false;
        }
        case kRebirth: {
            int level = 0;
            int rebirths = 0;
            if (!reads.verified(HeroRead::Level, hero_, level) || !reads.verified(HeroRead::Rebirths, hero_, rebirths))
                return false;
            // Tested before the level, so a hero with six rebirths at level 20 is told about the
            // maximum and not about level 90.
            if (rebirths >= kMostRebirths) {
                say("Trùng sinh đã đạt mức cao nhất", "Reborn has reached the highest level");
                return false;
            }
            // Level 89 is refused and level 90 passes.
            if (level < kRebirthLevel) {
                say("Cấp 90 mới có thể trùng sinh", "Only level 90 can be reborn");
                return false;
            }
            return true;
        }
        case kLevelUp: {
            int characterLevel = 0;
            int level = 0;
            if (!reads.verifiedStat(CharacterRead::Level, characterLevel) ||
                !reads.verified(HeroRead::Level, hero_, level))
                return false;
            if (level < characterLevel) return true;
            say("Cấp độ đã đạt mức cao nhất", "The level has reached the highest level");
            return false;
        }
        default:
            return true;
    }
}

// Looks for the first usable bag item of this definition and takes one piece from it; the result
// of that attempt is final, and later items are not tried.
bool HeroViewTab9::takeOne(int definitionId) {
    if (player_->bag.empty()) {
        delegate_->openMessage(delegate_->getText(kNoItemText));
        return false;
    }
    const ViewReads reads(delegate_, player_);
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(definitionId);
    // Taking a piece can change the bag, so the loop walks a copy. The RefPtr entries also keep
    // the item alive for takeReported, which is still handed it.
    const std::vector<engine::RefPtr<ItemObject>> stacks(player_->bag.begin(), player_->bag.end());
    for (const engine::RefPtr<ItemObject>& item : stacks) {
        if (item->e.get() != 0 || item->a.get() != definitionId || !reads.itemWordsHold(item.get())) continue;
        if (definitionId == kSlotSkillBook && !carriesSlotSkill(item.get())) continue;
        if (!isStacked(*definition)) {
            // An unstacked item is a single piece, so its count is given as 1 without a Level
            // read.
            BagStackTake piece(*player_, item.get(), 1);
            return piece.take();
        }
        int count = 0;
        if (!reads.verified(ItemCode::Level, item.get(), count) || count < 1) return false;
        // A stack that cannot be replaced stops the use with nothing taken.
        BagStackTake piece(*player_, item.get(), count);
        return takeReported(*delegate_, piece, *item);
    }
    // Reached when no bag item matched, with the same message as for an empty bag.
    delegate_->openMessage(delegate_->getText(kNoItemText));
    return false;
}

void HeroViewTab9::applyEffect(int definitionId) {
    const ViewReads reads(delegate_, player_);
    // The two resets leave this true. The other cases replace it with the outcome of their own
    // test, so the hero is resealed and a save requested only when a case reports a change.
    bool changed = true;
    bool meridianRetest = false;
    switch (definitionId) {
        case kSlotSkillBook: {
            // Stays false when the hero already has a slot skill, when no definition fits, or when
            // six skills are already held.
            changed = false;
            if (hasSlotSkill()) break;
            int found = 0;
            // The search goes through all skill definitions by hero and kind and stops at the
            // first match; found keeps 0 when there is none.
            for (const int key : player_->skillDefs.allKeys()) {
                SkillObjectOpen* skill = player_->skillDefs.objectForKey(key);
                if (reads.skillHolds(skill) && skill->h.get() == hero_->a.get() && skill->l.get() == kSlotKind) {
                    found = skill->i.get();
                    break;
                }
            }
            if (found == 0 || static_cast<int>(hero_->skills.size()) >= kMostOwnSkills) break;
            SkillObject* learned = SkillObject::create();
            learned->a.set(found);
            learned->b.set(0);
            hero_->skills.pushBack(learned);
            changed = true;
            break;
        }
        case kSkillPointBook:
        case kPotentialBook: {
            const bool points = definitionId == kSkillPointBook;
            int books = 0;
            // The value is verified before one is added, so the write never builds on a number
            // that failed its check. Four books become five; five stay as they are.
            changed = reads.verified(points ? HeroRead::BonusValue1 : HeroRead::BonusValue2, hero_, books) &&
                      books <= kMostBooks - 1;
            if (changed) reads.writeHero(points ? HeroWrite::BonusValue1 : HeroWrite::BonusValue2, hero_, books + 1);
            break;
        }
        case kSkillReset:
            resetSkillLevels(true);
            break;
        case kPotentialReset:
            for (IntCell& points : hero_->potentialPoints) points.set(0);
            break;
        case kRebirth: {
            int rebirths = 0;
            changed = reads.verified(HeroRead::Rebirths, hero_, rebirths) && rebirths <= kMostRebirths - 1;
            if (changed) {
                // A hero at level 95 with two rebirths ends at level 1 with three, no experience
                // and no potential points. Passing false clears all its skills, including those
                // the owned test would leave out.
                reads.writeHero(HeroWrite::Rebirths, hero_, rebirths + 1);
                reads.writeHero(HeroWrite::Level, hero_, 1);
                reads.writeHero(HeroWrite::Experience, hero_, 0);
                for (IntCell& points : hero_->potentialPoints) points.set(0);
                resetSkillLevels(false);
            }
            meridianRetest = true;
            break;
        }
        case kLevelUp: {
            int characterLevel = 0;
            int level = 0;
            changed = reads.verifiedStat(CharacterRead::Level, characterLevel) &&
                      reads.verified(HeroRead::Level, hero_, level) && level < characterLevel;
            if (changed) {
                // The same limits as in usingItem, so with unchanged levels the result is the
                // level the question named. Experience starts again from 0.
                reads.writeHero(HeroWrite::Level, hero_, std::min({characterLevel, level + kLevelStep, kTopLevel}));
                reads.writeHero(HeroWrite::Experience, hero_, 0);
            }
            meridianRetest = true;
            break;
        }
        default: {
            const bool all = definitionId == kFullMeridians;
            const int channel = definitionId - kFirstChannelItem + 1;
            // An id outside the channel items leaves at once, which skips the save and the report
            // after the switch too.
            if (!all && (definitionId < kFirstChannelItem || definitionId > kLastChannelItem)) return;
            changed = all ? !everyChannelFull() : !channelFull(channel);
            if (changed)
                for (int c = 1; c <= kChannels; ++c)
                    if (all || c == channel) reads.writeHero(HeroWrite::Meridian1 + c - 1, hero_, fullMeridian(c));
            meridianRetest = true;
            break;
        }
    }
    if (changed) {
        // Resealed once, after the case has made all its writes and before the save is requested,
        // so the save doesn't start from a half-changed hero.
        reads.resealHero(hero_);
        delegate_->actionDelegate(kSave, 0, 0, 0);
    }
    // Sent after the reseal, so a receiver that reads the hero finds the new values. It goes out
    // for a rebirth, level-up or meridian item even when nothing changed.
    if (meridianRetest && napthe_) napthe_->OkNap(kMeridianRetest, 0, 0);
}

// With ownedOnly, a skill is cleared if its definition exists, has h above 0 and holds its words;
// the others keep their level. Without it, all the hero's skills go to 0.
void HeroViewTab9::resetSkillLevels(bool ownedOnly) {
    const ViewReads reads(delegate_, player_);
    for (SkillObject* skill : hero_->skills) {
        SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
        const bool owned = definition && definition->h.get() > 0 && reads.skillHolds(definition);
        if (!ownedOnly || owned) skill->b.set(0);
    }
}

// --- look-ups

ListApp* HeroViewTab9::list() const { return list_; }

// Null before setPlayer and for an item that was given no row; buttonDelegate then leaves the list
// as it is.
AppObject* HeroViewTab9::rowOf(int definitionId) const {
    if (!list_) return nullptr;
    for (AppObject* row : list_->getRows())
        if (row->rowId.get() == definitionId) return row;
    return nullptr;
}

void HeroViewTab9::say(const char* vietnamese, const char* english) {
    delegate_->openMessage(isVietnamese() ? vietnamese : english);
}

// Without a player the answer is false, so the English text is used.
bool HeroViewTab9::isVietnamese() const { return player_ && player_->l.get() == 1; }

}  // namespace game
