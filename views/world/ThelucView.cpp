/*
 * Shows one faction to the character and turns a press into a question put to the host. make
 * builds the frame and the hidden join button through buildContent, then setTheluc adds the
 * picture, text lines and skill cell. Both setTheluc and the join press first test the faction
 * against the table and the character's check words. The character's tlid decides between joining,
 * leaving and no button at all.
 */
#include "views/world/ThelucView.h"

#include <array>
#include <optional>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/PopupLook.h"

namespace game {

namespace {

// One row per faction: its world id, the colour of its name line and the id of the skill shown in
// its cell.
struct Faction {
    int id;
    engine::Color3B nameColour;
    int skill;
};
constexpr std::array<Faction, 4> kFactions{{
    {111, {255, 255, 0}, 31800},
    {112, {0, 255, 0}, 31500},
    {113, {255, 0, 255}, 31600},
    {114, {0, 138, 255}, 31700},
}};
// Subtracted from the faction id to get the picture number: 111 uses mvtheluc1.png and 114 uses
// mvtheluc4.png.
constexpr int kFirstPicture = 110;

constexpr int kTitleText = 361;
constexpr int kLeaveText = 271;
constexpr int kSkillPopup = 9999;
constexpr int kMenuZ = 50;
constexpr int kTitleZ = 100;
constexpr int kSkillMenuZ = 100;
constexpr int kLineZ = 1600;
constexpr float kLabelScale = 0.6f;
constexpr float kLinesLeft = 320.0f;
constexpr engine::Color3B kHeadingColour{255, 0, 255};
constexpr engine::Vec2 kCellAt{340.0f, 225.0f};
constexpr const char* kJoinLabel = "Gia nhập";

// Doubles as the range test: null means that the id is not one of the four, and callers then stop.
const Faction* findFaction(int faction) {
    for (const Faction& row : kFactions)
        if (row.id == faction) return &row;
    return nullptr;
}

}  // namespace

ThelucView* ThelucView::create() { return engine::createAutoreleased<ThelucView>(); }

bool ThelucView::init() {
    skillCells_.clear();
    return Sprite::init();
}

ThelucView::~ThelucView() {
    unscheduleAllCallbacks();
    skillCells_.clear();
    removeAllChildrenWithCleanup(true);
}

ThelucView* ThelucView::make(ActionDelegate* host, PlayerClass* player, int faction) {
    ThelucView* view = PopupView::make<ThelucView>(host, player);
    // The scale comes after the content and affects the height only. Without a player there is no
    // scaling, and setTheluc has added nothing because characterHolds is false.
    if (!view) return nullptr;
    view->setTheluc(faction);
    if (player) view->setScaleY(player->uiScale.get());
    return view;
}

bool ThelucView::characterHolds() const {
    // False as well when player, delegate or character is missing. Code that has passed this test
    // may therefore use all three without checking them again.
    CharObject* character = player_ && delegate_ ? player_->character.get() : nullptr;
    return character && character->ck.get() == static_cast<unsigned>(delegate_->getData2Ck(character)) &&
           character->ck4.get() == static_cast<unsigned>(delegate_->getData4Ck(character));
}

std::string ThelucView::factionName() const {
    // Needs a player. A world without a definition gives an empty name, so the caller's text keeps
    // its wording with nothing in the name's place.
    const WorldObject* world = player_->worldDefs.objectForKey(faction_);
    return world ? world->name.str() : std::string();
}

// --- set-up

void ThelucView::buildContent() {
    if (!player_ || !delegate_) return;
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTitleText), kLabelScale, PopupLook::kTitleLeft,
                                     PopupLook::kTitleY),
             kTitleZ);
    joinButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {392.0f, 40.0f},
                                       [this](engine::Ref*) { menuTab2Callback(); });
    joinButton_->setTag(kJoinButtonTag);
    PopupWidgets::addCaption(joinButton_, delegate_->getText(kLeaveText), kLabelScale);
    // Starts hidden and with the leave caption; setTheluc shows it when the character may use it
    // and changes the caption for joining.
    joinButton_->setVisible(false);
    joinButton_->setEnabled(false);
    engine::MenuItemSprite* back =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {joinButton_, back}, kMenuZ, kMenuTag);
}

void ThelucView::setTheluc(int faction) {
    faction_ = faction;
    const Faction* shown = findFaction(faction);
    // joinButton_ is null when buildContent had no player or delegate, so this also stops a popup
    // that was never built.
    if (!shown || !joinButton_ || !characterHolds()) return;

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(formatText("mvtheluc%d.png", faction - kFirstPicture));
    picture->setPosition(150.0f, 230.0f);
    addChild(picture, 0, kPictureTag);

    const int member = player_->character->tlid.get();
    // A tlid below 1 means no faction. With faction 112 shown, tlid 0 offers joining, 112 offers
    // leaving, and 113 hides the button.
    const bool offered = member < 1 || member == faction;
    if (member < 1) {
        if (engine::Label* caption = PopupWidgets::captionOf(joinButton_)) caption->setString(kJoinLabel);
    }
    joinButton_->setVisible(offered);
    joinButton_->setEnabled(offered);

    showLines(shown->nameColour);
    addSkillCell(shown->skill);
}

