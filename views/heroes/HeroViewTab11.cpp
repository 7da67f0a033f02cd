/*
 * Shows what dismissing a hero pays back and carries the dismissal out. setHeroInfoView reads the
 * hero's values, turns them into a refund of two items and builds the labels, icons and button. A
 * press on the button goes to request, which checks the hero and, for a rare one, the typed
 * password before opening a question dialog. removeHero does the work: it reads the values again,
 * pays the refund into the bag and then takes the hero out of the player's list. The delegate and
 * the player have to be set before the tab is built.
 */
#include "views/heroes/HeroViewTab11.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroViewTab10.h"

namespace game {
namespace {

constexpr int kRareGrade = 7;
constexpr int kSevenStars = 192;
constexpr int kQuestion = -6666;
constexpr int kDismissAnswer = 11;
constexpr int kNoRoomText = 197;
constexpr int kDismissText = 267;
constexpr int kRefundSource = 94;
constexpr int kStackedType = 200;
constexpr int kTopUpReport = 20000;
constexpr int kMarkReport = 47;
constexpr int kOwnMark = 10;
// Both bounds are allowed lengths; checkInput compares them with the byte count of the text.
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 15;
constexpr std::string_view kRefusedBytes = "\"%'()=";
constexpr std::array<std::string_view, 4> kWeakPasswords{"804917", "707070", "qwxvzy", "xyz908"};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

/// One left-edged line of the tab: its y, colour and both wordings.
struct Line {
    float y;
    engine::Color3B colour;
    const char* vietnamese;
    const char* english;
};
// The last two rows are one sentence broken over two lines, 25 apart. addLabels puts the refund
// lines at 315 and 290, in the gap between the first row and the second.
constexpr std::array<Line, 3> kWarnings{{
    {340.0f, kRed, "-Tướng sẽ bị xóa và không thể khôi phục", "-Heroes will be deleted and cannot be restored"},
    {170.0f, kRed, "-Chú ý: Tướng sẽ bị xóa và không thể khôi", "-Caution: Heroes will be deleted and cannot"},
    {145.0f, kRed, "phục", "be restored"},
}};

// Division rounded up: an amount equal to kStackCap needs one stack, one more needs two, and zero
// needs none.
int stacksFor(int amount) { return (amount + HeroViewTab11::kStackCap - 1) / HeroViewTab11::kStackCap; }

}  // namespace

HeroViewTab11* HeroViewTab11::create() { return engine::createAutoreleased<HeroViewTab11>(); }

bool HeroViewTab11::init() { return Sprite::init(); }

HeroViewTab11::~HeroViewTab11() {
    unscheduleAllCallbacks();
    items_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

// --- the rules

int HeroViewTab11::Refund::cellsNeeded() const { return stacksFor(starItems) + stacksFor(experienceItems); }

// The star item pays for grade and stars, the experience item for level, grade and rebirths. Grade
// 5 with 2 stars gives 5 * 3 + 1 = 16 star items. At level 45 with 1 rebirth the divisor is 20, so
// there are 2 full bands and 3 * 7 + 1 = 22 experience items.
HeroViewTab11::Refund HeroViewTab11::refundOf(int grade, int stars, int level, int rebirths) {
    // A higher grade shortens the level band. Grade 15 makes the divisor 0, and the next line then
    // counts no bands instead of dividing by zero.
    const int divisor = 30 - 2 * grade;
    const int bands = divisor == 0 ? 0 : level / divisor;
    return {grade * (stars + 1) + 1, (bands + 1) * (grade + rebirths + 1) + 1};
}

// Rare by grade alone, or by star experience of at least 192 per grade: a grade 5 hero becomes
// rare at 960. The product is taken in 64 bits so that a large grade cannot overflow it. A rare
// hero gets the password box in setHeroInfoView and the password check in request.
bool HeroViewTab11::isRare(int grade, int starExperience) {
    return grade >= kRareGrade ||
           static_cast<std::int64_t>(starExperience) >= static_cast<std::int64_t>(kSevenStars) * grade;
}

// Runs the cheap form checks first, then the ones that depend on the account. The first rule that
// fails shows its message and ends the check, so the player sees one reason at a time.
bool HeroViewTab11::checkInput(int, const std::string& text) {
    const auto refused = [this](const char* vietnamese, const char* english) {
        // Each refusal also empties the box. The box may be missing, because setHeroInfoView adds
        // it for rare heroes alone.
        refuse(vietnamese, english);
        if (engine::EditBox* box = inputBox()) box->setText("");
        return false;
    };
    if (text.size() < kShortestPassword || text.size() > kLongestPassword)
        return refused("Mật khẩu phải từ 6-15 ký tự", "Password must be between 6-15 characters");
    if (text.find_first_of(kRefusedBytes) != std::string::npos)
        return refused("Mật khẩu không được chứa ký tự đặc biệt", "Password must not contain special characters");
    // Without an account there is no password to compare, so the confirmation code stands in for
    // it. Both outcomes return here, which keeps the weak list and the comparison below for
    // players with an account.
    if (!player_->hasAccount.get()) {
        if (text == kConfirmationCode) return true;
        return refused("Bạn chưa đăng nhập tài khoản (Để xa thải tướng có thể nhập 804917)",
                       "You are not logged into your account (To delete a hero, you can enter 804917)");
    }
    for (const std::string_view weak : kWeakPasswords)
        if (text == weak) return refused("Mật khẩu quá đơn giản", "The password is too simple");
    if (text != player_->xpass.str())
        return refused("Mật khẩu nhập vào không đúng", "The password entered is not valid");
    return true;
}

// --- building

void HeroViewTab11::setHeroInfoView(HeroObject* hero) {
    // Stored before the checks, so hero_ changes even when the tab stays empty because a player,
    // character or hero definition is missing or a value cannot be verified.
    hero_ = hero;
    if (!hero_ || !player_ || !player_->character || !player_->heroDefs.objectForKey(hero_->a.get())) return;
    Values values;
    if (!readValues(values)) return;
    // The stars come from the cultivation tab's own calculation, so the refund counts the same
    // stars that tab shows.
    const Refund refund = refundOf(values.grade, HeroViewTab10::starBar(values.grade, values.starExperience).stars,
                                   values.level, values.rebirths);
    addLabels(refund);
    const bool rare = isRare(values.grade, values.starExperience);
    if (rare) {
        const auto add = [this](const std::string& text, float y) {
            addChild(PopupWidgets::leftLabel(text, 0.6f, 10.0f, y));
        };
        add(values.grade >= kRareGrade ? "-Tướng SSR xa thải cần điền mật khẩu tài"
                                       : "-Tướng 7 sao xa thải cần mật khẩu tài",
            120.0f);
        add(player_->hasAccount.get() ? " khoản" : " khoản (Chưa tạo tài khoản gõ 804917)", 95.0f);
        engine::EditBox* box = PopupWidgets::textBox("Mật khẩu tài khoản", engine::EditBox::InputFlag::Password, this);
        box->setPosition(180.0f, 65.0f);
        box->setText("");
        addChild(box, 300, kBoxTag);
    }
    addItemIcon(1, kStarItem, refund.starItems, 50.0f);
    addItemIcon(2, kExperienceItem, refund.experienceItems, 95.0f);
    ControlObject* dismiss = ControlObject::create();
    // For a rare hero the password box takes y 65 and its hint the lines at 120 and 95, so the
    // button moves down from 125 to 25.
    dismiss->setPro(
        kDismissId, "btsmall.png", "", nullptr, [this](engine::Ref* sender) { menuItemExpClickCallback(sender); },
        180.0f, rare ? 25.0f : 125.0f);
    dismiss->setContentSize(engine::Size(120.0f, 55.0f));
    dismiss->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dismiss->setScale(0.8f);
    dismiss->value1.set(static_cast<std::uint32_t>(kDismissId));
    PopupWidgets::addCaption(dismiss, delegate_->getText(kDismissText), 0.8f);
    dismiss->setEnabled(true);
    items_.pushBack(dismiss);
    // The menu takes base class pointers, hence the copy. It holds the two icons and the button,
    // so items_ has to be filled before this point.
    std::vector<engine::MenuItem*> shown(items_.begin(), items_.end());
    engine::Menu* menu = engine::Menu::createWithArray(shown);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 90, kMenuTag);
}

// Stops at the first value that fails verification. Values may then be partly filled, so a caller
// must drop it when the result is false.
bool HeroViewTab11::readValues(Values& values) const {
    const ViewReads reads(delegate_, player_);
    return reads.verified(HeroRead::Grade, hero_, values.grade) &&
           reads.verified(HeroRead::Level, hero_, values.level) &&
           reads.verified(HeroRead::Rebirths, hero_, values.rebirths) &&
           reads.verified(HeroRead::Star, hero_, values.starExperience);
}

// Uses the hero's definition without a null check; setHeroInfoView has already made sure that it
// exists.
void HeroViewTab11::addLabels(const Refund& refund) {
    const bool vietnamese = isVietnamese();
    const HeroObjectOpen* kind = player_->heroDefs.objectForKey(hero_->a.get());
    addChild(PopupWidgets::leftLabel(
        formatText("%s %s", delegate_->getText(kDismissText).c_str(), kind->name.str().c_str()), 0.6f, 10.0f, 365.0f));
    for (const Line& line : kWarnings) {
        engine::Label* label =
            PopupWidgets::leftLabel(vietnamese ? line.vietnamese : line.english, 0.6f, 10.0f, line.y);
        label->setColor(line.colour);
        addChild(label);
    }
    const std::array<std::pair<int, int>, 2> amounts{
        {{refund.starItems, kStarItem}, {refund.experienceItems, kExperienceItem}}};
    float y = 315.0f;
    for (const auto& [amount, itemId] : amounts) {
        const ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemId);
        // An item without a definition still gets its line, with the amount and an empty name.
        const std::string name = definition ? definition->name.str() : "";
        engine::Label* label = PopupWidgets::leftLabel(
            formatText(vietnamese ? "-Nhận %d %s" : "-Received %d %s", amount, name.c_str()), 0.6f, 10.0f, y);
        label->setColor(kGreen);
        addChild(label);
        y -= 25.0f;
    }
}

