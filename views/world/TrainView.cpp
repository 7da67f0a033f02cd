/*
 * Lays out the training popup and turns its taps into requests to the host delegate. The mode
 * decides the content: heroes, level bands and a ticket button, or two building buttons. Builders
 * collect their buttons in heroButtons_ and mapButtons_, and each list becomes one menu once it is
 * filled. A band tap stores a drawn map in chosen_, switches the menus off and asks a question;
 * buttonDelegate later brings the answer, switches the menus on and requests travel to that stored
 * map. A building tap goes to the host without a question.
 */
#include "views/world/TrainView.h"

#include <algorithm>
#include <array>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/PopupLook.h"
#include "views/RowCheck.h"
#include "views/world/WorldMaps.h"

namespace game {
namespace {

constexpr int kLevelText = 16;
constexpr int kRequiresText = 96;
constexpr int kAskOwnQuestion = -6666;
constexpr int kTrainingPicker = 1003;
constexpr int kOpenNpc = 9999;
constexpr int kOpenHero = 9999;
// These two are the second argument of actionDelegate and tell the host how to read the third: a
// map's i for travel, a building number for opening.
constexpr int kTravel = 1;
constexpr int kOpenBuilding = 2;
constexpr int kMenuZ = 100;
constexpr int kLabelZ = 100;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGrey{115, 115, 115};

/// The level bands: lowest and highest map level, the character level that opens it.
struct Band {
    int lo;
    int hi;
    int opensAt;
    const char* label;
};
// The ranges leave gaps: maps of level 31 to 34 or 71 to 74 belong to no band and are not drawn.
// opensAt is compared with the character's level, while the draw itself is limited by the heroes'
// levels.
constexpr std::array<Band, 3> kBands{{{1, 30, 0, "1-30"}, {35, 70, 35, "35-70"}, {75, 90, 75, "75-90"}}};

/// Band 1 and 2 by their number; any other number is the last band.
const Band& bandOf(int number) {
    // Band numbers start at 1 and array slots at 0, so 2 gives slot 1, the 35-70 band. Numbers
    // such as 0 or 7 end at the last band, and the index stays inside the array.
    return number >= 1 && number <= 2 ? kBands[static_cast<std::size_t>(number - 1)] : kBands.back();
}

/// The dungeon entry's buildings: the secret-chamber dungeon and the training ground,
/// named in Vietnamese in both languages.
struct Building {
    int building;
    int levelStat;
    const char* name;
};
// The building number serves twice: it picks the picture, so 4 gives mvbuilding4_1.png, and it is
// the id sent to the host on a tap.
constexpr std::array<Building, 2> kBuildings{{{4, CharacterRead::Building4, "Phó bản mật thất"},
                                             {5, CharacterRead::Building5, "Thao trường"}}};

// Item types whose bag entry holds a quantity; ticketsHeld adds that quantity instead of counting
// the entry as one.
constexpr std::array<int, 2> kStackableTypes{200, 302};

}  // namespace

TrainView* TrainView::create() { return engine::createAutoreleased<TrainView>(); }

bool TrainView::init() {
    heroButtons_.clear();
    mapButtons_.clear();
    return Sprite::init();
}

TrainView::~TrainView() {
    unscheduleAllCallbacks();
    heroButtons_.clear();
    mapButtons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME");
}

// Without a player this is false, so the texts fall back to English.
bool TrainView::isVietnamese() const { return player_ && player_->l.get() == 1; }

void TrainView::setPlayer(PlayerClass* player, int mode) {
    // Stored before the base call, because buildContent draws nothing while mode_ still has its
    // initial 0.
    mode_ = mode;
    PopupView::setPlayer(player);
}

// --- set-up

void TrainView::buildContent() {
    if (!player_ || !delegate_ || (mode_ != kLevelTraining && mode_ != kDungeonEntry)) return;
    PopupLook::frame(*this);
    const bool training = mode_ == kLevelTraining;
    // The title passes through the player's shared text, so whatever that text held before is
    // overwritten.
    player_->sharedText.set(isVietnamese() ? (training ? "Luyện cấp" : "Phó bản")
                                           : (training ? "Level training" : "Training"));
    PopupLook::title(*this, player_->sharedText.str());

    const GuardedReads reads(*delegate_, player_->character.get());
    const int level = reads.stat(CharacterRead::Level);
    // The level must be confirmed by a second check. If it is not, building stops here with the
    // frame and title in place but without a back menu or any button.
    if (!reads.statIs(CharacterRead::Level, level)) return;
    PopupLook::backMenu(*this, [this](engine::Ref*) { menuCloseCallback(); });

    if (training) {
        addHeroButtons();
        addBandButtons(level);
        addTicketButton();
    } else {
        addBuildingButtons();
    }
    // Has to come after the builders above, since the menu is made from what mapButtons_ holds at
    // this moment.
    addMapMenu();
}

// Makes an enabled button centred on x, y but without a callback. Callers attach it afterwards
// because their lambdas capture the button's own pointer, which exists only once this returns.
ControlObject* TrainView::makeButton(int tag, const std::string& frame, const std::string& pressedFrame, float x,
                                     float y, float width, float height) {
    ControlObject* button = ControlObject::create();
    button->setPro(tag, frame, pressedFrame, nullptr, nullptr, x, y);
    button->setContentSize(engine::Size(width, height));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setEnabled(true);
    return button;
}

void TrainView::popIn(ControlObject& button, int order) {
    PopupLook::popIn(button, order, [this](engine::Node* done) { movefinish(done); });
}

void TrainView::addHeroButtons() {
    const GuardedReads reads(*delegate_, player_->character.get());
    int index = 0;
    for (HeroObject* hero : player_->squad) {
        const std::string picture = formatText("heroimg%d.png", hero->a.get());
        ControlObject* button =
            makeButton(index + 1, picture, picture, 95.0f + 60.0f * static_cast<float>(index), 400.0f, 50.0f, 50.0f);
        button->setCallback([this, button](engine::Ref*) { menuHeroCallback(button); });
        // Keeps the hero's b rather than a pointer; menuHeroCallback searches the squad for it
        // again at the tap.
        button->value1.set(static_cast<std::uint32_t>(hero->b.get()));
        button->value2.set(static_cast<std::uint32_t>(index));
        engine::Label* label = PopupWidgets::label(
            formatText("%s %d", delegate_->getText(kLevelText).c_str(), reads.hero(HeroRead::Level, hero)), 0.6f,
            {25.0f, -10.0f});
        button->addChild(label);
        heroButtons_.pushBack(button);
        ++index;
    }
    PopupLook::addMenu(*this, heroButtons_, kMenuZ, kHeroMenuTag);
}

void TrainView::addBandButtons(int level) {
    for (int n = 0; n < static_cast<int>(kBands.size()); ++n) {
        const Band& band = kBands[static_cast<std::size_t>(n)];
        const int number = n + 1;
        // A closed band stays visible but greyed and disabled. At character level 40 the first two
        // bands are open (0 and 35) and the third (75) shows maptrainicon3_dis.png.
        const bool open = level >= band.opensAt;
        ControlObject* button =
            makeButton(n, formatText(open ? "maptrainicon%d.png" : "maptrainicon%d_dis.png", number), "",
                       200.0f + 200.0f * static_cast<float>(n), 215.0f, 124.0f, 64.0f);
        button->setCallback([this, button](engine::Ref*) { menuWorldCallback(button); });
        button->setEnabled(open);
        // The id is the band number counted from 1, as candidates and bandOf expect it, not the
        // tag n, which counts from 0.
        RowCheck::sign(*button, number, number);
        engine::Label* label = engine::Label::createWithBMFont("font_38.fnt", band.label, engine::TextHAlignment::Center);
        label->setScale(0.7f);
        label->setPosition(62.0f, 40.0f);
        if (!open) label->setColor(kGrey);
        button->addChild(label, kLabelZ, kNameTag);
        popIn(*button, n);
        mapButtons_.pushBack(button);
    }
}

// Adds up the bag entries of the ticket. Two entries with quantities 5 and 3 give 8 if the
// definition's type is 200 or 302, and 2 for another type or a missing definition.
int TrainView::ticketsHeld() const {
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(kTicket);
    const bool stacks = definition && std::find(kStackableTypes.begin(), kStackableTypes.end(), definition->t.get()) !=
                                          kStackableTypes.end();
    const GuardedReads reads(*delegate_, player_->character.get());
    int held = 0;
    for (ItemObject* item : player_->bag) {
        if (item->a.get() != kTicket) continue;
        // An entry counts only if both of its stored check words equal the host's values;
        // otherwise it is passed over without a message.
        if (item->ck.get() != static_cast<unsigned>(delegate_->getItemCk2(item)) ||
            item->ck4.get() != static_cast<unsigned>(delegate_->getItemCk4(item)))
            continue;
        // For stackable types the Level code yields the quantity of the entry.
        held += stacks ? reads.item(ItemCode::Level, item) : 1;
    }
    return held;
}

void TrainView::addTicketButton() {
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(kTicket);
    // Without a definition there is no icon to show, so the button is left out entirely.
    if (!definition) return;
    const int held = ticketsHeld();
    ControlObject* button = makeButton(0, "btcitymenu.png", "", 750.0f, 30.0f, 40.0f, 40.0f);
    button->setCallback([this, button](engine::Ref*) { menu620Callback(button); });
    button->value1.set(static_cast<std::uint32_t>(kTicket));
    // The count is fixed when the popup is built. menu620Callback decides by this value and does
    // not count the bag again.
    button->value2.set(static_cast<std::uint32_t>(held));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition->a.get()));
    icon->setPosition(20.0f, 20.0f);
    button->addChild(icon, 5);
    engine::Label* count = engine::Label::createWithBMFont("fnt_number.fnt", formatText("%d", held));
    count->setScale(0.6f);
    count->setPosition(33.0f, 33.0f);
    count->setColor(held < 1 ? kRed : kGreen);
    button->addChild(count, 20, kCountTag);
    mapButtons_.pushBack(button);
}

