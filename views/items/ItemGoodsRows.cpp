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

constexpr int kGreenTip = 0;
constexpr int kSkillTip = 234;
constexpr int kBlueTip = 251;
constexpr int kWhiteTip = 255;
constexpr int kYellowTip = 461;
constexpr int kPlatinumTip = 462;
constexpr int kRedTip = 2551;
constexpr int kSlotState = 11;

constexpr int kUseText = 228;
constexpr int kUpgradeText = 343;
constexpr int kSkillText = 23;
constexpr int kLevelWord = 16;
constexpr int kLevelText = 139;
constexpr int kMaximumText = 250;
constexpr int kProgressText = 141;
constexpr int kPointsText = 192;
constexpr int kNoneText = 69;
constexpr int kRewardText = 279;
constexpr int kUnlockText = 257;
constexpr int kSummonText = 109;
constexpr int kRecipeNeedsText = 116;

constexpr int kBoxItem = 632;
constexpr int kGiftedBoxContent = 931;
constexpr int kChestKey = 652;
constexpr int kBeastReset = 657;
constexpr int kGradeToken = 671;
constexpr int kGemBox = 662;
constexpr int kMysteryBox = 851;
constexpr int kFuryItem = 612;
constexpr int kCardTopLevel = 50;
constexpr int kCardHatchLevel = 30;

}  // namespace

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
        default: return addSpecialItem();
    }
    return true;
}

void ItemGoodsRows::addHead() {
    const ItemObjectOpen& definition = *facts_.definition;
    view_.openItemName(0, definition.name.str(), facts_.tier, definition.z.get(), 0);
    if (facts_.fromSummoning()) view_.openItemTip(kGreenTip, "(Vật phẩm từ triệu hồi)");
    view_.openLine();
    view_.openItemDes(definition.description.str());
}

void ItemGoodsRows::addLocation(const char* vietnamese, const char* english, const std::string& first,
                                const std::string& second) {
    view_.openItemTip(kBlueTip,
                      formatText(view_.isVietnamese() ? vietnamese : english, first.c_str(), second.c_str()));
}

void ItemGoodsRows::addSkillBook() {
    const int type = facts_.definition->t.get();
    const bool vietnamese = view_.isVietnamese();
    view_.openLine();
    const std::string use = view_.text(kUseText);
    if (type == 103)
        addLocation("(%s trong mục %s)", "(%s in %s)", use, view_.text(284));
    else
        addLocation("(%s trong mục %s tướng)", "(%s in %s)", use, view_.text(type == 104 ? kSkillText : kUpgradeText));
    if (type == 104 && facts_.value(2) >= 1) {
        view_.openLine();
        view_.openItemTip(kYellowTip,
                          formatText(vietnamese ? "Vị trí kỹ năng: %d" : "Skill draw book position: %d", facts_.value(2)));
    }
    view_.openLine();
    view_.openItemTip(kGreenTip, facts_.definition->description.str());
    const SkillObjectOpen* skill = view_.names().skillOf(facts_.value(1));
    if (!skill) {
        view_.openItemTip(kRedTip, vietnamese ? "Sách chưa rút kỹ năng" : "Books without skills");
        return;
    }
    view_.openItemName(100, skill->name.str(), 10, skill->l.get(), 0);
    if (type == 103) {
        view_.openLine();
        view_.openItemTip(kRedTip, formatText(vietnamese ? "Mỗi [%s] chỉ học được 1 cuốn" : "Each [%s] can only learn 1 book",
                                              view_.names().item(231).c_str()));
        return;
    }
    if (const HeroObjectOpen* owner = view_.getPlayer()->heroDefs.objectForKey(skill->h.get()))
        view_.openItemTip(kRedTip, formatText(vietnamese ? "(Chỉ dùng cho %s)" : "(%s Only)", owner->name.c_str()));
}

