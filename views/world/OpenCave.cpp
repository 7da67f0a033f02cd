/*
 * Sells random silver for premium, one draw or ten at a time. buildContent creates the buttons and
 * the result list only after the premium balance is confirmed, and keeps a copy of it. A button
 * runs purchase, which tests the balance, switches the menu off and calls receiveBuySilver; that
 * charges the premium, credits and lists the draws, then squares copy_ and step_ with the new
 * balance. Only the end of that path switches the menu on again, so an early return from
 * receiveBuySilver leaves the buttons off.
 */
#include "views/world/OpenCave.h"

#include <array>
#include <iterator>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Random.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/world/ShopKeeper.h"

namespace game {
namespace {

namespace k = constants;
static_assert(std::size(k::kOpenCaveCheck) == 5);

constexpr float kTextScale = 0.6f;
constexpr int kTitleText = 105;
constexpr int kSingleText = 103;
constexpr int kTenText = 104;
constexpr int kTooLittleText = 89;
constexpr int kRowText = 60;
constexpr int kTitleZ = 100;
constexpr int kInfoZ = 10;
constexpr int kPriceZ = 600;
constexpr int kPriceIconZ = 5;
constexpr int kPriceIconTag = 13;
constexpr int kMenuZ = 50;
constexpr int kListZ = 10;
constexpr int kRowTextZ = 600;
constexpr int kRowIconZ = 500;
constexpr int kRowIconTag = 12;
constexpr int kCurrencyLabels = 1;
constexpr int kSaveAll = 28;
constexpr const char* kInfo = "Ngẫu nhiên nhận 5000, 10000, 20000 bạc cho mỗi lần mua";

/// The prize of each draw, 1-3.
constexpr std::array<int, 4> kPrizes{0, 5'000, 10'000, 20'000};

struct Purchase {
    int kind;
    int count;
    int price;
    int reason;
};
// receiveBuySilver takes the price and reason from here, so the counts and prices passed by the
// two button callbacks must agree with this table.
constexpr std::array<Purchase, 2> kPurchases{{{1, 1, OpenCave::kSinglePrice, kReasonBuySilver},
                                              {2, 10, OpenCave::kTenPrice, kReasonBuySilverTen}}};

const Purchase* purchaseOf(int kind) {
    for (const Purchase& purchase : kPurchases)
        if (purchase.kind == kind) return &purchase;
    return nullptr;
}

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr engine::Color3B kOrange{255, 180, 0};

// Unsigned, so that the products and sums in the check words wrap modulo 2^32 instead of
// overflowing a signed int.
std::uint32_t word(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

OpenCave* OpenCave::create() { return engine::createAutoreleased<OpenCave>(); }

bool OpenCave::init() { return Sprite::init(); }

OpenCave::~OpenCave() {
    unscheduleAllCallbacks();
    removeAllChildrenWithCleanup(true);
}

std::uint32_t OpenCave::guardOf(int kind, int count) {
    return k::kOpenCaveCheck[2] * word(kind) + k::kOpenCaveCheck[3] * word(count) + k::kOpenCaveCheck[4];
}

std::uint32_t OpenCave::copyWord(int copy) const { return k::kOpenCaveCheck[0] * word(copy) + k::kOpenCaveCheck[1]; }

// copy_ and its word must change together, or the comparison in receiveBuySilver fails and the
// purchase stops with the menu off.
void OpenCave::setCopy(int copy) {
    copy_.set(copy);
    copyWord_.set(copyWord(copy));
}

bool OpenCave::readPremium(int& value) const {
    const GuardedReads reads(*delegate_, player_->character.get());
    value = reads.stat(CharacterRead::Premium);
    return reads.statIs(CharacterRead::Premium, value);
}

ListApp* OpenCave::resultList() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

// --- set-up

void OpenCave::buildContent() {
    if (!player_ || !delegate_ || !player_->character) return;
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTitleText), kTextScale, 65.0f, 450.0f), kTitleZ, kTitleTag);
    ShopKeeper::add(*this, *player_, {600.0f, 100.0f}, true);

