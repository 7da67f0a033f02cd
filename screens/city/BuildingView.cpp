/*
 * Draws the building popup and keeps it in step with the player's record. buildContent must run
 * first, because openBuilding and the refresh use the upgrade button it makes. openBuilding stores
 * the building number with a check value, lists the NPC buttons and calls updateRequired, which
 * repaints labels, slots, locks and the upgrade button from one BuildingState. The upgrade button
 * only asks a question; the answer comes back through buttonDelegate, which runs BuildingUpgrade.
 * Slots and NPC buttons carry ids in guarded cells beside a check that their callbacks recompute
 * before acting.
 */
#include "screens/city/BuildingView.h"

#include <iterator>
#include <optional>
#include <tuple>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "screens/city/BuildingUpgrade.h"

namespace game {
namespace {

namespace k = constants;
// The check functions below index this table up to 6, so a table of another length has to stop the
// build.
static_assert(std::size(k::kBuildingViewCheck) == 7);

constexpr const char* kFont = "fnt_char.fnt";
// The 0.3 factors in openBuilding and setLeftText are half of this scale and must change together
// with it.
constexpr float kTextScale = 0.6f;
constexpr float kPictureWidth = 172.0f;
constexpr float kIconHeight = 28.0f;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kOpenName{0, 155, 255};
constexpr engine::Color3B kLockedName{155, 155, 155};
constexpr engine::Color3B kLockNote{180, 0, 0};

// Texts of the text table.
constexpr int kUpgradeText = 343;
constexpr int kNeedText = 96;
constexpr int kLevelText = 16;
constexpr int kCostText = 87;
constexpr int kSilverUnitText = 293;
constexpr int kAtMaximumText = 250;
constexpr int kNoSilverText = 89;
constexpr int kMasterNameText = 365;
// The building number is added to this, so building 1 reads text 365, the same entry as
// kMasterNameText.
constexpr int kBuildingNameBase = 364;

constexpr int kStaticNpcKind = 6;
constexpr int kCloseCode = 0;
constexpr int kClosePopups = 10000;
constexpr int kConfirmQuestion = -6666;
constexpr int kYes = 1;

/// A label left-aligned at `offset` (label x = width x 0.3 + offset), as the view keeps them.
struct LabelRow {
    int tag;
    float y;
    float offset;
    int z;
};
// Used twice: addContentLabels creates one label per row, and offsetOf finds the offset again
// whenever a text changes.
constexpr std::array<LabelRow, 5> kLabels{{
    {BuildingView::kLevelTag, 250.0f, 20.0f, 10},
    {BuildingView::kHeadingTag, 215.0f, 15.0f, 10},
    {BuildingView::kRequirementTag, 185.0f, 20.0f, 10},
    {BuildingView::kSilverTag, 105.0f, 15.0f, 5},
    {BuildingView::kHonourTag, 75.0f, 15.0f, 5},
}};

float offsetOf(int tag) {
    for (const LabelRow& row : kLabels)
        if (row.tag == tag) return row.offset;
    return 0.0f;
}

engine::Label* makeLabel(const std::string& text, engine::TextHAlignment alignment = engine::TextHAlignment::Left,
                         float lineWidth = 0.0f) {
    engine::Label* label = engine::Label::createWithBMFont(kFont, text, alignment, lineWidth);
    label->setScale(kTextScale);
    return label;
}

// Converting before the multiplication gives negative numbers a defined unsigned value: -1 becomes
// 4294967295.
std::uint32_t word(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

// openBuilding stores this result, and buildingCheckHolds recomputes it before the number is used
// for a refresh or an upgrade.
std::uint32_t BuildingView::buildingCheck(int building) {
    return k::kBuildingViewCheck[0] * word(building) + k::kBuildingViewCheck[1];
}

// Covers item id and count together, so changing either cell of a slot alone is meant to show up.
// An empty slot is stamped with slotCheck(0, 0), which leaves just the constant term.
std::uint32_t BuildingView::slotCheck(int itemId, int count) {
    return k::kBuildingViewCheck[2] * word(itemId) + k::kBuildingViewCheck[3] * word(count) + k::kBuildingViewCheck[4];
}

std::uint32_t BuildingView::npcButtonCheck(int npcId) {
    return k::kBuildingViewCheck[5] * word(npcId) + k::kBuildingViewCheck[6];
}

BuildingView* BuildingView::create() { return engine::createAutoreleased<BuildingView>(); }

bool BuildingView::init() { return Sprite::init(); }

// The references to slots and buttons are dropped before the children are removed, because their
// callbacks hold a plain pointer to this view.
BuildingView::~BuildingView() {
    materialSlots_.clear();
    npcButtons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE NPC GAME");
}

// Returns a reference, so the fallback for a missing delegate has to be static; callers take
// c_str() from it directly.
const std::string& BuildingView::text(int id) const {
    static const std::string kNone;
    return delegate_ ? delegate_->getText(id) : kNone;
}

bool BuildingView::isVietnamese() const { return player_ && player_->l.get() == 1; }

// Evaluated afresh on each call, with no cached result, so openBuilding and buttonDelegate each
// test the record as it is at that moment.
bool BuildingView::characterChecks() const {
    return delegate_ && player_ && GuardedReads(*delegate_, player_->character.get()).characterChecks();
}

engine::Sprite* BuildingView::getSprite(int tag, const std::string& frameName, float x, float y) const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    return sprite;
}

// --- set-up

void BuildingView::buildContent() {
    setSpriteFrame("formmirek0.png");
    // Set after the frame, so the view measures 800 by 480 whatever the frame's own size; the
    // position below is the centre of that area.
    setContentSize(engine::Size(800.0f, 480.0f));
    setPosition(400.0f, 240.0f);
    addChild(getSprite(0, "formmirek0_back.png", 200.0f, 268.0f));

    upgradeButton_ = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("btsmall.png"), nullptr,
                                                    engine::Sprite::createWithSpriteFrameName("btsmall_dis.png"),
                                                    [this](engine::Ref*) { menuUpgradeCallback(); });
    upgradeButton_->setPosition(100.0f, 40.0f);
    engine::Label* caption = makeLabel(text(kUpgradeText));
    caption->setPosition(60.0f, 28.0f);
    upgradeButton_->addChild(caption, 10);
    // Stays off until updateRequired has read a state and found nothing lacking.
    upgradeButton_->setEnabled(false);