void TrainView::addBuildingButtons() {
    const GuardedReads reads(*delegate_, player_->character.get());
    for (int i = 0; i < static_cast<int>(kBuildings.size()); ++i) {
        const Building& building = kBuildings[static_cast<std::size_t>(i)];
        ControlObject* button = makeButton(i, formatText("mvbuilding%d_1.png", building.building), "",
                                           250.0f + 300.0f * static_cast<float>(i), 240.0f, 124.0f, 64.0f);
        button->setCallback([this, button](engine::Ref*) { menuWorldCallback(button); });
        // The id is the building number, which the tap reports; the position in the row goes along
        // as the second signed value.
        RowCheck::sign(*button, building.building, i + 1);
        engine::Label* name = engine::Label::createWithBMFont(PopupWidgets::kFont, building.name,
                                                              engine::TextHAlignment::Center);
        name->setScale(0.8f);
        name->setColor(kGreen);
        name->setPosition(62.0f, -43.0f);
        button->addChild(name, kLabelZ, kNameTag);
        engine::Label* level = engine::Label::createWithBMFont(
            PopupWidgets::kFont,
            formatText("(%s %d)", delegate_->getText(kLevelText).c_str(), reads.stat(building.levelStat)),
            engine::TextHAlignment::Center);
        level->setScale(0.8f);
        level->setPosition(62.0f, -73.0f);
        button->addChild(level, kLabelZ, kLevelTag);
        popIn(*button, i);
        mapButtons_.pushBack(button);
    }
}

