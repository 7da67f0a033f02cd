/*
 * Lets the player use up two kinds of bag item on a hero, one for stars and one for experience,
 * and shows the progress of each. setPlayer has to come before setHeroInfoView, which starts the
 * build in openItem: it counts the pieces in the bag, makes a row with a button for each kind and
 * adds the star table. A press takes one piece from the bag, and beginItem passes it to beginStar
 * or beginExperience, which write the hero and redraw the row. The lists rows_ and buttons_ share
 * their indexes, and ready_ holds off a second press during the first.
 */
#include "views/heroes/HeroViewTab10.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "items/BagStackTake.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroTabChecks.h"
#include "views/heroes/TabPieceTake.h"

namespace game {
namespace {

// A row's index picks its item here. openItem finishes row 0 as the star row and row 1 as the
// experience row, so the order matters.
constexpr std::array<int, 2> kRowItems{HeroViewTab10::kStarItem, HeroViewTab10::kExperienceItem};
constexpr float kFirstRowY = 355.0f;
// Rows go downwards from the first, so they sit at 355 and 300.
constexpr float kRowStep = 55.0f;
constexpr int kMarkReport = 47;
// OkNap code sent after a level gain, ahead of the mark report.
constexpr int kMeridianRetest = 48;
// Equals HeroView's kCultivation button number.
constexpr int kOwnMark = 10;
constexpr int kUseText = 228;
constexpr int kMaximumText = 250;
constexpr int kLevelText = 16;
// The table adds 1 to 4 to this, which gives text ids 39 to 42, the same as the attribute rows of
// HeroViewTab1.
constexpr int kFirstStarCaption = 38;
// A piece gives this base plus a random share of the spread: a fraction of 0.5 makes 500 + 2250 =
// 2750.
constexpr int kExperienceGainBase = 500;
constexpr float kExperienceGainSpread = 4500.0f;
// The most one piece may add, tested against the values read back from the hero.
constexpr int kExperienceGainLimit = 5000;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
// One height for each of the four potential lines, from the top down.
constexpr std::array<float, 4> kStarRowsY{150.0f, 125.0f, 100.0f, 75.0f};

engine::Label* numberLabel(const std::string& text) {
    engine::Label* label = engine::Label::createWithBMFont("fnt_number.fnt", text);
    label->setScale(0.6f);
    return label;
}

}  // namespace

HeroViewTab10* HeroViewTab10::create() { return engine::createAutoreleased<HeroViewTab10>(); }

bool HeroViewTab10::init() { return Sprite::init(); }

HeroViewTab10::~HeroViewTab10() {
    unscheduleAllCallbacks();
    rows_.clear();
    buttons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

// The first star needs three times the grade and each further star twice the one before. For grade
// 2 the first needs 6: with 5 the bar shows 5 of 6 and no star, with 7 it shows one star and 1 of
// 6.
HeroViewTab10::StarBar HeroViewTab10::starBar(int grade, int starExperience) {
    // Kept in 64 bits because the shifts below double it again and again.
    const std::int64_t unit = 3LL * grade;
    StarBar bar;
    for (int n = 1; n <= kMaxStars; ++n)
        if (starExperience >= unit << (n - 1)) bar.stars = n;
    if (bar.stars == 0) {
        bar.maximum = static_cast<int>(unit);
        bar.value = starExperience;
    } else {
        // Thresholds double, so the way from one star to the next is as long as the threshold just
        // passed, which therefore serves as the bar's maximum. For grade 2, 11 is 5 of 6 past the
        // first star, and 12 is the second threshold.
        const std::int64_t threshold = unit << (bar.stars - 1);
        bar.maximum = static_cast<int>(threshold);
        bar.value = static_cast<int>(starExperience - threshold);
    }
    return bar;
}

void HeroViewTab10::setPlayer(PlayerClass* player) {
    player_ = player;
    // Allows presses on the use buttons; menuItemBtClickCallback clears this while it works.
    ready_ = true;
}

void HeroViewTab10::setHeroInfoView(HeroObject* hero) {
    hero_ = hero;
    // The hero's definition is looked up through the player, so the player has to be set first.
    // Without a definition nothing is built.
    if (!hero_ || !player_ || !player_->heroDefs.objectForKey(hero_->a.get())) return;
    openItem(0, 0);
}

// --- building

void HeroViewTab10::openItem(int, int) {
    // Builds in one pass: check the values, count the pieces, make both rows, finish each by its
    // kind, then attach them. The two arguments have no effect.
    const ViewReads reads(delegate_, player_);
    if (!reads.isValid()) return;
    int characterLevel = 0;
    int level = 0;
    // Read here just to have it checked; finishStarRow reads the value again for the bar.
    int star = 0;
    if (!reads.verifiedStat(CharacterRead::Level, characterLevel) || !reads.verified(HeroRead::Level, hero_, level) ||
        !reads.verified(HeroRead::Star, hero_, star))
        return;
    std::array<int, 2> counts{};
    for (ItemObject* item : player_->bag) {
        // Skips stacks whose e is not 0 or whose check words do not match; the press handler
        // applies the same test, so the number shown and the pieces it can take agree.
        if (item->e.get() != 0 || !reads.itemWordsHold(item)) continue;
        for (std::size_t kind = 0; kind < kRowItems.size(); ++kind) {
            int count = 0;
            // A stack's piece count is read through ItemCode::Level. Stacks of the same item add
            // up, so 5 and 3 show as 8.
            if (item->a.get() == kRowItems[kind] && reads.verified(ItemCode::Level, item, count)) counts[kind] += count;
        }
    }
    // Both rows are made before either is finished, because row() and useButton() find them by
    // index.
    for (std::size_t kind = 0; kind < kRowItems.size(); ++kind)
        addRow(static_cast<int>(kind), kRowItems[kind], counts[kind], kFirstRowY - kRowStep * static_cast<float>(kind));
    // The rows have no parent until the menus below are added, so a failure here or in the next
    // step shows neither rows nor star table.
    if (!finishStarRow(row(0), useButton(0))) return;
    if (!finishExperienceRow(row(1), useButton(1), level, characterLevel)) return;

    std::vector<engine::MenuItem*> rowItems(rows_.begin(), rows_.end());
    engine::Menu* rowMenu = engine::Menu::createWithArray(rowItems);
    rowMenu->setPosition(0.0f, 0.0f);
    addChild(rowMenu, 90, kRowMenuTag);
    std::vector<engine::MenuItem*> buttonItems(buttons_.begin(), buttons_.end());
    engine::Menu* buttonMenu = engine::Menu::createWithArray(buttonItems);
    buttonMenu->setPosition(0.0f, 0.0f);
    // A row spans x 10 to 350 and its button is centred at 300, so the two overlap; the higher
    // depth draws the buttons on top of the rows at 90.
    addChild(buttonMenu, 100, kButtonMenuTag);
    addStarTable();
}

// Makes the parts both kinds share. The bar and the caption get their contents later, from the
// finish steps. The item id kept in value2 is what both press callbacks go by.
void HeroViewTab10::addRow(int index, int itemId, int count, float y) {
    ControlObject* line = ControlObject::create();
    line->setPro(
        index + 1, "mvlistupgrade.png", "", nullptr,
        [this](engine::Ref* sender) { menuItemExpClickCallback(dynamic_cast<ControlObject*>(sender)); }, 180.0f, y);
    line->setContentSize(engine::Size(340.0f, 50.0f));
    line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    line->value1.set(static_cast<std::uint32_t>(index));
    line->value2.set(static_cast<std::uint32_t>(itemId));
    line->value3.set(static_cast<std::uint32_t>(count));
    line->addChild(getSprite(-1, "btcitymenu.png", 25.0f, 25.0f));
    line->addChild(getSprite(-1, formatText("itemicon%d.png", itemId), 25.0f, 25.0f), 5);
    engine::Label* number = numberLabel(formatText("%d", count));
    number->setPosition(38.0f, 38.0f);
    number->setColor(count < 1 ? kRed : kGreen);
    line->addChild(number, 20, kCountTag);
    line->setEnabled(true);
    rows_.pushBack(line);

    engine::MenuItemSprite* button = PopupWidgets::button(
        "btsmall.png", "btsmall_dis.png", engine::Vec2(300.0f, y),
        [this](engine::Ref* sender) { menuItemBtClickCallback(dynamic_cast<engine::MenuItemSprite*>(sender)); });
    button->setScale(0.8f);
    PopupWidgets::addCaption(button, delegate_->getText(kUseText), 0.75f);
    // A first state from the count alone; the finish steps switch the button off again for a hero
    // already at the maximum.
    button->setEnabled(count >= 1);
    // Each call adds one entry to rows_ and one to buttons_, which is how the press handler gets
    // from a button to its row.
    buttons_.pushBack(button);

    RuneClass* bar = RuneClass::create();
    bar->setPro(0, "mvrunect.png", "mvruneexp.png", "mvrune_dis.png", 104, 8, 112, 13, 1);
    line->addChild(bar, 30, kBarTag);
    // Blank until showAtMaximum writes into it, when the bar is hidden.
    engine::Label* caption = PopupWidgets::leftLabel("", 0.6f, 60.0f, 13.0f);
    caption->setColor(kRed);
    line->addChild(caption, 30, kCaptionTag);
}

// Fills the star row's bar and adds the picture for the present number of stars. False when the
// grade fails its check, which ends the build.
bool HeroViewTab10::finishStarRow(ControlObject* line, engine::MenuItemSprite* button) {
    const ViewReads reads(delegate_, player_);
    int grade = 0;
    if (!reads.verified(HeroRead::Grade, hero_, grade)) return false;
    const StarBar bar = starBar(grade, reads.hero(HeroRead::Star, hero_));
    barOf(line)->setMax(bar.maximum);
    barOf(line)->setValue(bar.value);
    // Carries kMarkTag so that beginStar can remove it and put the next picture in its place.
    line->addChild(getSprite(kMarkTag, formatText("mvstar%d.png", bar.stars), 117.0f, 35.0f), 30);
    if (bar.stars >= kMaxStars) showAtMaximum(line, button);
    return true;
}

// Fills the experience row's bar with the hero's experience against the need of the present level,
// and adds the level label. False ends the build.
bool HeroViewTab10::finishExperienceRow(ControlObject* line, engine::MenuItemSprite* button, int level,
                                        int characterLevel) {
    const int required = delegate_->getExp(level, expCheck(level));
    // x9e has to answer 0 for the level, the need and their sum, for example 10, 300 and 310,
    // before the need is used.
    if (delegate_->x9e(player_->character.get(), level, required, level + required) != 0) return false;
    barOf(line)->setMax(required);
    barOf(line)->setValue(ViewReads(delegate_, player_).hero(HeroRead::Experience, hero_));
    engine::Label* label = PopupWidgets::leftLabel("", 0.6f, 60.0f, 35.0f);
    // The same tag as the star picture, but in the other row, so a look-up has to start from the
    // right line.
    line->addChild(label, 30, kMarkTag);
    showLevel(line, level, characterLevel);
    // The character's level is the hero's limit: at 30 of 30 the button goes off even with pieces
    // left.
    if (level >= characterLevel) showAtMaximum(line, button);
    return true;
}

// The limit shown is the character's level: a hero at 12 under a character at 30 reads 12 with 30
// in the brackets. The label turns red once the two meet.
void HeroViewTab10::showLevel(ControlObject* line, int level, int characterLevel) {
    auto* label = dynamic_cast<engine::Label*>(line->getChildByTag(kMarkTag));
    if (!label) return;
    const std::string& levelWord = delegate_->getText(kLevelText);
    label->setString(isVietnamese()
                         ? formatText("%s: %d (%s %d %s)", levelWord.c_str(), level, "Tối đa", characterLevel, "cấp")
                         : formatText("%s: %d (%s %d)", levelWord.c_str(), level, "Max level", characterLevel));
    // The new text has a different width, so the left edge is set back to 60 after each change.
    PopupWidgets::placeLeftEdge(label, 60.0f);
    if (level >= characterLevel) label->setColor(kRed);
}

// Closes a row whose hero can gain no more, at build time or after a press. The button may be
// null; the line must have its bar. The caption appears where the bar is hidden.
void HeroViewTab10::showAtMaximum(ControlObject* line, engine::MenuItemSprite* button) {
    if (button) button->setEnabled(false);
    barOf(line)->setVisible(false);
    if (auto* caption = dynamic_cast<engine::Label*>(line->getChildByTag(kCaptionTag))) {
        caption->setString(delegate_->getText(kMaximumText));
        PopupWidgets::placeLeftEdge(caption, 60.0f);
    }
}

// Lays out the four potential lines with their base value, the value at the present stars and the
// value one star higher. Parts that change with the stars get a name, by which reUpStarPhamchat
// finds them.
void HeroViewTab10::addStarTable() {
    addChild(getSprite(-1, "mvstar1.png", 180.0f, 175.0f), 30);
    engine::Sprite* first = getSprite(-1, "mvstar1.png", 270.0f, 175.0f);
    first->setName("mvstar1");
    addChild(first, 30);
    engine::Sprite* second = getSprite(-1, "mvstar1.png", 370.0f, 175.0f);
    second->setName("mvstar2");
    addChild(second, 30);
    const auto named = [this](const std::string& name, const std::string& text, engine::Color3B colour, float x,
                              float y) {
        engine::Label* label = PopupWidgets::leftLabel(text, 0.6f, x, y);
        label->setColor(colour);
        label->setName(name);
        addChild(label, 30);
    };
    named("star1", "1x", kGreen, 200.0f, 175.0f);
    named("star2", "2x", kRed, 300.0f, 175.0f);
    for (int k = 1; k <= 4; ++k) {
        const float y = kStarRowsY[static_cast<std::size_t>(k - 1)];
        engine::Sprite* arrow = getSprite(-1, "mvrightup.png", 260.0f, y);
        arrow->setName(formatText("mvrightup%d", k));
        addChild(arrow, 30);
        addChild(PopupWidgets::leftLabel(delegate_->getText(kFirstStarCaption + k), 0.6f, 20.0f, y), 30);
        // Relies on the codes of the four potential lines following one another from
        // PotentialLine1.
        const int value = ViewReads(delegate_, player_).hero(HeroRead::PotentialLine1 + k - 1, hero_);
        // The base value has no name, so a new star leaves it as it was built.
        addChild(PopupWidgets::leftLabel(formatText("%d", value), 0.6f, 120.0f, y), 30);
        named(formatText("info1_%d", k), "", kGreen, 200.0f, y);
        named(formatText("info2_%d", k), "", kRed, 300.0f, y);
    }
    // Has to come last: it fills the named labels made above and passes over a name it cannot
    // find.
    reUpStarPhamchat();
}

// Multiplies each base value by the stars: a value of 7 at two stars shows 14 now and 21 for the
// next star, if there is one. Without stars the present column shows 0.
void HeroViewTab10::reUpStarPhamchat() {
    const ViewReads reads(delegate_, player_);
    const int stars = starBar(reads.hero(HeroRead::Grade, hero_), reads.hero(HeroRead::Star, hero_)).stars;
    const auto label = [this](const std::string& name) { return dynamic_cast<engine::Label*>(getChildByName(name)); };
    const auto show = [&label](const std::string& name, const std::string& text, float left) {
        if (engine::Label* shown = label(name)) {
            shown->setString(text);
            PopupWidgets::placeLeftEdge(shown, left);
        }
    };
    show("star1", formatText("%dx", stars), 200.0f);
    // At the star limit there is no next column, so its texts go blank and its star and arrows are
    // hidden.
    const bool last = stars + 1 > kMaxStars;
    show("star2", last ? "" : formatText("%dx", stars + 1), 300.0f);
    if (engine::Node* second = getChildByName("mvstar2")) second->setVisible(!last);
    for (int k = 1; k <= 4; ++k) {
        const int value = reads.hero(HeroRead::PotentialLine1 + k - 1, hero_);
        show(formatText("info1_%d", k), formatText("%d", value * stars), 200.0f);
        show(formatText("info2_%d", k), last ? "" : formatText("%d", value * (stars + 1)), 300.0f);
        if (engine::Node* arrow = getChildByName(formatText("mvrightup%d", k))) arrow->setVisible(!last);
    }
}

// --- the presses

void HeroViewTab10::menuItemExpClickCallback(ControlObject* line) {
    // Pressing the row itself, as opposed to its use button, shows the item's name and
    // description. An item id without a definition shows nothing.
    if (!line || !player_) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(static_cast<int>(line->value2.get()));
    if (definition)
        delegate_->openMessage(
            formatText("[%s] %s", definition->name.str().c_str(), definition->description.str().c_str()));
}

// Takes one piece from the first usable stack, applies it to the hero, counts what is left over
// the other stacks, and sets the row and button to match.
void HeroViewTab10::menuItemBtClickCallback(engine::MenuItemSprite* button) {
    if (!ready_ || !button) return;
    // Stops another press from starting while the reports sent below are still running.
    ready_ = false;
    const long index = buttons_.indexOf(button);
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    ControlObject* line = rows_.at(static_cast<std::size_t>(index));
    // Stays off until the number of pieces left is known.
    button->setEnabled(false);
    const int itemId = static_cast<int>(line->value2.get());
    const ViewReads reads(delegate_, player_);

    bool reached = false;
    bool used = false;
    std::int64_t remaining = 0;
    // A copy: the walk replaces or removes the first stack.
    const std::vector<engine::RefPtr<ItemObject>> stacks(player_->bag.begin(), player_->bag.end());
    for (const engine::RefPtr<ItemObject>& item : stacks) {
        if (item->e.get() != 0 || item->a.get() != itemId || !reads.itemWordsHold(item.get())) continue;
        int count = 0;
        if (!reads.verified(ItemCode::Level, item.get(), count)) return;
        if (count < 1) continue;
        // One press uses one piece, so once it is taken the other stacks are merely counted.
        if (used) {
            remaining += static_cast<std::int64_t>(count) * kRemainingFactor;
            continue;
        }
        BagStackTake piece(*player_, item.get(), count);
        // The piece has to be taken and reported before the hero gains anything; when that fails
        // the press ends without touching the hero.
        if (!takeReported(*delegate_, piece, *item)) return;
        used = true;
        // The guard is made from the item and hero ids, and beginItem works it out again to
        // compare.
        reached = beginItem(line, button, itemId, cultivationGuard(itemId, hero_->a.get()));
        remaining += static_cast<std::int64_t>(count - 1) * kRemainingFactor;
    }
    // Each count was added multiplied by kRemainingFactor, so the sum has to divide evenly. Stacks
    // of 3 and 4 add 2 and 4 times the factor, which leaves 6 pieces.
    if (remaining % kRemainingFactor != 0) return;
    const int left = static_cast<int>(remaining / kRemainingFactor);
    setCount(line, left);
    // Reaching the maximum keeps the button off even when pieces are left.
    button->setEnabled(left >= 1 && !reached);
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    ready_ = true;
}

// Keeps value3 and the visible number in step, with the colours addRow uses: red at 0, green from
// 1.
void HeroViewTab10::setCount(ControlObject* line, int count) {
    line->value3.set(static_cast<std::uint32_t>(count));
    if (auto* number = dynamic_cast<engine::Label*>(line->getChildByTag(kCountTag))) {
        number->setString(formatText("%d", count));
        number->setColor(count < 1 ? kRed : kGreen);
    }
}

// --- the effect

bool HeroViewTab10::beginItem(ControlObject* line, engine::MenuItemSprite* button, int itemId, int guard) {
    // Refuses a call whose guard does not belong to this item and the hero on show. A false result
    // also stands for a piece that did its work without reaching the maximum.
    if (!hero_ || !line || guard != cultivationGuard(itemId, hero_->a.get())) return false;
    const ViewReads reads(delegate_, player_);
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get());
    if (!player_->itemDefs.objectForKey(itemId) || !definition || !reads.characterWordsHold() ||
        !reads.heroWordsHold(hero_))
        return false;
    bool gained = false;
    bool reached = false;
    if (itemId == kExperienceItem) {
        reached = beginExperience(line, button, gained);
    } else if (itemId == kStarItem) {
        reached = beginStar(line, button, gained);
    }
    // Progress inside the bar ends here; the update and the report below follow just a new level
    // or star.
    if (!gained) return false;
    delegate_->updateHeroUpc(hero_, &player_->squad, false, nullptr, nullptr, definition->b.get());
    // The report carries the hero screen's tag as a negative number, together with the hero's b.
    if (hero_->i.get() > 0) delegate_->actionDelegate(-tags::kHeroView, hero_->b.get(), 0, 0);
    return reached;
}

// Adds one random gain and raises the hero by at most one level. The result says whether the
// maximum is reached, while gained says whether the level rose.
bool HeroViewTab10::beginExperience(ControlObject* line, engine::MenuItemSprite* button, bool& gained) {
    const ViewReads reads(delegate_, player_);
    int characterLevel = 0;
    int level = 0;
    if (!reads.verifiedStat(CharacterRead::Level, characterLevel) || !reads.verified(HeroRead::Level, hero_, level) ||
        level >= characterLevel)
        return false;
    const int gain = kExperienceGainBase + RandomDraws::truncate(kExperienceGainSpread * RandomDraws::fraction());
    const int before = reads.hero(HeroRead::Experience, hero_);
    // Written first and then read back, so the tests below work on what the hero really holds.
    reads.writeHero(HeroWrite::Experience, hero_, before + gain);
    const int after = reads.hero(HeroRead::Experience, hero_);
    // A rise above the limit is taken back, and the piece then brings neither experience nor a
    // level.
    if (after - before > kExperienceGainLimit) {
        reads.writeHero(HeroWrite::Experience, hero_, after - gain);
        return false;
    }
    const int required = delegate_->getExp(level, expCheck(level));
    // The second condition demands that the stored value rose by exactly the gain.
    if (delegate_->x9e(player_->character.get(), level, required, level + required) != 0 || after - gain != before)
        return false;
    RuneClass* bar = barOf(line);
    // Still below the need: 900 plus a gain of 1000 against 3000 moves the bar to 1900.
    if (after < required) {
        bar->setMax(required);
        bar->setValue(after);
        // The hero is sealed after the write, since beginItem tests its check words again for the
        // next piece.
        reads.resealHero(hero_);
        if (napthe_) napthe_->OkNap(kMarkReport, kOwnMark, 0);
        return false;
    }
    // A level is gained; the experience above the need is dropped.
    reads.writeHero(HeroWrite::Level, hero_, level + 1);
    // Example: 2900 held, a gain of 2000 and a need of 3000 make one level, and the 1900 above the
    // need are lost.
    reads.writeHero(HeroWrite::Experience, hero_, 0);
    if (reads.hero(HeroRead::Level, hero_) != level + 1) return false;
    // From here the bar measures the new level, so its maximum is the need of level + 1.
    const int next = delegate_->getExp(level + 1, expCheck(level + 1));
    reads.resealHero(hero_);
    bar->setMax(next);
    bar->setValue(0);
    showLevel(line, level + 1, characterLevel);
    const bool reached = level + 1 >= characterLevel;
    if (reached) showAtMaximum(line, button);
    if (napthe_) {
        napthe_->OkNap(kMeridianRetest, 0, 0);
        napthe_->OkNap(kMarkReport, 0, 0);
    }
    gained = true;
    return reached;
}

// Adds one star point and works out the stars again. A point that stays between two thresholds
// moves the bar and sends the mark report; one that meets a threshold also changes the star
// picture and the table.
bool HeroViewTab10::beginStar(ControlObject* line, engine::MenuItemSprite* button, bool& gained) {
    const ViewReads reads(delegate_, player_);
    int star = 0;
    if (!reads.verified(HeroRead::Star, hero_, star)) return false;
    reads.writeHero(HeroWrite::Star, hero_, star + 1);
    if (reads.hero(HeroRead::Star, hero_) != star + 1) return false;
    int grade = 0;
    if (!reads.verified(HeroRead::Grade, hero_, grade)) return false;
    // Example for grade 2: going from 5 to 6 meets the threshold of 6, and 5 is below it, so a
    // star is new. From 6 to 7 the threshold is still 6, and the bar moves to 1.
    const StarBar bar = starBar(grade, star + 1);
    // At one star or more the bar's maximum is the threshold just reached.
    const bool newStar = bar.stars >= 1 && star < bar.maximum;
    barOf(line)->setMax(bar.maximum);
    barOf(line)->setValue(bar.value);
    reads.resealHero(hero_);
    bool reached = false;
    if (newStar) {
        // Old and new picture share the tag, so the old one has to go first.
        line->removeChildByTag(kMarkTag, true);
        line->addChild(getSprite(kMarkTag, formatText("mvstar%d.png", bar.stars), 117.0f, 35.0f), 30);
        if (bar.stars >= kMaxStars) {
            showAtMaximum(line, button);
            reached = true;
        }
        reUpStarPhamchat();
    }
    if (napthe_) napthe_->OkNap(kMarkReport, kOwnMark, 0);
    // beginItem updates the hero's values on this, so a point without a new star skips that work.
    gained = newStar;
    return reached;
}

// --- look-ups

engine::Sprite* HeroViewTab10::getSprite(int tag, const std::string& frame, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // Callers pass -1 for pictures that nothing looks up by tag.
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    return sprite;
}

// Null outside the rows, and so for any index before openItem has made them.
ControlObject* HeroViewTab10::row(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < rows_.size() ? rows_.at(static_cast<std::size_t>(index))
                                                                        : nullptr;
}

engine::MenuItemSprite* HeroViewTab10::useButton(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < buttons_.size()
               ? buttons_.at(static_cast<std::size_t>(index))
               : nullptr;
}

// The callers use the result without testing it, so the line must be one that addRow made.
RuneClass* HeroViewTab10::barOf(ControlObject* line) const {
    return dynamic_cast<RuneClass*>(line->getChildByTag(kBarTag));
}

bool HeroViewTab10::isVietnamese() const { return player_ && player_->l.get() == 1; }

}  // namespace game
