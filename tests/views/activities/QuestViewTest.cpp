/*
 * Drives the quest popup by taps and checks what it draws and what it tells its host. A test puts
 * the character and the quests into a state through the fixture, opens the popup, picks a row by
 * tapping it, and then reads the step, requirement, reward slots and action button. Messages to
 * the host collect in a list that host_->take() hands over, so a take() whose result is dropped
 * clears earlier entries before the action under test. The last tests check the wording of the
 * delivery requirement by itself and the popup on a character whose level does not verify.
 */
#include "views/activities/QuestView.h"

#include <string>
#include <vector>

#include "core/MonterObjectOpen.h"
#include "core/PopupWidgets.h"
#include "engine/Menu.h"
#include "views/activities/DeliveryRequirement.h"
#include "views/activities/QuestFixture.h"

namespace quest_view_test {
namespace {

using game::QuestView;

// These must stay different from {1, 2, 3}, which colourOf returns when the label is missing; a
// lost label then fails the comparison.
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kGreen{0, 255, 0};

class QuestViewTest : public questtest::QuestFixture {
protected:
    // Shows the popup on the host and then has iniQuest fill it. Tests set stats and quest states
    // before calling this, so that the popup starts from them.
    QuestView* open() {
        QuestView* view = show<QuestView>(QuestView::kTag, QuestView::kZ);
        view->iniQuest();
        return view;
    }
    // Finds a row by the id it carries in value1: 1 to 12 for quests, 1000 and 2000 for the
    // boards. Callers dereference the result at once, so ask just for ids that have a row.
    static game::ControlObject* rowOf(const QuestView& view, int id) {
        for (game::ControlObject* row : view.getRows())
            if (static_cast<int>(row->value1.get()) == id) return row;
        return nullptr;
    }
    static std::string caption(const QuestView& view) {
        const engine::Label* label = game::PopupWidgets::captionOf(view.getActionButton());
        return label ? label->getString() : "<none>";
    }
    // Reads the caption drawn on a reward slot; `slot` is an index from 0 and is not range checked
    // here.
    static std::string slotCount(const QuestView& view, int slot) {
        return labelOf(view.getSlots()[static_cast<std::size_t>(slot)], game::PopupWidgets::kCaptionTag);
    }
};

TEST_F(QuestViewTest, AFreshCharacterSeesTheDeliveryBoardAndEveryRowInsideTheFrame) {
    const QuestView* view = open();
    // With no row tapped yet, the popup shows the delivery board, whose row is 1000.
    EXPECT_EQ(view->getShownId(), 1000);
    ASSERT_EQ(view->getRows().size(), 14u);
    for (const game::ControlObject* row : view->getRows()) {
        const int id = static_cast<int>(row->value1.get());
        SCOPED_TRACE(id);
        // The row being shown is the disabled one, which marks it as selected and keeps it from
        // being tapped again.
        EXPECT_EQ(row->isEnabled(), id != 1000);
        EXPECT_EQ(frameOf(row), "questicon" + std::to_string(id) + "_dis.png");
        // Every row lies inside the 800 x 480 frame, clear of the others.
        const engine::Rect box = row->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0.0f);
        EXPECT_LE(box.getMaxX(), 800.0f);
        EXPECT_GE(box.getMinY(), 0.0f);
        EXPECT_LE(box.getMaxY(), 480.0f);
        for (const game::ControlObject* other : view->getRows()) {
            if (other == row) continue;
            EXPECT_FALSE(box.intersectsRect(other->getBoundingBox())) << other->value1.get();
        }
    }
    // The image names run opposite to the button states: the normal image is the "_dis" frame, and
    // the disabled image is the plain frame. The selected row 1000, being disabled, therefore
    // shows questicon1000.png.
    const auto* dim = dynamic_cast<const engine::Sprite*>(rowOf(*view, 1000)->getDisabledImage());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getFrameName(), "questicon1000.png");
    EXPECT_TRUE(dim->isVisible());

    // The last rows can be tapped like the first.
    host_->take();
    tapOn(*rowOf(*view, 12));
    EXPECT_EQ(view->getShownId(), 12);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 10000 0 0 0"});
}

