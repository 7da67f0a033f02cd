/*
 * Draws the frame, lines, outcome flag and menu of a scoreboard and turns button presses into
 * reports to the delegate. A press runs one of the two callbacks, which switches the menu off and
 * then reports kTag, with either 0 or the derived board's rewardCode(). That code is worked out at
 * the moment of the press, so a derived board must have mapId_ and won_ settled before the player
 * can reach the reward button.
 */
#include "views/rankings/ScoreboardView.h"

#include "core/ActionDelegate.h"
#include "core/PopupWidgets.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "views/PopupLook.h"

namespace game {
namespace {

constexpr int kRewardText = 240;
constexpr int kCloseText = 57;
constexpr float kTextScale = 0.6f;
constexpr int kFlagZ = 50;
constexpr engine::Color4F kLineColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr std::uint8_t kLineOpacity = 155;

}  // namespace

void ScoreboardView::buildContent() { PopupLook::frame(*this, "bgmask.png"); }

void ScoreboardView::setEnable(bool enabled) { PopupLook::setMenusEnabled(*this, {kMenuTag}, enabled); }

void ScoreboardView::addMenuEnd(bool end) {
    engine::MenuItemSprite* main = PopupWidgets::button("btsmall.png", {400.0f, 30.0f}, [this, end](engine::Ref*) {
        if (end)
            menuRewardCallback();
        else
            menuCloseCallback();
    });
    // With no delegate there is no text source, so the button is still made but with an empty
    // caption.
    main->addChild(PopupWidgets::label(delegate_ ? delegate_->getText(end ? kRewardText : kCloseText) : "", kTextScale,
                                       {60.0f, 27.0f}),
                   0, PopupWidgets::kCaptionTag);
    engine::MenuItemSprite* close = PopupWidgets::button("close.png", {770.0f, 440.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, std::vector<engine::MenuItem*>{main, close}, kMenuZ, kMenuTag);
}

void ScoreboardView::menuCloseCallback() {
    setEnable(false);
    if (delegate_) delegate_->actionDelegate(kTag, 0, 0, 0);
}

void ScoreboardView::menuRewardCallback() {
    // The menu goes off before the report, so a second press is not taken while the delegate
    // handles the first.
    setEnable(false);
    if (delegate_) delegate_->actionDelegate(kTag, rewardCode(), 0, 0);
}

void ScoreboardView::addLines(const std::vector<std::pair<engine::Vec2, engine::Vec2>>& lines, int z) {
    engine::DrawNode* node = engine::DrawNode::create();
    node->setLineWidth(2.0f);
    node->setOpacity(kLineOpacity);
    for (const auto& [from, to] : lines) node->drawLine(from, to, kLineColour);
    addChild(node, z);
}

void ScoreboardView::showFlag(bool won) {
    engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(won ? "gochienthang.png" : "gothatbai.png");
    flag->setPosition(400.0f, 440.0f);
    addChild(flag, kFlagZ);
}

}  // namespace game
