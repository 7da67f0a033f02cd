/*
 * Moves skills between a hero and the numbered skill books in the player's bag. setPlayer builds
 * the slots and fills the hero ones; ticking a hero slot lists the books that fit it. The draw and
 * add buttons only ask: the host's answer returns through buttonDelegate as a code carrying a
 * slot, and draw or replace repeats the checks before writing. Slots hold just a skill id and a
 * reference, an index into the hero's skill list or the bag, so they are valid only while those
 * lists keep their order. afterChange therefore relists the books after a successful draw or
 * replacement.
 */
#include "views/heroes/HeroViewTab12.h"

#include <algorithm>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/SkillSlots.h"

namespace game {
namespace {

// updateView leaves out skills whose definition has this value in l.
constexpr int kSpecialTier = 120;
constexpr int kMarkReport = 47;
constexpr int kSkillsTab = 6;
constexpr int kSaveReport = 28;
constexpr int kOpenCode = 9999;
constexpr int kQuestion = -6666;
// The two answer ranges must not overlap, since buttonDelegate tells a draw from a replacement by
// range alone.
constexpr int kLastAnswer = 8999999;
constexpr int kLastReplace = 7999999;
constexpr int kDrawZ = 50;
constexpr int kSlotMenuZ = 10;
constexpr int kButtonMenuZ = 20;
constexpr float kButtonDrop = 41.0f;
/// The book's option lines: line 1 holds the skill, line 2 the book number.
constexpr int kStoredSkill = ItemCode::FirstOptionValue;
constexpr int kBookNumber = ItemCode::FirstOptionValue + 1;
constexpr int kStoredSkillCode = ItemCode::FirstOptionCode;
// Counts from 0, so this is the line that the stored skill and its code are written to.
constexpr int kSkillLine = 0;
constexpr int kFilledCode = 1;

// Hero slots form one row, book slots rows of eight. Slot 14 is book slot 9, so column 1 of row 1:
// x = 27 + 44 = 71 and y = 190 - 82 = 108.
engine::Vec2 slotAt(int i) {
    if (i < HeroViewTab12::kHeroSlots) return {27.0f + 44.0f * static_cast<float>(i), 310.0f};
    const int n = i - HeroViewTab12::kHeroSlots;
    return {27.0f + 44.0f * static_cast<float>(n % 8), 190.0f - 82.0f * static_cast<float>(n / 8)};
}

}  // namespace

HeroViewTab12* HeroViewTab12::create() { return engine::createAutoreleased<HeroViewTab12>(); }

bool HeroViewTab12::init() { return Sprite::init(); }

HeroViewTab12::~HeroViewTab12() {
    unscheduleAllCallbacks();
    slots_.clear();
    buttons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME");
}

// Without a player the texts fall back to English.
bool HeroViewTab12::isVietnamese() const { return player_ && player_->l.get() == 1; }

// --- building

void HeroViewTab12::setPlayer(PlayerClass* player, HeroObject* hero) {
    // The delegate must be set before this call, because the reads below use it. If the hero is
    // missing or the reads are not valid, the tab gets no slots or buttons and draw_ stays null.
    player_ = player;
    hero_ = hero;
    SkillSlots::placeTab(*this);
    if (!hero_ || !ViewReads(delegate_, player_).isValid()) return;
    draw_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", engine::Vec2(305.0f, 310.0f),
                                 [this](engine::Ref*) { menuGuideCallback(); });
    draw_->setScale(0.8f);
    PopupWidgets::addCaption(draw_, isVietnamese() ? "Rút k.năng" : "Skill draw", 0.6f);
    // Stays disabled until a tick in menuItemBtCallback has passed its checks.
    draw_->setEnabled(false);
    engine::Menu* drawMenu = engine::Menu::create({draw_});
    drawMenu->setPosition(0.0f, 0.0f);
    addChild(drawMenu, kDrawZ, kDrawMenuTag);
    // The slots must exist before updateView, which starts by clearing all of them through
    // unchecked pointers.
    iniView();
    updateView();
}