    engine::MenuItemSprite* close =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("btformback.png"), nullptr,
                                       [this](engine::Ref*) { menuCloseCallback(); });
    close->setPosition(30.0f, 450.0f);
    // Both buttons share one menu, which lets setEnable block upgrading and closing together
    // without touching the upgrade button's own enabled state.
    buttonMenu_ = engine::Menu::create({upgradeButton_.get(), close});
    buttonMenu_->setPosition(0.0f, 0.0f);
    addChild(buttonMenu_.get(), 5, kButtonMenuTag);
}

// Meant to be called once per view: title, picture, labels and slots are added without removing
// earlier ones. If the character check fails, none of them is built and building_ keeps its old
// value.
void BuildingView::openBuilding(int building) {
    if (!characterChecks()) {
        disableUpgrade();
        return;
    }
    const bool known = BuildingRule::isBuilding(building);
    engine::Label* title = makeLabel(known ? text(kBuildingNameBase + building) : "...");
    title->setPosition(title->getContentSize().width * 0.3f + 65.0f, 450.0f);
    addChild(title, 100, kTitleTag);

    engine::Sprite* picture = getSprite(kPictureTag, formatText("mvbuilding%d_1.png", building), 120.0f, 350.0f);
    addChild(picture, 10);
    addChild(getSprite(5, "mvtitle2.png", 140.0f, 250.0f));
    // Has to precede setPicture, which builds the frame name from building_.
    building_ = building;
    setPicture();
    addContentLabels();
    addMaterialSlots();

    // Must be stored before the next two calls, since both give up when the check does not match
    // the number.
    buildingCheck_ = buildingCheck(building);
    viewNPCList();
    updateRequired();
}