// Builds an icon that explains its item when pressed. value1 carries the item id, which
// menuItemExpClickCallback reads back to find the definition.
void HeroViewTab11::addItemIcon(int number, int itemId, int amount, float x) {
    ControlObject* icon = ControlObject::create();
    icon->setPro(
        number, "mvitembag1.png", "", nullptr, [this](engine::Ref* sender) { menuItemExpClickCallback(sender); }, x,
        255.0f);
    icon->setContentSize(engine::Size(30.0f, 30.0f));
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->value1.set(static_cast<std::uint32_t>(itemId));
    icon->value2.set(static_cast<std::uint32_t>(amount));
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", itemId));
    // The icon is 30 by 30, so 15, 15 is its centre; the count at y -15 hangs below its lower
    // edge.
    picture->setPosition(15.0f, 15.0f);
    icon->addChild(picture, 5);
    engine::Label* count = engine::Label::createWithBMFont("fnt_number.fnt", formatText("%d", amount));
    count->setScale(0.6f);
    count->setPosition(15.0f, -15.0f);
    icon->addChild(count, 20, kAmountTag);
    icon->setEnabled(true);
    items_.pushBack(icon);
}

// --- the presses

void HeroViewTab11::menuItemExpClickCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<ControlObject*>(sender);
    if (!item) return;
    // The button and the icons share this callback, and the tag tells them apart. Anything else is
    // taken as an icon whose value1 is an item id.
    if (item->getTag() == kDismissId) {
        request();
        return;
    }
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(static_cast<int>(item->value1.get()));
    if (definition)
        delegate_->openMessage(
            formatText("[%s] %s", definition->name.str().c_str(), definition->description.str().c_str()));
}

