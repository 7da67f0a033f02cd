/*
 * Runs a chooser in which each choice rebuilds what depends on it. A tab press goes through
 * menuNguhanhCallback, which remakes the type buttons, to chooseTypeButton, which picks one, and
 * on to updateMonphai, which redraws the table; a press on a type button joins at the last step.
 * openMonphai enters the same path by remembering a type and pressing its tab. The frame, labels
 * and tabs are made once, and the parts that change are found again by child tag, then removed or
 * given new content.
 */
#include "views/world/MonphaiView.h"

#include <cmath>

#include "core/ActionDelegate.h"
#include "core/HeroObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "views/PopupLook.h"
#include "views/world/MonphaiTable.h"

namespace game {
namespace {

// Text id of the word set before the level in each row label.
constexpr int kLevelText = 16;
constexpr int kElements = 5;
constexpr int kMenuZ = 100;
constexpr int kPictureZ = 100;
constexpr int kLinesZ = 50;
constexpr int kIconPictureZ = 5;
constexpr int kSkillPopup = 9999;
constexpr int kFigureKind = 0;
constexpr float kLabelScale = 0.6f;
constexpr float kFigureScale = 1.2f;
constexpr engine::Vec2 kFigureAt{440.0f, 160.0f};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kDimmed{119, 119, 119};
constexpr engine::Color4F kLineColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kNote = "(*)Mỗi tướng nhận ngẫu nhiên 1-5 kỹ năng trong bảng trên";

// The button starts without a handler, because the callers' lambdas capture the button itself and
// can only be set once it exists. The handlers read the id back with getTag.
ControlObject* makeButton(int id, const std::string& frame, const std::string& disabledFrame, engine::Vec2 at,
                          engine::Size size) {
    ControlObject* button = ControlObject::create();
    button->setPro(id, frame, frame, nullptr, nullptr, at.x, at.y);
    button->setContentSize(size);
    button->setAnchorPoint({0.5f, 0.5f});
    // Skill icons pass an empty name: choose is not applied to them, so they need no disabled look
    // of their own.
    if (!disabledFrame.empty()) button->setDisabledImage(engine::Sprite::createWithSpriteFrameName(disabledFrame));
    button->setEnabled(true);
    return button;
}

/// Every button on, the chosen one off: a chosen tab or type shows as the disabled look.
void choose(const engine::RefVector<ControlObject>& buttons, const ControlObject* chosen) {
    // Switching every button also turns the previously chosen one back on, so the lists need no
    // record of the last choice.
    for (ControlObject* button : buttons) button->setEnabled(button != chosen);
}

}  // namespace

MonphaiView* MonphaiView::create() { return engine::createAutoreleased<MonphaiView>(); }

bool MonphaiView::init() {
    elementTabs_.clear();
    typeButtons_.clear();
    skillIcons_.clear();
    return Sprite::init();
}

MonphaiView::~MonphaiView() {
    unscheduleAllCallbacks();
    elementTabs_.clear();
    typeButtons_.clear();
    skillIcons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE MON PHAI INFO GAME");
}

MonphaiView* MonphaiView::make(ActionDelegate* host, PlayerClass* player, int heroType) {
    MonphaiView* view = PopupView::make<MonphaiView>(host, player);
    if (!view) return nullptr;
    // Must follow PopupView::make, since openMonphai searches the tabs that buildContent adds.
    view->openMonphai(heroType);
    if (player) view->setScaleY(player->uiScale.get());
    return view;
}

// --- set-up

void MonphaiView::buildContent() {
    // addFixedChildren uses the delegate without a test. If either pointer is missing there are no
    // tabs, and openMonphai finds nothing to press.
    if (!player_ || !delegate_) return;
    addFixedChildren();
    addElementTabs();
}

// The title starts empty and both pictures start at number 1. updateMonphai later looks them up by
// tag and puts in the chosen type's name and frames, so the tags used here and there must match.
void MonphaiView::addFixedChildren() {
    PopupLook::frame(*this);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    panel->setContentSize({240.0f, 420.0f});
    panel->setPosition(665.0f, 225.0f);
    addChild(panel, 0);
    addChild(PopupWidgets::leftLabel("", kLabelScale, 65.0f, 450.0f), kPictureZ, kTitleTag);
    PopupLook::backMenu(*this, [this](engine::Ref*) { menuCloseCallback(); });

    engine::Sprite* textBack = engine::Sprite::createWithSpriteFrameName("herotextbg.png");
    textBack->setPosition(500.0f, 355.0f);
    textBack->setScale(0.7f);
    engine::Sprite* heroText = engine::Sprite::createWithSpriteFrameName("herotext1.png");
    heroText->setPosition(30.0f, 110.0f);
    // kPictureTag has the same number as kLevelLabelTag. They don't clash, because a tag is looked
    // up among the children of one parent and this picture is a child of textBack.
    textBack->addChild(heroText, 0, kPictureTag);
    addChild(textBack, PopupLook::kCloseMenuZ, kHeroTextTag);

    engine::Sprite* element = engine::Sprite::createWithSpriteFrameName("herotype1.png");
    element->setPosition(500.0f, 300.0f);
    element->setScale(0.85f);
    addChild(element, kPictureZ, kElementPictureTag);

    engine::Label* note = PopupWidgets::leftLabel(kNote, kLabelScale, 15.0f, 20.0f);
    note->setColor(kRed);
    addChild(note, kPictureZ);

    const std::string& level = delegate_->getText(kLevelText);
    // Nothing here looks these labels up again, so all rows can share one tag.
    for (int row = 0; row < MonphaiTable::kRows; ++row) {
        addChild(PopupWidgets::leftLabel(formatText("%s %d", level.c_str(), MonphaiTable::rowLevel(row)), kLabelScale,
                                         15.0f, MonphaiTable::rowY(row)),
                 0, kLevelLabelTag);
    }
}

void MonphaiView::addElementTabs() {
    for (int j = 0; j < kElements; ++j) {
        const int element = j + 1;
        // The normal image is the "_dis" frame and the disabled image the plain one, because
        // choose disables the chosen tab: the chosen element then shows herotype%d.png. The five
        // tabs stand 42 apart, from x 580 to 748.
        ControlObject* tab = makeButton(element, formatText("herotype%d_dis.png", element),
                                        formatText("herotype%d.png", element),
                                        {580.0f + 42.0f * static_cast<float>(j), 410.0f}, {70.0f, 72.0f});
        tab->setScale(0.85f);
        tab->setCallback([this, tab](engine::Ref*) { menuNguhanhCallback(tab); });
        elementTabs_.pushBack(tab);
    }
    PopupLook::addMenu(*this, elementTabs_, kMenuZ, kElementMenuTag);
}

// --- choosing

void MonphaiView::openMonphai(int heroType) {
    // Stored before the tab is pressed, because chooseTypeButton reads it during that press. If no
    // definition or tab fits, the value stays and takes effect when a later tab lists the type.
    typeToSelect_ = heroType;
    const HeroObjectOpen* definition = player_ ? player_->heroDefs.objectForKey(heroType) : nullptr;
    if (!definition) return;
    for (ControlObject* tab : elementTabs_) {
        if (tab->getTag() == definition->b.get()) {
            menuNguhanhCallback(tab);
            return;
        }
    }
}

// Compares the tab's tag with b of each definition to find the types to list. It goes on to
// chooseTypeButton even when none was found, since that is where the table gets emptied.
void MonphaiView::menuNguhanhCallback(ControlObject* tab) {
    if (!tab || !player_) return;
    choose(elementTabs_, tab);
    removeChildByTag(kTypeMenuTag, true);
    typeButtons_.clear();
    int place = 0;
    for (int type = MonphaiTable::kFirstType; type <= MonphaiTable::kLastType; ++type) {
        const HeroObjectOpen* definition = player_->heroDefs.objectForKey(type);
        // A type without a definition has no element, so no tab lists it.
        if (definition && definition->b.get() == tab->getTag()) addTypeButton(type, place++);
    }
    PopupLook::addMenu(*this, typeButtons_, kMenuZ, kTypeMenuTag);
    chooseTypeButton();
}

// Fills two columns from the top: place 3 is column 1, row 1, so x 725 and y 290.
void MonphaiView::addTypeButton(int heroType, int place) {
    const std::string picture = formatText("heroimg%d.png", heroType);
    const engine::Vec2 at{600.0f + 125.0f * static_cast<float>(place % 2), 360.0f - 70.0f * static_cast<float>(place / 2)};
    ControlObject* button = makeButton(heroType, picture, picture, at, {50.0f, 50.0f});
    // Both states use the same picture, so the grey tint is what marks the chosen type.
    if (auto* dimmed = dynamic_cast<engine::Sprite*>(button->getDisabledImage())) dimmed->setColor(kDimmed);
    button->setCallback([this, button](engine::Ref*) { menuTabCallback(button); });
    // Not tested for null, as menuNguhanhCallback adds a button only for a type whose definition
    // it has found.
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(heroType);
    button->addChild(PopupWidgets::label(definition->name.str(), kLabelScale, {25.0f, -5.0f}));
    typeButtons_.pushBack(button);
}

void MonphaiView::chooseTypeButton() {
    // The first button is the fallback when no type is remembered or the remembered one isn't in
    // this list.
    ControlObject* chosen = typeButtons_.empty() ? nullptr : typeButtons_.front();
    if (typeToSelect_ != 0) {
        for (ControlObject* button : typeButtons_) {
            if (button->getTag() != typeToSelect_) continue;
            chosen = button;
            // Cleared only on a match. Later tab presses then fall back to the first button
            // instead of returning to this type.
            typeToSelect_ = 0;
            break;
        }
    }
    if (!chosen) {
        // An element nobody belongs to: an empty table rather than a stale one.
        clearTable();
        return;
    }
    choose(typeButtons_, chosen);
    updateMonphai(chosen->getTag());
}

// The list of types stays as it is; only the choice and the table change.
void MonphaiView::menuTabCallback(ControlObject* button) {
    if (!button) return;
    choose(typeButtons_, button);
    updateMonphai(button->getTag());
}

// --- the table

void MonphaiView::clearTable() {
    // Covers the icons and lines only. updateMonphai replaces the title, figure and pictures
    // itself.
    removeChildByTag(kSkillMenuTag, true);
    removeChildByTag(kLinesTag, true);
    skillIcons_.clear();
}

void MonphaiView::updateMonphai(int heroType) {
    const HeroObjectOpen* definition = player_ ? player_->heroDefs.objectForKey(heroType) : nullptr;
    if (!definition) return;
    // Without this, old and new children would share a tag, and a later removal by tag would take
    // just one of them.
    clearTable();
    engine::log("------4");
    if (auto* title = dynamic_cast<engine::Label*>(getChildByTag(kTitleTag))) title->setString(definition->name.str());

    for (const MonphaiTable::Place& place : MonphaiTable::place(player_->skillDefs, heroType))
        addControlObject(place.skillId, place.at);
    // addControlObject only collects the icons; this menu puts them on the view. Without skills no
    // menu is made, and the next clearTable finds none to remove.
    if (!skillIcons_.empty()) PopupLook::addMenu(*this, skillIcons_, kMenuZ, kSkillMenuTag);
    drawTree(heroType);
    showFigure(heroType, definition->s.get());

    if (auto* back = dynamic_cast<engine::Sprite*>(getChildByTag(kHeroTextTag)))
        if (auto* text = dynamic_cast<engine::Sprite*>(back->getChildByTag(kPictureTag)))
            text->setSpriteFrame(formatText("herotext%d.png", heroType));
    if (auto* element = dynamic_cast<engine::Sprite*>(getChildByTag(kElementPictureTag)))
        element->setSpriteFrame(formatText("herotype%d.png", definition->b.get()));
}

// The button itself shows the empty frame, and the skill's picture lies on top at (18, 18), the
// middle of the 36 by 36 box.
void MonphaiView::addControlObject(int skillId, engine::Vec2 at) {
    ControlObject* icon = makeButton(skillId, "skillicon0empty.png", "", at, {36.0f, 36.0f});
    icon->setScale(0.8f);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(formatText("skillicon%d.png", skillId));
    picture->setPosition(18.0f, 18.0f);
    icon->addChild(picture, kIconPictureZ, kPictureTag);
    icon->setIconSprite(picture);
    icon->setCallback([this, icon](engine::Ref*) { menuSkillCallback(icon); });
    skillIcons_.pushBack(icon);
}

// The node is added even when the type has no lines. It lies at z 50, below the menus at 100, so
// the icons cover the line ends.
void MonphaiView::drawTree(int heroType) {
    engine::DrawNode* lines = engine::DrawNode::create();
    lines->setLineWidth(2.0f);
    for (const MonphaiTable::Segment& segment : MonphaiTable::treeLines(heroType))
        lines->drawLine(segment.from, segment.to, kLineColour);
    addChild(lines, kLinesZ, kLinesTag);
}

// The old figure goes first, so when the delegate returns none for the new type, the previous
// type's figure doesn't remain.
void MonphaiView::showFigure(int heroType, float displayScale) {
    removeChildByTag(kFigureTag, true);
    engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(kFigureKind, heroType, kFigureAt.x, kFigureAt.y);
    if (!figure) return;
    // The data's sign is the figure's facing on the map; here every figure is mirrored.
    const float magnitude = std::fabs(displayScale);
    figure->setPosition(kFigureAt);
    // Data scales of 0.5 and -0.5 both give -0.6 here, since the sign was dropped above and the
    // minus is fixed.
    figure->setScaleX(-kFigureScale * magnitude);
    // Only the height takes uiScale into account: with a magnitude of 0.5 and a uiScale of 0.9 it
    // is 0.54.
    figure->setScaleY(std::fabs(kFigureScale * magnitude * player_->uiScale.get()));
    addChild(figure, 0, kFigureTag);
}

// --- presses

void MonphaiView::menuSkillCallback(ControlObject* icon) {
    if (!icon) return;
    const int skillId = icon->getTag();
    engine::log("view skill = %d", skillId);
    SkillObjectOpen* definition = player_->skillDefs.objectForKey(skillId);
    if (!definition) return;
    const engine::Size size = getContentSize();
    // Converts the icon's place inside the view to the view's parent, taking the view's position
    // as its centre. In an 800 by 480 view at (400, 240), an icon at (103, 361) gives (103, 361)
    // again.
    const engine::Vec2 point = icon->getPosition() + getPosition() - engine::Vec2(size.width / 2.0f, size.height / 2.0f);
    delegate_->viewSkillOpen(kSkillPopup, definition, point, 0);
}

void MonphaiView::menuCloseCallback() { PopupLook::close(*this, delegate_, kTag, {kBackMenuTag}, true); }

}  // namespace game
