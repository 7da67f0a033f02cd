/*
 * Builds a list with one row per bond of a hero. setPlayer creates the empty list and stores it as
 * a tagged child; setHeroInfoView fetches it back through list() and passes the hero's bonds to
 * openNhanduyenLine, which reads the bond through guarded reads, builds the row and colours it by
 * the bond's state among the player's heroes. The delegate has to be set before setPlayer, because
 * the list receives it there, and the list has to exist before the hero arrives, or no rows are
 * made.
 */
#include "views/heroes/HeroViewTab8.h"

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "views/ViewReads.h"
#include "views/heroes/BondLine.h"
#include "views/heroes/HeroCardLook.h"

namespace game {
namespace {

constexpr float kWidth = 360.0f;
constexpr float kHeight = 390.0f;
constexpr engine::Vec2 kPlace{605.0f, 220.0f};
constexpr int kRowWidth = 340;
constexpr int kRowHeight = 60;
constexpr int kListCode = 3;
constexpr float kLabelScale = 0.6f;
constexpr float kLabelLeft = 55.0f;

}  // namespace

HeroViewTab8* HeroViewTab8::create() { return engine::createAutoreleased<HeroViewTab8>(); }

bool HeroViewTab8::init() { return Sprite::init(); }

HeroViewTab8::~HeroViewTab8() {
    unscheduleAllCallbacks();
    // The rows go before the tab's own children, because list() finds the list by tag and that
    // works only while it is still a child.
    if (ListApp* rows = list()) {
        rows->getRows().clear();
        rows->removeAllChildrenWithCleanup(true);
    }
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

// Null until setPlayer has added the list, so callers that may run earlier have to test the
// result.
ListApp* HeroViewTab8::list() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

void HeroViewTab8::setPlayer(PlayerClass* player) {
    player_ = player;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(kPlace);
    ListApp* rows = ListApp::create();
    rows->setDelegate(delegate_);
    rows->setTable(kRowWidth, 295, 10, 90, kRowWidth, kRowHeight, true, kListCode, true, true);
    addChild(rows, 10, kListTag);
}

// Rows are appended without clearing earlier ones, so the tab expects one hero. When the hero's
// words fail, setPro still runs, on a list that got no rows.
void HeroViewTab8::setHeroInfoView(HeroObject* hero) {
    hero_ = hero;
    ListApp* rows = list();
    const ViewReads reads(delegate_, player_);
    if (!hero_ || !rows || !reads.isValid() || !player_->heroDefs.objectForKey(hero_->a.get())) return;
    if (reads.heroWordsHold(hero_))
        for (NhanduyenObject* bond : hero_->bonds) openNhanduyenLine(bond);
    rows->setPro(false, false);
}

void HeroViewTab8::openNhanduyenLine(NhanduyenObject* bond) {
    const ViewReads reads(delegate_, player_);
    // Tested again for each bond, so words that stop holding midway leave out the remaining rows.
    if (!reads.heroWordsHold(hero_)) return;
    const GuardedReads guarded(*delegate_, player_->character.get());
    const int linked = guarded.hero(HeroRead::BondType, hero_, bond);
    const int kind = guarded.hero(HeroRead::BondKind, hero_, bond);
    const int value = guarded.hero(HeroRead::BondValue, hero_, bond);
    engine::log("-------nhan duyen %d   %d    %d", linked, kind, value);

    AppObject* row = AppObject::create();
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    row->rowId.set(linked);
    // A linked hero without a definition still gets its row, with an empty name.
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(linked);
    row->addChild(HeroCardLook::sprite(formatText("heroimg%d.png", linked), 27.0f, 30.0f), 5, kPictureTag);
    engine::Label* name =
        PopupWidgets::leftLabel(definition ? definition->name.str() : std::string(), kLabelScale, kLabelLeft, 40.0f);
    row->addChild(name, 600, kNameTag);
    engine::Label* bonus =
        PopupWidgets::leftLabel(BondLine::format(*delegate_, *player_, kind, value), kLabelScale, kLabelLeft, 20.0f);
    row->addChild(bonus, 600, kBonusTag);

    const BondLine::State state = BondLine::stateIn(*delegate_, player_->heroes, linked);
    name->setColor(BondLine::colourOf(state));
    bonus->setColor(BondLine::colourOf(state));
    // The second picture sits at the right end, x 325 of the row's 340; a state without an icon
    // leaves that place bare.
    if (const std::string icon = BondLine::iconOf(state); !icon.empty())
        row->addChild(HeroCardLook::sprite(icon, 325.0f, 25.0f), 5, kPictureTag);
    list()->getRows().pushBack(row);
}

}  // namespace game