// Creates an icon and a button for each slot under the same index in slots_ and buttons_. That
// index is also what the press handlers receive and what the answer codes carry.
void HeroViewTab12::iniView() {
    const bool vietnamese = isVietnamese();
    SkillSlots::addTitle(*this, vietnamese ? "Chọn kỹ năng muốn rút hoặc thay thế" : "Select skills", 360.0f);
    SkillSlots::addTitle(*this, vietnamese ? "Chọn kỹ năng có trong túi để thay" : "Choose the skill in the bag to change",
                         238.0f);
    for (int i = 0; i < kSlots; ++i) {
        const engine::Vec2 at = slotAt(i);
        slots_.pushBack(SkillSlots::make(i, at, "fnt_char.fnt", [this, i](engine::Ref*) { menuItemCallback(i); }));
        const engine::Vec2 under(at.x, at.y - kButtonDrop);
        const bool hero = i < kHeroSlots;
        // The second picture is the one for the disabled state, so a disabled check box looks
        // ticked. Selection relies on this.
        buttons_.pushBack(hero ? PopupWidgets::button("checkbox_off.png", "checkbox_on.png", under,
                                                      [this, i](engine::Ref*) { menuItemBtCallback(i); })
                               : PopupWidgets::button("btadd.png", "btadd_dis.png", under,
                                                      [this, i](engine::Ref*) { menuItemBt2Callback(i); }));
    }
    addChild(SkillSlots::menuOf(slots_), kSlotMenuZ, kSlotMenuTag);
    addChild(SkillSlots::menuOf(buttons_), kButtonMenuZ, kButtonMenuTag);
}

// Needs an index from 0 to kSlots - 1 and finished slots. The button is hidden as well as
// disabled, because a visible disabled check box would count as the selection.
void HeroViewTab12::clearSlot(int index) {
    SkillSlots::clear(*slot(index), index);
    button(index)->setVisible(false);
    button(index)->setEnabled(false);
}

// The reference is an index into the hero's skills for a hero slot and a bag position for a book
// slot. The button ends up enabled, which for a hero slot means unticked, so a caller that wants
// it selected must tick it again.
void HeroViewTab12::showSkill(int index, int skillId, int reference) {
    ControlObject& shown = *slot(index);
    SkillSlots::show(shown, skillId, reference);
    const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skillId);
    SkillSlots::level(shown)->setString(formatText("Lv.%d", definition ? definition->l.get() : 0));
    button(index)->setVisible(true);
    button(index)->setEnabled(true);
}

void HeroViewTab12::updateView() {
    // Clearing comes before the checks, so a hero that fails them leaves an empty tab instead of
    // old skills.
    for (int i = 0; i < kSlots; ++i) clearSlot(i);
    const ViewReads reads(delegate_, player_);
    int rebirths = 0;
    // The rebirths are read only for their verification; the number itself is not used.
    if (!reads.heroWordsHold(hero_) || !reads.verified(HeroRead::Rebirths, hero_, rebirths)) return;
    int next = 0;
    // next advances only for a shown skill, so the slots fill without gaps. If skills[1] is
    // skipped, skills[2] lands in slot 1 with reference 2.
    for (std::size_t k = 0; k < hero_->skills.size() && next < kHeroSlots; ++k) {
        const SkillObject& skill = *hero_->skills[k];
        SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill.a.get());
        if (!reads.skillHolds(definition) || definition->l.get() == kSpecialTier || definition->m.get() == 0) continue;
        // A refused skill ends the listing, while the slots filled before it stay.
        if (SkillSlots::refusesForeign(*delegate_, *definition, hero_->a.get())) return;
        showSkill(next++, skill.a.get(), static_cast<int>(k));
    }
}

// --- selection and the book list