    int premium = 0;
    if (!readPremium(premium)) return;
    // Set only after the premium read is confirmed; purchase and receiveBuySilver do nothing
    // without it.
    verified_ = true;
    setCopy(premium);
    step_.set(0);

    engine::Label* info = PopupWidgets::leftLabel(kInfo, kTextScale, 25.0f, 405.0f);
    info->setColor(kGreen);
    addChild(info, kInfoZ);
    addPrice(kSinglePrice, 150.0f);
    addPrice(kTenPrice, 250.0f);

    single_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {165.0f, 28.0f},
                                   [this](engine::Ref*) { menuHero1Callback(); });
    PopupWidgets::addCaption(single_, delegate_->getText(kSingleText), kTextScale);
    ten_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {265.0f, 28.0f},
                                [this](engine::Ref*) { menuHero1_10Callback(); });
    PopupWidgets::addCaption(ten_, delegate_->getText(kTenText), kTextScale);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    // One menu holds all three buttons, so switching kMenuTag off during a purchase also blocks
    // closing.
    PopupLook::addMenu(*this, {single_, ten_, close}, kMenuZ, kMenuTag);

    ListApp* list = ListApp::create();
    list->setDelegate(delegate_);
    list->setTable(400, 295, 15, 90, 400, 30, true, kTag, true, false);
    addChild(list, kListZ, kListTag);
}

void OpenCave::addPrice(int price, float x) {
    engine::Label* label = PopupWidgets::label(formatText("%d", price), kTextScale, {x, 70.0f});
    addChild(label, kPriceZ, kPriceTag);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("mvmoney.png");
    icon->setPosition(x + label->getContentSize().width * kTextScale / 2.0f + 20.0f, 70.0f);
    addChild(icon, kPriceIconZ, kPriceIconTag);
}

// --- buttons

void OpenCave::menuHero1Callback() { purchase(1, 1, kSinglePrice); }
void OpenCave::menuHero1_10Callback() { purchase(2, 10, kTenPrice); }

void OpenCave::purchase(int kind, int count, int price) {
    if (!verified_ || !delegate_) return;
    int premium = 0;
    if (!readPremium(premium)) return;
    // Same as premium >= price: for a price of 10, a balance of 10 passes and 9 gets the dialog.
    // The menu goes off before the purchase starts, so a second press cannot begin another.
    if (premium > price - 1) {
        PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
        receiveBuySilver(kind, count, guardOf(kind, count));
        return;
    }
    delegate_->viewDialog(0, 0, 0, delegate_->getText(kTooLittleText), false, 0, 0);
}

void OpenCave::menuCloseCallback() { PopupLook::close(*this, delegate_, kTag, {kMenuTag}, false); }

// --- one purchase

int OpenCave::prizeOf(int raw, int* draw) {
    // Single precision as the rule is written: the top of the range rounds up to exactly 3.
    const float x = static_cast<float>(raw) * 4.656612873077392578125e-10f * 3.0f;
    // The factor is 2^-31, so a raw value from 0 to the largest int gives x from 0 to 3; raw must
    // not be negative, as d indexes kPrizes. A raw of 500000000 gives 0.70, so d = 0 becomes 3 and
    // the prize is 20000; 1000000000 gives 1.40 and 5000; 1500000000 gives 2.10 and 10000.
    int d = static_cast<int>(x);
    if (d == 0) d = 3;
    if (draw) *draw = d;
    return kPrizes[static_cast<std::size_t>(d)];
}

