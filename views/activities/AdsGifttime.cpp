/*
 * Builds the daily check-in popup and passes its button presses to the host. buildContent draws
 * the frame, figure and buttons, then iniView writes the counters, the waiting time and the gift
 * cells. A button press switches both menus off before the host is told; setEnable(true) switches
 * them on again. The waiting time comes from the device clock and only changes the text, so the
 * check-in button stays active during the countdown.
 */
#include "views/activities/AdsGifttime.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "online/CheckinGrant.h"
#include "views/PopupLook.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kLineZ = 600;
constexpr int kVietnamese = 1;
constexpr int kRosterText = 26;
constexpr int kLeaderText = 353;
constexpr int kMartialText = 354;
constexpr int kPointsText = 192;
constexpr int kFigureList = 5;
constexpr std::size_t kFigureEntry = 28;
constexpr float kIconHeight = 28.0f;
constexpr float kButtonY = 30.0f;
constexpr const char* kTitle = "Điểm danh";
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kOrange{255, 138, 0};
constexpr engine::Color3B kWhite{255, 255, 255};

/// Button x positions by the local time's row and the draw's quarter.
using Places = std::array<int, AdsGifttime::kButtons>;
// Rows follow the hour and minute, columns the quarter of the draw, and the innermost index is the
// button. Every entry holds 100, 200, 300 and 400 once each, so two buttons cannot land on the
// same spot; an edited entry must keep that.
constexpr std::array<std::array<Places, 4>, 4> kPlaces{{
    {{{100, 200, 300, 400}, {200, 300, 400, 100}, {300, 400, 100, 200}, {400, 300, 200, 100}}},  // H even, M % 3 == 0
    {{{300, 400, 100, 200}, {400, 100, 200, 300}, {100, 200, 300, 400}, {200, 300, 400, 100}}},  // H even, else
    {{{200, 100, 400, 300}, {100, 400, 300, 200}, {400, 300, 200, 100}, {300, 200, 100, 400}}},  // H odd, M even
    {{{400, 300, 200, 100}, {300, 200, 100, 400}, {200, 100, 400, 300}, {100, 400, 300, 200}}},  // H odd, M odd
}};

}  // namespace

AdsGifttime* AdsGifttime::create() { return engine::createAutoreleased<AdsGifttime>(); }

bool AdsGifttime::init() {
    if (!Sprite::init()) return false;
    cells_.clear();
    return true;
}

AdsGifttime::~AdsGifttime() {
    buttons_.clear();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
}

// At 14:09 with a draw of 60, the even hour and 9 % 3 == 0 pick row 0, and 60 / 25 picks quarter
// 2. That gives 300, 400, 100, 200, so the check-in button stands at x 300.
std::array<int, AdsGifttime::kButtons> AdsGifttime::buttonPlaces(int hour, int minute, int draw) {
    const int row = hour % 2 == 0 ? (minute % 3 == 0 ? 0 : 1) : (minute % 2 == 0 ? 2 : 3);
    // The clamp keeps the index inside the table: a draw of 100 would give 4, and -30 would give
    // -1.
    const int quarter = std::min(3, std::max(0, draw / 25));
    return kPlaces[static_cast<std::size_t>(row)][static_cast<std::size_t>(quarter)];
}

void AdsGifttime::buildContent() {
    // iniView reads the character without a check of its own and relies on this return.
    if (!delegate_ || !player_ || !player_->character) return;
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(kTitle, kTextScale, 65.0f, 450.0f), 100, kTitleTag);
    addFigure();
    addButtons();
    iniView();
}

void AdsGifttime::addFigure() {
    const PlayerClass::SkeletonList& figures = player_->skeletons[kFigureList];
    if (kFigureEntry >= figures.size() || !figures[kFigureEntry]) return;
    engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(figures[kFigureEntry]);
    figure->setPosition(630.0f, 100.0f);
    figure->setScale(0.65f);
    // setScale sets both axes, so the negative x scale that mirrors the figure has to come after
    // it.
    figure->setScaleX(-0.65f);
    figure->setAnimation(0, "stand1", true);
    addChild(figure, 5);
}