int HeroViewTab12::selectedSlot() const {
    // The selection is not stored anywhere: it is the visible check box that is disabled. The size
    // test makes this return -1 before the buttons exist.
    for (int c = 0; c < kHeroSlots && c < static_cast<int>(buttons_.size()); ++c) {
        const engine::MenuItemSprite* box = button(c);
        if (box->isVisible() && !box->isEnabled()) return c;
    }
    return -1;
}

void HeroViewTab12::menuItemBtCallback(int index) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    const ViewReads reads(delegate_, player_);
    if (!reads.heroWordsHold(hero_) || index < 0 || index >= kHeroSlots || !slot(index)) return;
    // The listed books belong to the previous selection, and their bag positions may have shifted
    // since.
    for (int s = kHeroSlots; s < kSlots; ++s) clearSlot(s);
    // Unticks the previous choice so that one box at most is selected; hidden boxes stay disabled.
    for (int c = 0; c < kHeroSlots; ++c)
        if (button(c)->isVisible()) button(c)->setEnabled(true);
    button(index)->setEnabled(false);
    const int k = SkillSlots::reference(*slot(index));
    if (k < 0 || k >= static_cast<int>(hero_->skills.size())) return;
    const int selected = hero_->skills[static_cast<std::size_t>(k)]->a.get();
    if (!reads.skillHolds(player_->skillDefs.objectForKey(selected))) return;
    draw_->setEnabled(true);
    // Skills already listed, so several books with the same skill take one slot, which refers to
    // the first of them in the bag.
    std::vector<int> listed;
    int next = kHeroSlots;
    for (std::size_t p = 0; p < player_->bag.size() && next < kSlots; ++p) {
        ItemObject* item = player_->bag[p];
        // Books are numbered from 1 and go by the slot, not by the skill's place in the hero's
        // list: slot 0 takes books numbered 1.
        if (!isBookOf(item, index + 1)) continue;
        const int stored = storedSkill(item);
        if (stored == 0) continue;
        SkillObjectOpen* definition = player_->skillDefs.objectForKey(stored);
        // A stored skill whose definition fails ends the listing, whereas a book that merely does
        // not fit is passed over.
        if (!reads.skillHolds(definition)) return;
        // h names the hero type a skill belongs to. Only the selected skill is left out here; a
        // book with another skill the hero has is still listed and is turned down later by
        // refusesKnown.
        if (definition->h.get() != hero_->a.get() || stored == selected) continue;
        if (std::find(listed.begin(), listed.end(), stored) != listed.end()) continue;
        listed.push_back(stored);
        showSkill(next++, stored, static_cast<int>(p));
    }
}

// --- asking

void HeroViewTab12::menuGuideCallback() {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!ViewReads(delegate_, player_).heroWordsHold(hero_)) return;
    const int c = selectedSlot();
    if (c < 0) return;
    int position = 0;
    const SkillObjectOpen* definition = selectedSkill(c, position);
    if (!definition) return;
    const bool vietnamese = isVietnamese();
    // The placeholder that an earlier draw left in the hero's list is not a skill that can be
    // drawn.
    if (definition->i.get() == kDrawnSkill) {
        info(formatText(vietnamese ? "Kỹ năng [%s] không thể rút" : "Skill [%s] cannot be withdrawn", definition->name.c_str()));
        return;
    }
    if (!emptyBook(c + 1)) {
        info(formatText(vietnamese ? "Không có [%s] thứ %d trong túi đồ" : "There is not [%s] %d in the inventory",
                        bookName().c_str(), c + 1));
        return;
    }
    player_->sharedText.set(formatText(vietnamese ? "Rút kỹ năng [%s] vào [%s] (Tướng sẽ mất kỹ năng này)"
                                                  : "Draw [%s] skill to [%s] (Hero will lose this skill)",
                                       definition->name.c_str(), bookName().c_str()));
    // The hero slot travels in the code: slot 2 asks with 8000003, and draw compares that with the
    // slot ticked when the answer comes.
    delegate_->viewDialog(kQuestion, tags::kHeroView, kDrawAnswer + c, player_->sharedText.str(), true, 0, 0);
}

