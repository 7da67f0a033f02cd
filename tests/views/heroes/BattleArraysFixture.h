#pragma once

#include <string>

#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/OpenDialog.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "items/BagGrid.h"
#include "support/GuardedRecords.h"
#include "support/TouchInput.h"
#include "views/CardBagView.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroScreenFixture.h"
#include "views/heroes/TranphapBonusTab1.h"
#include "views/heroes/TranphapBonusTab2.h"
#include "views/heroes/TranphapBonusTab3.h"
#include "views/heroes/TranphapBonusTab4.h"
#include "views/heroes/TranphapBonusView.h"

namespace herotest {

/// The real city entered with a character of level 150 and the battle arrays screen
/// opened through the city's opener.
class BattleArraysFixture : public HeroScreenFixture {
protected:
    static constexpr int kBanner = 526;       ///< type 45
    static constexpr int kSecondBanner = 527;  ///< type 45
    static constexpr int kArraySkill = 42003;  ///< owner -5
    static constexpr int kSecondArraySkill = 42004;
    static constexpr int kHeroSkill = 11010;   ///< owner 1
    static constexpr int kOrb = 528;           ///< type 32
    static constexpr int kBeast = 231;
    static constexpr int kOtherBeast = 511;
    static constexpr int kBeastSkill = 42010;
    static constexpr int kSecondBeastSkill = 42011;
    static constexpr int kBook = 95;

    void SetUp() override {
        HeroScreenFixture::SetUp();
        enterCity();
    }

    game::TranphapBonusView* open(int tab = 0, float popupScale = 1.0f) {
        player().uiScale.set(popupScale);
        city().openTranphapBonus(tab);
        return screen();
    }
    game::TranphapBonusView* screen() {
        return dynamic_cast<game::TranphapBonusView*>(city().getChildByTag(game::tags::kTranphapBonusView));
    }
    /// Closed as its close button does, and the squad screen it hands over to closed too.
    void closeScreen() {
        city().actionDelegate(game::tags::kTranphapBonusView, 0, game::tags::kTranphapView, 0);
        city().actionDelegate(game::tags::kTranphapView, 0, 0, 0);
    }
    void reopen(int tab) {
        closeScreen();
        ASSERT_EQ(screen(), nullptr);
        open(tab);
    }
    template <class Tab>
    Tab* tab() {
        return screen() ? dynamic_cast<Tab*>(screen()->getChildByTag(Tab::kTag)) : nullptr;
    }

    /// Option line `line` of the item set to (code, value), its check words kept sound.
    void setLine(game::ItemObject* item, int line, int code, int value) {
        game::takeOutItemLineTerm(*item, line);
        testsupport::writeItem(*item, &character(), 31 + line, code);
        testsupport::writeItem(*item, &character(), 11 + line, value);
        game::putBackItemLineTerm(*item, line);
        game::storeCheckWords(*item);
    }
    int line(game::ItemObject* item, int code) { return testsupport::readItem(*item, &character(), code); }
    /// A slot item carrying a skill: its id in line 1's code, its level in line 0's code.
    game::ItemObject* skillItem(int definition, int skillId, int level, int maxLevel = 10) {
        game::ItemObject* item = giveItem(definition);
        setLine(item, 0, level, 0);
        setLine(item, 1, skillId, maxLevel);
        return item;
    }
    /// The beast of `definition` at a level value, with skills (id, level) in lines 3 and 4.
    game::ItemObject* beastItem(int level, int experience = 0, int definition = kBeast) {
        game::ItemObject* beast = giveItem(definition);
        setLine(beast, 0, level, experience);
        setLine(beast, 1, 0, 0);
        setLine(beast, 2, 0, 0);
        return beast;
    }
    /// A bag item moved into a slot as the city's drag leaves it.
    void putInSlot(game::ItemObject* item, int slotNumber) {
        const engine::RefPtr<game::ItemObject> held(item);
        game::BagGrid(player()).updateBox(item, false);
        player().bag.eraseObject(item);
        item->e.set(11);
        item->f.set(slotNumber);
        game::storeCheckWords(*item);
        player().cardSlots.pushBack(item);
    }

    /// The host point over a node of the screen.
    static engine::Vec2 onScreen(const engine::Node& node) { return node.getParent()->convertToWorldSpace(node.getPosition()); }
    engine::Vec2 overCell(game::BonusSlotTab& slots, int cell) { return onScreen(*slots.cellAt(cell)); }
    game::BagItemObject* bagIcon(const game::ItemObject* item) {
        for (game::BagItemObject* icon : screen()->bagPanel()->itemViews())
            if (icon->value.get() == item->b.get()) return icon;
        return nullptr;
    }
    game::BagItemObject* slotIcon(game::BonusSlotTab& slots, const game::ItemObject* item) {
        for (game::BagItemObject* icon : slots.icons())
            if (icon->value.get() == item->b.get()) return icon;
        return nullptr;
    }
    /// A drag of the item's bag icon, as the player makes it.
    void dragFromBag(const game::ItemObject* item, engine::Vec2 to) {
        game::BagItemObject* icon = bagIcon(item);
        ASSERT_NE(icon, nullptr);
        testsupport::drag(onScreen(*icon), to, 8);
    }
    void dragFromSlot(game::BonusSlotTab& slots, const game::ItemObject* item, engine::Vec2 to) {
        game::BagItemObject* icon = slotIcon(slots, item);
        ASSERT_NE(icon, nullptr);
        testsupport::drag(onScreen(*icon), to, 8);
    }
    engine::Vec2 overFreeBagCell() {
        const int cell = game::BagGrid(player()).freeCells() > 0 ? firstFreeCell() : 0;
        const engine::Vec2 inPanel(30.0f + 30.0f * static_cast<float>(cell % 11), 360.0f - 30.0f * static_cast<float>(cell / 11));
        return screen()->bagPanel()->convertToWorldSpace(inPanel);
    }
    int firstFreeCell() {
        for (int cell = 98; cell >= 0; --cell)
            if (!game::BagGrid(player()).isTaken(cell)) return cell;
        return 0;
    }

    static std::string labelText(const engine::Node* label) {
        const auto* shown = dynamic_cast<const engine::Label*>(label);
        return shown ? shown->getString() : "<none>";
    }
    std::string dialogText() {
        auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
        if (!dialog) return "<no dialog>";
        return labelText(dialog->getPanel()->getChildByTag(game::OpenDialog::kMessageTag));
    }
    void answer(int code) {
        city().buttonDelegate(game::OpenDialog::kPopupQuestion, game::tags::kTranphapBonusView, code, 0);
    }
    void english() { player().l.set(2); }
};

}  // namespace herotest
