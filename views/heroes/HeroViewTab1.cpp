/*
 * Turns one hero into a list of thirty rows and rewrites those rows in place when the hero
 * changes. A fixed table says what each row shows; makeRow builds the row's parts from it and
 * writeNumber fills in the text, at build time and on a refresh alike. The unspent points are not
 * stored: readCounts works them out anew on each call. An add button changes nothing itself; it
 * reports to the host, and the points move in updateTiemnang. The delegate must be set before
 * setPlayer, which reads and builds through it.
 */
#include "views/heroes/HeroViewTab1.h"

#include <array>
#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "views/ViewReads.h"

namespace game {
namespace {

// What one level, one rebirth or one potential level is worth in potential points; readCounts
// multiplies their sum by it.
constexpr int kPointsPerLevel = 5;
constexpr int kFirstAttribute = 39;
// First argument of OkNap after points are spent; it equals HeroView's kMarkTag.
constexpr int kMarkReport = 47;
constexpr float kRowWidth = 250.0f;
constexpr float kRowHeight = 30.0f;
constexpr float kMiddle = 15.0f;
constexpr float kTextScale = 0.6f;
// Keeps text above the number frames, the add buttons at 5 and the portrait at 100.
constexpr int kTextZ = 600;
constexpr const char* kNumberFont = "fnt_number.fnt";

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kBlue{43, 88, 135};
constexpr engine::Color3B kOrange{255, 168, 0};
constexpr engine::Color3B kValueColour{0, 155, 255};
constexpr engine::Color3B kTitleColour{255, 138, 0};

// The kind settles a row's frame, where its number sits, its text format and its colour rule, so a
// new kind has to be considered in placeOf, makeRow and writeNumber.
enum class Kind { Heading, Count, Title, Attribute, Range, Value, Bar, Pair, Element };

/// What a count row counts.
enum Count { kRebirths, kSkillPoints, kPotentialLevels, kUnspent };

/// One row: its kind, the text id of its label (an item definition's name when
/// `itemName`), and what it shows: a count, an attribute index, a derived value, or the
/// pair (source, second) of a current and maximum value.
struct RowSpec {
    Kind kind;
    int textId;
    bool itemName;
    // writeNumber uses this directly as an array index, so it must fit the array that the row's
    // kind picks.
    int source;
    // Read for Pair rows alone.
    int second;
};

// Lets the table keep stats in the same int field as counts and attribute lines.
constexpr int stat(HeroStat which) { return static_cast<int>(which); }

// A row's position here is its index in the list. A table shorter than kRows still compiles, and
// its tail becomes Heading rows with text id 0, so the table and kRows have to change together.
constexpr std::array<RowSpec, HeroViewTab1::kRows> kRowSpecs{{
    {Kind::Heading, 16, false, 0, 0},
    {Kind::Count, 15, false, kRebirths, 0},
    {Kind::Count, 552, true, kSkillPoints, 0},
    {Kind::Count, 553, true, kPotentialLevels, 0},
    {Kind::Title, 22, false, 0, 0},
    {Kind::Count, 22, false, kUnspent, 0},
    {Kind::Attribute, 39, false, 0, 0},
    {Kind::Attribute, 40, false, 1, 0},
    {Kind::Attribute, 41, false, 2, 0},
    {Kind::Attribute, 42, false, 3, 0},
    {Kind::Title, 17, false, 0, 0},
    {Kind::Range, 196, false, stat(HeroStat::InnerAttack), 0},
    {Kind::Range, 208, false, stat(HeroStat::OuterAttack), 0},
    {Kind::Value, 32, false, stat(HeroStat::MaxLife), 0},
    {Kind::Value, 33, false, stat(HeroStat::MaxMana), 0},
    {Kind::Value, 34, false, stat(HeroStat::ExtraPool), 0},
    {Kind::Title, 18, false, 0, 0},
    {Kind::Bar, 35, false, stat(HeroStat::CritChance), 0},
    {Kind::Bar, 38, false, stat(HeroStat::MoveSpeed), 0},
    {Kind::Bar, 36, false, stat(HeroStat::Accuracy), 0},
    {Kind::Pair, 49, false, stat(HeroStat::LifeRegenPerSecond), stat(HeroStat::ManaRegenPerSecond)},
    {Kind::Bar, 37, false, stat(HeroStat::Dodge), 0},
    {Kind::Bar, 52, false, stat(HeroStat::Luck), 0},
    {Kind::Bar, 48, false, stat(HeroStat::CritDamage), 0},
    {Kind::Title, 19, false, 0, 0},
    {Kind::Element, 43, false, stat(HeroStat::Resistance1), 0},
    {Kind::Element, 44, false, stat(HeroStat::Resistance2), 0},
    {Kind::Element, 45, false, stat(HeroStat::Resistance3), 0},
    {Kind::Element, 46, false, stat(HeroStat::Resistance4), 0},
    {Kind::Element, 47, false, stat(HeroStat::Resistance5), 0},
}};

/// Where a row's number sits: centred on its frame, or left-aligned after its label.
struct NumberPlace {
    // Null for kinds that draw no frame behind the number.
    const char* frame;
    float x;
};

// makeRow handles Heading and Title before it gets here, so Count is the kind that takes the
// default; writeNumber then moves its number next to the label.
NumberPlace placeOf(Kind kind) {
    switch (kind) {
        case Kind::Attribute: return {"mvmoneyct2.png", 140.0f};
        case Kind::Range:
        case Kind::Value: return {"mvmoneyct.png", 145.0f};
        case Kind::Bar:
        case Kind::Pair:
        case Kind::Element: return {"mvmoneyct3.png", 160.0f};
        default: return {nullptr, 0.0f};
    }
}

// Each kind in writeNumber settles its text and colour in one of these, and a single place writes
// them to the label.
struct Shown {
    std::string text;
    engine::Color3B colour;
};

}  // namespace

HeroViewTab1* HeroViewTab1::create() { return engine::createAutoreleased<HeroViewTab1>(); }

bool HeroViewTab1::init() { return Sprite::init(); }

HeroViewTab1::~HeroViewTab1() {
    // The list is found by its tag among the children, so its rows have to be cleared before the
    // children are removed below.
    if (ListApp* rows = list()) {
        rows->getRows().clear();
        rows->removeAllChildrenWithCleanup(true);
    }
    removeAllChildrenWithCleanup(true);
}

// Integer division drops the fraction: 100 gives 100 - 8 and 100 + 2, shown as 92-102. A value
// from 0 to 11 loses nothing and is its own lower end, so 10 shows as 10-12.
std::string HeroViewTab1::damageRange(int damage) { return formatText("%d-%d", damage - damage / 12, damage + 2); }

engine::Color3B HeroViewTab1::elementColour(int percent) {
    // The higher limit has to be tested first; the other way round 80 would already match the test
    // for 75 and turn blue.
    if (percent >= 80) return kOrange;
    if (percent >= 75) return kBlue;
    return kWhite;
}

// --- building

void HeroViewTab1::setPlayer(PlayerClass* player, HeroObject* hero) {
    player_ = player;
    hero_ = hero;
    // A set-up that stops here adds no list, and updateHeroUpcView then returns at its own test.
    if (!hero_ || !ViewReads(delegate_, player_).isValid()) return;
    ListApp* rows = ListApp::create();
    rows->setDelegate(delegate_);
    rows->setTable(250, 400, 70, 5, 250, 30, true, 3, true, true);
    // The empty list joins the tab before the hero's values are checked. If a check below fails it
    // stays empty, and its size, which differs from kRows, keeps updateHeroUpcView from touching
    // it.
    addChild(rows, 10, kListTag);
    Counts counts;
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get());
    if (!readCounts(counts) || !definition || !wordsHold()) return;
    rows->getRows().clear();
    addPictures(definition->i.get(), definition->b.get());
    // Rows go in by table order; row() and updateHeroUpcView count on a row's place in the list
    // being its table index.
    for (int index = 0; index < kRows; ++index) rows->getRows().pushBack(makeRow(index, counts));
    rows->setPro(false, false);
}