void TrainView::addMapMenu() { PopupLook::addMenu(*this, mapButtons_, kMenuZ, kMapMenuTag); }

void TrainView::movefinish(engine::Node* node) { PopupLook::stopPopIn(*this, node); }

// --- the draw

int TrainView::bestSquadLevel() const {
    const GuardedReads reads(*delegate_, player_->character.get());
    // Starting at 1 gives a usable level for an empty squad or one whose heroes all have i at 0 or
    // below.
    int best = 1;
    for (HeroObject* hero : player_->squad)
        if (hero->i.get() > 0) best = std::max(best, reads.hero(HeroRead::Level, hero));
    return best;
}

std::vector<WorldObject*> TrainView::candidates(int band, int best) const {
    const Band& bounds = bandOf(band);
    // Lifting the reach to the band's lowest level keeps a weak squad from being shut out. In the
    // 35-70 band a best level of 20 gives reach 35, so just the level 35 maps qualify; a best
    // level of 50 admits 35 to 50.
    const int reach = std::max(best, bounds.lo);
    const WorldMaps maps(*delegate_);
    std::vector<WorldObject*> found;
    for (const auto& [key, map] : player_->worldDefs) {
        const int level = map->l.get();
        // The level tests come first because isTraining may ask the host to recompute a check
        // word.
        if (level >= bounds.lo && level <= bounds.hi && level <= reach && maps.isTraining(*map)) found.push_back(map);
    }
    return found;
}

