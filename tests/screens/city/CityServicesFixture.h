#pragma once

#include <string>

#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "engine/Label.h"
#include "items/FactoryChecks.h"
#include "screens/city/CityFixture.h"
#include "support/GuardedRecords.h"

namespace citytest {

/// The city entered with a character whose stats, currencies and bag the test sets, and
/// readers for what the player then sees and holds.
class CityServicesFixture : public CityFixture {
protected:
    /// Writes a guarded stat by its write code and keeps the sums and words in step.
    void setStat(int writeCode, int value) {
        game::CharObject& c = character();
        testsupport::writeStat(c, writeCode, value);
        c.lmr.set(game::computeLmr(c));
        game::CurrencyGuard::rebuildChecks(c);
        resealCharacter();
    }
    int stat(int readCode) { return testsupport::readStat(character(), readCode); }
    void setSilver(long long silver) {
        setStat(15, static_cast<int>(silver / 10'000));
        setStat(25, static_cast<int>(silver % 10'000));
    }
    long long silver() { return stat(35) * 10'000LL + stat(45); }
    void setBuilding(int building, int level) { setStat(50 + building, level); }

    /// One item made by the real factory into the bag.
    game::ItemObject* giveItem(int definitionId, int level = 1) {
        game::ItemObjectOpen* definition = player().itemDefs.objectForKey(definitionId);
        EXPECT_NE(definition, nullptr) << "item " << definitionId;
        return root()->newItem(definition, level, 0, 0, false, 0, 0, game::newItemFirstCheck(0, level, 0, definitionId),
                               0, game::newItemSecondCheck(0));
    }
    void giveItems(int definitionId, int count) {
        for (int n = 0; n < count; ++n) ASSERT_NE(giveItem(definitionId), nullptr);
    }
    int countInBag(int definitionId) const {
        int count = 0;
        for (const game::ItemObject* item : player().bag)
            if (item->a.get() == definitionId) ++count;
        return count;
    }

    /// The toast shown now; "" when none.
    std::string toast() const {
        engine::Node* shown = root()->getChildByTag(game::GameControl::kToastTag);
        auto* label = shown ? dynamic_cast<engine::Label*>(shown->getChildByTag(game::GameControl::kToastTag)) : nullptr;
        return label ? label->getString() : "";
    }
    void clearToast() { root()->removeChildByTag(game::GameControl::kToastTag, true); }
    const std::string& text(int id) const { return player().texts.at(static_cast<std::size_t>(id)); }

    bool checkWordsHold() {
        return character().ck.get() == static_cast<std::uint32_t>(game::getData2Ck(&character())) &&
               character().ck4.get() == static_cast<std::uint32_t>(game::getData4Ck(&character()));
    }
};

}  // namespace citytest