void HeroViewTab12::menuItemBt2Callback(int index) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!ViewReads(delegate_, player_).heroWordsHold(hero_) || index < kHeroSlots || !slot(index)) return;
    const int c = selectedSlot();
    if (c < 0) return;
    int position = 0;
    const SkillObjectOpen* selected = selectedSkill(c, position);
    // A missing selection and an unusable book both end as null here, so one test covers them.
    const SkillObjectOpen* stored = selected ? bookSkill(bookIn(index), c + 1) : nullptr;
    if (!stored || refusesKnown(*stored)) return;
    const bool vietnamese = isVietnamese();
    player_->sharedText.set(vietnamese ? formatText("Thay kỹ năng thứ %d [%s Lv.%d] bằng [%s Lv.%d]", c + 1,
                                                    selected->name.c_str(), selected->l.get(), stored->name.c_str(),
                                                    stored->l.get())
                                       : formatText("Replace [%s Lv.%d] by [%s Lv.%d]", selected->name.c_str(),
                                                    selected->l.get(), stored->name.c_str(), stored->l.get()));
    // index counts the hero slots too, so the first book slot, 5, asks with 7000006.
    delegate_->viewDialog(kQuestion, tags::kHeroView, kReplaceAnswer + index, player_->sharedText.str(), true, kBook, 0);
}

void HeroViewTab12::menuItemCallback(int index) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!ViewReads(delegate_, player_).heroWordsHold(hero_) || !slot(index)) return;
    const ControlObject& shown = *slot(index);
    const engine::Vec2 point = SkillSlots::hostPoint(*this, shown.getPosition());
    // A book holds only a skill id, so its popup shows the definition; a hero slot passes on the
    // hero's own skill object.
    if (index >= kHeroSlots) {
        if (SkillObjectOpen* definition = player_->skillDefs.objectForKey(SkillSlots::skill(shown)))
            delegate_->viewSkillOpen(kOpenCode, definition, point, 0);
        return;
    }
    const int k = SkillSlots::reference(shown);
    if (k < 0 || k >= static_cast<int>(hero_->skills.size())) return;
    delegate_->viewSkill(kOpenCode, hero_->skills[static_cast<std::size_t>(k)], true, point, &hero_->skills, hero_);
}

// --- the answers

void HeroViewTab12::buttonDelegate(int code) {
    // Codes outside both ranges are ignored.
    if (code >= kDrawAnswer && code <= kLastAnswer) {
        draw(code);
    } else if (code >= kReplaceAnswer && code <= kLastReplace) {
        replace(code);
    }
}

void HeroViewTab12::draw(int code) {
    // The hero and bag may have changed while the dialog was open, so nothing found when asking is
    // reused.
    const ViewReads reads(delegate_, player_);
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold() || !reads.heroWordsHold(hero_)) return;
    engine::log("Rút kỹ nănng %d", code - (kDrawAnswer - 1));
    const int c = selectedSlot();
    int position = 0;
    // The answer counts only if its slot is still the ticked one: 8000003 needs c = 2.
    const SkillObjectOpen* definition = c >= 0 && code == kDrawAnswer + c ? selectedSkill(c, position) : nullptr;
    if (!definition || definition->i.get() == kDrawnSkill) return;
    const bool vietnamese = isVietnamese();
    ItemObject* book = emptyBook(c + 1);
    if (!book) {
        delegate_->openMessage(formatText(vietnamese ? "Rút kỹ năng [%s] vào [%s] thất bại" : "Skill draw [%s] to [%s] failed",
                                          definition->name.c_str(), bookName().c_str()));
        return;
    }
    const int skillId = definition->i.get();
    // The line's term is taken out under the old values and put back under the new ones, so both
    // writes must stay between these two calls, and the item's words are stored after them.
    takeOutItemLineTerm(*book, kSkillLine);
    reads.writeItem(kStoredSkillCode, book, kFilledCode);
    reads.writeItem(kStoredSkill, book, skillId);
    putBackItemLineTerm(*book, kSkillLine);
    reads.storeItemWords(book);
    // The book is read back before the hero is touched: the hero loses the skill only once the
    // book holds it.
    if (storedSkill(book) != skillId) return;
    SkillObject& skill = *hero_->skills[static_cast<std::size_t>(position)];
    // The entry is overwritten, not erased, so the later skills keep their indices and the other
    // slots' references stay right.
    skill.a.set(kDrawnSkill);
    skill.b.set(0);
    reads.resealHero(hero_);
    // The slot must show the new id before afterChange, because selectedSkill accepts a slot only
    // while its id equals the one in the hero's list.
    showSkill(c, kDrawnSkill, position);
    afterChange(c);
    delegate_->openMessage(formatText(vietnamese ? "Rút kỹ năng [%s] vào [%s] thành công (Kiểm tra trong túi đồ)"
                                                 : "Skill draw [%s] to [%s] successfully (Check in inventory)",
                                      definition->name.c_str(), bookName().c_str()));
}

