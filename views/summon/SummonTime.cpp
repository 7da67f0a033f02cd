/*
 * Runs the summon popup: it offers single, tenfold and free summons, takes the price and hands the
 * results to the card reveal. A button callback checks coins, room and account and opens a dialog;
 * buttonDelegate receives the answer and starts beginRut. Results are not rolled here: they wait
 * in player_->summons, and when too few are there the host is asked for more. beginRut verifies
 * the results, then pays, then grants them into heroes_ and items_, which reveal_ shows after a
 * short delay. The button menu is switched off while a dialog or the reveal is up.
 */
#include "views/summon/SummonTime.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroCap.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SummonObject.h"
#include "core/TextFormat.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "items/SummonGrant.h"
#include "views/summon/SummonRaceHost.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kLineLeft = 15.0f;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr int kDialogConfirm = -6666;
constexpr int kDialogAccount = -5555;
constexpr int kDialogPlain = 0;
constexpr int kTitleText = 122;
constexpr int kHeldText = 66;
constexpr int kCurrencyLabelsCode = 1;
constexpr int kSaveAllCode = 28;
constexpr int kDoorCode = 46;
constexpr int kRefreshViewsCode = 47;
constexpr int kRacePoints = 3;
constexpr int kTenFoldRacePoints = 30;
// Seconds between the granted summon and the first sight of its cards.
constexpr float kRevealDelay = 0.33f;

/// Tokens a summon kind costs; -1 for a kind that is no summon.
int tokensToPay(int kind) {
    // 0 and -1 must stay distinct: a free summon passes through pay at no cost, while an unknown
    // kind makes beginRut stop before anything is touched.
    switch (kind) {
        case SummonTime::kTenFold: return 10;
        case SummonTime::kSingle: return 1;
        case SummonTime::kFree: return 0;
        default: return -1;
    }
}

// Ten tokens left give 10 x 40503 + 12345 = 417375. pay compares this with a stored copy to notice
// a count changed outside its own loop.
int tokenLeftCheck(int left) { return left * 40503 + 12345; }
constexpr const char* kSmall = "btsmall.png";
constexpr const char* kSmallDisabled = "btsmall_dis.png";
constexpr const char* kGuide = "btguide.png";
constexpr const char* kServerNote = "(Có thể không chính xác phụ thuộc thời gian máy chủ)";
constexpr const char* kCheckNote = "(Còn phụ thuộc kiểm tra thời gian máy chủ)";

struct Picture {
    const char* frame;
    const char* caption;
    float x;
};
// The x values match the three main buttons in addButtons, so each picture stands over its button.
constexpr Picture kPictures[] = {
    {"mvsummontime1.png", "Triệu hồi x1", 150.0f},
    {"mvsummontime2.png", "Triệu hồi x10", 400.0f},
    {"mvsummontime3.png", "Luyện cấp lệnh bài", 650.0f},
};

}  // namespace

SummonTime* SummonTime::create() { return engine::createAutoreleased<SummonTime>(); }

bool SummonTime::init() { return Sprite::init(); }

SummonTime::~SummonTime() {
    // The delayed reveal captures this, so it must be cancelled before the popup goes away.
    unscheduleAllCallbacks();
    removeAllChildrenWithCleanup(true);
}

void SummonTime::buildContent() {
    setSpriteFrame("formmirek0.png");
    setContentSize(engine::Size(800.0f, 480.0f));
    setPosition(400.0f, 240.0f);
    // The order matters. delegate_ and player_ must already be set; the token name is needed by
    // updateItem and the free button by updateTime, and iniView calls both.
    reveal_.setHost(*delegate_, *player_);
    if (ItemObjectOpen* token = player_->itemDefs.objectForKey(kTokenId)) tokenName_ = token->name.str();
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTitleText), kTextScale, 65.0f, 450.0f), 100);
    addButtons();
    iniView();
}

engine::MenuItemSprite* SummonTime::addButton(const std::string& frame, const std::string& disabled, engine::Vec2 at,
                                              void (SummonTime::*callback)()) {
    // The member pointer is captured by value next to this, so one helper serves all the popup's
    // buttons.
    return disabled.empty() ? PopupWidgets::button(frame, at, [this, callback](engine::Ref*) { (this->*callback)(); })
                            : PopupWidgets::button(frame, disabled, at,
                                                   [this, callback](engine::Ref*) { (this->*callback)(); });
}

