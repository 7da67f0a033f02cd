/*
 * Builds the NPC dialog and answers presses on its service rows. openNpc checks the definition and
 * makes one row per usable function id through addControlItem and addRow, which collect in rows_;
 * layoutMenu then places them and wraps them in one Menu. The sub-menus follow the same order:
 * clearMenu, rows, layoutMenu. A press reaches menuItemCallback, which swaps the menu in place or
 * hands the id to the owner. npc_ survives a swap, so a back row can return to the same NPC.
 */
#include "views/world/NpcView.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SpriteFrameCache.h"
#include "views/RowCheck.h"
#include "views/world/NpcRowLabels.h"

namespace game {
namespace {

constexpr const char* kFont = "fnt_char.fnt";
constexpr float kTextScale = 0.6f;
constexpr float kTitleLineWidth = 470.0f / kTextScale;
constexpr engine::Color3B kTitleColour{0, 255, 0};
constexpr const char* kFallbackPortrait = "npcimg1.png";
constexpr int kQuestMenuId = 30;
constexpr int kFirstBandId = 10031;
constexpr int kLastBandId = 10033;
// Indexed by function id minus kFirstBandId, so 10032 gives entry 1, band 75. The values must
// match the band fields of kBandRows in NpcView_menus.cpp, or openXaphu finds no range and lists
// no maps.
constexpr std::array<int, 3> kBands{35, 75, 90};

// Ids no NPC row is ever made for, whatever the definition says.
constexpr std::array kHiddenIds{11,   52,   57,   58,   59,   94,   127,  753,  1001, 1002, 1003,
                                1004, 1005, 1009, 1101, 2109, 2110, 3002, 3003, 5790, 5791, 10051};

// Layout: rows 30 px apart, the bottom one at y0.
constexpr float kPitch = 30.0f;
constexpr float kDialogWidth = 499.0f;

bool isWayOut(int id) { return id == NpcView::kCloseId || id == NpcView::kBackToNpcId || id == NpcView::kBackToPickerId; }

}  // namespace

NpcView* NpcView::create() { return engine::createAutoreleased<NpcView>(); }

bool NpcView::init() { return Sprite::init(); }

NpcView::~NpcView() {
    unscheduleAllCallbacks();
    rows_.clear();
    removeAllChildrenWithCleanup(true);
    engine::logDebug("NpcView", "REMOVE NPC GAME");
}

void NpcView::buildContent() {
    setSpriteFrame("formview3.png");
    setContentSize(engine::Size(kDialogWidth, 350.0f));
    setPosition(400.0f, 240.0f);
}

bool NpcView::checkOpenNPC(int id) {
    for (const int hidden : kHiddenIds) {
        if (id == hidden) return false;
    }
    return true;
}

void NpcView::openNpc(int npcId) {
    if (!player_ || !delegate_) return;
    if (npcId == kPickerId) {
        showPicker();
        return;
    }
    clearMenu();
    npc_ = player_->npcDefs.objectForKey(npcId);
    if (npc_ && npc_->staticCheck.get() !=
                    delegate_->getStaticCk(kStaticNpc, nullptr, nullptr, nullptr, nullptr, nullptr, npc_)) {
        delegate_->openMessage("ERROR NPC ID");
        npc_ = nullptr;
    }
    int index = 0;
    if (npc_) {
        showNpc(*npc_);
        // index counts the rows made, while slot + 1 keeps the place in the definition. With ids
        // 30, 0, 52, 73 in the first slots, 0 is empty and 52 hidden, so 30 gets index 0, slot 1
        // and 73 gets index 1, slot 4.
        for (int slot = 0; slot < NpcObjectOpen::kFunctions; ++slot) {
            const int id = npc_->m[static_cast<std::size_t>(slot)].get();
            if (id != 0 && checkOpenNPC(id) && addControlItem(index, id, slot + 1)) ++index;
        }
    }
    addControlItem(index, kCloseId, kCloseSlot);
    layoutMenu();
}

void NpcView::showNpc(const NpcObjectOpen& npc) {
    showPortrait(npc.i.get());
    showTitle(formatText("%s: %s", npc.name.c_str(), npc.dialog.c_str()));
}

void NpcView::showPortrait(int portrait) {
    removeChildByTag(kPortraitTag, true);
    std::string frame = formatText("npcimg%d.png", portrait);
    // An NPC the art does not know yet shows the first portrait rather than none.
    if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) frame = kFallbackPortrait;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(55.0f, 90.0f);
    addChild(sprite, 0, kPortraitTag);
}

void NpcView::showTitle(const std::string& text) {
    removeChildByTag(kTitleTag, true);
    engine::Label* title = engine::Label::createWithBMFont(kFont, text, engine::TextHAlignment::Left, kTitleLineWidth);
    title->setScale(kTextScale);
    title->setColor(kTitleColour);
    // Half the scaled width plus 10 makes the text start at x = 10 whatever its length. The y is
    // provisional until layoutMenu runs.
    title->setPosition(title->getContentSize().width * kTextScale / 2.0f + 10.0f, 320.0f);
    addChild(title, 100, kTitleTag);
}