// --- taps

void TrainView::menuWorldCallback(ControlObject* button) {
    if (!button || !player_ || !delegate_) return;
    delegate_->viewHero(0, nullptr, false, nullptr);
    if (!RowCheck::holds(*button)) return;
    if (mode_ == kDungeonEntry) {
        delegate_->actionDelegate(kTag, kOpenBuilding, RowCheck::idOf(*button), 0);
        return;
    }
    const std::vector<WorldObject*> found = candidates(RowCheck::idOf(*button), bestSquadLevel());
    // With no map in reach the tap ends quietly and the menus stay on. It also means pickIndex
    // gets a count of at least 1.
    if (found.empty()) return;
    // The map is drawn before the question is asked and kept until the answer, so agreeing leads
    // to this map and does not draw again.
    chosen_ = found[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(found.size())))];
    // Prevents another band tap from replacing chosen_ while the question is open.
    setMenusEnabled(false);
    const Band& band = bandOf(RowCheck::idOf(*button));
    delegate_->viewDialog(kAskOwnQuestion, kTag, 1,
                          formatText(isVietnamese() ? "Bạn có đồng ý luyện cấp ở bản đồ cấp ngẫu nhiên %d - %d?"
                                                    : "Do you agree to level up at random levels %d - %d?",
                                     band.lo, band.hi),
                          true, 0, 0);
}

void TrainView::buttonDelegate(int answer) {
    // The checks precede the switching on of the menus: if they fail, the menus stay off and no
    // travel is requested.
    if (!player_ || !delegate_ || !GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) return;
    setMenusEnabled(true);
    // Only the answer 1 travels; any other answer just gives the menus back.
    if (answer == 1 && chosen_) delegate_->actionDelegate(kTag, kTravel, chosen_->i.get(), 0);
}

void TrainView::setEnable(bool enabled) { setMenusEnabled(enabled); }

void TrainView::setMenusEnabled(bool enabled) {
    PopupLook::setMenusEnabled(*this, {kCloseMenuTag, kMapMenuTag, kHeroMenuTag}, enabled);
}

void TrainView::menuHeroCallback(ControlObject* button) {
    if (!button || !player_ || !delegate_) return;
    for (HeroObject* hero : player_->squad) {
        // b was stored as an unsigned value, so it is converted the same way here and even a
        // negative b would match. If the hero has left the squad, the tap does nothing.
        if (static_cast<std::uint32_t>(hero->b.get()) != button->value1.get()) continue;
        delegate_->viewHero(kOpenHero, hero, true, &player_->squad);
        return;
    }
}

void TrainView::menu620Callback(ControlObject* button) {
    if (!button || !player_ || !delegate_) return;
    // Sent before anything is opened below, so that this report cannot affect the picker or the
    // message that follows.
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    delegate_->viewHero(0, nullptr, false, nullptr);
    if (static_cast<int>(button->value2.get()) > 0) {
        delegate_->openNpc(kOpenNpc, kTrainingPicker, 0);
        return;
    }
    const ItemObjectOpen* ticket = player_->itemDefs.objectForKey(kTicket);
    // The empty fallbacks keep the message printable if the definition is gone by the time of the
    // tap; it then shows empty brackets.
    delegate_->openMessage(formatText("%s 1 [%s] %s", delegate_->getText(kRequiresText).c_str(),
                                      ticket ? ticket->name.c_str() : "", ticket ? ticket->description.c_str() : ""));
}

void TrainView::menuCloseCallback() {
    PopupLook::close(*this, delegate_, kTag, {kCloseMenuTag, kMapMenuTag, kHeroMenuTag}, false);
}

}  // namespace game
