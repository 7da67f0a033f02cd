/*
 * Checks the skill books tab, where a hero's skill is drawn into a book and a book's skill is put
 * back into a slot. The test selects a slot, asks for an action, and sends the dialog's answer
 * through the city, as the running game does. Drawing leaves a placeholder skill in the hero's
 * list and fills an empty book whose number is the slot index plus one. Replacing consumes the
 * book. The answer is checked against the current selection, so one that belongs to another slot
 * has no effect.
 */
#include "views/heroes/HeroViewTab12.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ControlObject.h"
#include "core/GuardedCalls.h"
#include "core/OpenDialog.h"
#include "core/SaveFileNames.h"
#include "core/SkillObjectOpen.h"
#include "engine/Label.h"
#include "views/heroes/HeroScreenFixture.h"
#include "views/heroes/SkillSlots.h"
#include "views/items/SkillOpenView.h"

namespace {

using game::HeroViewTab12;
using game::SkillSlots;

class HeroViewTab12Test : public herotest::HeroScreenFixture {
protected:
    // The pairs are skill id and level, in the order of the hero's list. Slots are filled from
    // that list, but a skill that takes no slot makes slot and list positions differ.
    HeroViewTab12* openBooks(std::vector<std::pair<int, int>> skills) {
        testsupport::HeroSpec spec;
        spec.type = 2;
        spec.serial = 800;
        spec.level = 30;
        spec.skills = std::move(skills);
        open(spec);
        view()->pressButton(game::HeroView::kSkillBooks);
        return tab();
    }
    HeroViewTab12* tab() { return dynamic_cast<HeroViewTab12*>(view()->getChildByTag(HeroViewTab12::kTag)); }

