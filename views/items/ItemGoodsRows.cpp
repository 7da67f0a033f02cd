/*
 * Feeds the popup of books, boxes, keys, tickets, cards and other goods to the ItemView in display
 * order. build() writes a shared head, then picks a builder by definition type, and for types
 * without one by item id. The builders reuse the option codes and values as plain storage, so the
 * same line may hold a skill id, a map id, a level or points depending on the item. The only
 * failure is the character check of the weekly ticket, whose false goes back through build() to
 * the caller.
 */
#include "views/items/ItemGoodsRows.h"

#include <array>

#include "core/CharObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "items/ItemPacking.h"
#include "views/items/ItemView.h"
#include "views/items/ItemViewLook.h"
#include "views/items/TicketNotes.h"

namespace game {
namespace {


constexpr int kRecipeNeedsText = 116;

// Both the id that addEquipmentBox accepts and an argument of the icon row for the box's content.
constexpr int kBoxItem = 632;
// As the unpacked content of a box, this id stands for a whole set of equipment rather than one
// item, so it has its own branch in addEquipmentBox.
constexpr int kGiftedBoxContent = 931;
constexpr int kChestKey = 652;
constexpr int kBeastReset = 657;
constexpr int kGradeToken = 671;
// The one material box that also shows an element, taken from value(2).
constexpr int kGemBox = 662;
constexpr int kMysteryBox = 851;
constexpr int kFuryItem = 612;
// From this level on a card shows the maximum text in place of progress and training tip.
constexpr int kCardTopLevel = 50;
// From this level on, inclusive, a card shows the tip that a hero can be summoned.
constexpr int kCardHatchLevel = 30;

}  // namespace

// Rows already sent to the view stay there when this returns false, so the caller must treat the
// popup as incomplete.
bool ItemGoodsRows::build() {
    addHead();
    switch (facts_.definition->t.get()) {
        case 100:
        case 102:
        case 103:
        case 104: addSkillBook(); break;
        case 101: addLearnedBook(); break;
        case 250: addEquipmentBox(); break;
        case 300: addKey(); break;
        case 301: addMaterialBox(); break;
        case 303: addGradeToken(); break;
        case 304: addHeroTicket(); break;
        case 305: addHeroCard(); break;
        case 400: addRecipe(); break;
        // Types without a builder are told apart by item id, and only this path can return false.
        default: return addSpecialItem();
    }
    return true;
}

void ItemGoodsRows::addHead() {
    const ItemObjectOpen& definition = *facts_.definition;
    view_.openItemName(0, definition.name.str(), facts_.tier, definition.z.get(), 0);
    if (facts_.fromSummoning()) view_.openItemTip(TipColour::kGreen, "(Vật phẩm từ triệu hồi)");
    view_.openLine();
    view_.openItemDes(definition.description.str());
}

// Both formats must take exactly two %s in the same order, since one pair of arguments serves
// either language. Rows that need another number of names call formatText themselves.
void ItemGoodsRows::addLocation(const char* vietnamese, const char* english, const std::string& first,
                                const std::string& second) {
    view_.openItemTip(TipColour::kBlue,
                      formatText(view_.isVietnamese() ? vietnamese : english, first.c_str(), second.c_str()));
}

// The skill comes from value(1), and for type 104 value(2) adds a book position. The type also
// decides the place named in the location row and whether the book is tied to a hero.
void ItemGoodsRows::addSkillBook() {
    const int type = facts_.definition->t.get();
    const bool vietnamese = view_.isVietnamese();
    view_.openLine();
    const std::string use = view_.text(ItemText::kUse);
    if (type == 103)
        addLocation("(%s trong mục %s)", "(%s in %s)", use, view_.text(284));
    else
        addLocation("(%s trong mục %s tướng)", "(%s in %s)", use, view_.text(type == 104 ? ItemText::kSkill : ItemText::kUpgrade));
    // A position below 1 means none is set, so the row is left out.
    if (type == 104 && facts_.value(2) >= 1) {
        view_.openLine();
        view_.openItemTip(TipColour::kYellow,
                          formatText(vietnamese ? "Vị trí kỹ năng: %d" : "Skill draw book position: %d", facts_.value(2)));
    }
    view_.openLine();
    view_.openItemTip(TipColour::kGreen, facts_.definition->description.str());
    const SkillObjectOpen* skill = view_.names().skillOf(facts_.value(1));
    // Leaving here keeps the rows below from dereferencing a missing skill; the book is shown as
    // one whose skill has not been drawn.
    if (!skill) {
        view_.openItemTip(TipColour::kRed, vietnamese ? "Sách chưa rút kỹ năng" : "Books without skills");
        return;
    }
    view_.openItemName(100, skill->name.str(), 10, skill->l.get(), 0);
    // Type 103 shows a limit of one book per holder and returns, so the hero restriction below
    // applies to the other types only.
    if (type == 103) {
        view_.openLine();
        view_.openItemTip(TipColour::kRed, formatText(vietnamese ? "Mỗi [%s] chỉ học được 1 cuốn" : "Each [%s] can only learn 1 book",
                                              view_.names().item(231).c_str()));
        return;
    }
    // The skill's h is looked up among the hero definitions. A skill whose h matches none of them
    // gets no restriction row, so the book appears open to all heroes.
    if (const HeroObjectOpen* owner = view_.getPlayer()->heroDefs.objectForKey(skill->h.get()))
        view_.openItemTip(TipColour::kRed, formatText(vietnamese ? "(Chỉ dùng cho %s)" : "(%s Only)", owner->name.c_str()));
}

// Shows how many books of this kind the hero has learned out of 5. Without a hero there is nothing
// to count, and only the limit is shown.
void ItemGoodsRows::addLearnedBook() {
    const bool vietnamese = view_.isVietnamese();
    view_.openLine();
    addLocation("(%s tại [%s] tướng)", "(%s in [%s] heroes)", view_.text(ItemText::kUse), view_.text(ItemText::kUpgrade));
    HeroObject* hero = facts_.hero;
    if (!hero) {
        view_.openItemTip(TipColour::kBlue, vietnamese ? "Học được tối đa 5 cuốn" : "Learn up to 5 books");
        return;
    }
    const GuardedReads reads(*view_.getDelegate(), view_.getPlayer()->character.get());
    const int id = facts_.definition->i.get();
    // Each book has its own counter: 552 reads BonusValue1 and 553 reads BonusValue2. Other ids of
    // this type show 0, so a new book needs its own case here.
    const int learned = id == 553 ? reads.hero(HeroRead::BonusValue2, hero)
                                  : (id == 552 ? reads.hero(HeroRead::BonusValue1, hero) : 0);
    view_.openItemTip(TipColour::kBlue, formatText(vietnamese ? "Học được tối đa 5 cuốn. Đã học %d cuốn"
                                                      : "Learn up to 5 books.Learned %d book",
                                           learned));
}

// Shows what a box holds, in one of three forms: a whole equipment set, a random reward, or one
// known item with its icon. Items of type 250 with another id keep only the head.
void ItemGoodsRows::addEquipmentBox() {
    if (facts_.definition->i.get() != kBoxItem) return;
    view_.openLine();
    addLocation("(%s tại %s)", "(%s in %s)", view_.text(229), view_.names().npc(1));
    view_.openLine();
    // Filled in by unpackElementField. Without a character they stay 0, and the box then falls
    // into the random reward branch below.
    int packed = 0;
    int element = 0;
    if (const CharObject* character = view_.getPlayer()->character.get())
        ItemPacking::unpackElementField(*facts_.item, *character, packed, element);
    // Must come before the general lookup, which would show this id as a single item. The rows
    // list every definition whose group equals value(7).
    if (packed == kGiftedBoxContent) {
        view_.openLine();
        view_.openItemTip(TipColour::kGreen, formatText("Nhận [%s] 0 đến +6 các trang bị", view_.names().item(packed).c_str()));
        view_.openLine();
        for (const auto& [id, definition] : view_.getPlayer()->itemDefs)
            if (definition->g.get() == facts_.value(7)) view_.openItemName(100, definition->name.str(), 10, 10, 0);
        return;
    }
    if (packed < 1) {
        view_.openItemTip(TipColour::kRed, "Mở nhận ngẫu nhiên đồ phổ hoặc nguyên liệu");
        return;
    }
    const ItemObjectOpen* content = view_.getPlayer()->itemDefs.objectForKey(packed);
    // Content without a definition ends the rows after the location, before any use of the
    // pointer.
    if (!content) return;
    // Sets the room around the icon: heights of 1, 2, and 3 or more give 1, 2 and 3 blank lines
    // above it and the same number below.
    const int height = content->h.get();
    view_.openItemTip(TipColour::kWhite, formatText("%s %s:", view_.text(ItemText::kUnlock).c_str(), view_.text(ItemText::kReward).c_str()));
    view_.openItemName(10, content->name.str(), facts_.tier, content->l.get(), 0);
    // Room above and below the icon for a tall item.
    if (height >= 3) view_.openLine();
    if (height >= 2) view_.openLine();
    view_.openLine();
    view_.openItem234Icon(kBoxItem, content->a.get());
    view_.openLine();
    if (height >= 2) view_.openLine();
    if (height >= 3) view_.openLine();
}

// The chest key is used from a different menu than the other keys, and it alone can show that the
// chests are used up.
void ItemGoodsRows::addKey() {
    const bool chestKey = facts_.definition->i.get() == kChestKey;
    view_.openLine();
    if (chestKey)
        addLocation("(%s trong mục %s)", "(%s in %s)", view_.text(ItemText::kUse), view_.text(12));
    else
        addLocation("(%s trong mục %s tướng)", "(%s in %s)", view_.text(ItemText::kUse), view_.text(ItemText::kUpgrade));
    const CharObject* character = view_.getPlayer()->character.get();
    // Both flags must be set; with one chest still to open the tip stays away. The null test on
    // the character has to precede them.
    if (chestKey && character && character->isr1.get() && character->isr2.get())
        view_.openItemTip(TipColour::kRed, formatText(view_.isVietnamese() ? "(Đã mở xong 2 %s)" : "(Finished opening 2 %s)",
                                              view_.text(53).c_str()));
}

void ItemGoodsRows::addMaterialBox() {
    if (facts_.definition->i.get() == kGemBox) {
        view_.openLine();
        view_.openItemNguhanh(facts_.value(2));
    }
    if (facts_.code(1) >= 1) {
        view_.openLine();
        // With 10 active and a need of 0 the line does not depend on other items.
        view_.openItemUpc(facts_.code(1), facts_.value(1), facts_.tier, 10, 0, ItemViewLook::checkUpcType(facts_.code(1)));
    }
}

void ItemGoodsRows::addGradeToken() {
    if (facts_.definition->i.get() != kGradeToken) return;
    view_.openLine();
    view_.openItemStar(facts_.code(1));
    view_.openLine();
    view_.openItemTip(TipColour::kBlue, "Số thẻ xăm");
    // Joins six values without separators or padding: 1, 2, 3, 4, 5, 6 prints 123456. Each value
    // must therefore be a single digit for the number to have six places.
    view_.openItemTip(TipColour::kYellow, formatText("%d%d%d%d%d%d", facts_.value(1), facts_.value(2), facts_.value(3),
                                             facts_.value(4), facts_.value(5), facts_.value(6)));
}

void ItemGoodsRows::addHeroTicket() {
    const int id = facts_.definition->i.get();
    view_.openLine();
    // This ticket names three texts, one more than addLocation can take, so it builds its row
    // directly.
    if (id == kBeastReset) {
        view_.openItemTip(TipColour::kBlue, formatText(view_.isVietnamese() ? "(%s trong mục %s của %s)" : "(%s in %s %s)",
                                               view_.text(ItemText::kUse).c_str(), view_.text(348).c_str(),
                                               view_.text(284).c_str()));
    } else {
        addLocation("(%s trong mục %s tướng)", "(%s in %s)", view_.text(ItemText::kUse), view_.text(ItemText::kUpgrade));
    }
    const auto notes = TicketNotes::notesOf(id);
    // Returns before the blank line, so a ticket without notes does not end in an empty gap.
    if (notes.empty()) return;
    view_.openLine();
    for (const TicketNotes::Note& note : notes) view_.openItemTip(note.colour, note.text);
}

void ItemGoodsRows::addHeroCard() {
    const int level = facts_.code(1);
    view_.openLine();
    addLocation("(%s tại [%s])", "(%s in [%s])", view_.text(ItemText::kUse), view_.text(ItemText::kSummon));
    view_.openLine();
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d", view_.text(ItemText::kLevel).c_str(), level));
    if (level >= kCardTopLevel) {
        view_.openItemTip(TipColour::kWhite, view_.text(ItemText::kMaximum));
    } else {
        view_.openItemTip(TipColour::kWhite, formatText("%s: %d%c", view_.text(ItemText::kProgress).c_str(),
                                                        view_.growthPercent(level, facts_.value(1)), '%'));
        view_.openTrainingTip(facts_, kFuryItem);
    }
    view_.openLine();
    // Judged apart from the maximum above: level 29 shows the red tip, level 30 the green one, and
    // level 50 both the maximum text and the green tip.
    if (level < kCardHatchLevel)
        view_.openItemTip(TipColour::kRed, "Cấp 30 có thể triệu hồi tướng");
    else
        view_.openItemTip(TipColour::kGreen, "Có thể triệu hồi tướng trong lò luyện triệu hồi");
}

// Shows the reward, then the ingredients checked against the list. Only the mystery box names its
// reward, from value(1); other recipes leave the heading alone.
void ItemGoodsRows::addRecipe() {
    view_.openLine();
    view_.openItemTip(TipColour::kGreen, view_.text(ItemText::kReward));
    if (facts_.definition->i.get() == kMysteryBox)
        if (const ItemObjectOpen* reward = view_.getPlayer()->itemDefs.objectForKey(facts_.value(1)))
            view_.openItemName(100, reward->name.str(), 10, 10, 0);
    view_.openLine();
    view_.openItemTip(TipColour::kGreen, view_.text(kRecipeNeedsText));
    std::array<std::array<int, 2>, 4> ingredients{};
    for (int line = 2; line <= 5; ++line)
        ingredients[static_cast<std::size_t>(line - 2)] = {facts_.code(line), facts_.value(line)};
    view_.openItem400Required(facts_.list, ingredients);
    // The ingredient labels reach down into these.
    view_.openLine();
    view_.openLine();
    if (facts_.value(6) == 3) {
        view_.openItemTip(TipColour::kGreen, "Đồ phổ cực hiếm");
        view_.openItemTip(TipColour::kWhite, "-Ép được +3 các dòng kỹ năng");
        view_.openItemTip(TipColour::kWhite, "-Ép được 5% các dòng hút sinh lực, nội lực");
    }
}

// Handles goods whose meaning hangs on the item id alone. An id without a case adds nothing to the
// head and still counts as success.
bool ItemGoodsRows::addSpecialItem() {
    switch (facts_.definition->i.get()) {
        case 665: return addWeeklyTicket();
        case 666: addMapPass(); break;
        case 906:
        case 907:
        case 908: addNamedKey(); break;
        case 927: {
            view_.openLine();
            // The map id is in value(1). When no such map is defined, the key is shown as expired.
            const WorldObject* map = view_.getPlayer()->worldDefs.objectForKey(facts_.value(1));
            view_.openItemTip(TipColour::kBlue, map ? formatText("%s %s [%s]", view_.text(ItemText::kUnlock).c_str(),
                                                         view_.text(238).c_str(), map->name.c_str())
                                            : std::string("Chìa khóa quá hạn"));
            break;
        }
        case 928:
            if (facts_.code(1) >= 1) {
                // Text 218 is skipped: value 1 gives 217, value 2 gives 219 and value 3 gives 220.
                const int slot = facts_.value(1) == 1 ? 217 : 217 + facts_.value(1);
                view_.openItemTip(TipColour::kYellow,
                                  formatText("%s: %s", view_.text(10).c_str(), view_.text(slot).c_str()));
            }
            if (facts_.code(2) >= 1)
                view_.openItemTip(TipColour::kYellow, formatText("%s: %d", view_.text(339).c_str(), facts_.value(2)));
            if (facts_.code(3) >= 1)
                view_.openItemUpc(facts_.code(3), facts_.value(3), facts_.tier, 10, 0,
                                  ItemViewLook::checkUpcType(facts_.code(3)));
            break;
        case 931:
            if (facts_.code(1) >= 1)
                if (const ItemObjectOpen* target = view_.getPlayer()->itemDefs.objectForKey(facts_.value(1)))
                    view_.openItemTip(TipColour::kPlatinum, target->name.str());
            // The code only tells that the line is set; the value picks the text. A value of 0
            // means the first upgrade, and 3 ends the row in +3.
            if (facts_.code(2) >= 1)
                view_.openItemTip(TipColour::kPlatinum, facts_.value(2) == 0
                                                    ? std::string("Dùng nâng cấp Hoàng kim thành Thiên tứ")
                                                    : formatText("%s +%d", "Dùng nâng cấp Thiên tứ", facts_.value(2)));
            view_.openLine();
            view_.openItemTip(TipColour::kWhite, "(Có thể làm mới Thiên tinh thạch ở Thợ rèn thần bí)");
            break;
        case 959: addSealStamp(); break;
        default: break;
    }
    return true;
}

// Reads the event week and points, confirms both, and only then shows them. False means that one
// did not match.
bool ItemGoodsRows::addWeeklyTicket() {
    view_.openLine();
    const GuardedReads reads(*view_.getDelegate(), view_.getPlayer()->character.get());
    const int week = reads.stat(CharacterRead::RaceWeek);
    const int score = reads.stat(CharacterRead::RacePoints);
    // Has to stay ahead of the rows below, so that a number which fails its check is not
    // displayed.
    if (!reads.statIs(CharacterRead::RaceWeek, week) || !reads.statIs(CharacterRead::RacePoints, score)) return false;
    // The last digit is the number of the week and the two digits before it are the month: 123
    // gives week 3 of month 12, and 1052 gives week 2 of month 5. A last digit of 0 means that no
    // event is running.
    const int day = week % 10;
    const int month = (week % 1000) / 10;
    if (day != 0) {
        view_.openItemTip(TipColour::kYellow, formatText("Sự kiện tuần %d tháng %d", day, month));
        // The closing day is the last day of that week, 7 days each: week 3 ends on day 21.
        view_.openItemTip(TipColour::kRed, formatText("(Kết thúc ngẫu nhiên trong ngày %d tháng %d)", day <= 4 ? day * 7 : 0, month));
        view_.openItemTip(TipColour::kRed, "(Từ 00h:00:00 đến 23h:59:59)");
    } else {
        view_.openItemTip(TipColour::kYellow, "Tạm thời chưa mở sự kiện tuần");
    }
    view_.openLine();
    view_.openItemTip(TipColour::kYellow, formatText("Điểm tróc yêu: %d", score));
    return true;
}

void ItemGoodsRows::addMapPass() {
    if (facts_.code(1) < 1) return;
    view_.openLine();
    const WorldObject* map = view_.getPlayer()->worldDefs.objectForKey(facts_.code(1));
    if (!map) return;
    view_.openItemTip(TipColour::kYellow, formatText("%s %s: %d %s", map->name.c_str(), view_.text(326).c_str(), facts_.value(1),
                                             view_.text(ItemText::kPoints).c_str()));
    const std::string place = view_.text(map->i.get() == 36 ? 327 : 308);
    const std::string keeper = view_.names().npc(23);
    // The Vietnamese text names the place, the keeper and the region, the English one only the
    // first two, so the calls differ in their arguments.
    if (view_.isVietnamese())
        view_.openItemTip(TipColour::kBlue, formatText("(%s tại %s trong %s)", place.c_str(), keeper.c_str(),
                                               view_.text(365).c_str()));
    else
        view_.openItemTip(TipColour::kBlue, formatText("(%s in %s)", place.c_str(), keeper.c_str()));
}

// value(1) is an id whose table depends on the key: monsters for 906, worlds for 907 and heroes
// for 908.
void ItemGoodsRows::addNamedKey() {
    const int id = facts_.definition->i.get();
    const int colour = id == 907 ? TipColour::kBlue : TipColour::kYellow;
    view_.openLine();
    // Must come before value(1) is used as an id, since a code of 0 marks a key not yet bound to a
    // target.
    if (facts_.code(1) == 0) {
        view_.openItemTip(colour, view_.text(ItemText::kNone));
        return;
    }
    // A key to a world has no level, so it returns before value(2) is read.
    if (id == 907) {
        view_.openItemTip(colour, formatText("%s [%s]", facts_.definition->name.c_str(),
                                             view_.names().world(facts_.value(1)).c_str()));
        return;
    }
    const std::string named = id == 906 ? view_.names().monster(facts_.value(1)) : view_.names().hero(facts_.value(1));
    view_.openItemTip(colour, formatText("%s [%s] %s %d", view_.text(122).c_str(), named.c_str(),
                                         view_.text(ItemText::kLevelWord).c_str(), facts_.value(2)));
}

void ItemGoodsRows::addSealStamp() {
    view_.openLine();
    view_.openItemNguhanh(facts_.value(1));
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d %s", view_.text(80).c_str(), facts_.value(2),
                                            view_.text(ItemText::kPoints).c_str()));
    // A stored 0 stands for the default of 120; any other value is shown as it is, so 45 shows 45.
    view_.openItemTip(TipColour::kWhite, formatText("%s %d", view_.text(325).c_str(), facts_.value(3) == 0 ? 120 : facts_.value(3)));
    // The skill row needs both a set id and a known skill; otherwise it is left out without a
    // notice.
    if (facts_.value(4) >= 1)
        if (const SkillObjectOpen* skill = view_.names().skillOf(facts_.value(4)))
            view_.openItemTip(TipColour::kYellow,
                              formatText("%s: %s", view_.text(ItemText::kSkill).c_str(), skill->name.c_str()));
}

}  // namespace game