TEST_F(QuestViewTest, EachStateShowsItsLinesAndButtonAndALowLevelTurnsTheRequirementRed) {
    // One popup state: the inputs are the level and the quest's three flags, the rest is what the
    // popup must then show.
    struct Case {
        const char* what;
        int level;
        bool accepted, done, claimed;
        std::string caption;
        std::string step;
        bool enabled;
        engine::Color3B requirement;
    };
    // Quest 4 asks for level 15, so 20 passes and 14 fails. Falling short disables the button and
    // reddens the requirement, even for a finished quest, but the caption and the step still
    // follow the quest's flags.
    const Case kCases[] = {
        {"not accepted", 20, false, false, false, "Nhận nhiệm vụ", text(195) + " 1:", true, kWhite},
        {"accepted", 20, true, false, false, text(229), text(195) + " 2:", true, kWhite},
        {"done", 20, true, true, false, text(131), text(195) + " 3:", true, kWhite},
        {"claimed", 20, true, true, true, text(63), text(63), false, kWhite},
        {"below the level", 14, false, false, false, "Nhận nhiệm vụ", text(195) + " 1:", false, kRed},
        {"below the level, done", 14, true, true, false, text(131), text(195) + " 3:", false, kRed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Stat 11 is the level that the requirement is compared with.
        setStat(11, c.level);
        setQuest(4, c.accepted, c.done, c.claimed);
        QuestView* view = open();
        tapOn(*rowOf(*view, 4));
        ASSERT_EQ(view->getShownId(), 4);
        EXPECT_EQ(textOf(*view, QuestView::kTitleLineTag), "Giải cứu thương nhân (Lv.15)");
        EXPECT_EQ(caption(*view), c.caption);
        EXPECT_EQ(textOf(*view, QuestView::kStepTag), c.step);
        EXPECT_EQ(view->getActionButton()->isEnabled(), c.enabled);
        EXPECT_EQ(textOf(*view, QuestView::kRequirementTag),
                  c.claimed ? "" : text(96) + ": " + text(16) + " 15");
        // A claimed quest has an empty requirement line, so its colour carries no meaning and is
        // left out.
        if (!c.claimed) {
            EXPECT_EQ(colourOf(*view, QuestView::kRequirementTag), c.requirement);
        }
        // Takes the popup off the host so that the next case builds its own, with nothing left
        // from this one.
        host_->removeChildByTag(QuestView::kTag, true);
    }
}

TEST_F(QuestViewTest, RewardsShowSilverInTenThousandsAndHonourOfBothKinds) {
    setStat(11, 40);
    QuestView* view = open();
    tapOn(*rowOf(*view, 6));  // 30,000 silver, bonus item 966
    // Slot 0 counts silver in units of 10,000: 30,000 / 10,000 = 3, shown as "3v". The next two
    // slots hold the two kinds of honour.
    EXPECT_EQ(slotCount(*view, 0), "3v");
    EXPECT_EQ(slotCount(*view, 1), "15");
    EXPECT_EQ(slotCount(*view, 2), "15");
    EXPECT_EQ(slotCount(*view, 3), "3");
    // The bonus item's slot is recognised by the item id in value2, not by a caption.
    EXPECT_EQ(view->getSlots()[4]->value2.get(), 966u);
    EXPECT_FALSE(view->getSlots()[5]->isVisible());

    tapOn(*rowOf(*view, 10));  // no bonus item
    EXPECT_EQ(slotCount(*view, 0), "8v");
    // Slot 3 does not depend on the bonus item: it stays when slot 4 is hidden.
    EXPECT_TRUE(view->getSlots()[3]->isVisible());
    EXPECT_FALSE(view->getSlots()[4]->isVisible());

    // A currency slot only closes the detail popups.
    host_->take();
    tapOn(*view->getSlots()[0]);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 10000 0 0 0"});
}

TEST_F(QuestViewTest, AcceptingSavesAndReopensTheRowWithTheVietnameseToastInEitherLanguage) {
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        // The toast below is expected as the same literal in both passes, while the button caption
        // is compared with text(229), looked up under the language set here.
        player().l.set(language);
        // The first pass leaves quest 1 accepted, so it is put back before the second; otherwise
        // the button would send the party off instead of accepting.
        setQuest(1, false, false, false);
        QuestView* view = open();
        tapOn(*rowOf(*view, 1));
        host_->take();
        tapOn(*view->getActionButton());
        // The list is compared in order: the toast comes first, then the two reports.
        EXPECT_EQ(host_->take(), (std::vector<std::string>{"toast Nhận nhiệm vụ thành công", "report 28 0 0 0",
                                                          "report 10000 0 0 0"}));
        EXPECT_TRUE(quest(1)->accepted.get());
        EXPECT_EQ(caption(*view), text(229));
        EXPECT_EQ(textOf(*view, QuestView::kFirstLineTag), text(129) + " " +
                                                               player().monterDefs.objectForKey(110)->name.str());

        // Accepted: the button sends the party to the quest's map.
        tapOn(*view->getActionButton());
        EXPECT_EQ(host_->take(), std::vector<std::string>{"report 2014 1 13 0"});
        host_->removeChildByTag(QuestView::kTag, true);
    }
}