    /// A skill book from the factory, given its number and stored skill as the tab writes them.
    game::ItemObject* giveBook(int number, int stored = 0) {
        game::ItemObject* book = giveItem(HeroViewTab12::kBook);
        EXPECT_NE(book, nullptr);
        // A line's term is taken out of the item's running sum while the old values are still
        // there, and put back once the new ones are written. Writing first would take out a term
        // that was never added. Code 0 leaves the line's code field alone.
        const auto write = [&](int line, int code, int value) {
            game::takeOutItemLineTerm(*book, line);
            if (code != 0) game::writeItemField(*book, character(), 31 + line, code);
            game::writeItemField(*book, character(), 11 + line, value);
            game::putBackItemLineTerm(*book, line);
        };
        write(1, 0, number);
        write(0, stored != 0 ? 1 : 0, stored);
        game::storeCheckWords(*book);
        return book;
    }
    int stored(game::ItemObject* book) { return game::readItemField(*book, character(), 11); }
    // Book skills are listed in the slots after the hero's own, the first at index 5, and empty
    // slots are passed over.
    std::vector<int> listed() {
        std::vector<int> ids;
        for (int s = HeroViewTab12::kHeroSlots; s < HeroViewTab12::kSlots; ++s)
            if (const int id = SkillSlots::skill(*tab()->slot(s)); id != 0) ids.push_back(id);
        return ids;
    }
    std::string dialogText() {
        auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
        if (!dialog) return "<no dialog>";
        auto* label = dynamic_cast<engine::Label*>(dialog->getPanel()->getChildByTag(game::OpenDialog::kMessageTag));
        return label ? label->getString() : "";
    }
    /// The dialog's OK as the city forwards it.
    void answer(int code) { city().buttonDelegate(game::OpenDialog::kPopupQuestion, game::tags::kHeroView, code, 0); }
    std::vector<int> heroSkills() {
        std::vector<int> ids;
        for (const game::SkillObject* skill : hero->skills) ids.push_back(skill->a.get());
        return ids;
    }
};

TEST_F(HeroViewTab12Test, DrawsASkillIntoAnEmptyBookAndReplacesItBack) {
    HeroViewTab12* books = openBooks({{11020, 5}, {11021, 2}, {11022, 0}});
    // Slot 0 goes with book number 1. The book numbered 2 must stay untouched, and it is the one
    // still in the bag at the end.
    game::ItemObject* book = giveBook(1);
    giveBook(2);
    books->menuItemBtCallback(0);
    EXPECT_TRUE(books->drawButton()->isEnabled());
    books->menuGuideCallback();
    EXPECT_EQ(dialogText(), "Rút kỹ năng [Phá Sơn Đao] vào [Bí kíp bổ trợ] (Tướng sẽ mất kỹ năng này)");
    // Recording starts after the question, so the save found below comes from the answer.
    std::vector<std::string>& written = recordWrites();
    answer(HeroViewTab12::kDrawAnswer);

    // The placeholder takes the drawn skill's position, which keeps the later skills in their
    // slots.
    EXPECT_EQ(heroSkills(), (std::vector<int>{HeroViewTab12::kDrawnSkill, 11021, 11022}));
    EXPECT_EQ(hero->skills[0]->b.get(), 0);
    EXPECT_TRUE(game::checkWordsHold(*hero));
    EXPECT_EQ(stored(book), 11020);
    EXPECT_EQ(game::readItemField(*book, character(), 31), 1);
    EXPECT_TRUE(game::checkWordsHold(*book));
    EXPECT_EQ(book->u.get(), game::itemThirdCheck(*book)) << "the running sum follows line 1";
    EXPECT_EQ(SkillSlots::skill(*books->slot(0)), HeroViewTab12::kDrawnSkill);
    EXPECT_EQ(SkillSlots::level(*books->slot(0))->getString(), "Lv.110");
    EXPECT_EQ(toast(), "Rút kỹ năng [Phá Sơn Đao] vào [Bí kíp bổ trợ] thành công (Kiểm tra trong túi đồ)");
    EXPECT_NE(std::find(written.begin(), written.end(), game::SaveFileNames::heroFile(1, 0)), written.end())
        << "the game is saved";
    // Slot 0 is selected again and its book, now filled, is offered back.
    EXPECT_EQ(books->selectedSlot(), 0);
    ASSERT_EQ(listed(), std::vector<int>{11020});
    books->menuItemCallback(5);
    const auto* definition = dynamic_cast<game::SkillOpenView*>(city().getChildByTag(game::tags::kDetailView));
    ASSERT_NE(definition, nullptr) << "a book's skill opens as a definition";
    EXPECT_EQ(dynamic_cast<engine::Label*>(definition->rows().front()->getChildByTag(1))->getString(), "Phá Sơn Đao");

    books->menuItemBt2Callback(5);
    EXPECT_EQ(dialogText(), "Thay kỹ năng thứ 1 [Kỹ năng trống Lv.110] bằng [Phá Sơn Đao Lv.0]");
    // The listed slot's index is added to the answer code, so 5 stands for the first listed book.
    answer(HeroViewTab12::kReplaceAnswer + 5);
    EXPECT_EQ(heroSkills(), (std::vector<int>{11020, 11021, 11022}));
    EXPECT_EQ(hero->skills[0]->b.get(), 0) << "the skill comes back unlearned";
    EXPECT_EQ(countInBag(HeroViewTab12::kBook), 1) << "the book is used up";
    // A pointer comparison, which does not read the book that was used up.
    EXPECT_FALSE(player().bag.contains(book));
    EXPECT_EQ(toast(), "Thay kỹ năng [Kỹ năng trống] bằng [Phá Sơn Đao] thành công");
    EXPECT_TRUE(listed().empty());
}

TEST_F(HeroViewTab12Test, ASkippedSkillBeforeTheSlotDoesNotMisdirectTheAnswer) {
    // Tier 120 takes no slot here, so slot 0 shows the second skill of the list.
    HeroViewTab12* books = openBooks({{11024, 3}, {11020, 1}, {11021, 1}});
    EXPECT_EQ(SkillSlots::skill(*books->slot(0)), 11020);
    game::ItemObject* book = giveBook(1);
    books->menuItemBtCallback(0);
    books->menuGuideCallback();
    answer(HeroViewTab12::kDrawAnswer);
    // Slot 0 maps to list position 1 here. Using the slot number as the list position would have
    // overwritten 11024.
    EXPECT_EQ(heroSkills(), (std::vector<int>{11024, HeroViewTab12::kDrawnSkill, 11021}));
    EXPECT_EQ(stored(book), 11020);

    books->menuItemBt2Callback(5);
    answer(HeroViewTab12::kReplaceAnswer + 5);
    EXPECT_EQ(heroSkills(), (std::vector<int>{11024, 11020, 11021}));
}

TEST_F(HeroViewTab12Test, AnAnswerForAnotherSlotChangesNothing) {
    HeroViewTab12* books = openBooks({{11020, 1}, {11021, 1}});
    game::ItemObject* book = giveBook(1);
    books->menuItemBtCallback(0);
    books->menuGuideCallback();
    // The question was asked for slot 0, but slot 1 is selected when the answer arrives, so
    // neither the hero nor the book may change.
    books->menuItemBtCallback(1);
    answer(HeroViewTab12::kDrawAnswer);
    EXPECT_EQ(heroSkills(), (std::vector<int>{11020, 11021}));
    EXPECT_EQ(stored(book), 0);
}

TEST_F(HeroViewTab12Test, ListsEachDistinctBookSkillOfTheHerosTypeForTheSlotsNumber) {
    HeroViewTab12* books = openBooks({{11020, 1}, {11021, 1}, {11022, 1}});
    for (const auto& [number, skill] : std::vector<std::pair<int, int>>{
             {2, 11025}, {2, 11025}, {2, 11021}, {2, 11010}, {2, 10006}, {2, 19990}, {3, 11024}, {2, 0}, {2, 11020}})
        giveBook(number, skill);
    books->menuItemBtCallback(1);
    // The two books with 11025 make one entry. Left out are 11021, which the selected slot already
    // holds, 11024, whose book has number 3, and the empty book. 11020 is listed although the hero
    // has it in slot 0: that conflict is refused only when the replacement is requested.
    EXPECT_EQ(listed(), (std::vector<int>{11025, 11020}));
    // Index 6 is the second listed entry, 11020.
    books->menuItemBt2Callback(6);
    EXPECT_EQ(dialogText(), "Tướng đã có kỹ năng [Phá Sơn Đao]. Không thể thay vào");
    EXPECT_EQ(heroSkills(), (std::vector<int>{11020, 11021, 11022}));
}

TEST_F(HeroViewTab12Test, SixteenBooksAtMost) {
    HeroViewTab12* books = openBooks({{11020, 1}});
    for (int n = 0; n < 18; ++n) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(12200 + n);
        skill->h.set(2);
        skill->m.set(20);
        // Computed after the other fields, because the check is taken from the finished
        // definition.
        skill->staticCheck.set(game::getStaticCk(game::kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr));
        player().skillDefs.setObject(12200 + n, skill);
        giveBook(1, 12200 + n);
    }
    books->menuItemBtCallback(0);
    const std::vector<int> shown = listed();
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front(), 12200);
    // Eighteen books run from 12200 to 12217. The first sixteen in bag order fill the slots, so
    // the list stops at 12215.
    EXPECT_EQ(shown.back(), 12215);
}

TEST_F(HeroViewTab12Test, ThePlaceholderSkillCannotBeDrawn) {
    HeroViewTab12* books = openBooks({{HeroViewTab12::kDrawnSkill, 0}, {11020, 1}});
    giveBook(1);
    books->menuItemBtCallback(0);
    // The button stays on, and the refusal comes as a message when it is pressed. The answer sent
    // afterwards must still change nothing.
    EXPECT_TRUE(books->drawButton()->isEnabled());
    books->menuGuideCallback();
    EXPECT_EQ(dialogText(), "Kỹ năng [Kỹ năng trống] không thể rút");
    answer(HeroViewTab12::kDrawAnswer);
    EXPECT_EQ(heroSkills(), (std::vector<int>{HeroViewTab12::kDrawnSkill, 11020}));
}

}  // namespace
