/*
 * Builds a skill definition's popup in one pass. SkillRows makes the row sprites and measures
 * them, SkillPopupBox turns those measures into a size and place, and the final loop lays the rows
 * out. The rows must all be added before the box is computed, since its size depends on the widest
 * row and the running height.
 */
#include "views/items/SkillOpenView.h"

#include "core/ActionDelegate.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "engine/Log.h"
#include "views/items/SkillPopupBox.h"
#include "views/items/SkillRows.h"

namespace game {
namespace {

constexpr int kStaminaText = 128;
constexpr int kRowZ = 1;

}  // namespace

SkillOpenView* SkillOpenView::create() { return engine::createAutoreleased<SkillOpenView>(); }

bool SkillOpenView::init() { return Sprite::init(); }

SkillOpenView::~SkillOpenView() {
    rows_.clear();
    engine::log("REMOVE ITEM VIEW INFO GAME 1");
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

void SkillOpenView::setItem(SkillObjectOpen* definition, engine::Vec2 position, int) {
    // The delegate and the player are both needed to build rows. The close request can go out only
    // when there is a delegate.
    if (!definition || !delegate_ || !player_) {
        if (delegate_) delegate_->viewSkillOpen(0, nullptr, engine::Vec2(0.0f, 0.0f), 0);
        return;
    }
    engine::log("view skill 1");
    SkillRows rows(*delegate_, *player_, {15.0f, false, [] { return engine::Sprite::create(); }});
    // The definition popup shows the weapon colour a hero of weapon kind 0 would see.
    rows.addHead(*definition, true);
    // When m is 0 the stamina row appears only for an o of at least 1.
    if (definition->m.get() == 0) {
        rows.openLine();
        if (definition->o.get() >= 1) rows.openItemCurrentUPC(0, kStaminaText, definition->o.get(), 0);
        engine::log("the luc yeu cau = %d", definition->o.get());
    } else if (definition->m.get() >= 1) {
        rows.openLine();
        // The starting figures: the cost of level 1, the lines' base values, support at level 1.
        rows.addFigures(*definition, {1, 1, 0, 1, true, true});
    }
    engine::log("view skill 2");
    runningHeight_ = rows.runningHeight();
    engine::log("sixe = %d:%d", static_cast<int>(rows.widest() + 10.0f), runningHeight_);

    const SkillPopupBox box = SkillPopupBox::definition(rows.widest(), runningHeight_, position);
    box.applyTo(*this);
    const std::size_t count = rows.rows().size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Sprite* row = rows.rows()[i];
        // The first row gets the highest place: three rows stand at 40.2, 20.1 and 0.
        row->setPosition(box.width / 2.0f, static_cast<float>(count - 1 - i) * kRowStep);
        rows_.pushBack(row);
        addChild(row, kRowZ);
    }
}

}  // namespace game