TEST_F(QuestViewTest, TheBoardRowsHandOverAndTheDeliveryRequirementIsGreen) {
    // Puts a delivery (attribute 43, value 5) and a finished assassin mission (target -1, map 20)
    // on the character. The cells are written directly, so the record has to be resealed before
    // the popup reads it.
    character().dtt.set(43);
    character().dtv.set(5);
    character().stt.set(-1);
    character().stv.set(20);
    resealCharacter();
    QuestView* view = open();
    const auto lines = game::DeliveryRequirement::openItemUpc(*host_, 43, 5);
    EXPECT_EQ(lines.requirement, text(43) + " > 5%");
    EXPECT_EQ(textOf(*view, QuestView::kRequirementTag), lines.requirement);
    EXPECT_EQ(colourOf(*view, QuestView::kRequirementTag), kGreen);
    EXPECT_EQ(textOf(*view, QuestView::kNoteTag), "(Ví dụ: 6%, 7%...)");
    EXPECT_TRUE(view->getChildByTag(QuestView::kNoteTag)->isVisible());
    // The boards and the quests share one note label, which sits at 220 here and at 130 for a
    // quest. Each row has to set the position itself, as the last check confirms.
    EXPECT_FLOAT_EQ(view->getChildByTag(QuestView::kNoteTag)->getPositionY(), 220.0f);
    EXPECT_EQ(textOf(*view, QuestView::kStepTag), text(195) + " 2:");
    host_->take();
    tapOn(*view->getActionButton());
    // The report names the row that was acted on. For board 1000 the two values after it are 0,
    // while board 2000 below also passes the mission's map, 20.
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 2014 1000 0 0"});

    tapOn(*rowOf(*view, 2000));
    // A target of -1 counts as finished, so the board is at step 3 with the caption that a
    // completed quest gets.
    EXPECT_EQ(textOf(*view, QuestView::kStepTag), text(195) + " 3:");
    EXPECT_EQ(caption(*view), text(131));
    host_->take();
    tapOn(*view->getActionButton());
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 2014 2000 20 0"});

    // A quest row shows the note at its own place again.
    tapOn(*rowOf(*view, 1));
    EXPECT_FLOAT_EQ(view->getChildByTag(QuestView::kNoteTag)->getPositionY(), 130.0f);
}

TEST_F(QuestViewTest, TheRequirementFormatFollowsTheAttributeCode) {
    // `code` is the attribute and `format` the layout chosen for it; `line` is what follows the
    // attribute's name.
    struct Case {
        int code;
        int format;
        std::string line;
        std::string example;
    };
    const std::string unit = text(192);
    // The limit 5 is itself excluded, so the examples go on from it with 6 and 7. Formats 7 and 5
    // turn the sign: the same 5 reads "< -5" with -6 and -7 as examples. Codes 38 and 183 lie just
    // outside 39 and 182 and get format 0, a bare number.
    const Case kCases[] = {
        {39, 4, " > 5 " + unit, "(Ví dụ: 6 " + unit + ", 7 " + unit + "...)"},
        {182, 4, " > 5 " + unit, "(Ví dụ: 6 " + unit + ", 7 " + unit + "...)"},
        {181, 3, " > 5%", "(Ví dụ: 6%, 7%...)"},
        {147, 2, " > 5 " + unit, "(Ví dụ: 6 " + unit + ", 7 " + unit + "...)"},
        {165, 7, " < -5", "(Ví dụ: -6, -7...)"},
        {170, 5, " < -5%", "(Ví dụ: -6%, -7%...)"},
        {38, 0, " > 5", "(Ví dụ: 6, 7...)"},
        {183, 0, " > 5", "(Ví dụ: 6, 7...)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(game::DeliveryRequirement::checkUpcType(c.code), c.format);
        const auto lines = game::DeliveryRequirement::openItemUpc(*host_, c.code, 5);
        EXPECT_EQ(lines.requirement, host_->getText(c.code) + c.line);
        EXPECT_EQ(lines.example, c.example);
    }
}

TEST_F(QuestViewTest, ALevelThatFailsItsCheckLeavesOnlyTheFrame) {
    // Changes the level cell without going through its guarded write, then reseals the record, so
    // that it is the level's own check that fails.
    character().lv.set(character().lv.get() + 1);
    resealCharacter();
    QuestView* view = open();
    EXPECT_TRUE(view->getRows().empty());
    EXPECT_EQ(view->getChildByTag(QuestView::kRowMenuTag), nullptr);
    EXPECT_EQ(view->getChildByTag(QuestView::kStepTag), nullptr);
    // The button menu belongs to the frame and stays, while the rows and the step line are not
    // built and the shown id remains 0.
    EXPECT_NE(view->getChildByTag(QuestView::kButtonMenuTag), nullptr);
    EXPECT_EQ(view->getShownId(), 0);
}

}  // namespace
}  // namespace quest_view_test
