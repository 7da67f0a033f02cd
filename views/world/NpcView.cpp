#include "views/world/NpcView.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"

namespace game {
namespace {

constexpr const char* kFont = "fnt_char.fnt";
constexpr float kTextScale = 0.6f;
constexpr int kCloseCaption = 57;
constexpr int kCloseSlot = 9;
constexpr engine::Color3B kTitleColour{0, 255, 0};
constexpr engine::Color3B kRowColour{255, 180, 0};

}  // namespace

NpcView* NpcView::create() { return engine::createAutoreleased<NpcView>(); }

bool NpcView::init() { return Sprite::init(); }

NpcView::~NpcView() {
    rows_.clear();
    removeAllChildrenWithCleanup(true);
}

void NpcView::buildContent() {
    setSpriteFrame("formview3.png");
    setContentSize(engine::Size(499.0f, 350.0f));
    setPosition(400.0f, 240.0f);
}

void NpcView::openNpc(int npcId) {
    if (!player_ || !delegate_) return;
    rows_.clear();
    int index = 0;
    npc_ = player_->npcDefs.objectForKey(npcId);
    if (npc_ && npc_->staticCheck.get() !=
                    delegate_->getStaticCk(kStaticNpc, nullptr, nullptr, nullptr, nullptr, nullptr, npc_)) {
        delegate_->openMessage("ERROR NPC ID");
        npc_ = nullptr;
    }
    if (npc_) {
        showNpc(*npc_);
        for (int slot = 0; slot < NpcObjectOpen::kFunctions; ++slot) {
            const int id = npc_->m[static_cast<std::size_t>(slot)].get();
            if (id != 0) addControlItem(index++, id, slot + 1);
        }
    }
    // Whatever was asked, the dialog can always be closed again.
    addControlItem(index, kCloseId, kCloseSlot);

    std::vector<engine::MenuItem*> items(rows_.begin(), rows_.end());
    removeChildByTag(kMenuTag, true);
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kMenuTag);
}

void NpcView::showNpc(const NpcObjectOpen& npc) {
    removeChildByTag(kPortraitTag, true);
    engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(formatText("npcimg%d.png", npc.i.get()));
    portrait->setPosition(55.0f, 90.0f);
    addChild(portrait, 0, kPortraitTag);

    removeChildByTag(kTitleTag, true);
    engine::Label* title = engine::Label::createWithBMFont(
        kFont, formatText("%s: %s", npc.name.c_str(), npc.dialog.c_str()), engine::TextHAlignment::Left,
        470.0f / kTextScale);
    title->setScale(kTextScale);
    title->setColor(kTitleColour);
    title->setPosition(title->getContentSize().width * kTextScale / 2.0f + 10.0f, 320.0f);
    addChild(title, 100, kTitleTag);
}

void NpcView::addControlItem(int index, int id, int slot) {
    ControlObject* row = ControlObject::create();
    row->setPro(slot, "btnpcitem.png", "btnpcitem.png", nullptr, [this, row](engine::Ref*) { menuItemCallback(row); },
                300.0f, 290.0f - 32.0f * static_cast<float>(index));
    row->setContentSize(engine::Size(380.0f, 30.0f));
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setEnabled(true);
    row->value1.set(static_cast<std::uint32_t>(id));
    row->value2.set(static_cast<std::uint32_t>(slot));
    engine::Label* caption = engine::Label::createWithBMFont(
        kFont, id == kCloseId ? delegate_->getText(kCloseCaption) : std::to_string(id));
    caption->setScale(kTextScale);
    caption->setColor(kRowColour);
    caption->setPosition(caption->getContentSize().width * kTextScale / 2.0f + 20.0f, 15.0f);
    row->addChild(caption, 5, kRowLabelTag);
    rows_.pushBack(row);
}

void NpcView::menuItemCallback(ControlObject* row) {
    if (!row || !delegate_) return;
    delegate_->openNpc(0, 0, static_cast<int>(row->value1.get()));
}

}  // namespace game