// Tells whether the hero may go now, showing the message of the first rule that fails. Both
// request and removeHero call it, since the heroes, squad or equipment may change while the
// question is open. It uses player_ and hero_ unchecked, so callers test them first.
bool HeroViewTab11::mayDismiss() {
    if (player_->heroes.size() < 2) {
        refuse("Còn một tướng duy nhất không thể xa thải", "There's only one hero that can't be dismissed");
        return false;
    }
    if (player_->squad.contains(hero_) || hero_->i.get() >= 1) {
        refuse("Cần bỏ tướng ra khỏi đội hình tấn công", "Need to remove the hero from the attack formation");
        return false;
    }
    if (!hero_->it.empty()) {
        refuse("Cần bỏ hết trang bị đang mặc của tướng", "Need to remove all the equipment that the hero is wearing");
        return false;
    }
    return true;
}

// Only asks; hero and bag stay as they are. Rarity is worked out from freshly read values, not
// from those the tab was built with.
void HeroViewTab11::request() {
    if (!hero_ || !player_ || !mayDismiss()) return;
    const ViewReads reads(delegate_, player_);
    int grade = 0;
    int starExperience = 0;
    if (!reads.verified(HeroRead::Grade, hero_, grade) || !reads.verified(HeroRead::Star, hero_, starExperience))
        return;
    if (isRare(grade, starExperience)) {
        engine::EditBox* box = inputBox();
        // Without a box the text is empty, and checkInput refuses that as too short.
        if (!checkInput(2, box ? box->getText() : std::string())) return;
    }
    delegate_->viewDialog(kQuestion, tags::kHeroView, kDismissAnswer,
                          isVietnamese()
                              ? "Xa thải tướng sẽ xóa tướng và không thể khôi phục. Bạn có đồng ý xa thải tướng này?"
                              : "Deleting hero cannot be restored. Do you agree to delete this hero?",
                          true, 0, 0);
}