void BuildingView::addContentLabels() {
    for (const LabelRow& row : kLabels) {
        engine::Label* line = makeLabel("");
        line->setPosition(row.offset, row.y);
        addChild(line, row.z, row.tag);
    }
    // Just a starting place: the labels are still empty here, and showCosts moves each icon behind
    // its text.
    const float iconX = label(kSilverTag)->getContentSize().width * kTextScale + 35.0f;
    for (const auto& [tag, frame, y] : {std::tuple{kSilverIconTag, "mvgold.png", 105.0f},
                                        std::tuple{kHonourIconTag, "mvvinhdu2.png", 75.0f}}) {
        engine::Sprite* icon = getSprite(tag, frame, iconX, y);
        icon->setScale(0.7f);
        addChild(icon, 5);
    }
}

// The slots are created once, empty and disabled; showSlot refills the same objects at each
// refresh. There are as many as BuildingCost has materials, which lets updateRequired use one
// index for both.
void BuildingView::addMaterialSlots() {
    std::vector<engine::MenuItem*> items;
    for (std::size_t i = 0; i < BuildingCost::kMaterialSlots; ++i) {
        ControlObject* slot = ControlObject::create();
        // Slots stand 38 apart starting at x 30, so the second is at 68. The callback captures the
        // slot as a plain pointer; a retained one would make the slot keep itself alive.
        slot->setPro(static_cast<int>(i) + 1, "mvitembag1.png", "mvitembag1.png", nullptr,
                     [this, slot](engine::Ref*) { menuItemRequiredCallback(slot); }, 30.0f + 38.0f * i, 152.0f);
        slot->setContentSize(engine::Size(30.0f, 30.0f));
        slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->setEnabled(false);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("mvitemback1x1.png");
        icon->setPosition(15.0f, 15.0f);
        slot->addChild(icon, 5);
        // Registers the icon so that showSlot can swap its frame later instead of adding another
        // sprite.
        slot->setIconSprite(icon);
        engine::Label* count = makeLabel("");
        count->setPosition(15.0f, -10.0f);
        slot->addChild(count, 5, kSlotCountTag);
        materialSlots_.pushBack(slot);
        items.push_back(slot);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kSlotMenuTag);
}