void AdsGifttime::addButtons() {
    const bool vietnamese = isVietnamese();
    const std::string captions[kButtons] = {kTitle, delegate_->getText(kRosterText),
                                            vietnamese ? "Luyện cấp" : "Level training",
                                            vietnamese ? "Phó bản" : "Training"};
    const engine::LocalDate now = engine::Clock::localDate();
    // A fraction of 0.5 becomes a draw of 50, which falls in quarter 2. One draw serves all four
    // buttons, so their places come from a single permutation.
    const Places places = buttonPlaces(now.hour, now.minute, RandomDraws::truncate(RandomDraws::fraction() * 100.0f));
    std::vector<engine::MenuItem*> items;
    for (int n = 0; n < kButtons; ++n) {
        // The first button has its own callback because it checks the account; the others report
        // 2, 3 and 4. n is captured by value, as the loop variable is gone when a press arrives.
        engine::MenuItemSprite* button = PopupWidgets::button(
            "btsmall.png", "btsmall_dis.png", {static_cast<float>(places[static_cast<std::size_t>(n)]), kButtonY},
            [this, n](engine::Ref*) { n == 0 ? menuNap1Callback() : menuNapCallback(n + 1); });
        PopupWidgets::addCaption(button, captions[n], kTextScale);
        buttons_.pushBack(button);
        items.push_back(button);
    }
    // Kept out of buttons_, so getButton counts just the four captioned ones.
    items.push_back(PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); }));
    PopupLook::addMenu(*this, items, 50, kMenuTag);
}

void AdsGifttime::iniView() {
    const CharObject& c = *player_->character;
    addLine(formatText("Đã điểm danh: %d", c.cas.get()), 15.0f, 405.0f, kGreen);
    addLine(formatText("Lượt điểm danh trong ngày: %d", c.cinvite.get()), 15.0f, 380.0f, kGreen);
    const std::int64_t now = engine::Clock::deviceSeconds();
    const std::int64_t due = c.tinv.get();
    // With 125 seconds left the line reads 2 minutes 5 seconds. At now == due the wait is over and
    // the other branch runs.
    if (now < due) {
        addLine(formatText("Lần kế tiếp: %d phút %d giây", static_cast<int>((due - now) / 60),
                           static_cast<int>((due - now) % 60)),
                15.0f, 355.0f, kRed);
        addLine("(Có thể không chính xác phụ thuộc thời gian máy chủ)", 15.0f, 330.0f, kRed);
    } else {
        addLine("Có thể điểm danh nhận quà", 15.0f, 355.0f, kGreen);
        addLine("(Còn phụ thuộc kiểm tra thời gian máy chủ)", 15.0f, 330.0f, kRed);
    }
    for (const float y : {305.0f, 160.0f}) {
        engine::Sprite* header = engine::Sprite::createWithSpriteFrameName("mvtitle.png");
        header->setPosition(115.0f, y);
        header->setScaleX(1.7f);
        // One step below the text lines, so the section titles written at the same heights stay
        // readable on top.
        addChild(header, kLineZ - 1);
    }
    addLine("Điểm danh trong ngày mốc 5, 10...xác xuất nhận", 15.0f, 305.0f, kOrange);
    addCells();
    addLine("Mỗi lần chắc chắn nhận", 15.0f, 160.0f, kOrange);
    addLine("Điểm danh để nhận 20 xu + 3000 bạc?", 15.0f, 135.0f, kWhite);
    const std::string points = delegate_->getText(kPointsText);
    addLine(formatText("%s: +1->5 %s", delegate_->getText(kLeaderText).c_str(), points.c_str()), 55.0f, 110.0f, kWhite);
    addLine(formatText("%s: +1->5 %s", delegate_->getText(kMartialText).c_str(), points.c_str()), 55.0f, 85.0f, kWhite);
}

void AdsGifttime::addLine(const std::string& text, float left, float y, engine::Color3B colour) {
    engine::Label* label = PopupWidgets::label(text, kTextScale, {left, y});
    // The x given above is provisional: the label's width is known only once it exists, and then
    // its left edge is moved into place.
    PopupWidgets::placeLeftEdge(label, left);
    label->setColor(colour);
    addChild(label, kLineZ);
}