// Carries out the dismissal. The contains test also stops a repeated call: once the hero has left
// the list, no second refund is paid.
void HeroViewTab11::removeHero() {
    if (!hero_ || !player_ || !player_->character || !player_->heroes.contains(hero_)) return;
    Values values;
    if (!readValues(values)) return;
    // Everything that can refuse is asked before the hero goes.
    if (!mayDismiss()) return;
    // Worked out again from the current values, so a hero that changed since the tab was built is
    // paid by its present state.
    const Refund refund = refundOf(values.grade, HeroViewTab10::starBar(values.grade, values.starExperience).stars,
                                   values.level, values.rebirths);
    // Counts cells as if nothing could be added to stacks already in the bag. The demand can be
    // higher than what is used: an amount that fits into an existing stack still asks for one free
    // cell.
    if (BagGrid(*player_).freeCells() < refund.cellsNeeded()) {
        delegate_->openMessage(delegate_->getText(kNoRoomText));
        return;
    }
    // Paid before the hero is erased, so a refund that fails leaves the player with the hero.
    if (!giveRefund(refund)) return;
    // The screen and its tabs still show the hero; the screen keeps the record until it closes.
    player_->heroes.eraseObject(hero_);
    refuse("Xa thải tướng thành công", "Successful hero dismissal");
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->actionDelegate(kMarkReport, kOwnMark, 0, 0);
    // napthe_ is optional here, unlike delegate_, which is used without a test.
    if (napthe_) napthe_->OkNap(tags::kHeroView, 0, 0);
}

