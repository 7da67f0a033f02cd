/*
 * Builds a popup that shows one stage of a world map and lets the player enter it, either freely
 * or for a ticket while a cooldown runs. buildContent makes the buttons, with enter and guide
 * disabled; openWorld then checks the map and stage, adds the labels and decides which buttons
 * wake up. It uses those buttons unchecked, so buildContent must already have run with player_ and
 * delegate_ set. The map_ and stage_ it stores are what the enter callback later reports to the
 * owner.
 */
#include "views/world/WorldViewGo.h"

#include "core/ActionDelegate.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/PopupLook.h"
#include "views/world/WorldMaps.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kEnterText = 134;
constexpr int kCloseText = 57;
constexpr int kCounterText = 326;
constexpr int kPointsText = 192;
constexpr int kCostText = 87;
constexpr int kCostTailText = 0;
constexpr int kHeldText = 66;
constexpr int kTimeLeftText = 249;
constexpr int kMinutesText = 114;
constexpr int kNoTicketText = 70;
constexpr int kGuideText = 86;
constexpr int kGuideTailText = 258;
constexpr int kMaxStage = WorldMaps::kStages - 1;
constexpr int kInBag = 0;
constexpr int kElementZ = 5;
constexpr int kTicketZ = 600;
constexpr const char* kNumberFont = "fnt_number.fnt";

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

/// The picture of a stage: 1 for the first six, 2 for the next four, 3 for the last five.
int pictureOf(int stage) { return stage <= 5 ? 1 : stage <= 9 ? 2 : 3; }

}  // namespace

WorldViewGo* WorldViewGo::create() { return engine::createAutoreleased<WorldViewGo>(); }

bool WorldViewGo::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("formmirek2.png");
    setContentSize(engine::Size(230.0f, 420.0f));
    setPosition(400.0f, 252.0f);
    return true;
}

// The button callbacks capture a raw this, so the children are removed while the object's members
// still exist.
WorldViewGo::~WorldViewGo() {
    removeAllChildrenWithCleanup(true);
    engine::log("remove putname game");
}

// An unknown id, or no player, gives an empty name, which the ticket texts then show as "[]".
std::string WorldViewGo::itemName(int id) const {
    const ItemObjectOpen* item = player_ ? player_->itemDefs.objectForKey(id) : nullptr;
    return item ? item->name.str() : std::string();
}

// Reads the timer of the campaign map, not of map_, so one countdown covers every map opened here.
// Without that record the result is 0, which callers treat as free entry.
int WorldViewGo::cooldown() const {
    const WorldObject* campaign = player_ ? player_->worldDefs.objectForKey(kCampaignMap) : nullptr;
    return campaign ? campaign->countdown.get() : 0;
}

int WorldViewGo::ticketsHeld() const {
    int held = 0;
    if (player_)
        for (const ItemObject* item : player_->bag)
            if (item->a.get() == kTicket) ++held;
    return held;
}

// --- set-up

void WorldViewGo::buildContent() {
    if (!player_ || !delegate_) return;
    // Starts disabled so that a map or stage refused by openWorld can't be entered.
    enter_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {65.0f, 24.0f},
                                  [this](engine::Ref*) { menuNap1Callback(); });
    PopupWidgets::addCaption(enter_, delegate_->getText(kEnterText), kTextScale);
    enter_->setEnabled(false);
    guide_ = PopupWidgets::button("btguide.png", {205.0f, 75.0f}, [this](engine::Ref*) { menuGuide2Callback(); });
    guide_->setVisible(false);
    guide_->setEnabled(false);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btsmall.png", {165.0f, 24.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupWidgets::addCaption(close, delegate_->getText(kCloseText), kTextScale);
    PopupLook::addMenu(*this, {enter_, guide_, close}, 0, kMenuTag);
}