// Leaves the title and the portrait in place, which keeps the NPC's line above its quest list;
// callers that want the title gone remove it themselves.
void NpcView::clearMenu() {
    removeChildByTag(kMenuTag, true);
    rows_.clear();
}

// Reads the level, then has the guarded reader confirm that same value. level is written even when
// the result is false, so test the result before relying on it.
bool NpcView::verifiedLevel(int& level) const {
    const GuardedReads reads(*delegate_, player_->character.get());
    level = reads.stat(CharacterRead::Level);
    return player_->character && reads.statIs(CharacterRead::Level, level);
}

bool NpcView::addControlItem(int index, int id, int slot) {
    int level = 0;
    // The close and back rows do not hang on the level read: the owner keeps the back
    // key off while the dialog is up, so they are the only way out.
    if (!verifiedLevel(level) && !isWayOut(id)) return false;
    const NpcRowLabel label = NpcRowLabels(*delegate_, *player_, level).labelFor(id);
    ControlObject* row = addRow(index, id, slot, label.text, label.colour, &NpcView::menuItemCallback);
    if (NpcRowLabels::isDisabled(id)) row->setEnabled(false);
    return true;
}

// The y worked out from index is provisional: layoutMenu places rows by their order in rows_, so
// callers must add them from top to bottom. The id signed into the row is what the press handler
// verifies and reads back.
ControlObject* NpcView::addRow(int index, int id, int slot, const std::string& caption, engine::Color3B colour,
                               void (NpcView::*press)(ControlObject*)) {
    ControlObject* row = ControlObject::create();
    row->setPro(slot, "btnpcitem.png", "btnpcitem.png", nullptr, [this, row, press](engine::Ref*) { (this->*press)(row); },
                300.0f, 290.0f - 32.0f * static_cast<float>(index));
    row->setContentSize(engine::Size(380.0f, 30.0f));
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setEnabled(true);
    RowCheck::sign(*row, id, slot);
    engine::Label* label = engine::Label::createWithBMFont(kFont, caption);
    label->setScale(kTextScale);
    label->setColor(colour);
    label->setPosition(label->getContentSize().width * kTextScale / 2.0f + 20.0f, 15.0f);
    row->addChild(label, 5, kRowLabelTag);
    rows_.pushBack(row);
    return row;
}

void NpcView::layoutMenu() {
    const int n = static_cast<int>(rows_.size());
    const int last = n - 1;
    // Up to four rows hang from a fixed top of 120: three rows give y0 = 150 - 90 = 60 and heights
    // 120, 90, 60. From five rows on the bottom stays at 20 and the dialog grows, so six rows
    // reach 170.
    const float y0 = n < 5 ? 150.0f - kPitch * static_cast<float>(n) : 20.0f;
    for (int k = 0; k < n; ++k) {
        ControlObject* row = rows_[static_cast<std::size_t>(k)];
        row->setPositionY(y0 + kPitch * static_cast<float>(last - k));
    }
    const float top = y0 + kPitch * static_cast<float>(std::max(last, 0));
    float titleHeight = 0.0f;
    if (engine::Node* title = getChildByTag(kTitleTag)) {
        titleHeight = title->getContentSize().height;
        // The title's height is unscaled, so 0.3 is half of kTextScale. With three rows and a
        // height of 50, the title's centre is 120 + 20 + 15 = 155 and the dialog is 120 + 30 + 30
        // = 180 high.
        title->setPositionY(top + 20.0f + 0.3f * titleHeight);
    }
    const float height = top + 30.0f + kTextScale * titleHeight;
    setContentSize(engine::Size(kDialogWidth, height));
    if (engine::Node* portrait = getChildByTag(kPortraitTag)) portrait->setPositionY(height / 2.0f - 10.0f);

    std::vector<engine::MenuItem*> items(rows_.begin(), rows_.end());
    removeChildByTag(kMenuTag, true);
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kMenuTag);
}

void NpcView::menuItemCallback(ControlObject* row) {
    if (!row || !delegate_ || !RowCheck::holds(*row)) return;
    // Copied out before any branch runs, because the sub-menu branches empty rows_ and drop the
    // pressed row with the menu.
    const int id = RowCheck::idOf(*row);
    engine::logDebug("NpcView", "chọn npc  = %d", id);
    if (id == kQuestMenuId) {
        openQuest();
    } else if (id >= kFirstBandId && id <= kLastBandId) {
        openXaphu(kBands[static_cast<std::size_t>(id - kFirstBandId)]);
    } else if (id == kBackToPickerId) {
        removeChildByTag(kTitleTag, true);
        clearMenu();
        openNpc(kPickerId);
    } else if (id == kBackToNpcId && npc_) {
        // Reached only with an NPC held; otherwise id 10000 goes on to the owner. The title is
        // removed because openNpc sets a new one only if the definition passes its check again.
        removeChildByTag(kTitleTag, true);
        clearMenu();
        openNpc(npc_->i.get());
    } else {
        // The owner removes the dialog before it acts: nothing here may follow.
        delegate_->openNpc(0, 0, id);
    }
}

}  // namespace game