// Works in three steps: plan the top-ups and new stacks, make the new stacks, then write the
// top-ups. Planning changes nothing and making can be undone, so a false result leaves the
// existing stacks with their old counts.
bool HeroViewTab11::giveRefund(const Refund& refund) {
    CharObject& character = *player_->character;
    const ViewReads reads(delegate_, player_);
    struct TopUp {
        ItemObject* item;
        int count;
        int added;
    };
    std::vector<TopUp> topUps;
    std::vector<std::pair<int, int>> newStacks;  // (definition, count)
    for (const auto& [itemId, amount] :
         {std::pair{kStarItem, refund.starItems}, std::pair{kExperienceItem, refund.experienceItems}}) {
        int left = amount;
        for (ItemObject* item : player_->bag) {
            if (left == 0) break;
            // A stack whose check words or count do not verify is passed over, as are full ones
            // and negative counts; the amount goes to other stacks or new ones.
            if (item->a.get() != itemId || !reads.itemWordsHold(item)) continue;
            int count = 0;
            if (!reads.verified(ItemCode::Level, item, count) || count > kStackCap - 1 || count < 0) continue;
            // With 16 left and a stack 5 short of the cap, 5 are added and 11 remain for the next
            // stack.
            const int added = std::min(left, kStackCap - count);
            topUps.push_back({item, count, added});
            left -= added;
        }
        // The comparison is strict so that the last full stack falls to the line below. An amount
        // of exactly twice the cap gives one stack here and one there, with no empty third.
        for (; left > kStackCap; left -= kStackCap) newStacks.emplace_back(itemId, kStackCap);
        if (left > 0) newStacks.emplace_back(itemId, left);
    }
    // The new stacks first: one that cannot be made takes the others back out.
    ItemFactory factory(*player_);
    // Holds a reference to each new stack, so that the undo loop can erase it from the bag without
    // the object going away in the middle.
    std::vector<engine::RefPtr<ItemObject>> made;
    for (const auto& [itemId, count] : newStacks) {
        // The count and item id go into both the call and its first check value, so a change to
        // either argument has to be made in both places.
        ItemObject* stack = factory.newItem(player_->itemDefs.objectForKey(itemId), count, 0, 0, false, 0, 0,
                                            newItemFirstCheck(0, count, 0, itemId), 0, newItemSecondCheck(0));
        if (stack) {
            made.emplace_back(stack);
            continue;
        }
        for (const engine::RefPtr<ItemObject>& undo : made) {
            BagGrid(*player_).updateBox(undo.get(), false);
            player_->bag.eraseObject(undo.get());
        }
        engine::logTagged("views", "refund stack could not be made; the hero stays");
        return false;
    }
    for (const TopUp& topUp : topUps) {
        writeItemField(*topUp.item, character, ItemCode::Level, topUp.count + topUp.added);
        // Has to follow the write, because the check words must match the new count. The planning
        // loop above would pass over a stack whose words do not hold.
        storeCheckWords(*topUp.item);
        const ItemObjectOpen* definition = player_->itemDefs.objectForKey(topUp.item->a.get());
        if (definition && definition->t.get() == kStackedType)
            delegate_->actionDelegate(kTopUpReport, 1, topUp.item->a.get(), 0);
    }
    // Runs after the last point that can fail, so stacks taken back out are never passed to
    // addFridx.
    for (const engine::RefPtr<ItemObject>& stack : made)
        factory.addFridx(stack.get(), kRefundSource, addFridxCheck(stack->a.get(), kRefundSource));
    return true;
}

// --- the input box

void HeroViewTab11::editBoxEditingDidBegin(engine::EditBox* box) { PopupWidgets::clearForEditing(box); }

// Puts both font sizes back to the box's normal size once editing ends.
void HeroViewTab11::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box) return;
    box->setFontSize(PopupWidgets::kBoxFontSize);
    box->setPlaceholderFontSize(PopupWidgets::kBoxFontSize);
}

// Null when the tab has no password box; both callers test for that.
engine::EditBox* HeroViewTab11::inputBox() const { return dynamic_cast<engine::EditBox*>(getChildByTag(kBoxTag)); }

// Shows one message in the player's language. removeHero uses it for the success message too, so a
// call does not always mean a refusal.
void HeroViewTab11::refuse(const char* vietnamese, const char* english) {
    delegate_->openMessage(isVietnamese() ? vietnamese : english);
}

// Without a player the answer is false, which selects the English wording.
bool HeroViewTab11::isVietnamese() const { return player_ && player_->l.get() == 1; }

}  // namespace game
