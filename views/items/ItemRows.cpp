/*
 * Collects the label rows of an item popup and turns their totals into a frame. The row methods
 * append to the list, raise the height by 20 and, except for blank rows, widen the largest width;
 * finish passes both totals to frameFor and applies the result to popup, background and list. The
 * order is bind, createList, rows, finish. Labels are laid out around x 0, because the middle of
 * the popup is known only at the end.
 */
#include "views/items/ItemRows.h"

#include <algorithm>

#include "core/AppObject.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr int kPairGap = 10;
constexpr int kPairMargin = 30;
constexpr int kSideMargin = 10;
// This and kScreenTop stay 10 inside the 800 x 480 screen, like kSideMargin on the opposite edges.
constexpr int kScreenRight = 790;
constexpr int kScreenTop = 470;
constexpr int kPlainBottom = 20;
constexpr int kBackgroundZ = -10;
constexpr int kBackgroundTag = 0;

// The low edge wins when the popup does not fit: half 400 between 10 and 790 gives least 410 and
// most 390, so a tap at 400 lands on 410.
float clampAxis(float tap, int half, int low, int high) {
    const int least = half + low;
    const int most = high - half;
    if (tap < static_cast<float>(least)) return static_cast<float>(least);
    if (tap > static_cast<float>(most)) return static_cast<float>(most);
    return tap;
}

}  // namespace

ItemRows::Frame ItemRows::frameFor(int largestWidth, int height, int bar, engine::Vec2 tap) {
    Frame frame;
    frame.width = largestWidth + kSideMargin;
    // Ten rows over the 72 bar give 272. Twenty-two rows without a bar give 440 + 20 = 460, which
    // already counts as scrolling; more rows are cut to the same 460.
    frame.height = std::min(height + (bar > 0 ? bar : kPlainBottom), kTallest);
    frame.scrolls = frame.height >= kTallest;
    const int halfWidth = frame.width / 2;
    const int halfHeight = frame.height / 2;
    // x keeps to the left edge first, y to the top edge first.
    frame.centre.x = clampAxis(tap.x, halfWidth, kSideMargin, kScreenRight);
    // At the full height of 460 both limits are 240, so the tallest popup has one possible y, and
    // the limits never cross.
    const float top = static_cast<float>(kScreenTop - halfHeight);
    const float bottom = static_cast<float>(halfHeight + kSideMargin);
    frame.centre.y = tap.y > top ? top : (tap.y < bottom ? bottom : tap.y);
    return frame;
}

void ItemRows::createList(engine::Node& popup) {
    list_ = ListApp::create();
    list_->setDelegate(host_);
    list_->setTable(200, 200, 10, 40, 210, 30, true, 3, true, true);
    popup.addChild(list_, kListZ, kListTag);
}

AppObject* ItemRows::addRow() {
    AppObject* row = AppObject::create();
    if (list_) list_->getRows().pushBack(row);
    height_ += kRowHeight;
    return row;
}

// Each call overwrites the player's shared text, so bind must have supplied a player.
engine::Label* ItemRows::makeLabel(const std::string& text, engine::Color3B colour) {
    player_->sharedText.set(text);
    engine::Label* label = engine::Label::createWithBMFont(PopupWidgets::kFont, player_->sharedText.str());
    label->setScale(kLabelScale);
    label->setColor(colour);
    return label;
}

int ItemRows::labelRowWidth(const engine::Label& label) {
    return RandomDraws::truncate(label.getContentSize().width * kLabelScale + 20.0f);
}

int ItemRows::addText(const std::string& text, engine::Color3B colour, int z, int tag, float y) {
    AppObject* row = addRow();
    engine::Label* label = makeLabel(text, colour);
    label->setPosition(0.0f, y);
    row->addChild(label, z, tag);
    const int width = labelRowWidth(*label);
    widen(width);
    return width;
}

int ItemRows::addPair(const std::string& first, engine::Color3B firstColour, const std::string& second,
                      engine::Color3B secondColour) {
    AppObject* row = addRow();
    engine::Label* left = makeLabel(first, firstColour);
    engine::Label* right = makeLabel(second, secondColour);
    const float w1 = left->getContentSize().width * kLabelScale;
    const float w2 = right->getContentSize().width * kLabelScale;
    // With scaled widths 60 and 40 the total is 110: the left label is centred at -25, the right
    // at 35, and 10 stays free between them. The row then reports 130.
    const float total = w1 + w2 + static_cast<float>(kPairGap);
    left->setPosition(w1 / 2.0f - total / 2.0f, kLabelY);
    right->setPosition(total / 2.0f - w2 / 2.0f, kLabelY);
    row->addChild(left, kLabelZ, kLabelTag);
    row->addChild(right, kLabelZ, kLabelTag + 1);
    const int width = RandomDraws::truncate(w1 + w2 + static_cast<float>(kPairMargin));
    widen(width);
    return width;
}

int ItemRows::addBlank() {
    addRow();
    return 0;
}

void ItemRows::logRemoval() {
    engine::log("REMOVE ITEM VIEW INFO GAME 1");
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

void ItemRows::widen(int width) { largest_ = std::max(largest_, width); }

void ItemRows::finish(engine::Sprite& popup, engine::Vec2 tap, int bar) {
    engine::log("sixe = %d:%d", largest_, height_);
    const Frame frame = frameFor(largest_, height_, bar, tap);
    const float w = static_cast<float>(frame.width);
    const float h = static_cast<float>(frame.height);
    popup.setContentSize(engine::Size(w, h));
    popup.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup.setPosition(frame.centre);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("formview3.png");
    background->setPosition(static_cast<float>(frame.width / 2), static_cast<float>(frame.height / 2));
    const engine::Size drawn = background->getContentSize();
    // Skips scaling for an empty frame size, which would otherwise divide by zero.
    if (drawn.width > 0.0f && drawn.height > 0.0f) background->setScale(w / drawn.width, h / drawn.height);
    popup.addChild(background, kBackgroundZ, kBackgroundTag);
    if (!list_) return;
    for (AppObject* row : list_->getRows()) row->setPositionX(static_cast<float>(frame.width / 2));
    const int bottom = bar > 0 ? bar : kPlainBottom;
    // The list gets what the bar or bottom margin leaves: 460 over the 72 bar shows 388 of rows.
    list_->updateTable(frame.width, frame.height - bottom, frame.width, kRowHeight);
    list_->updatePoss(0, bar > 0 ? bar - 10 : 10);
    list_->setPro(false, false);
    list_->setEnable(frame.scrolls);
}

}  // namespace game
