/*
 * Builds the strip of name, currencies, level and experience under a given parent, then keeps the
 * experience bar and its text current. The delegate and the player must be set before addControl,
 * which reads the character's guarded values and corrects a stored experience outside the level's
 * range. The bar and its text are held for later updates, while the other labels are reached
 * through their tags. The bar is the source of the numbers in the experience text, so it is
 * updated before the text is.
 */
#include "screens/city/ControlHeroPlay.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CrossSums.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/RuneClass.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "screens/city/TopBarFormat.h"

namespace game {
namespace {

/// A name this short or shorter is left out of the strip at set-up.
constexpr std::size_t kShortestName = 3;

// One currency's place in the strip. The tag serves twice: it marks the label in the parent and is
// the key by which currencyText finds the row.
struct CurrencyRow {
    const char* icon;
    float x;
    int tag;
    int stat;  ///< 0 for silver, which joins two stats
};
/// Icon, then the frame 50 to its right with the value on it.
constexpr std::array<CurrencyRow, 4> kCurrencies{{
    {"mvmoney.png", 242.0f, ControlHeroPlay::kPremiumTag, CharacterRead::Premium},
    {"mvgold.png", 382.0f, ControlHeroPlay::kSilverTag, 0},
    {"mvvinhdu.png", 522.0f, ControlHeroPlay::kHonourTag, CharacterRead::HonourFirst},
    {"mvvinhdu2.png", 662.0f, ControlHeroPlay::kSecondHonourTag, CharacterRead::HonourSecond},
}};
constexpr float kCurrencyY = 460.0f;
constexpr float kFrameOffset = 50.0f;
// One above the frame, so that the icon and the number are drawn over it.
constexpr int kIconZ = 1201;
constexpr int kFrameZ = 1200;

engine::Label* numberLabel(const std::string& text, float x, float y, float scale) {
    engine::Label* label = engine::Label::createWithBMFont("fnt_number.fnt", text);
    label->setScale(scale);
    label->setPosition(x, y);
    return label;
}

}  // namespace

ControlHeroPlay::ControlHeroPlay() = default;
ControlHeroPlay::~ControlHeroPlay() = default;

// The content size is unscaled, so the scale is applied here: a label 100 wide gets 100 * 0.55 *
// 0.5 + 55 = 82.5 as its x. Set the label's text before asking.
float ControlHeroPlay::nameX(const engine::Label& label) {
    return label.getContentSize().width * kNameScale * 0.5f + kNameLeft;
}

engine::Sprite* ControlHeroPlay::getSprite(int tag, const std::string& frameName, float x, float y) const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    return sprite;
}

// Needs the delegate, the player and the character to be present; the callers test them first.
int ControlHeroPlay::readStat(int code) const {
    return GuardedReads(*delegate_, player_->character.get()).stat(code);
}

bool ControlHeroPlay::verifyStat(int code, int value) const {
    return GuardedReads(*delegate_, player_->character.get()).statIs(code, value);
}

// The experience takes part in a cross sum. Its term has to come out while the old value is still
// stored and go back after the write, or the sum would no longer match the value.
void ControlHeroPlay::writeExperience(int value) const {
    CharObject& character = *player_->character;
    takeOutCllTerm(character, CllTerm::Experience);
    GuardedReads(*delegate_, &character).writeStat(CharacterWrite::Experience, value);
    putBackCllTerm(character, CllTerm::Experience);
}

