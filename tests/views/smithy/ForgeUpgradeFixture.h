#pragma once

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Checksums.h"
#include "engine/Random.h"
#include "support/GuardedRecords.h"
#include "views/smithy/SmithyFixture.h"

namespace smithytest {

/// Draws that make every roll fail or succeed.
inline constexpr int kAlwaysFails = engine::Random::kMax;
inline constexpr int kAlwaysSucceeds = 0;

/// The forge with items whose guarded fields the test sets, and rolls it decides.
class ForgeUpgradeFixture : public SmithyFixture {
protected:
    void TearDown() override {
        engine::Random::clearScript();
        SmithyFixture::TearDown();
    }

    /// A field written as the game writes it: the line's share of `u` out and back, then
    /// both check words stored again.
    void setField(game::ItemObject* item, int code, int value) {
        const int line = code >= 31 && code <= 37 ? code - 31 : code >= 11 && code <= 17 ? code - 11 : -1;
        if (line >= 0) game::takeOutItemLineTerm(*item, line);
        testsupport::writeItem(*item, &character(), code, value);
        if (line >= 0) game::putBackItemLineTerm(*item, line);
        game::storeCheckWords(*item);
    }
    int field(game::ItemObject* item, int code) { return testsupport::readItem(*item, &character(), code); }
    /// An item in the bag with the given fields, code by code.
    game::ItemObject* itemWith(int definitionId, std::initializer_list<std::pair<int, int>> fields) {
        game::ItemObject* item = bagItem(definitionId);
        for (const auto& [code, value] : fields) setField(item, code, value);
        return item;
    }
    /// Every draw from now on gives `value`.
    void rollsGive(int value) { engine::Random::script(std::deque<int>(400, value)); }
    /// How many of the given items are still owned.
    int owned(const std::vector<game::ItemObject*>& items) {
        int count = 0;
        for (game::ItemObject* item : items) count += player().bag.contains(item);
        return count;
    }
};

}  // namespace smithytest