void AdsGifttime::addCells() {
    for (std::size_t i = 0; i < CheckinGrant::kItems.size(); ++i) {
        const CheckinGrant::ItemRow& row = CheckinGrant::kItems[i];
        const int entry = static_cast<int>(i);
        ControlObject* cell = ControlObject::create();
        // Ten cells to a row: entry 13 falls in column 3 of the second row, at x 35 + 3 * 42 = 161
        // and y 270 - 60 = 210.
        cell->setPro(entry, "mvitembag1.png", "mvitembag1.png", nullptr, [this, cell](engine::Ref*) { menuItemCallback(cell); },
                     35.0f + 42.0f * static_cast<float>(entry % 10), 270.0f - 60.0f * static_cast<float>(entry / 10));
        cell->setContentSize({30.0f, 30.0f});
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setEnabled(true);
        // menuItemCallback reads this id back to find the item's description.
        cell->value1.set(static_cast<std::uint32_t>(row.definitionId));
        cell->value2.set(static_cast<std::uint32_t>(row.chance));
        const ItemObjectOpen* definition = player_->itemDefs.objectForKey(row.definitionId);
        // Without a definition the id itself serves as the icon number.
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
            formatText("itemicon%d.png", definition ? definition->a.get() : row.definitionId));
        icon->setPosition(15.0f, 15.0f);
        const float height = icon->getContentSize().height;
        // Shrinks only: a height of 56 gives scale 0.5, while an icon of 20 keeps its size.
        if (height > kIconHeight) icon->setScale(kIconHeight / height);
        cell->addChild(icon, 5, kIconTag);
        cell->setIconSprite(icon);
        engine::Label* chance = engine::Label::createWithBMFont("fnt_number.fnt", formatText("%d%c", row.chance, '%'));
        chance->setScale(kTextScale);
        chance->setPosition(15.0f, -15.0f);
        cell->addChild(chance, kLineZ);
        cells_.pushBack(cell);
    }
    PopupLook::addMenu(*this, cells_, 100, kCellMenuTag);
}

// --- buttons

void AdsGifttime::menuNap1Callback() {
    if (!delegate_ || !player_ || !player_->character) return;
    setEnable(false);
    const int account = player_->accid.get();
    // Two zeros do not pass as a match. With account 7 and a character whose aid is 7 the request
    // goes out as button 1; with aid 9 the question opens instead.
    if (player_->hasAccount.get() && account != 0 && account == player_->character->aid.get()) {
        delegate_->actionDelegate(kTag, 1, 0, 0);
        return;
    }
    delegate_->viewDialog(kAccountQuestion, kTag, 1,
                          isVietnamese() ? "Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?"
                                         : "You need to save the account. Back to account login?",
                          true, 0, 0);
}

void AdsGifttime::menuNapCallback(int button) {
    if (!delegate_) return;
    setEnable(false);
    delegate_->actionDelegate(kTag, button, 0, 0);
}

void AdsGifttime::menuCloseCallback() {
    if (!delegate_) return;
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    setEnable(false);
    // The popup's own report goes last, with nothing of the object used after it, because the host
    // may remove the popup in response.
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

void AdsGifttime::menuItemCallback(ControlObject* cell) {
    if (!delegate_ || !player_ || !cell) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(static_cast<int>(cell->value1.get()));
    if (definition) delegate_->openMessage(formatText("[%s] %s", definition->name.c_str(), definition->description.c_str()));
}

void AdsGifttime::setEnable(bool enabled) { PopupLook::setMenusEnabled(*this, {kMenuTag, kCellMenuTag}, enabled); }

engine::MenuItemSprite* AdsGifttime::getButton(int number) const {
    // Also covers a call before the buttons are built, when the list is empty and any number gives
    // null.
    if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(number - 1)];
}

bool AdsGifttime::isVietnamese() const { return player_ && player_->l.get() == kVietnamese; }

}  // namespace game