void HeroViewTab12::replace(int code) {
    const ViewReads reads(delegate_, player_);
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold() || !reads.heroWordsHold(hero_)) return;
    engine::log("Thay thế kỹ nănng %d", code - (kReplaceAnswer - 1));
    const int c = selectedSlot();
    // Undoes the sum made when asking: 7000006 gives book slot 5. The hero slot is not in the
    // code, so the one ticked now is used.
    const int s = code - kReplaceAnswer;
    int position = 0;
    const SkillObjectOpen* old = c >= 0 ? selectedSkill(c, position) : nullptr;
    if (!old || s < kHeroSlots || s >= kSlots) return;
    // Keeps the book alive while it is taken out of the bag below.
    const engine::RefPtr<ItemObject> book(bookIn(s));
    const SkillObjectOpen* stored = bookSkill(book.get(), c + 1);
    if (!stored || refusesKnown(*stored)) return;
    const bool vietnamese = isVietnamese();
    const std::string oldName = old->name.str();
    SkillObject& skill = *hero_->skills[static_cast<std::size_t>(position)];
    skill.a.set(stored->i.get());
    skill.b.set(0);
    // Stops before the book is used up if the new skill id does not read back.
    if (skill.a.get() != stored->i.get()) return;
    reads.resealHero(hero_);
    showSkill(c, stored->i.get(), position);
    // The box is updated while the book is still in the bag. Erasing it then moves later books
    // down one position, which afterChange accounts for by relisting.
    delegate_->updateBox(book.get(), false);
    player_->bag.eraseObject(book.get());
    afterChange(c);
    delegate_->openMessage(formatText(vietnamese ? "Thay kỹ năng [%s] bằng [%s] thành công" : "Replace skill [%s] with [%s] success",
                                      oldName.c_str(), stored->name.c_str()));
}

void HeroViewTab12::afterChange(int c) {
    const HeroObjectOpen* heroType = player_->heroDefs.objectForKey(hero_->a.get());
    delegate_->updateHeroUpc(hero_, &player_->squad, true, nullptr, nullptr, heroType ? heroType->b.get() : 0);
    if (napthe_) napthe_->OkNap(kMarkReport, kSkillsTab, 0);
    // Ticks the slot again, which showSkill had unticked, and rebuilds the book list from the bag
    // as it is now.
    menuItemBtCallback(c);
    delegate_->actionDelegate(kSaveReport, 0, 0, 0);
}

// --- look-ups