void SummonTime::addButtons() {
    const std::string title = delegate_->getText(kTitleText);
    single_ = addButton(kSmall, kSmallDisabled, {150.0f, 60.0f}, &SummonTime::menuNap1Callback);
    PopupWidgets::addCaption(single_, title, kTextScale);
    tenFold_ = addButton(kSmall, kSmallDisabled, {400.0f, 60.0f}, &SummonTime::menuNap2Callback);
    PopupWidgets::addCaption(tenFold_, title, kTextScale);
    tokenScreen_ = addButton(kSmall, kSmallDisabled, {650.0f, 60.0f}, &SummonTime::menuNap3Callback);
    PopupWidgets::addCaption(tokenScreen_, "Lệnh bài", kTextScale);
    tokenInfo_ = addButton(kGuide, "", {230.0f, 405.0f}, &SummonTime::cityGuideCallback);
    tokenInfo_->setScale(0.75f);
    free_ = addButton(kGuide, "", {300.0f, 380.0f}, &SummonTime::cityGuide2Callback);
    free_->setScale(0.75f);
    // Starts off and hidden because updateTime reads this flag as the state now shown. If a free
    // summon is already due, its first call sees a change and switches the button and colours.
    free_->setEnabled(false);
    free_->setVisible(false);
    guarantee_ = addButton(kSmall, kSmallDisabled, {740.0f, 410.0f}, &SummonTime::cityGuide3Callback);
    guarantee_->setScale(0.8f);
    PopupWidgets::addCaption(guarantee_, "Bảo hiểm", kTextScale);
    engine::MenuItemSprite* close = addButton("btformback.png", "", {30.0f, 450.0f}, &SummonTime::menuCloseCallback);
    engine::Menu* menu = engine::Menu::create({single_, tenFold_, tokenScreen_, tokenInfo_, free_, guarantee_, close});
    menu->setPosition(0.0f, 0.0f);
    // setEnable finds the menu by this tag.
    addChild(menu, 50, kMenuTag);
}

void SummonTime::iniView() {
    for (const Picture& p : kPictures) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(p.frame);
        picture->setPosition(p.x, 250.0f);
        addChild(picture, 10);
        engine::Label* caption = PopupWidgets::label(p.caption, kTextScale, {p.x, 155.0f});
        caption->setColor(kGreen);
        addChild(caption);
    }
    // Must be added before updateItem, which looks the label up by its tag and returns without it.
    addChild(PopupWidgets::leftLabel("", kTextScale, 35.0f, 405.0f), 0, kTokenLabelTag);
    updateItem();
    if (ItemObjectOpen* token = player_->itemDefs.objectForKey(kTokenId)) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", token->a.get()));
        icon->setPosition(20.0f, 405.0f);
        addChild(icon, 0, kTokenIconTag);
    }
    // Read once for both cost labels; their colours are chosen from this count when the view is
    // built.
    const int held = tokensHeld();
    addCostLabel("x1", 140.0f, 160.0f, held > 0);
    addCostLabel("x10", 385.0f, 410.0f, held >= 10);
    addChild(PopupWidgets::leftLabel("", kTextScale, kLineLeft, 380.0f), 0, kFreeLineTag);
    addChild(PopupWidgets::leftLabel(kServerNote, kTextScale, kLineLeft, 355.0f), 0, kNoteLineTag);
    // Comes last because it returns early unless both lines above have been added.
    updateTime();
}

void SummonTime::addCostLabel(const char* text, float x, float textX, bool enough) {
    // Without a token definition the icon is left out, but the cost text is still shown.
    if (ItemObjectOpen* token = player_->itemDefs.objectForKey(kTokenId)) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", token->a.get()));
        icon->setPosition(x, 100.0f);
        addChild(icon);
    }
    engine::Label* cost = PopupWidgets::label(text, kTextScale, {textX, 100.0f});
    cost->setColor(enough ? kGreen : kRed);
    addChild(cost);
}

int SummonTime::tokensHeld() const {
    // Each bag entry with the token's id counts as one token; there is no stack size. pay relies
    // on the same rule and erases one entry per token.
    int held = 0;
    for (const ItemObject* item : player_->bag)
        if (item->a.get() == kTokenId) ++held;
    return held;
}