// Null when the child is absent or not a label. setLeftText tests for that, but the refresh
// methods use the result directly and so need addContentLabels to have run.
engine::Label* BuildingView::label(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

// Labels are positioned by their centre, so x is half the scaled width plus the offset. A text 200
// wide with offset 15 goes to x 75; drawn 120 wide, it starts at 15.
void BuildingView::setLeftText(int tag, const std::string& shown, float offset) {
    engine::Label* line = label(tag);
    if (!line) return;
    line->setString(shown);
    // The width is read after setString, because it has to be that of the new text.
    line->setPositionX(line->getContentSize().width * 0.3f + offset);
}

void BuildingView::setPicture() {
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    if (!picture) return;
    picture->setSpriteFrame(formatText("mvbuilding%d_1.png", building_));
    // Reset first so a narrow picture does not inherit the shrink of a wider one. Pictures are
    // only ever shrunk: 344 wide gives 172 / 344 = 0.5, while 100 wide stays at 1.
    picture->setScale(1.0f);
    const float width = picture->getContentSize().width;
    if (width > kPictureWidth) picture->setScale(kPictureWidth / width);
}

// An unknown building counts as a successful read of level 0. On false, `level` may still hold the
// unverified value and must not be used. Callers check delegate_ and player_ beforehand, as both
// are dereferenced here.
bool BuildingView::readLevel(int& level) const {
    level = 0;
    if (!BuildingRule::isBuilding(building_)) return true;
    const GuardedReads reads(*delegate_, player_->character.get());
    const int code = BuildingRule::levelReadCode(building_);
    level = reads.stat(code);
    return reads.statIs(code, level);
}

void BuildingView::disableUpgrade() {
    if (upgradeButton_) upgradeButton_->setEnabled(false);
}

// This is the delegate's three-argument openNpc, not the view's own method of that name.
void BuildingView::closeNpcDialog() {
    if (delegate_) delegate_->openNpc(0, 0, -1);
}

// --- the NPC buttons

void BuildingView::viewNPCList() {
    // Everything that can fail is tested before the old menu is removed, so a failed read leaves
    // the existing buttons in place.
    if (!buildingCheckHolds() || !delegate_ || !player_) return;
    int level = 0;
    if (!readLevel(level)) return;
    removeChildByTag(kNpcMenuTag, true);
    // Must be emptied along with the menu, because its size supplies the position of the next
    // button below.
    npcButtons_.clear();

    std::vector<engine::MenuItem*> items;
    const std::span<const int> ids = BuildingRule::npcIds(building_);
    for (std::size_t listed = 0; listed < ids.size(); ++listed) {
        const NpcObjectOpen* npc = player_->npcDefs.objectForKey(ids[listed]);
        if (!npc) continue;
        // `listed` counts table entries, `i` only the NPCs that have a definition. If the second
        // id has none, the third gets tag 3 but i = 1, and with it the second grid place and that
        // position's opening level.
        const int i = static_cast<int>(npcButtons_.size());
        ControlObject* button = ControlObject::create();
        // Four buttons to a row: i = 5 lands at x 280 + 150 = 430 and y 390 - 135 = 255.
        button->setPro(static_cast<int>(listed) + 1, "menutrangtri4.png", "", nullptr,
                       [this, button](engine::Ref*) { menuNpcListCallback(button); }, 280.0f + 150.0f * (i % 4),
                       390.0f - 135.0f * (i / 4));
        button->setContentSize(engine::Size(90.0f, 93.0f));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // NPC buttons keep position, id and check in this order; material slots keep check, id and
        // count instead, so the cells of the two kinds cannot be read alike.
        button->value1.set(static_cast<std::uint32_t>(i));
        button->value2.set(static_cast<std::uint32_t>(npc->i.get()));
        button->value3.set(npcButtonCheck(npc->i.get()));

        engine::Label* name = makeLabel(npc->name.str(), engine::TextHAlignment::Center, 160.0f);
        name->setPosition(45.0f, -1.0f);
        button->addChild(name, 5, kNpcNameTag);
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(formatText("npcimg%d.png", npc->i.get()));
        picture->setPosition(45.0f, 46.5f);
        button->addChild(picture, 5);
        button->setIconSprite(picture);
        // Comes after the name and picture are attached, since it recolours the one and swaps the
        // frame of the other.
        showNpcLock(*button, BuildingRule::isNpcOpen(building_, i, level));

        button->setScale(0.1f);
        // Later buttons take longer to grow, which makes the list unfold in order: 0.03 seconds
        // for the first, 0.15 for the fifth.
        button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.03f * static_cast<float>(i + 1), 1.0f),
                                                   engine::CallFunc::create([this, button] { movefinish(button); })));
        npcButtons_.pushBack(button);
        items.push_back(button);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kNpcMenuTag);
}

// Can be repeated at will: it runs when a button is made and again at each refresh, and either
// direction of change is handled. Id and position come from the button's cells, so those must be
// set first.
void BuildingView::showNpcLock(ControlObject& button, bool open) {
    const int npcId = static_cast<int>(button.value2.get());
    const int position = static_cast<int>(button.value1.get());
    button.setEnabled(open);
    if (auto* name = dynamic_cast<engine::Label*>(button.getChildByTag(kNpcNameTag)))
        name->setColor(open ? kOpenName : kLockedName);
    button.setIcon(formatText(open ? "npcimg%d.png" : "npcimg%d_dis.png", npcId));
    if (open) {
        button.removeChildByTag(kNpcLockTag, true);
        return;
    }
    // The note depends only on the position, so one that is already there is still right and a
    // second would cover it.
    if (button.getChildByTag(kNpcLockTag)) return;
    engine::Label* note =
        makeLabel(formatText("(%s %d)", text(kLevelText).c_str(), BuildingRule::npcOpeningLevel(position)),
                  engine::TextHAlignment::Center);
    note->setColor(kLockNote);
    note->setPosition(45.0f, -26.0f);
    button.addChild(note, 5, kNpcLockTag);
}

