/*
 * Builds the rename popup on a masked panel and carries a rename from the button to the
 * character's record. init makes only the panel; buildContent fills it and needs the player, the
 * character and the host. The OK button checks the name, then the premium if the character's ina
 * flag is set, and hands over to sendChangeName, which pays, writes the name and reports to the
 * host. The controls are off while a rename or a close runs, and a refused name or payment turns
 * them on again.
 */
#include "views/world/OpenName.h"

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CharacterName.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/InterfaceJNI.h"
#include "core/PlayerClass.h"
#include "core/PopupMotion.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kControlZ = 300;
constexpr int kPriceZ = 100;
constexpr int kIconZ = 15;
constexpr int kRenameText = 3;
constexpr int kCloseText = 57;
constexpr int kPriceText = 87;
constexpr int kShortText = 83;
constexpr int kShortTailText = 74;
constexpr engine::Color3B kRed{255, 0, 0};

}  // namespace

OpenName* OpenName::create() { return engine::createAutoreleased<OpenName>(); }

bool OpenName::init() {
    if (!Sprite::init()) return false;
    form_ = PopupWidgets::addMaskedForm(*this, kFormTag);
    return true;
}

OpenName::~OpenName() {
    // Whether or not a banner was asked for.
    InterfaceJNI::removeAds();
    PopupWidgets::tearDownMaskedForm(*this, form_.get());
    engine::log("remove putname game");
}

// Looked up by tag on each call, so the result is null until buildContent has added the menu;
// callers test it.
engine::Menu* OpenName::getMenu() const {
    return form_ ? dynamic_cast<engine::Menu*>(form_->getChildByTag(kMenuTag)) : nullptr;
}

engine::Label* OpenName::getPrompt() const {
    return form_ ? dynamic_cast<engine::Label*>(form_->getChildByTag(kPromptTag)) : nullptr;
}

// --- building

void OpenName::buildContent() {
    // Leaving here keeps nameBox_ and okButton_ null, which is why setEnable and the button
    // callbacks test their pointers.
    if (!player_ || !delegate_ || !player_->character) {
        engine::logTagged("rename", "no player record or host; the popup stays empty");
        return;
    }
    if (player_->bannerAds.get()) InterfaceJNI::addAds();
    const std::string& rename = delegate_->getText(kRenameText);
    engine::Label* title = PopupWidgets::label(rename, kTextScale, {0.0f, 172.0f});
    PopupWidgets::placeLeftEdge(title, 10.0f);
    form_->addChild(title, 100, kTitleTag);

    // Kept as a member, unlike the close button, because sendChangeName switches this button off
    // by itself.
    okButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {75.0f, 28.0f},
                                     [this](engine::Ref*) { menuNap1Callback(); });
    PopupWidgets::addCaption(okButton_.get(), rename, kTextScale);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btsmall.png", {191.0f, 28.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupWidgets::addCaption(close, delegate_->getText(kCloseText), kTextScale);
    engine::Menu* menu = engine::Menu::create({okButton_.get(), close});
    menu->setPosition(0.0f, 0.0f);
    form_->addChild(menu, 0, kMenuTag);

    nameBox_ = PopupWidgets::textBox(rename, engine::EditBox::InputFlag::Sensitive, this);
    nameBox_->setText(player_->character->name.str());
    nameBox_->setPosition(133.0f, 100.0f);
    form_->addChild(nameBox_.get(), kControlZ, kNameBoxTag);

    engine::Label* prompt = PopupWidgets::label(rename, kTextScale, {130.0f, 142.0f});
    prompt->setColor(kRed);
    form_->addChild(prompt, kControlZ, kPromptTag);
    // ina is set by the first rename, so the price shows only when the coming rename costs
    // premium.
    if (player_->character->ina.get()) addPriceLine();

    PopupMotion::open(*this, *form_);
}

void OpenName::addPriceLine() {
    form_->addChild(PopupWidgets::label(formatText("%s: %d", delegate_->getText(kPriceText).c_str(), kPrice),
                                        kTextScale, {100.0f, 65.0f}),
                    kPriceZ, kTitleTag);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("mvmoney.png");
    icon->setPosition(180.0f, 65.0f);
    form_->addChild(icon, kIconZ);
}