// Fills the counts from the hero's present values. After a false result some of them are not
// filled in, so callers must stop.
bool HeroViewTab1::readCounts(Counts& counts) const {
    const ViewReads reads(delegate_, player_);
    if (!reads.verified(HeroRead::Level, hero_, counts.level) || !reads.verified(HeroRead::Rebirths, hero_, counts.rebirths))
        return false;
    // These two reads give no failure result, unlike the level and rebirths above.
    counts.skillPoints = reads.hero(HeroRead::BonusValue1, hero_);
    counts.potentialLevels = reads.hero(HeroRead::BonusValue2, hero_);
    int spent = 0;
    for (const IntCell& points : hero_->potentialPoints) spent += points.get();
    // Example: level 10, 1 rebirth and 2 potential levels give 13 * 5 = 65 points; with 60 spent
    // over the four lines, 5 are left.
    counts.unspent = (counts.level + counts.rebirths + counts.potentialLevels) * kPointsPerLevel - spent;
    return true;
}

// Works out two check words for the character and two for the hero and compares them with the
// stored ones. One mismatch keeps setPlayer from building any row.
bool HeroViewTab1::wordsHold() const {
    CharObject* character = player_->character.get();
    return character->ck.get() == static_cast<std::uint32_t>(delegate_->getData2Ck(character)) &&
           character->ck4.get() == static_cast<std::uint32_t>(delegate_->getData4Ck(character)) &&
           hero_->ck.get() == static_cast<std::uint32_t>(delegate_->getHeroCk2(hero_)) &&
           hero_->ck4.get() == static_cast<std::uint32_t>(delegate_->getHeroCk4(hero_));
}