void BuildingView::movefinish(engine::Node* button) {
    if (button) button->stopAllActions();
}

// --- the refresh

void BuildingView::updateRequired() {
    if (!buildingCheckHolds() || !delegate_ || !player_ || !player_->character) {
        disableUpgrade();
        return;
    }
    // One read supplies level, silver, honour and materials together. If any part fails
    // verification there is no state, and the view keeps what it last showed.
    const std::optional<BuildingState> state = BuildingUpgrade(*delegate_, *player_).readState(building_);
    if (!state) return;
    const int t = state->level;

    setPicture();
    upgradeButton_->setVisible(true);
    // Switched on first, then each unmet condition below switches it off. A new condition
    // therefore only needs to call disableUpgrade, and nothing after this line may enable the
    // button again.
    upgradeButton_->setEnabled(true);
    setLeftText(kHeadingTag, formatText("%s %s:", text(kUpgradeText).c_str(), text(kNeedText).c_str()),
                offsetOf(kHeadingTag));
    // Restores the normal heading colour; showAtCap overrides both text and colour when the cap is
    // reached.
    label(kHeadingTag)->setColor(kYellow);
    setLeftText(kLevelTag, formatText("%s: %d", text(kLevelText).c_str(), t), offsetOf(kLevelTag));

    if (!state->isRaisable()) {
        showAtCap();
    } else {
        // The master building depends on the character's level, the others on the master
        // building's. The first format takes one number, the second a name and a number, so this
        // choice and the one in the call below must stay in step. Going from level 4 to 5 asks for
        // 5.
        const char* requirement = building_ == BuildingRule::kMasterBuilding
                                      ? (isVietnamese() ? "Cần nhân vật cấp: %d" : "Need level character: %d")
                                      : (isVietnamese() ? "Cần %s cấp: %d" : "Requires %s lv: %d");
        setLeftText(kRequirementTag,
                    building_ == BuildingRule::kMasterBuilding
                        ? formatText(requirement, t + 1)
                        : formatText(requirement, text(kMasterNameText).c_str(), t + 1),
                    offsetOf(kRequirementTag));
        const engine::Color3B requirementColour = state->meetsRequirement() ? kGreen : kRed;
        label(kLevelTag)->setColor(requirementColour);
        label(kRequirementTag)->setColor(requirementColour);
        if (!state->meetsRequirement()) disableUpgrade();

        // Writes the texts only; the colours follow here because they depend on what the character
        // holds, which showCosts does not know.
        showCosts(t);
        label(kSilverTag)->setColor(state->hasSilver() ? kGreen : kRed);
        if (!state->hasSilver()) disableUpgrade();
        // With no honour cost showCosts has emptied the label, so there is nothing to colour or to
        // hold the upgrade back.
        if (state->cost.honour > 0) {
            label(kHonourTag)->setColor(state->hasHonour() ? kGreen : kRed);
            if (!state->hasHonour()) disableUpgrade();
        }
        for (std::size_t slot = 0; slot < materialSlots_.size(); ++slot) {
            const MaterialNeed& need = state->cost.materials[slot];
            showSlot(*materialSlots_[slot], need.itemId, need.count);
        }
    }

    // Runs at the cap as well, since a fully raised building still has its NPCs to unlock.
    for (ControlObject* button : npcButtons_)
        showNpcLock(*button, BuildingRule::isNpcOpen(building_, static_cast<int>(button->value1.get()), t));
}

void BuildingView::showAtCap() {
    disableUpgrade();
    label(kLevelTag)->setColor(kRed);
    setLeftText(kHeadingTag, text(kAtMaximumText), offsetOf(kHeadingTag));
    label(kHeadingTag)->setColor(kRed);
    // Texts are emptied and icons hidden rather than removed, so the same children serve again if
    // a later refresh finds a level below the cap.
    for (const int tag : {kRequirementTag, kSilverTag, kHonourTag}) setLeftText(tag, "", offsetOf(tag));
    for (const int tag : {kSilverIconTag, kHonourIconTag})
        if (engine::Node* icon = getChildByTag(tag)) icon->setVisible(false);
    for (ControlObject* slot : materialSlots_) {
        slot->value2.set(0);
        slot->value3.set(0);
        // The cells are cleared together with a matching check, so an emptied slot remains
        // consistent; menuItemRequiredCallback turns it away for its id of 0.
        slot->value1.set(slotCheck(0, 0));
        slot->setEnabled(false);
        slot->setVisible(false);
    }
    upgradeButton_->setVisible(false);
}

