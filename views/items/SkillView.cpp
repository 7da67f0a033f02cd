/*
 * Fills a popup with the rows of one owned skill and then sizes the popup around them. setSkill
 * looks up the definition, lets addRows fill a local SkillRows, derives the box from the widest
 * row and the running height, and hands the row nodes to a ListApp child. The order matters: the
 * box can be computed only once all rows exist, and the list gets its real size only from the box.
 */
#include "views/items/SkillView.h"

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/HeroObject.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/Log.h"
#include "views/items/SkillPopupBox.h"
#include "views/items/SkillRows.h"

namespace game {
namespace {

constexpr int kLevelText = 139;
constexpr int kSupportText = 146;
constexpr int kNextLevelText = 140;
constexpr int kStaminaText = 128;
// At level 10 the current block leaves the second stage out, while the next block, read at 11,
// shows it.
constexpr int kStageFromLevel = 11;
constexpr int kNextTipColour = 0;

}  // namespace

SkillView* SkillView::create() { return engine::createAutoreleased<SkillView>(); }

bool SkillView::init() { return Sprite::init(); }

SkillView::~SkillView() {
    engine::log("REMOVE ITEM VIEW INFO GAME 1");
    // The list is found by its tag among the children, so its rows have to be cleared before the
    // children are removed.
    if (ListApp* rows = list()) rows->getRows().clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

ListApp* SkillView::list() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

void SkillView::setSkill(SkillObject* skill, bool, int, engine::Vec2 position, engine::RefVector<SkillObject>* list,
                         HeroObject* hero) {
    skill_ = skill;
    // addRows dereferences the player and the definition without a test and relies on this check.
    const SkillObjectOpen* definition = skill && player_ ? player_->skillDefs.objectForKey(skill->a.get()) : nullptr;
    if (!definition || !delegate_) {
        if (delegate_) delegate_->viewSkill(0, nullptr, false, engine::Vec2(0.0f, 0.0f), list, hero);
        return;
    }
    engine::log("view skill 1");
    ListApp* rowList = ListApp::create();
    rowList->setDelegate(delegate_);
    rowList->setTable(200, 200, 10, 40, 210, 30, true, 3, true, true);
    addChild(rowList, kListZ, kListTag);
    // The factory must make AppObject nodes, because the static_cast below turns every row back
    // into one.
    SkillRows rows(*delegate_, *player_, {12.0f, true, [] { return AppObject::create(); }});
    addRows(rows, *skill, hero);
    runningHeight_ = rows.runningHeight();
    engine::log("sixe = %d:%d", static_cast<int>(rows.widest() + 10.0f), runningHeight_);

    const SkillPopupBox box = SkillPopupBox::detail(rows.widest(), runningHeight_, position);
    box.applyTo(*this);
    for (engine::Sprite* row : rows.rows()) {
        // Labels are laid out around the row's own x, so placing the row at half the box width
        // centres its text.
        row->setPositionX(box.width / 2.0f);
        rowList->getRows().pushBack(static_cast<AppObject*>(row));
    }
    const int width = static_cast<int>(box.width);
    rowList->updateTable(width, static_cast<int>(box.height) - 20, width, SkillRows::kRowHeight);
    rowList->updatePoss(0, 10);
    rowList->setPro(false, false);
    if (!box.scrolls) rowList->setEnable(false);
}

void SkillView::addRows(SkillRows& rows, const SkillObject& skill, HeroObject* hero) {
    const SkillObjectOpen& definition = *player_->skillDefs.objectForKey(skill.a.get());
    const bool weapon = SkillRows::isWeaponSkill(definition.t.get());
    // Bonus levels count only for a skill that has a level of its own: b 5 with bonus 2 gives 7,
    // but b 0 with bonus 3 stays 0, which leaves out the current block and makes the next level 1.
    const int level = skill.b.get() >= 1 ? skill.b.get() + skill.bonusLevels.get() : 0;
    rows.addHead(definition, hero != nullptr);
    engine::log("view skill 2");
    if (level >= 1) {
        rows.openLine();
        rows.openItemCurrentUPC(0, kLevelText, level, 0);
        if (weapon && skill.supportBonus.get() >= 1) rows.openItemCurrentUPC(0, kSupportText, skill.supportBonus.get(), 1);
        rows.openLine();
        rows.addFigures(definition, {0, level, level, level, level >= kStageFromLevel, false});
    }
    // An m of 0 ends with the description and stamina, 1 or more with the next level's figures; a
    // negative m adds neither.
    if (definition.m.get() == 0) {
        rows.openLine();
        rows.openItemDes(definition.description.str());
        if (definition.o.get() >= 1) rows.openItemCurrentUPC(0, kStaminaText, definition.o.get(), 0);
        engine::log("the luc yeu cau = %d", definition.o.get());
    } else if (definition.m.get() >= 1) {
        const int next = level + 1;
        rows.openLine();
        rows.openItemTip(kNextTipColour, rows.text(kNextLevelText));
        rows.openLine();
        // Mode 1 paints this block red, except for purple value rows.
        rows.addFigures(definition, {1, next, next, next, next >= kStageFromLevel, false});
    }
    engine::log("view skill 3");
}

}  // namespace game