// The two numbers pick pictures by file name: 7 and 2 load herotext7.png and herotype2.png. The
// name picture is a child of its plate, so it moves and shrinks with it.
void HeroViewTab1::addPictures(int definitionId, int kind) {
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("herotextbg.png");
    plate->setPosition(350.0f, 355.0f);
    plate->setScale(0.7f);
    engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(formatText("herotext%d.png", definitionId));
    name->setPosition(30.0f, 110.0f);
    plate->addChild(name);
    addChild(plate, 5);
    engine::Sprite* kindPicture = engine::Sprite::createWithSpriteFrameName(formatText("herotype%d.png", kind));
    kindPicture->setPosition(350.0f, 300.0f);
    kindPicture->setScale(0.85f);
    addChild(kindPicture, 100);
}

// Builds one row from its spec and ends with writeNumber, so the first display and a later refresh
// share the same formatting. Title rows return before that, as their text is fixed.
AppObject* HeroViewTab1::makeRow(int index, const Counts& counts) {
    const RowSpec& spec = kRowSpecs[static_cast<std::size_t>(index)];
    AppObject* row = AppObject::create();
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    // Row coordinates from its lower-left corner, as the list places its rows.
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    row->rowId.set(index);
    const auto addPicture = [row](const std::string& frame, float x) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
        picture->setPosition(x, kMiddle);
        row->addChild(picture);
        return picture;
    };
    std::string caption;
    if (spec.itemName) {
        const ItemObjectOpen* item = player_->itemDefs.objectForKey(spec.textId);
        // Without a definition the caption stays empty, and the row still shows its count after a
        // bare colon.
        if (item) caption = item->name.str();
    } else {
        caption = delegate_->getText(spec.textId);
    }
    switch (spec.kind) {
        case Kind::Heading: {
            engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(formatText("heroimg%d.png", hero_->a.get()));
            portrait->setPosition(11.0f, kMiddle);
            portrait->setScale(0.85f);
            row->addChild(portrait, 100, 5);
            addPicture("mvtitle2.png", 140.0f);
            // The label starts empty; writeNumber finds it by this tag and writes the level into
            // it.
            row->addChild(PopupWidgets::leftLabel("", kTextScale, 40.0f, kMiddle), kTextZ, kNumberTag);
            break;
        }
        case Kind::Title: {
            addPicture("mvtitle.png", 80.0f);
            engine::Label* title = PopupWidgets::label(caption, kTextScale, engine::Vec2(80.0f, kMiddle));
            title->setColor(kTitleColour);
            // The caption takes the number's tag, yet a refresh does not overwrite it, because
            // writeNumber returns early for Title rows.
            row->addChild(title, kTextZ, kNumberTag);
            return row;
        }
        default: {
            const bool count = spec.kind == Kind::Count;
            engine::Label* label = PopupWidgets::leftLabel(count ? caption + ":" : caption, kTextScale, 0.0f, kMiddle);
            row->addChild(label, kTextZ, kLabelTag);
            const NumberPlace place = placeOf(spec.kind);
            if (place.frame) addPicture(place.frame, place.x);
            engine::Label* number = engine::Label::createWithBMFont(kNumberFont, "");
            number->setScale(kTextScale);
            number->setPosition(place.x, kMiddle);
            // With the anchor on its left edge, the x that writeNumber works out is where the
            // count begins, however many digits it has.
            if (count) number->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            row->addChild(number, kTextZ, kNumberTag);
            if (spec.kind == Kind::Attribute) addAddButtons(*row, kFirstAttribute + spec.source, counts);
            break;
        }
    }
    writeNumber(*row, index, counts);
    return row;
}