void BuildingView::showCosts(int level) {
    const BuildingCost cost = BuildingRule::costAt(level);
    setLeftText(kSilverTag,
                formatText("%s: %d %s", text(kCostText).c_str(), BuildingRule::silverTenThousands(level),
                           text(kSilverUnitText).c_str()),
                offsetOf(kSilverTag));
    engine::Label* silver = label(kSilverTag);
    if (engine::Node* icon = getChildByTag(kSilverIconTag)) {
        // The text starts at 15 and the icon is centred 20 behind its end: a width of 150 is drawn
        // as 90, ends at 105 and puts the icon at 125.
        icon->setPositionX(silver->getContentSize().width * kTextScale + 35.0f);
        icon->setVisible(true);
    }
    engine::Node* honourIcon = getChildByTag(kHonourIconTag);
    if (cost.honour == 0) {
        setLeftText(kHonourTag, "", offsetOf(kHonourTag));
        if (honourIcon) honourIcon->setVisible(false);
        return;
    }
    setLeftText(kHonourTag, formatText("%s: %d", text(kCostText).c_str(), cost.honour), offsetOf(kHonourTag));
    if (honourIcon) {
        honourIcon->setPositionX(label(kHonourTag)->getContentSize().width * kTextScale + 35.0f);
        honourIcon->setVisible(true);
    }
}

// Besides painting the slot, this switches the upgrade button off when the bag holds too few, so
// it must run after updateRequired has enabled that button.
void BuildingView::showSlot(ControlObject& slot, int itemId, int needed) {
    slot.setVisible(true);
    slot.value1.set(slotCheck(itemId, needed));
    slot.value2.set(static_cast<std::uint32_t>(itemId));
    slot.value3.set(static_cast<std::uint32_t>(needed));
    auto* count = dynamic_cast<engine::Label*>(slot.getChildByTag(kSlotCountTag));
    engine::Sprite* icon = slot.getIconSprite();
    const ItemObjectOpen* definition = itemId > 0 ? player_->itemDefs.objectForKey(itemId) : nullptr;
    // An unused place has item id 0. It is shown blank and returns before the count, so it does
    // not hold the upgrade back.
    if (!definition) {
        if (icon) {
            icon->setSpriteFrame("mvitemback1x1.png");
            icon->setScale(1.0f);
        }
        if (count) count->setString("");
        slot.setEnabled(false);
        return;
    }
    if (icon) {
        icon->setSpriteFrame(formatText("itemicon%d.png", definition->a.get()));
        const float height = icon->getContentSize().height;
        // Scales to a height of 28, so an icon 56 high gets 0.5. A height of zero falls back to 1
        // instead of dividing by it.
        icon->setScale(height > 0.0f ? kIconHeight / height : 1.0f);
    }
    const int owned = BuildingUpgrade::countInBag(*player_, itemId);
    if (count) {
        count->setString(formatText("%d/%d", owned, needed));
        count->setColor(owned < needed ? kRed : kGreen);
    }
    if (owned < needed) disableUpgrade();
    // Enabled even when too few are owned, so the player can still tap the slot to read what the
    // item is.
    slot.setEnabled(true);
}

// --- buttons and answers

void BuildingView::setEnable(bool enabled) {
    // Affects only the upgrade and close buttons; material slots and NPC buttons sit in menus of
    // their own.
    if (buttonMenu_) buttonMenu_->setEnabled(enabled);
}