SkillObjectOpen* HeroViewTab12::selectedSkill(int c, int& position) const {
    // position is left unchanged when the slot does not exist, so callers must test the result
    // before using it.
    const ControlObject* shown = slot(c);
    if (!shown) return nullptr;
    // The slot's reference, not c: skipped skills take no slot, so the two can differ.
    position = SkillSlots::reference(*shown);
    if (position < 0 || position >= static_cast<int>(hero_->skills.size())) return nullptr;
    const int id = SkillSlots::skill(*shown);
    SkillObjectOpen* definition = player_->skillDefs.objectForKey(id);
    if (!ViewReads(delegate_, player_).skillHolds(definition)) return nullptr;
    // Guards against a slot that no longer matches the list: the id shown must still be the id at
    // that index.
    return hero_->skills[static_cast<std::size_t>(position)]->a.get() == id ? definition : nullptr;
}

bool HeroViewTab12::isBookOf(ItemObject* item, int number) const {
    // The plain id test comes first, so the verified reads run only for skill books. Empty and
    // filled books both pass; storedSkill tells them apart.
    if (!item || item->a.get() != kBook) return false;
    const ViewReads reads(delegate_, player_);
    return reads.itemWordsHold(item) && reads.definitionHolds(player_->itemDefs.objectForKey(kBook)) &&
           GuardedReads(*delegate_, player_->character.get()).item(kBookNumber, item) == number;
}

SkillObjectOpen* HeroViewTab12::bookSkill(ItemObject* item, int number) const {
    if (!isBookOf(item, number)) return nullptr;
    const int stored = storedSkill(item);
    SkillObjectOpen* definition = stored != 0 ? player_->skillDefs.objectForKey(stored) : nullptr;
    // skillHolds has to turn down null, which an empty book leads to, because h is read right
    // after it.
    if (!ViewReads(delegate_, player_).skillHolds(definition) || definition->h.get() != hero_->a.get()) return nullptr;
    return definition;
}

// Takes the first match in bag order. It runs when asking and again when drawing, so the book
// filled is the first one that fits at that later moment.
ItemObject* HeroViewTab12::emptyBook(int number) const {
    for (ItemObject* item : player_->bag)
        if (isBookOf(item, number) && storedSkill(item) == 0) return item;
    return nullptr;
}

// Returns 0 for an empty book.
int HeroViewTab12::storedSkill(ItemObject* item) const {
    return GuardedReads(*delegate_, player_->character.get()).item(kStoredSkill, item);
}

// The position is only checked against the bag's size; whether the item there is a fitting book is
// for bookSkill to decide.
ItemObject* HeroViewTab12::bookIn(int s) const {
    const ControlObject* shown = slot(s);
    const int p = shown ? SkillSlots::reference(*shown) : -1;
    return p >= 0 && p < static_cast<int>(player_->bag.size()) ? player_->bag[static_cast<std::size_t>(p)] : nullptr;
}

// Looks through the hero's whole list, including skills that have no slot.
bool HeroViewTab12::refusesKnown(const SkillObjectOpen& stored) {
    for (const SkillObject* skill : hero_->skills) {
        if (skill->a.get() != stored.i.get()) continue;
        info(formatText(isVietnamese() ? "Tướng đã có kỹ năng [%s]. Không thể thay vào" : "Hero has skill [%s]. Cannot be replaced",
                        stored.name.c_str()));
        return true;
    }
    return false;
}

void HeroViewTab12::info(const std::string& text) {
    player_->sharedText.set(text);
    // Passes 0 where the questions pass an answer code, a value outside both of buttonDelegate's
    // ranges.
    delegate_->viewDialog(0, 0, 0, player_->sharedText.str(), false, 0, 0);
}

// Without a definition the name is empty and the messages show empty brackets.
std::string HeroViewTab12::bookName() const {
    const ItemObjectOpen* book = player_->itemDefs.objectForKey(kBook);
    return book ? book->name.str() : "";
}

ControlObject* HeroViewTab12::slot(int index) const { return SkillSlots::at(slots_, index); }

engine::MenuItemSprite* HeroViewTab12::button(int index) const { return SkillSlots::at(buttons_, index); }

}  // namespace game