void OpenName::setEnable(bool enabled) {
    if (engine::Menu* menu = getMenu()) menu->setEnabled(enabled);
    if (nameBox_) nameBox_->setEnabled(enabled);
}

// sendChangeName does not repeat this test, so a caller has to run it before handing over.
bool OpenName::checkName(const std::string& name) { return CharacterName::isValid(name); }

// --- text box

void OpenName::editBoxEditingDidBegin(engine::EditBox* box) { PopupWidgets::clearForEditing(box); }

void OpenName::editBoxEditingDidEnd(engine::EditBox* box) {
    box->setFontSize(PopupWidgets::kBoxFontSize);
    box->setPlaceholderFontSize(PopupWidgets::kBoxFontSize);
}

// --- buttons

void OpenName::menuNap1Callback() {
    if (!nameBox_ || !player_) return;
    // Locked before any check, so a second tap cannot start another rename while this one is being
    // handled.
    setEnable(false);
    if (!checkName(nameBox_->getText())) {
        nameBox_->setText("");
        if (engine::Label* prompt = getPrompt()) prompt->setString(kBadName);
        setEnable(true);
        return;
    }
    if (!player_->character->ina.get()) {
        sendChangeName();
        return;
    }
    // An early test that changes nothing. An unverified balance reads as -1 and so counts as too
    // little; payPrice tests the balance again around the real change.
    if (premium() < kPrice || !GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) {
        refusePayment();
        return;
    }
    sendChangeName();
}

int OpenName::premium() const {
    const GuardedReads reads(*delegate_, player_->character.get());
    const int coins = reads.stat(CharacterRead::Premium);
    // -1 lies below any price, so callers need only one comparison to refuse both a short balance
    // and one that does not verify.
    return reads.statIs(CharacterRead::Premium, coins) ? coins : -1;
}

void OpenName::refusePayment() {
    delegate_->openMessage(
        formatText("%s %d%s", delegate_->getText(kShortText).c_str(), kPrice, delegate_->getText(kShortTailText).c_str()));
    setEnable(true);
}

bool OpenName::payPrice() {
    CharObject& character = *player_->character;
    const int before = premium();
    // The premium's term is out while the balance changes and goes back whether or not the host
    // took the price. Keep any early return out of this stretch, or the term would stay out.
    takeOutLmrTerm(character, LmrTerm::Premium);
    // The check word is computed from the same currency, amount and reason that are passed beside
    // it; change them in both places together.
    const bool taken = delegate_->x7m21g42(kCurrencyPremium, -kPrice,
                                           currencyCheck(kCurrencyPremium, -kPrice, kReasonRename), kReasonRename);
    putBackLmrTerm(character, LmrTerm::Premium);
    // The host's answer alone is not enough: the balance must also have dropped by exactly the
    // price. From 500 it must now read 300; an unverified second read gives -1 and fails.
    return taken && before >= kPrice && premium() == before - kPrice;
}

void OpenName::sendChangeName() {
    if (!nameBox_ || !player_ || !delegate_) return;
    CharObject& character = *player_->character;
    if (!GuardedReads(*delegate_, &character).hostChecksHold()) {
        // Tampered words: the popup stays shut until it is closed from outside.
        okButton_->setEnabled(false);
        return;
    }
    // Read before the flag is set below; setting it earlier would charge for the free first
    // rename.
    if (character.ina.get()) {
        // The name is granted only once the price was really taken.
        if (!payPrice()) {
            engine::logDebug("rename", "the premium change was refused; the name stays");
            refusePayment();
            return;
        }
        delegate_->actionDelegate(kCurrencyCode, 1, 0, 0);
    }
    character.name.set(nameBox_->getText());
    character.ina.set(true);
    // Both check words are taken from the character once the new name and flag are in place; taken
    // earlier they would describe the old record.
    character.ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(&character)));
    delegate_->actionDelegate(kTag, kRenamed, 0, 0);
}

// The controls go off first, so no button works during the closing motion. The host hears of the
// close from the callback, after the motion, and the callback uses this popup, which must live
// until then.
void OpenName::menuCloseCallback() {
    if (!form_) return;
    setEnable(false);
    PopupMotion::close(*this, *form_, [this] {
        form_->stopAllActions();
        if (delegate_) delegate_->actionDelegate(kTag, kClosed, 0, 0);
    });
}

}  // namespace game