void OpenCave::receiveBuySilver(int kind, int count, std::uint32_t guard) {
    if (!verified_ || !delegate_ || !player_ || !player_->character) return;
    CharObject& character = *player_->character;
    // Refusals leave the menu off: the game's answer to tampering.
    if (!GuardedReads(*delegate_, &character).hostChecksHold()) return;
    const Purchase* bought = purchaseOf(kind);
    if (!bought || count != bought->count || guard != guardOf(kind, count)) return;

    takeOutLmrTerm(character, LmrTerm::Premium);
    const bool paid = delegate_->x7m21g42(kCurrencyPremium, -bought->price,
                                          currencyCheck(kCurrencyPremium, -bought->price, bought->reason), bought->reason);
    // Put back before the result is tested, so a refused payment gets its term back too.
    putBackLmrTerm(character, LmrTerm::Premium);
    // Prizes only after the premium was taken.
    if (!paid) return;
    step_.set(step_.get() + kind);

    // Cleared only after the payment, so a refused one leaves the earlier results on show.
    ListApp* list = resultList();
    if (list) {
        for (AppObject* row : list->getRows()) row->removeFromParentAndCleanup(true);
        list->getRows().clear();
    }
    for (int n = 0; n < count; ++n) {
        int draw = 0;
        const int prize = prizeOf(engine::Random::next(), &draw);
        // Each draw is credited on its own: a refused credit gets no row and does not stop the
        // others.
        if (delegate_->x7m21g42(kCurrencySilver, prize, currencyCheck(kCurrencySilver, prize, kReasonGain), kReasonGain))
            openGold(draw, prize);
    }
    if (list) list->setPro(false, false);

    if (copyWord_.get() != copyWord(copy_.get())) return;
    const GuardedReads reads(*delegate_, &character);
    // copy_ still holds the balance from before the purchase. With 100 and a price of 10, a fresh
    // read of 90 passes: 100 is not below it, the copy drops to 90 and the two agree. A balance
    // that does not fit ends the method here or at the comparison after the step.
    if (copy_.get() < reads.stat(CharacterRead::Premium)) return;
    setCopy(copy_.get() - bought->price);
    step_.set(step_.get() + kind);
    if (reads.stat(CharacterRead::Premium) != copy_.get()) return;
    // step_ rose by kind after the payment and again after the copy was lowered. For kind 2 that
    // is 0, 2, 4, which equals 2 * 2; a remainder from a purchase that stopped halfway gives a
    // larger sum, and the character is then not resealed.
    if (step_.get() == 2 * kind) {
        step_.set(0);
        ViewReads(delegate_, player_).resealCharacter();
    }
    delegate_->actionDelegate(kCurrencyLabels, 1, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    PopupLook::setMenusEnabled(*this, {kMenuTag}, true);
}

void OpenCave::openGold(int draw, int prize) {
    ListApp* list = resultList();
    // The silver is already credited when this runs, so without a list only the display is
    // skipped.
    if (!list) return;
    AppObject* row = AppObject::create();
    row->setContentSize(engine::Size(400.0f, 30.0f));
    row->rowId.set(prize);
    engine::Label* caption = PopupWidgets::leftLabel(delegate_->getText(kRowText), kTextScale, 10.0f, 20.0f);
    row->addChild(caption, kRowTextZ, kRowCaptionTag);
    engine::Label* amount = PopupWidgets::label(formatText("%d", prize), kTextScale, {0.0f, 20.0f});
    // The width is known only once the label exists. Subtracting half the scaled width puts the
    // right edge at 360 for each amount: a label 100 wide gets x = 330.
    amount->setPositionX(360.0f - amount->getContentSize().width * kTextScale / 2.0f);
    row->addChild(amount, kRowTextZ, kRowAmountTag);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("mvgold.png");
    icon->setPosition(380.0f, 20.0f);
    icon->setScale(0.8f);
    row->addChild(icon, kRowIconZ, kRowIconTag);
    if (draw == 2 || draw == 3) {
        caption->setColor(draw == 2 ? kMagenta : kOrange);
        amount->setColor(draw == 2 ? kMagenta : kOrange);
    }
    // Only collected here; receiveBuySilver calls setPro on the list once, after the last draw.
    list->getRows().pushBack(row);
}

}  // namespace game