void ThelucView::showLines(engine::Color3B nameColour) {
    struct Line {
        std::string text;
        float y;
        int tag;
        std::optional<engine::Color3B> colour;
    };
    const std::string& title = delegate_->getText(kTitleText);
    // A line without a colour keeps the label's own, and the two lines tagged -1 have no tag to be
    // found by. The points line reads the character directly, which setTheluc has checked
    // beforehand.
    const std::array<Line, 5> lines{{
        {formatText("%s: %s", title.c_str(), factionName().c_str()), 375.0f, kNameTag, nameColour},
        {formatText("%s: %d", "Điểm cống hiến", player_->character->tlsc.get()), 350.0f, kPointsTag, {}},
        {"Chức vụ: Sơ nhập", 325.0f, kRankTag, {}},
        {formatText("%s:", "Kỹ năng cổ tịch thế lực"), 300.0f, -1, kHeadingColour},
        {"(Tham gia Chiến trường thế lực có cơ hội nhận)", 275.0f, -1, {}},
    }};
    for (const Line& line : lines) {
        engine::Label* label = PopupWidgets::leftLabel(line.text, kLabelScale, kLinesLeft, line.y);
        if (line.colour) label->setColor(*line.colour);
        addChild(label, kLineZ, line.tag);
    }
}

void ThelucView::addSkillCell(int skillId) {
    ControlObject* cell = ControlObject::create();
    cell->setPro(skillId, "mvitembag1.png", "", nullptr, nullptr, kCellAt.x, kCellAt.y);
    cell->setContentSize({30.0f, 30.0f});
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setEnabled(true);
    // Keeps the skill id in the cell, where menuSkillCallback reads it back to find the
    // definition.
    cell->value1.set(static_cast<std::uint32_t>(skillId));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("skillicon%d.png", skillId));
    // The middle of the cell's 30 by 30 content.
    icon->setPosition(15.0f, 15.0f);
    cell->addChild(icon, 0, kIconTag);
    cell->setIconSprite(icon);
    // The cell owns this callback, so it captures a plain pointer; a counted reference to itself
    // would keep the cell alive for good.
    cell->setCallback([this, cell](engine::Ref*) { menuSkillCallback(cell); });
    skillCells_.pushBack(cell);
    // The menu is made from the whole list, so the cell has to be in it by now.
    PopupLook::addMenu(*this, skillCells_, kSkillMenuZ, kSkillMenuTag);
}

// --- presses

void ThelucView::menuTab2Callback() {
    // Tested again at the press, since the character may have changed after the popup was filled.
    if (!findFaction(faction_) || !characterHolds()) return;
    const int member = player_->character->tlid.get();
    const bool joining = member < 1;
    // A member of another faction can neither join nor leave this one, so nothing is asked.
    if (!joining && member != faction_) return;
    const std::string question =
        formatText(joining ? "Gia nhập thế lực %s?" : "Rời thế lực %s?", factionName().c_str());
    // The faction and the item id go with the question, 666 for joining and 930 for leaving, so
    // the host can act on the answer without this popup.
    delegate_->viewDialog(kTag, faction_, 0, question, true, joining ? kJoinItem : kLeaveItem, 0);
    // The dialog stays up while the popup goes.
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

void ThelucView::menuSkillCallback(ControlObject* cell) {
    if (!cell) return;
    SkillObjectOpen* definition = player_->skillDefs.objectForKey(static_cast<int>(cell->value1.get()));
    // A skill without a definition opens nothing.
    if (!definition) return;
    const engine::Size size = getContentSize();
    // The cell's position counts from the popup's lower left corner, while the popup's own
    // position is its centre, hence the half size taken off. A popup of 800 by 480 at 400, 240
    // leaves the cell's 340, 225 unchanged.
    const engine::Vec2 point = cell->getPosition() + getPosition() - engine::Vec2(size.width / 2.0f, size.height / 2.0f);
    delegate_->viewSkillOpen(kSkillPopup, definition, point, 0);
}

void ThelucView::menuCloseCallback() {
    // Both menus are named because the skill cell sits in a menu of its own, apart from the join
    // and back buttons.
    PopupLook::close(*this, delegate_, kTag, {kMenuTag, kSkillMenuTag}, true);
}

}  // namespace game