// Gives an attribute row its add buttons, in a menu that updateHeroUpcView finds again by tag. The
// attribute comes in as its report number, 39 to 42, not as its line.
void HeroViewTab1::addAddButtons(AppObject& row, int attribute, const Counts& counts) {
    const auto make = [this, attribute](int tag, const char* frame, const char* disabled, float width, float x, int amount) {
        ControlObject* button = ControlObject::create();
        // The attribute and amount are captured by value, since the press comes after this call
        // has returned.
        button->setPro(tag, frame, "", nullptr, [this, attribute, amount](engine::Ref*) { press(attribute, amount); }, x, kMiddle);
        button->setDisabledImage(engine::Sprite::createWithSpriteFrameName(disabled));
        button->setContentSize(engine::Size(width, kRowHeight));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->value1.set(static_cast<std::uint32_t>(amount));
        button->value2.set(static_cast<std::uint32_t>(attribute));
        button->value3.set(static_cast<std::uint32_t>(amount));
        return button;
    };
    ControlObject* one = make(kAddOneTag, "btadd.png", "btadd_dis.png", 30.0f, 185.0f, 1);
    one->setEnabled(counts.unspent > 0);
    engine::Menu* menu = engine::Menu::create({one});
    // With 9 points or fewer the ten button is not made at all, so code that looks it up must
    // accept null.
    if (counts.unspent > 9) {
        ControlObject* ten = make(kAddTenTag, "btadd10.png", "btadd10_dis.png", 43.0f, 225.0f, 10);
        ten->setEnabled(true);
        menu->addChild(ten);
    }
    // With the menu at the row's origin, the button positions are row coordinates.
    menu->setPosition(0.0f, 0.0f);
    row.addChild(menu, 5, kAddMenuTag);
}

// --- numbers

void HeroViewTab1::writeNumber(AppObject& target, int index, const Counts& counts) {
    // Used for a new row and for a refresh. The label must already be in the row under kNumberTag;
    // a row without one is left as it is.
    auto* number = dynamic_cast<engine::Label*>(target.getChildByTag(kNumberTag));
    if (!number) return;
    const RowSpec& spec = kRowSpecs[static_cast<std::size_t>(index)];
    const auto statValue = [this](int which) { return hero_->stats[static_cast<std::size_t>(which)].get(); };
    // Range, Value, Bar and Pair rows keep this colour; Heading, Count, Attribute and Element rows
    // replace it.
    Shown shown{"", kValueColour};
    switch (spec.kind) {
        case Kind::Title: return;
        case Kind::Heading: shown = {formatText("%s %d", delegate_->getText(16).c_str(), counts.level), kWhite}; break;
        case Kind::Count: {
            // The order must follow the Count enum, whose values index this array.
            const std::array<int, 4> values{counts.rebirths, counts.skillPoints, counts.potentialLevels, counts.unspent};
            const int value = values[static_cast<std::size_t>(spec.source)];
            // Zero or less is red, so a hero with every point spent shows a red 0.
            shown = {std::to_string(value), value < 1 ? kRed : kGreen};
            break;
        }
        case Kind::Attribute: {
            const int bonus = hero_->potentialBonuses[static_cast<std::size_t>(spec.source)].get();
            const int points = hero_->potentialPoints[static_cast<std::size_t>(spec.source)].get();
            // Points and bonus appear as one sum, 20 points and a bonus of 3 as 23; the blue
            // colour is what shows that a bonus is part of it.
            shown = {std::to_string(points + bonus), bonus >= 1 ? kBlue : kWhite};
            break;
        }
        case Kind::Range: shown.text = damageRange(statValue(spec.source)); break;
        case Kind::Value:
        case Kind::Bar: shown.text = std::to_string(statValue(spec.source)); break;
        // Joins two separate stats in one row: 12 and 5 read 12/5.
        case Kind::Pair: shown.text = formatText("%d/%d", statValue(spec.source), statValue(spec.second)); break;
        case Kind::Element: {
            const int percent = statValue(spec.source);
            shown = {formatText("%d%c", percent, '%'), elementColour(percent)};
            break;
        }
    }
    number->setString(shown.text);
    number->setColor(shown.colour);
    // The other kinds keep the fixed place makeRow gave them. For a count, a label 100 wide at
    // scale 0.6 puts the number at 70.
    if (spec.kind != Kind::Count) return;
    // A count follows its label, whatever the label's width.
    if (const auto* label = dynamic_cast<const engine::Label*>(target.getChildByTag(kLabelTag)))
        number->setPositionX(label->getContentSize().width * label->getScaleX() + 10.0f);
}

