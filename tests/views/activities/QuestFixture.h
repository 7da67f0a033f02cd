#pragma once

#include <string>

#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/QuestObjectOpen.h"
#include "engine/Label.h"
#include "support/TouchInput.h"
#include "views/world/WorldViewFixture.h"

namespace questtest {

/// The loaded game with a character of ours, its quests in the states a test gives them,
/// and taps on the popup under test as the player's finger lands.
class QuestFixture : public worldtest::WorldViewFixture {
protected:
    game::QuestObjectOpen* quest(int id) { return player().questDefs.objectForKey(id); }
    void setQuest(int id, bool accepted, bool done, bool claimed) {
        game::QuestObjectOpen* q = quest(id);
        q->accepted.set(accepted);
        q->completed.set(done);
        q->claimed.set(claimed);
        q->staticCheck.set(game::getStaticCk(game::kStaticQuest, nullptr, nullptr, q, nullptr, nullptr, nullptr));
    }
    /// Spoils the honour cells so that their guarded read no longer verifies.
    void spoilHonour() {
        character().vtl.set(character().vtl.get() + 1);
        resealCharacter();
    }
    /// Leaves exactly `free` cells of the bag free, the last ones.
    void leaveFreeCells(int free) {
        player().bagGrid.set();
        for (int cell = 0; cell < free; ++cell) player().bagGrid.reset(98 - static_cast<std::size_t>(cell));
    }

    static void tapOn(const engine::Node& node) {
        const engine::Size& size = node.getContentSize();
        testsupport::tap(node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    static std::string textOf(const engine::Node& parent, int tag) { return labelOf(&parent, tag); }
    static engine::Color3B colourOf(const engine::Node& parent, int tag) {
        const auto* label = dynamic_cast<const engine::Label*>(parent.getChildByTag(tag));
        return label ? label->getColor() : engine::Color3B{1, 2, 3};
    }
};

}  // namespace questtest