void WorldViewGo::openWorld(int map, int stage) {
    if (!player_ || !delegate_) return;
    // map_ stays set only if every check below passes. The enter callback relies on this: a null
    // map_ makes it do nothing, and a non-null one also means player_ was present.
    map_ = player_->worldDefs.objectForKey(map);
    if (!map_ || !WorldMaps(*delegate_).isGenuine(*map_)) {
        map_ = nullptr;
        return;
    }
    stage_ = stage;
    if (stage < 0 || stage > kMaxStage) {
        map_ = nullptr;
        return;
    }

    engine::Label* name = PopupWidgets::label(map_->name.str(), kTextScale, {115.0f, 405.0f});
    addChild(name, kElementZ, kMapNameTag);
    engine::Label* counter = PopupWidgets::label(
        formatText("%s: %d %s", delegate_->getText(kCounterText).c_str(), map_->counter.get(),
                   delegate_->getText(kPointsText).c_str()),
        kTextScale, {10.0f, 375.0f});
    PopupWidgets::placeLeftEdge(counter, 10.0f);
    addChild(counter, kElementZ);
    // The range check above keeps pictureOf within its three pictures. Stage 9, for example, uses
    // mvworldatk2.png and is shown below as 10/15, because stages count from zero.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(formatText("mvworldatk%d.png", pictureOf(stage)));
    picture->setPosition(115.0f, 280.0f);
    addChild(picture, 0);
    engine::Label* number = engine::Label::createWithBMFont(kNumberFont, formatText("%d/15", stage + 1));
    number->setScale(kTextScale);
    number->setPosition(115.0f, 210.0f);
    addChild(number, kTicketZ);

    if (cooldown() < 1) {
        enter_->setEnabled(true);
        return;
    }
    addTicketElements();
}

void WorldViewGo::addTicketElements() {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", kTicket));
    icon->setPosition(22.0f, 130.0f);
    addChild(icon, kTicketZ);

    engine::Label* cost = PopupWidgets::wrappedLabel(
        formatText("%s %d [%s] %s", delegate_->getText(kCostText).c_str(), 1, itemName(kTicket).c_str(),
                   delegate_->getText(kCostTailText).c_str()),
        kTextScale, 200.0f);
    cost->setPosition(131.0f, 130.0f);
    addChild(cost, kTicketZ);

    // Counted once, so the number, its colour and the state of the enter button agree.
    const int held = ticketsHeld();
    engine::Label* heldLine = PopupWidgets::label(formatText("%s: %d", delegate_->getText(kHeldText).c_str(), held),
                                                  kTextScale, {16.0f, 95.0f});
    heldLine->setColor(held > 0 ? kGreen : kRed);
    PopupWidgets::placeLeftEdge(heldLine, 16.0f);
    addChild(heldLine, kTicketZ);

    engine::Label* timeLeft = PopupWidgets::label(formatText("%s: %d %s", delegate_->getText(kTimeLeftText).c_str(),
                                                             cooldown(), delegate_->getText(kMinutesText).c_str()),
                                                  kTextScale, {16.0f, 165.0f});
    timeLeft->setColor(kRed);
    PopupWidgets::placeLeftEdge(timeLeft, 16.0f);
    addChild(timeLeft, kTicketZ);

    // This count ignores where a ticket lies, while spendTicket also requires kInBag. With one
    // ticket held elsewhere the button is enabled, yet pressing it ends in the no-ticket message.
    enter_->setEnabled(held > 0);
    guide_->setVisible(true);
    guide_->setEnabled(true);
}

// --- buttons

void WorldViewGo::menuNap1Callback() {
    if (!map_ || !owner_ || !delegate_) return;
    // The cooldown is read again at the press, so one that has since reached 0 costs nothing: the
    // && stops before spendTicket. At 3 minutes a ticket must be spent before the owner is told to
    // enter.
    if (cooldown() >= 1 && !spendTicket()) {
        owner_->OpenMess(delegate_->getText(kNoTicketText));
        // The popup stays open after a refusal, so its menu has to accept presses again.
        if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(true);
        return;
    }
    // Passes the zero-based stage, so a popup showing 10/15 sends 9.
    owner_->OkNap(1, map_->i.get(), stage_);
}

// Doesn't check player_ or delegate_; the caller's checks cover both.
bool WorldViewGo::spendTicket() {
    for (ItemObject* item : player_->bag) {
        if (item->a.get() != kTicket || item->e.get() != kInBag) continue;
        // The cells are updated while the item is still in the bag list. The return right after
        // the erase matters too, since continuing the loop would use iterators the erase may have
        // invalidated.
        delegate_->updateBox(item, false);
        player_->bag.eraseObject(item);
        return true;
    }
    return false;
}

void WorldViewGo::menuGuide2Callback() {
    if (!delegate_) return;
    delegate_->openMessage(formatText("[%s] %s %s", itemName(kTicket).c_str(), delegate_->getText(kGuideText).c_str(),
                                      delegate_->getText(kGuideTailText).c_str()));
}

void WorldViewGo::menuCloseCallback() {
    // Disabled before the owner is called, so a second press can't send CancelNap again.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(false);
    if (owner_) owner_->CancelNap();
}

}  // namespace game