// --- spending

void HeroViewTab1::updateTiemnang(int attribute, int amount) {
    // Checks the hero, adds the points, renews the check words, then asks for the hero's update
    // and reports to the screen. The row texts are left to updateHeroUpcView.
    if (!hero_ || !ViewReads(delegate_, player_).isValid()) return;
    if (hero_->ck.get() != static_cast<std::uint32_t>(delegate_->getHeroCk2(hero_)) ||
        hero_->ck4.get() != static_cast<std::uint32_t>(delegate_->getHeroCk4(hero_)))
        return;
    Counts counts;
    // The unspent points are worked out again instead of relying on the button's state, which
    // dates from the last time the rows were written.
    if (!readCounts(counts) || counts.unspent < amount) return;
    const int line = attribute - kFirstAttribute;
    if (line >= 0 && line < HeroObject::kPotentialLines) {
        IntCell& points = hero_->potentialPoints[static_cast<std::size_t>(line)];
        points.set(points.get() + amount);
    }
    // Both words are stored anew after the write, because the test at the top of this method and
    // wordsHold compare them on the next spend or build.
    hero_->ck.set(static_cast<std::uint32_t>(delegate_->getHeroCk2(hero_)));
    hero_->ck4.set(static_cast<std::uint32_t>(delegate_->getHeroCk4(hero_)));
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get());
    // Runs once the new points and check words are in place. Without a definition the last
    // argument is 0.
    delegate_->updateHeroUpc(hero_, &player_->squad, false, nullptr, nullptr, definition ? definition->b.get() : 0);
    // The 1 is the number HeroView gives its kAttributes button.
    if (napthe_) napthe_->OkNap(kMarkReport, 1, 0);
}

void HeroViewTab1::updateHeroUpcView() {
    Counts counts;
    // A list that is not fully built is left alone. The loop uses row(index) without testing it,
    // and this size check is what makes that valid for each index.
    if (!hero_ || !list() || list()->getRows().size() != static_cast<std::size_t>(kRows) || !readCounts(counts)) return;
    for (int index = 0; index < kRows; ++index) {
        writeNumber(*row(index), index, counts);
        const RowSpec& spec = kRowSpecs[static_cast<std::size_t>(index)];
        if (spec.kind != Kind::Attribute) continue;
        auto* menu = dynamic_cast<engine::Menu*>(row(index)->getChildByTag(kAddMenuTag));
        if (!menu) continue;
        if (auto* one = dynamic_cast<ControlObject*>(menu->getChildByTag(kAddOneTag))) one->setEnabled(counts.unspent > 0);
        if (auto* ten = dynamic_cast<ControlObject*>(menu->getChildByTag(kAddTenTag))) {
            // A ten button made at build time disappears when fewer than ten points are left and
            // returns if the count rises again.
            ten->setEnabled(counts.unspent > 9);
            ten->setVisible(counts.unspent > 9);
        }
    }
}

void HeroViewTab1::press(int attribute, int amount) {
    // For the ten button of the second attribute row the host receives 20081, 40, 10 and 0.
    if (delegate_) delegate_->actionDelegate(kSpendReport, attribute, amount, 0);
}

// --- look-ups

ListApp* HeroViewTab1::list() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

// Null without a list or outside its rows, so a tab whose set-up stopped early answers null for
// any index.
AppObject* HeroViewTab1::row(int index) const {
    ListApp* rows = list();
    if (!rows || index < 0 || index >= static_cast<int>(rows->getRows().size())) return nullptr;
    return rows->getRows()[static_cast<std::size_t>(index)];
}

}  // namespace game