void ControlHeroPlay::addControl(engine::Node* parent) {
    engine::log("add hero con");
    if (!parent || !delegate_ || !player_ || !player_->character) {
        engine::logTagged("city", "top bar: nothing to build on");
        return;
    }
    CharObject& character = *player_->character;
    if (!GuardedReads(*delegate_, &character).characterChecks()) return;

    // Four bytes is the shortest name shown: "abc" leaves the label empty, "abcd" appears. The
    // label is added either way, so its tag can be found later.
    player_->sharedText.set(character.name.view().size() > kShortestName ? character.name.view() : "");
    engine::Label* name = engine::Label::createWithBMFont("fnt_char.fnt", player_->sharedText.str());
    name->setScale(kNameScale);
    name->setColor(engine::Color3B{0, 255, 0});
    name->setPosition(nameX(*name), 465.0f);
    parent->addChild(name, 5, kNameTag);

    addCurrencies(parent);

    const int level = readStat(CharacterRead::Level);
    // Stopping here leaves the name and the currencies in place but no level label or bar, so the
    // experience updates do nothing afterwards.
    if (!verifyStat(CharacterRead::Level, level)) return;
    engine::Label* levelLabel = engine::Label::createWithBMFont("fnt_char.fnt", std::to_string(level));
    levelLabel->setScale(0.55f);
    levelLabel->setPosition(31.0f, 417.0f);
    parent->addChild(levelLabel, 70, kLevelTag);
    parent->addChild(getSprite(engine::Node::kInvalidTag, "mvlevelct.png", 90.0f, 450.0f), 2);

    const int experience = readStat(CharacterRead::Experience);
    expBar_ = RuneClass::create();
    expBar_->setPro(0, "mvrunect.png", "mvruneexp.png", "mvrune_dis.png", 104, 8, 108, 452, RuneClass::kRightward);
    parent->addChild(expBar_.get(), 10);
    const int maximum = delegate_->getExp(level, expCheck(level));
    // A negative maximum is a refusal. The bar is already on the parent by now, but expText_ stays
    // null.
    if (maximum < 0) return;
    expBar_->setMax(maximum);
    expBar_->setValue(experience);
    // Brings the stored value into 0 to maximum: with a maximum of 500, a stored 620 becomes 500
    // and -5 becomes 0. At most one of the two writes runs, since the maximum is not negative
    // here.
    if (experience < 0) writeExperience(0);
    if (experience > maximum) writeExperience(maximum);
    // The check words are recomputed after the possible correction, so they describe the character
    // as it is now stored.
    character.ck.set(static_cast<unsigned>(delegate_->getData2Ck(&character)));
    character.ck4.set(static_cast<unsigned>(delegate_->getData4Ck(&character)));

    expText_ = numberLabel(formatExperience(level, expBar_->getValue(), expBar_->getMax()), 565.0f, 456.0f, 0.6f);
    parent->addChild(expText_.get(), 10);
}

void ControlHeroPlay::addCurrencies(engine::Node* parent) const {
    for (const CurrencyRow& row : kCurrencies) {
        parent->addChild(getSprite(engine::Node::kInvalidTag, row.icon, row.x, kCurrencyY), kIconZ);
        // The frame and the number share this x: the premium icon at 242 has both at 292. Only the
        // number carries the row's tag.
        const float valueX = row.x + kFrameOffset;
        parent->addChild(getSprite(engine::Node::kInvalidTag, "mvmoneyct.png", valueX, kCurrencyY), kFrameZ);
        parent->addChild(numberLabel(currencyText(row.tag), valueX, kCurrencyY, 0.6f), kIconZ, row.tag);
        if (row.tag == kPremiumTag) engine::log("city 4d");
    }
}

// Also empty while the delegate, the player or the character is missing.
std::string ControlHeroPlay::currencyText(int labelTag) const {
    if (!delegate_ || !player_ || !player_->character) return {};
    for (const CurrencyRow& row : kCurrencies) {
        if (row.tag != labelTag) continue;
        if (row.stat == 0) return formatSilver(readStat(CharacterRead::SilverUnits), readStat(CharacterRead::SilverRest));
        return std::to_string(readStat(row.stat));
    }
    return {};
}

// Takes the experience from the character rather than from the bar, so whatever updateExp had
// added to the bar is replaced by the stored value.
void ControlHeroPlay::updateMaxExp(int maximum) {
    if (!expBar_ || !delegate_ || !player_ || !player_->character) return;
    expBar_->setMax(maximum);
    expBar_->setValue(readStat(CharacterRead::Experience));
    refreshExpText(readStat(CharacterRead::Level));
}

// Moves only the bar and its text; the character's stored experience is not written. A bar at 120
// with 30 gained is set to 150.
void ControlHeroPlay::updateExp(int gained) {
    if (!expBar_ || !delegate_ || !player_ || !player_->character) return;
    expBar_->setValue(expBar_->getValue() + gained);
    refreshExpText(readStat(CharacterRead::Level));
}

void ControlHeroPlay::refreshExpText(int level) const {
    // The text can be missing while the bar exists, when addControl stopped at a refused maximum.
    // The bar itself must exist, which both callers check.
    if (expText_) expText_->setString(formatExperience(level, expBar_->getValue(), expBar_->getMax()));
}

}  // namespace game