void ItemGoodsRows::addLearnedBook() {
    const bool vietnamese = view_.isVietnamese();
    view_.openLine();
    addLocation("(%s tại [%s] tướng)", "(%s in [%s] heroes)", view_.text(kUseText), view_.text(kUpgradeText));
    HeroObject* hero = facts_.hero;
    if (!hero) {
        view_.openItemTip(kBlueTip, vietnamese ? "Học được tối đa 5 cuốn" : "Learn up to 5 books");
        return;
    }
    const GuardedReads reads(*view_.getDelegate(), view_.getPlayer()->character.get());
    const int id = facts_.definition->i.get();
    const int learned = id == 553 ? reads.hero(HeroRead::BonusValue2, hero)
                                  : (id == 552 ? reads.hero(HeroRead::BonusValue1, hero) : 0);
    view_.openItemTip(kBlueTip, formatText(vietnamese ? "Học được tối đa 5 cuốn. Đã học %d cuốn"
                                                      : "Learn up to 5 books.Learned %d book",
                                           learned));
}

void ItemGoodsRows::addEquipmentBox() {
    if (facts_.definition->i.get() != kBoxItem) return;
    view_.openLine();
    addLocation("(%s tại %s)", "(%s in %s)", view_.text(229), view_.names().npc(1));
    view_.openLine();
    int packed = 0;
    int element = 0;
    if (const CharObject* character = view_.getPlayer()->character.get())
        ItemPacking::unpackElementField(*facts_.item, *character, packed, element);
    if (packed == kGiftedBoxContent) {
        view_.openLine();
        view_.openItemTip(kGreenTip, formatText("Nhận [%s] 0 đến +6 các trang bị", view_.names().item(packed).c_str()));
        view_.openLine();
        for (const auto& [id, definition] : view_.getPlayer()->itemDefs)
            if (definition->g.get() == facts_.value(7)) view_.openItemName(100, definition->name.str(), 10, 10, 0);
        return;
    }
    if (packed < 1) {
        view_.openItemTip(kRedTip, "Mở nhận ngẫu nhiên đồ phổ hoặc nguyên liệu");
        return;
    }
    const ItemObjectOpen* content = view_.getPlayer()->itemDefs.objectForKey(packed);
    if (!content) return;
    const int height = content->h.get();
    view_.openItemTip(kWhiteTip, formatText("%s %s:", view_.text(kUnlockText).c_str(), view_.text(kRewardText).c_str()));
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

void ItemGoodsRows::addKey() {
    const bool chestKey = facts_.definition->i.get() == kChestKey;
    view_.openLine();
    if (chestKey)
        addLocation("(%s trong mục %s)", "(%s in %s)", view_.text(kUseText), view_.text(12));
    else
        addLocation("(%s trong mục %s tướng)", "(%s in %s)", view_.text(kUseText), view_.text(kUpgradeText));
    const CharObject* character = view_.getPlayer()->character.get();
    if (chestKey && character && character->isr1.get() && character->isr2.get())
        view_.openItemTip(kRedTip, formatText(view_.isVietnamese() ? "(Đã mở xong 2 %s)" : "(Finished opening 2 %s)",
                                              view_.text(53).c_str()));
}

void ItemGoodsRows::addMaterialBox() {
    if (facts_.definition->i.get() == kGemBox) {
        view_.openLine();
        view_.openItemNguhanh(facts_.value(2));
    }
    if (facts_.code(1) >= 1) {
        view_.openLine();
        view_.openItemUpc(facts_.code(1), facts_.value(1), facts_.tier, 10, 0, ItemViewLook::checkUpcType(facts_.code(1)));
    }
}

void ItemGoodsRows::addGradeToken() {
    if (facts_.definition->i.get() != kGradeToken) return;
    view_.openLine();
    view_.openItemStar(facts_.code(1));
    view_.openLine();
    view_.openItemTip(kBlueTip, "Số thẻ xăm");
    view_.openItemTip(kYellowTip, formatText("%d%d%d%d%d%d", facts_.value(1), facts_.value(2), facts_.value(3),
                                             facts_.value(4), facts_.value(5), facts_.value(6)));
}

void ItemGoodsRows::addHeroTicket() {
    const int id = facts_.definition->i.get();
    view_.openLine();
    if (id == kBeastReset) {
        view_.openItemTip(kBlueTip, formatText(view_.isVietnamese() ? "(%s trong mục %s của %s)" : "(%s in %s %s)",
                                               view_.text(kUseText).c_str(), view_.text(348).c_str(),
                                               view_.text(284).c_str()));
    } else {
        addLocation("(%s trong mục %s tướng)", "(%s in %s)", view_.text(kUseText), view_.text(kUpgradeText));
    }
    const auto notes = TicketNotes::notesOf(id);
    if (notes.empty()) return;
    view_.openLine();
    for (const TicketNotes::Note& note : notes) view_.openItemTip(note.colour, note.text);
}

void ItemGoodsRows::addHeroCard() {
    const int level = facts_.code(1);
    view_.openLine();
    addLocation("(%s tại [%s])", "(%s in [%s])", view_.text(kUseText), view_.text(kSummonText));
    view_.openLine();
    view_.openItemTip(kWhiteTip, formatText("%s: %d", view_.text(kLevelText).c_str(), level));
    if (level >= kCardTopLevel) {
        view_.openItemTip(kWhiteTip, view_.text(kMaximumText));
    } else {
        const int perLevel = view_.getDelegate()->getExp(level, expCheck(level)) / 200 + 50;
        const int percent = perLevel != 0 ? static_cast<int>(static_cast<long long>(facts_.value(1)) * 100 / perLevel) : 0;
        view_.openItemTip(kWhiteTip, formatText("%s: %d%c", view_.text(kProgressText).c_str(), percent, '%'));
        const CharObject* character = view_.getPlayer()->character.get();
        if (facts_.checked && facts_.state() == kSlotState && character && character->t612.get() >= 1)
            view_.openItemTip(kYellowTip, "(Đang luyện...)");
    }
    view_.openLine();
    if (level < kCardHatchLevel)
        view_.openItemTip(kRedTip, "Cấp 30 có thể triệu hồi tướng");
    else
        view_.openItemTip(kGreenTip, "Có thể triệu hồi tướng trong lò luyện triệu hồi");
}

void ItemGoodsRows::addRecipe() {
    view_.openLine();
    view_.openItemTip(kGreenTip, view_.text(kRewardText));
    if (facts_.definition->i.get() == kMysteryBox)
        if (const ItemObjectOpen* reward = view_.getPlayer()->itemDefs.objectForKey(facts_.value(1)))
            view_.openItemName(100, reward->name.str(), 10, 10, 0);
    view_.openLine();
    view_.openItemTip(kGreenTip, view_.text(kRecipeNeedsText));
    std::array<std::array<int, 2>, 4> ingredients{};
    for (int line = 2; line <= 5; ++line)
        ingredients[static_cast<std::size_t>(line - 2)] = {facts_.code(line), facts_.value(line)};
    view_.openItem400Required(facts_.list, ingredients);
    // The ingredient labels reach down into these.
    view_.openLine();
    view_.openLine();
    if (facts_.value(6) == 3) {
        view_.openItemTip(kGreenTip, "Đồ phổ cực hiếm");
        view_.openItemTip(kWhiteTip, "-Ép được +3 các dòng kỹ năng");
        view_.openItemTip(kWhiteTip, "-Ép được 5% các dòng hút sinh lực, nội lực");
    }
}

bool ItemGoodsRows::addSpecialItem() {
    switch (facts_.definition->i.get()) {
        case 665: return addWeeklyTicket();
        case 666: addMapPass(); break;
        case 906:
        case 907:
        case 908: addNamedKey(); break;
        case 927: {
            view_.openLine();
            const WorldObject* map = view_.getPlayer()->worldDefs.objectForKey(facts_.value(1));
            view_.openItemTip(kBlueTip, map ? formatText("%s %s [%s]", view_.text(kUnlockText).c_str(),
                                                         view_.text(238).c_str(), map->name.c_str())
                                            : std::string("Chìa khóa quá hạn"));
            break;
        }
        case 928:
            if (facts_.code(1) >= 1) {
                const int slot = facts_.value(1) == 1 ? 217 : 217 + facts_.value(1);
                view_.openItemTip(kYellowTip,
                                  formatText("%s: %s", view_.text(10).c_str(), view_.text(slot).c_str()));
            }
            if (facts_.code(2) >= 1)
                view_.openItemTip(kYellowTip, formatText("%s: %d", view_.text(339).c_str(), facts_.value(2)));
            if (facts_.code(3) >= 1)
                view_.openItemUpc(facts_.code(3), facts_.value(3), facts_.tier, 10, 0,
                                  ItemViewLook::checkUpcType(facts_.code(3)));
            break;
        case 931:
            if (facts_.code(1) >= 1)
                if (const ItemObjectOpen* target = view_.getPlayer()->itemDefs.objectForKey(facts_.value(1)))
                    view_.openItemTip(kPlatinumTip, target->name.str());
            if (facts_.code(2) >= 1)
                view_.openItemTip(kPlatinumTip, facts_.value(2) == 0
                                                    ? std::string("Dùng nâng cấp Hoàng kim thành Thiên tứ")
                                                    : formatText("%s +%d", "Dùng nâng cấp Thiên tứ", facts_.value(2)));
            view_.openLine();
            view_.openItemTip(kWhiteTip, "(Có thể làm mới Thiên tinh thạch ở Thợ rèn thần bí)");
            break;
        case 959: addSealStamp(); break;
        default: break;
    }
    return true;
}

bool ItemGoodsRows::addWeeklyTicket() {
    view_.openLine();
    const GuardedReads reads(*view_.getDelegate(), view_.getPlayer()->character.get());
    const int week = reads.stat(CharacterRead::RaceWeek);
    const int score = reads.stat(CharacterRead::RacePoints);
    if (!reads.statIs(CharacterRead::RaceWeek, week) || !reads.statIs(CharacterRead::RacePoints, score)) return false;
    const int day = week % 10;
    const int month = (week % 1000) / 10;
    if (day != 0) {
        view_.openItemTip(kYellowTip, formatText("Sự kiện tuần %d tháng %d", day, month));
        view_.openItemTip(kRedTip, formatText("(Kết thúc ngẫu nhiên trong ngày %d tháng %d)", day <= 4 ? day * 7 : 0, month));
        view_.openItemTip(kRedTip, "(Từ 00h:00:00 đến 23h:59:59)");
    } else {
        view_.openItemTip(kYellowTip, "Tạm thời chưa mở sự kiện tuần");
    }
    view_.openLine();
    view_.openItemTip(kYellowTip, formatText("Điểm tróc yêu: %d", score));
    return true;
}

void ItemGoodsRows::addMapPass() {
    if (facts_.code(1) < 1) return;
    view_.openLine();
    const WorldObject* map = view_.getPlayer()->worldDefs.objectForKey(facts_.code(1));
    if (!map) return;
    view_.openItemTip(kYellowTip, formatText("%s %s: %d %s", map->name.c_str(), view_.text(326).c_str(), facts_.value(1),
                                             view_.text(kPointsText).c_str()));
    const std::string place = view_.text(map->i.get() == 36 ? 327 : 308);
    const std::string keeper = view_.names().npc(23);
    if (view_.isVietnamese())
        view_.openItemTip(kBlueTip, formatText("(%s tại %s trong %s)", place.c_str(), keeper.c_str(),
                                               view_.text(365).c_str()));
    else
        view_.openItemTip(kBlueTip, formatText("(%s in %s)", place.c_str(), keeper.c_str()));
}

void ItemGoodsRows::addNamedKey() {
    const int id = facts_.definition->i.get();
    const int colour = id == 907 ? kBlueTip : kYellowTip;
    view_.openLine();
    if (facts_.code(1) == 0) {
        view_.openItemTip(colour, view_.text(kNoneText));
        return;
    }
    if (id == 907) {
        view_.openItemTip(colour, formatText("%s [%s]", facts_.definition->name.c_str(),
                                             view_.names().world(facts_.value(1)).c_str()));
        return;
    }
    const std::string named = id == 906 ? view_.names().monster(facts_.value(1)) : view_.names().hero(facts_.value(1));
    view_.openItemTip(colour, formatText("%s [%s] %s %d", view_.text(122).c_str(), named.c_str(),
                                         view_.text(kLevelWord).c_str(), facts_.value(2)));
}

void ItemGoodsRows::addSealStamp() {
    view_.openLine();
    view_.openItemNguhanh(facts_.value(1));
    view_.openItemTip(kWhiteTip, formatText("%s: %d %s", view_.text(80).c_str(), facts_.value(2),
                                            view_.text(kPointsText).c_str()));
    view_.openItemTip(kWhiteTip, formatText("%s %d", view_.text(325).c_str(), facts_.value(3) == 0 ? 120 : facts_.value(3)));
    if (facts_.value(4) >= 1)
        if (const SkillObjectOpen* skill = view_.names().skillOf(facts_.value(4)))
            view_.openItemTip(kYellowTip,
                              formatText("%s: %s", view_.text(kSkillText).c_str(), skill->name.c_str()));
}

}  // namespace game