std::string SummonTime::pick(const std::string& vietnamese, const std::string& english) const {
    // Both texts are built by the caller before one is chosen, so their format arguments must be
    // valid in either language.
    return player_->l.get() == 1 ? vietnamese : english;
}

// Null when no child has the tag or when the child is not a label; callers test for that.
engine::Label* SummonTime::line(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

void SummonTime::updateItem() {
    engine::Label* label = line(kTokenLabelTag);
    if (!label) return;
    player_->sharedText.set(formatText("%s: %d %s", delegate_->getText(kHeldText).c_str(), tokensHeld(), tokenName_.c_str()));
    label->setString(player_->sharedText.str());
    // The text's width changes with the count, so the left edge is set again after each change.
    PopupWidgets::placeLeftEdge(label, 35.0f);
}

void SummonTime::updateTime() {
    engine::Label* freeLine = line(kFreeLineTag);
    engine::Label* note = line(kNoteLineTag);
    // The clock may call before the view is built or without a character; then there is nothing to
    // update.
    if (!freeLine || !note || !player_->character) return;
    const std::int64_t now = engine::Clock::deviceSeconds();
    const std::int64_t due = player_->character->tism.get();
    // At the exact second the summon is due it already counts as free. The time comes from the
    // device clock, which is why the notes tell the player that the server decides.
    if (now < due) {
        // With 3725 seconds left the line reads 1 hour, 2 minutes and 5 seconds.
        const std::int64_t r = due - now;
        freeLine->setString(formatText("Lần miễn phí kế tiếp: %d giờ %d phút %d giây", static_cast<int>(r / 3600),
                                       static_cast<int>(r % 3600 / 60), static_cast<int>(r % 60)));
        // Colour, note and button change only on the tick where the state flips; on other ticks
        // only the line's text is renewed.
        if (free_->isEnabled()) {
            freeLine->setColor(kRed);
            note->setString(kServerNote);
            free_->setEnabled(false);
            free_->setVisible(false);
        }
    } else {
        freeLine->setString("Có thể triệu hồi miễn phí 1 lần");
        if (!free_->isEnabled()) {
            freeLine->setColor(kGreen);
            note->setString(kCheckNote);
            free_->setEnabled(true);
            free_->setVisible(true);
        }
    }
    PopupWidgets::placeLeftEdge(freeLine, kLineLeft);
    PopupWidgets::placeLeftEdge(note, kLineLeft);
}

void SummonTime::setEnable(bool enabled) {
    // Switches the menu as a whole and leaves each button's own flag alone, which updateTime
    // depends on for the free button.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(enabled);
}

int SummonTime::readCoins() const {
    const GuardedReads reads(*delegate_, player_->character.get());
    const int coins = reads.stat(CharacterRead::Premium);
    // -1 stands for a balance that failed its check. Callers must test for a negative value before
    // comparing it with a price.
    if (!reads.statIs(CharacterRead::Premium, coins)) return -1;
    return coins;
}

bool SummonTime::roomFor(int results) {
    const GuardedReads reads(*delegate_, player_->character.get());
    const int barracks = reads.stat(CharacterRead::Building2);
    // A failed check refuses the summon without a message, unlike the two limits below.
    if (!reads.statIs(CharacterRead::Building2, barracks)) return false;
    // The hero limit is tested against the present roster; results counts only towards the free
    // bag cells.
    if (!HeroCap::allowsSummon(static_cast<int>(player_->heroes.size()), barracks)) {
        delegate_->openMessage(pick(
            formatText("Tối đa triệu hồi %d tướng. Cần nâng cấp nhà lính hoặc xa thải bớt tướng", HeroCap::forSummon(barracks)),
            formatText("Maximum summon %d heroes. Need to upgrade the barracks or delete hero", HeroCap::forSummon(barracks))));
        return false;
    }
    const int freeCells = static_cast<int>(PlayerClass::kBagCells - player_->bagGrid.count());
    // The kind of each result is not known yet, so a cell is required for every one: a tenfold
    // summon needs ten, even if heroes come out of it.
    if (freeCells < results) {
        delegate_->openMessage(pick(formatText("Cần tối thiểu %d ô trống hòm đồ", results),
                                    formatText("Need at least %d empty boxes in the inventory", results)));
        return false;
    }
    return true;
}

bool SummonTime::accountHolds() const {
    const int account = player_->accid.get();
    // The zero test keeps two unset ids from passing as a match.
    return player_->hasAccount.get() && account != 0 && account == player_->character->aid.get();
}

void SummonTime::askToSave() {
    delegate_->viewDialog(kDialogAccount, kTag, kSingle,
                          pick("Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?",
                               "You need to save the account. Back to account login?"),
                          true, 0, 0);
}

void SummonTime::askSummon(int action, int tokens) {
    if (!delegate_ || !player_->character) return;
    const int held = tokensHeld();
    // With 7 tokens held and 10 needed, 3 are missing and the price is 3 x kCoinsPerToken. This
    // only fills the dialog; pay works the numbers out again when the answer comes.
    const int missing = held >= tokens ? 0 : tokens - held;
    const int price = missing * kCoinsPerToken;
    const char* name = tokenName_.c_str();
    if (missing > 0) {
        // The balance is read only when coins are needed, so enough tokens let the summon go on
        // without it.
        const int coins = readCoins();
        if (coins < 0) return;
        if (coins < price) {
            delegate_->viewDialog(kDialogPlain, 0, 0, shortageText(tokens, missing), false, 0, 0);
            return;
        }
    }
    if (!roomFor(tokens)) return;
    // From here on a dialog follows, so the buttons go off until buttonDelegate turns them back
    // on. The refusals above return earlier and leave the menu usable.
    setEnable(false);
    if (!accountHolds()) {
        askToSave();
        return;
    }
    std::string text;
    if (tokens == 1)
        text = missing == 0 ? pick(formatText("Triệu hồi 1 lần tiêu hao 1 %s", name), formatText("Summon 1 time costs 1 %s", name))
                            : pick(formatText("Triệu hồi 1 lần (Thiếu 1 %s. Dùng %d xu bổ xung để triệu hồi)", name, price),
                                   formatText("Summon 1 time (Missing 1 %s. Using %d coins)", name, price));
    else
        text = missing == 0
                   ? pick(formatText("Triệu hồi 10 lần tiêu hao 10 %s", name), formatText("Summon 10 times costs 10 %s", name))
                   : pick(formatText("Triệu hồi 10 lần (Thiếu %d %s. Dùng %d xu bổ xung để triệu hồi)", missing, name, price),
                          formatText("Summon 10 times (Missing %d %s. Using %d coins to summon)", missing, name, price));
    // The action passed here is one of the kinds buttonDelegate compares its answer with.
    delegate_->viewDialog(kDialogConfirm, kTag, action, text, true, 0, 0);
}

void SummonTime::menuNap1Callback() { askSummon(kSingle, 1); }

void SummonTime::menuNap2Callback() { askSummon(kTenFold, 10); }

void SummonTime::cityGuide2Callback() {
    // No token or coin test, since this kind costs nothing; room and account are still required.
    if (!delegate_ || !player_->character || !roomFor(1)) return;
    setEnable(false);
    if (!accountHolds()) {
        askToSave();
        return;
    }
    delegate_->viewDialog(kDialogConfirm, kTag, kFree,
                          pick("Triệu hồi miễn phí (Còn phụ thuộc kiểm tra thời gian máy chủ)",
                               "Free Summon (Depends on server time check)"),
                          true, 0, 0);
}

void SummonTime::cityGuideCallback() {
    delegate_->openMessage(pick(formatText("%s mua trong Kỳ trân các", tokenName_.c_str()),
                                formatText("%s purchased in Treasures", tokenName_.c_str())));
}

void SummonTime::menuNap3Callback() {
    // The menu stays off after the report; nothing in this callback turns it on again.
    setEnable(false);
    report(kReportTokenScreen, 0);
}

void SummonTime::cityGuide3Callback() {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->viewHero(0, nullptr, false, nullptr);
    // The menu is left on here, unlike in the token and close callbacks.
    report(kReportGuarantee, 0);
}

void SummonTime::menuCloseCallback() {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    // The popup does not remove itself. It stops taking taps and leaves the closing to the host.
    setEnable(false);
    report(kReportClose, 0);
}

void SummonTime::buttonDelegate(int answer) {
    CharObject* c = player_ ? player_->character.get() : nullptr;
    if (!delegate_ || !c) return;
    // An altered record leaves the menu off: nothing is bought from it.
    if (c->ck.get() != static_cast<std::uint32_t>(delegate_->getData2Ck(c)) ||
        c->ck4.get() != static_cast<std::uint32_t>(delegate_->getData4Ck(c)))
        return;
    // Turned on for every answer, including one that matches no kind. If the summon goes through,
    // getSummonOkView turns it off again for the reveal.
    setEnable(true);
    if (answer == kTenFold || answer == kSingle) {
        // The kind is passed as the count too, so kSingle and kTenFold must equal the number of
        // results they take. A false return means only that too few results are waiting, and the
        // host is asked for them.
        if (!beginRut(answer, answer, rutCheck(answer, answer), true)) report(kReportNeedResults, answer);
    } else if (answer == kFree) {
        // A free summon is not started from here even when results are waiting; the host is told
        // to check it first.
        report(player_->summons.empty() ? kReportNeedResults : kReportFreeCheck, kFree);
    }
}

bool SummonTime::beginRut(int kind, int count, int check, bool reveal) {
    CharObject* c = player_ ? player_->character.get() : nullptr;
    // Refusals return true, as success does. Only a short result list returns false, so that a
    // caller asks for results in that case alone.
    if (!delegate_ || !c || check != rutCheck(kind, count) || tokensToPay(kind) < 0) return true;
    if (c->ck.get() != static_cast<std::uint32_t>(delegate_->getData2Ck(c)) ||
        c->ck4.get() != static_cast<std::uint32_t>(delegate_->getData4Ck(c)))
        return true;
    if (static_cast<int>(player_->summons.size()) < count) return false;
    // An altered result is never paid for: the list stays as it is.
    for (int n = 0; n < count; ++n) {
        SummonObject* result = player_->summons.at(static_cast<std::size_t>(n));
        // All results are checked before the first coin or token is taken, so one bad entry stops
        // the whole summon at no cost.
        if (result->check.get() != delegate_->getSummonCk(result, kSummonCkGuard)) return true;
    }
    if (!pay(kind, tokensToPay(kind))) return true;
    // Payment comes first: when pay refuses, the results stay in the list for a later try.
    consume(count);
    // Must follow both paying and granting so that the words cover the final state; buttonDelegate
    // and beginRut compare them before the next summon.
    storeCheckWords(*c);
    // Needs the lists that consume has just filled.
    addRacePoints(kind);
    delegate_->actionDelegate(kSaveAllCode, 0, 0, 0);
    // Without a reveal the summon is still paid, granted and saved; only the refresh, the token
    // count and the cards are skipped.
    if (reveal) {
        delegate_->actionDelegate(kRefreshViewsCode, 0, 0, 0);
        delegate_->actionDelegate(kDoorCode, 0, 0, 0);
        updateItem();
        getSummonOkView();
    }
    return true;
}

std::string SummonTime::shortageText(int tokens, int missing) const {
    const char* name = tokenName_.c_str();
    const int price = missing * kCoinsPerToken;
    // Any count other than 1 gets the tenfold wording, and the single wording has its missing 1
    // written in.
    return tokens == 1 ? pick(formatText("Triệu hồi 1 lần (Thiếu 1 %s. Dùng %d xu bổ xung không đủ)", name, price),
                              formatText("Summon 1 time (Missing 1 %s. Using %d coins is not enough)", name, price))
                       : pick(formatText("Triệu hồi 10 lần (Thiếu %d %s. Dùng %d xu bổ xung không đủ)", missing, name, price),
                              formatText("Summon 10 times (Missing %d %s. Using %d coins is not enough)", missing, name, price));
}

bool SummonTime::pay(int kind, int tokens) {
    if (tokens < 0) return false;
    if (tokens == 0) return true;
    const int held = tokensHeld();
    // Worked out again because the bag may have changed while the dialog was open. With 7 of 10
    // tokens held, 3 are paid for in coins and the 7 are taken from the bag below.
    const int missing = held >= tokens ? 0 : tokens - held;
    if (missing > 0) {
        const int coins = readCoins();
        if (coins < 0) return false;
        if (coins < missing * kCoinsPerToken) {
            delegate_->viewDialog(kDialogPlain, 0, 0, shortageText(kind == kTenFold ? 10 : 1, missing), false, 0, 0);
            return false;
        }
        // The coins go first and must be seen gone before any token is taken.
        if (!takeCoins(missing * kCoinsPerToken)) return false;
    }
    // The tokens are gathered first because erasing from the bag while walking it would upset the
    // loop.
    std::vector<ItemObject*> paid;
    for (ItemObject* item : player_->bag) {
        if (static_cast<int>(paid.size()) == tokens - missing) break;
        if (item->a.get() == kTokenId) paid.push_back(item);
    }
    // A check value follows the tokens still to take, so a count changed under the walk stops it.
    int left = static_cast<int>(paid.size());
    int leftCheck = tokenLeftCheck(left);
    for (ItemObject* token : paid) {
        if (leftCheck != tokenLeftCheck(left)) return false;
        // Called while the bag still holds the token. The paid list keeps plain pointers, so the
        // token must not be used after eraseObject.
        delegate_->updateBox(token, false);
        player_->bag.eraseObject(token);
        --left;
        leftCheck = tokenLeftCheck(left);
    }
    // The currency labels need renewing only when coins were spent.
    if (missing > 0) delegate_->actionDelegate(kCurrencyLabelsCode, 1, 0, 0);
    return true;
}

bool SummonTime::takeCoins(int price) {
    CharObject& c = *player_->character;
    const int before = readCoins();
    // The premium term is taken out before the change and put back after it, also when the change
    // is refused. The two calls must stay paired around it.
    takeOutLmrTerm(c, LmrTerm::Premium);
    const bool changed = delegate_->x7m21g42(kCurrencyPremium, -price, currencyCheck(kCurrencyPremium, -price, kReasonSpend),
                                             kReasonSpend);
    putBackLmrTerm(c, LmrTerm::Premium);
    // The host's answer alone is not enough: the balance must read exactly price lower. An
    // unreadable balance gives -1 both times and so fails as well.
    if (changed && readCoins() == before - price) return true;
    engine::logDebug("SummonTime", "the coin change of %d was refused; nothing is summoned", -price);
    return false;
}

void SummonTime::consume(int count) {
    // Empties heroes_ and items_ and takes down any old reveal, so the lists hold this summon
    // only.
    reveal_.clear();
    SummonGrant grant(*player_);
    for (int n = 0; n < count && !player_->summons.empty(); ++n) {
        SummonObject* result = player_->summons.front();
        // The last digit is the kind and the rest is the id: 573 means kind 3 and id 57.
        const int kind = result->data[0].get() % 10;
        const int id = result->data[0].get() / 10;
        if (kind == kItemCard) {
            // A result without its definition is dropped: left in front it would block every later summon.
            if (ItemObjectOpen* definition = player_->itemDefs.objectForKey(id)) {
                // A grant that returns null adds no card, but its result is still used up below.
                if (ItemObject* item = grant.grantItem(*result, *definition)) items_.pushBack(item);
            } else {
                engine::logDebug("SummonTime", "summon result of item %d has no definition; it is dropped", id);
            }
        } else if (kind == kHeroCard) {
            if (HeroObject* hero = grant.grantHero(*result)) heroes_.pushBack(hero);
        }
        // Erased last because result points into the list. It runs for every outcome, unknown
        // kinds included, so each pass moves on by one.
        player_->summons.erase(0);
    }
}

void SummonTime::addRacePoints(int kind) {
    // No points when nothing was granted, for example when every result was dropped.
    if (heroes_.empty() && items_.empty()) return;
    // Hosts that do not implement SummonRaceHost are skipped. A free summon earns the same 3
    // points as a single one.
    if (auto* race = dynamic_cast<SummonRaceHost*>(delegate_)) race->addTrocyeu(kind == kTenFold ? kTenFoldRacePoints : kRacePoints);
}

void SummonTime::report(int a, int b) {
    if (delegate_) delegate_->actionDelegate(kTag, a, b, 0);
}

// --- the card reveal

void SummonTime::getSummonOkView() {
    setEnable(false);
    // A reveal still pending is cancelled, so two calls in quick succession lay the cards only
    // once.
    unscheduleAllCallbacks();
    scheduleOnce([this](float dt) { addSumView(dt); }, kRevealDelay, "addSumView");
}

void SummonTime::addSumView(float) {
    unscheduleAllCallbacks();
    // The reveal now holds the screen; the menu stays off until its closed callback runs.
    reveal_.addSumView();
}

void SummonTime::menuHeroCallback(ControlObject* card) { reveal_.menuHeroCallback(card); }

void SummonTime::menuHeroCloseCallback() { reveal_.menuHeroCloseCallback(); }

}  // namespace game