void BuildingView::menuUpgradeCallback() {
    if (!buildingCheckHolds() || !delegate_) return;
    closeNpcDialog();
    delegate_->actionDelegate(kClosePopups, 0, 0, 0);
    // Prevents a second press, and closing, while the question is open. buttonDelegate lifts this
    // for yes and no alike once the character passes its checks.
    setEnable(false);
    delegate_->viewDialog(kConfirmQuestion, kTag, kYes,
                          isVietnamese() ? "Nâng cấp công trình. Sẽ tiêu hao bạc và nguyên liệu?"
                                         : "Do you agree to upgrade the building?",
                          true, 0, 0);
}

void BuildingView::buttonDelegate(int answer) {
    if (!characterChecks()) return;
    setEnable(true);
    if (answer != kYes || !buildingCheckHolds()) return;
    closeNpcDialog();
    // The confirmation may have been open for a while, so nothing shown earlier is relied on: run
    // checks everything again before taking anything.
    switch (BuildingUpgrade(*delegate_, *player_).run(building_)) {
        case BuildingUpgrade::Outcome::Upgraded:
            delegate_->openMessage(isVietnamese() ? "Nâng cấp công trình thành công" : "Successful building upgrade");
            delegate_->actionDelegate(1, 1, 0, 0);
            // The same code that CityAnswerBridge::saveAll sends, issued after the upgrade is
            // complete.
            delegate_->actionDelegate(28, 0, 0, 0);
            updateRequired();
            return;
        case BuildingUpgrade::Outcome::SilverShort: delegate_->openMessage(text(kNoSilverText)); return;
        // No repaint here, because the record can no longer be relied on; the delegate is told
        // that the city must be left.
        case BuildingUpgrade::Outcome::IntegrityFailure:
            engine::log("....Check data (building)....");
            delegate_->actionDelegate(kTag, kLeaveReport, 0, 0);
            return;
        // The remaining refusals, such as missing materials or an unmet requirement, show no
        // message; the repaint marks in red what is short.
        default: updateRequired(); return;
    }
}

void BuildingView::menuCloseCallback() {
    setEnable(false);
    if (!delegate_) return;
    delegate_->actionDelegate(kClosePopups, 0, 0, 0);
    closeNpcDialog();
    // The view does not remove itself but reports the wish to close. The report goes last, so no
    // member is used after the receiver has acted on it.
    delegate_->actionDelegate(kTag, kCloseCode, 0, 0);
}

void BuildingView::menuItemRequiredCallback(ControlObject* slot) {
    if (!slot || !delegate_ || !player_) return;
    const int itemId = static_cast<int>(slot->value2.get());
    // Rejects blank slots first, then recomputes the check from id and count before the id is used
    // for a lookup.
    if (itemId <= 0 || slot->value1.get() != slotCheck(itemId, static_cast<int>(slot->value3.get()))) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemId);
    if (!definition) return;
    closeNpcDialog();
    delegate_->openMessage(formatText("[%s] %s", definition->name.c_str(), definition->description.c_str()));
}

// Reads the id from the button's cell and goes on only if the check stored by viewNPCList still
// fits it; otherwise the tap does nothing.
void BuildingView::menuNpcListCallback(ControlObject* button) {
    if (!button) return;
    const int npcId = static_cast<int>(button->value2.get());
    if (button->value3.get() == npcButtonCheck(npcId)) openNpc(npcId);
}

void BuildingView::openNpc(int npcId) {
    if (!delegate_ || !player_) return;
    NpcObjectOpen* npc = player_->npcDefs.objectForKey(npcId);
    if (!npc) return;
    // The definition's stored check is compared with one computed now, and a mismatch ends in a
    // message without opening a dialog. Testing here covers callers that do not come through an
    // NPC button too.
    if (npc->staticCheck.get() != delegate_->getStaticCk(kStaticNpcKind, nullptr, nullptr, nullptr, nullptr, nullptr, npc)) {
        delegate_->openMessage("ERROR NPC ID");
        return;
    }
    delegate_->actionDelegate(kClosePopups, 0, 0, 0);
    delegate_->actionDelegate(kTag, kNpcReport, npcId, 0);
}

}  // namespace game
