/*
 * Runs the screen of a single hero: a menu of buttons, one tab on the left and one view on the
 * right. setPlayer stores the hero before the base class takes the player, and buildContent then
 * makes the buttons and opens the starting tabs. Presses go through pressButton to pressLeft or
 * pressRight, which swap child nodes and note the current ones in leftTab_ and rightTab_. Tabs,
 * views and buttons are looked up by tag each time, so a closed one is simply not found. Tabs
 * report through OkNap, while the host's answers arrive at buttonDelegate and are routed by
 * number.
 */
#include "views/heroes/HeroView.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/BagItemObject.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "items/BagGrid.h"
#include "items/ItemPacking.h"
#include "views/CardBagView.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroViewTab1.h"
#include "views/heroes/HeroViewTab10.h"
#include "views/heroes/HeroViewTab11.h"
#include "views/heroes/HeroViewTab2.h"
#include "views/heroes/HeroViewTab12.h"
#include "views/heroes/HeroViewTab6.h"
#include "views/heroes/HeroViewTab8.h"
#include "views/heroes/HeroViewTab7.h"
#include "views/heroes/HeroViewTab9.h"

namespace game {
namespace {

// The level has to exceed this, so the meridians button comes by level from 20 on.
constexpr int kMeridianLevel = 19;
constexpr int kPointsPerLevel = 5;
constexpr int kStarItem = 614;
constexpr int kExperienceItem = 615;
// Star limit for each grade: a hero of grade 2 stays below the limit until star 384.
constexpr int kStarCap = 192;
constexpr int kConfirmQuestion = -6666;
constexpr int kNoticeTag = 2000;
constexpr int kLeftTabZ = 4;
constexpr int kMenuZ = 5;
constexpr int kRosterTag = 207800;
constexpr int kCloseReport = 0;
// Used both ways: a tab sends it to OkNap to have marks redrawn, and updateViewUpAtt sends it on
// to the host.
constexpr int kMarkReport = 47;
constexpr int kDismissalTag = tags::kHeroViewTab11;
constexpr int kItemUseTag = tags::kHeroViewTab9;
constexpr int kSkillBookTag = 112;
// Added to an item-use answer to keep it apart from other codes; routeAnswer takes it off again.
constexpr int kItemUseAnswers = 9000000;
constexpr int kItemUseLast = 9999999;
constexpr int kSkillBookFirst = 7000001;
constexpr int kSkillBookLast = 8999999;
constexpr float kButtonScale = 0.8f;
constexpr float kCaptionScale = 0.75f;
constexpr float kCaptionScaleX = 0.65f;
constexpr float kTabWidth = 450.0f;
constexpr float kTabHeight = 327.0f;
constexpr float kRightWidth = 360.0f;
constexpr float kRightHeight = 390.0f;
constexpr engine::Vec2 kLeftTabAt{225.0f, 180.0f};
constexpr engine::Vec2 kRightViewAt{605.0f, 220.0f};
constexpr float kFourthTabX = 630.0f;
constexpr float kFifthTabX = 710.0f;
constexpr float kTopTabY = 427.0f;

/// One button of the screen: its frames, place and label (a text id, an icon, or words).
struct ButtonRow {
    int button;
    const char* normal;
    // Shown while the button is disabled. For a tab that is its current look, because pressLeft
    // and pressRight disable the tab that is open.
    const char* disabled;
    float x;
    float y;
    int textId;
    const char* icon;
    // An icon takes precedence over words, and words over the text id.
    const char* words;
    // Left out of the menu altogether outside city mode, so button() returns null for it there.
    bool cityOnly;
    bool topTab;
};

// The two small buttons, kItemUse and kSkillBooks, share one place; pressRight shows at most one
// of them at a time.
constexpr std::array<ButtonRow, 12> kButtons{{
    {HeroView::kAttributes, "btheroviewtab_dis.png", "btheroviewtab.png", 33, 200, 0, "btheroviewtab1.png", nullptr, false, false},
    {HeroView::kEquipment, "btheroviewtab_dis.png", "btheroviewtab.png", 33, 325, 0, "btheroviewtab2.png", nullptr, false, false},
    {HeroView::kItemUse, "btsmall.png", "btsmall_dis.png", 600, 45, 18, nullptr, nullptr, false, false},
    {HeroView::kSkillBooks, "btsmall.png", "btsmall_dis.png", 600, 45, 18, nullptr, nullptr, false, false},
    {HeroView::kSkills, "bttab_dis.png", "bttab.png", 470, kTopTabY, 23, nullptr, nullptr, false, true},
    {HeroView::kBonds, "bttab_dis.png", "bttab.png", 550, kTopTabY, 50, nullptr, nullptr, false, true},
    {HeroView::kMeridians, "bttab_dis.png", "bttab.png", kFourthTabX, kTopTabY, 264, nullptr, nullptr, false, true},
    {HeroView::kCultivation, "bttab_dis.png", "bttab.png", kFifthTabX, kTopTabY, 343, nullptr, nullptr, false, true},
    {HeroView::kDismissal, "btsmall_dis.png", "btsmall.png", 130, 97, 267, nullptr, nullptr, true, false},
    {HeroView::kBag, "btsmall_dis.png", "btsmall.png", 270, 47, 12, nullptr, nullptr, true, false},
    {HeroView::kUnequipAll, "btsmall.png", "btsmall_dis.png", 370, 47, 0, nullptr, "Tháo t.bị", true, false},
    {HeroView::kClose, "btformback.png", "", 30, 450, 0, nullptr, nullptr, false, false},
}};

/// A right view: its tag, the button shown current, and the small button with its label.
struct RightRow {
    int button;
    // Has to be the tag the view is really added under, since pressRight removes views and
    // openRightView finds an open one by it.
    int tag;
    // The button to disable while this view is open. The skill books view names kSkills here, so
    // the skills tab stays marked as current.
    int current;
    int smallButton;
    int smallText;
};

// The small button's text names where the next press leads: 18 on the skills view, then 23, the
// skills tab's own caption, on the books view. Cultivation and item use pair up the same way with
// 18 and 343.
constexpr std::array<RightRow, 8> kRightViews{{
    {HeroView::kSkills, 106, HeroView::kSkills, HeroView::kSkillBooks, 18},
    {HeroView::kSkillBooks, kSkillBookTag, HeroView::kSkills, HeroView::kSkillBooks, 23},
    {HeroView::kBonds, 108, HeroView::kBonds, 0, 0},
    {HeroView::kMeridians, tags::kHeroViewTab7, HeroView::kMeridians, 0, 0},
    {HeroView::kCultivation, tags::kHeroViewTab10, HeroView::kCultivation, HeroView::kItemUse, 18},
    {HeroView::kItemUse, kItemUseTag, HeroView::kCultivation, HeroView::kItemUse, 343},
    {HeroView::kDismissal, kDismissalTag, HeroView::kDismissal, 0, 0},
    {HeroView::kBag, CardBagView::kTag, HeroView::kBag, 0, 0},
}};

/// The right tabs built so far; the others keep an empty panel of their size.
struct RightTabRow {
    int button;
    void (HeroView::*add)(int tag);
};

// Returns null for an id that opens no right view, such as kAttributes or kClose; pressRight
// relies on that to ignore it.
const RightRow* rightRow(int button) {
    for (const RightRow& row : kRightViews)
        if (row.button == button) return &row;
    return nullptr;
}

}  // namespace

HeroView* HeroView::create() { return engine::createAutoreleased<HeroView>(); }

bool HeroView::init() { return Sprite::init(); }

// The children go while this object's own members still exist, because tabs and button callbacks
// hold a pointer to it.
HeroView::~HeroView() { removeAllChildrenWithCleanup(true); }

void HeroView::setPlayer(PlayerClass* player, HeroObject* hero, int mode, int ownerTag, int ownerArg) {
    hero_ = hero;
    heroHold_ = hero;
    mode_.set(mode);
    ownerTag_.set(ownerTag);
    ownerArg_.set(ownerArg);
    // Comes last, so that anything the base class starts already finds the hero, mode and owner in
    // place.
    PopupView::setPlayer(player);
}

// --- building

void HeroView::buildContent() {
    if (!player_ || !delegate_) return;
    // The factory gives the player first; the screen is built again once the hero is known.
    removeAllChildrenWithCleanup(true);
    // Drawn before the hero is checked, so the screen has its frame and title even when it offers
    // nothing but the close button.
    addDecoration();
    if (!hero_ || !player_->character) {
        addCloseOnly();
        return;
    }
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get());
    // Done before the verified read and before any tab is made, so they work on what this call
    // leaves in the hero. A hero type without a definition passes 0.
    delegate_->updateHeroUpc(hero_, &player_->squad, true, nullptr, nullptr, definition ? definition->b.get() : 0);
    int level = 0;
    // The value itself is not used here; the read serves as a gate. If it fails, no button that
    // could act on the hero is created.
    if (!ViewReads(delegate_, player_).verified(HeroRead::Level, hero_, level)) {
        addCloseOnly();
        return;
    }
    addButtons();
    // Needs the buttons to exist, since the marks are hung on them.
    updateViewUpAtt(0);
    pressLeft(kEquipment);
    // The right side opens on the bag only if the hero's `i` is non-zero. In a mode other than
    // city or battle neither line applies, so the right side stays empty and its tabs keep the
    // disabled state addButtons gave them.
    if (mode_.get() == kCityMode) pressRight(hero_->i.get() != 0 ? kBag : kSkills);
    if (mode_.get() == kBattleMode) pressRight(kSkills);
}

void HeroView::addDecoration() {
    setSpriteFrame("formmirek0.png");
    setPosition(400.0f, 240.0f);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    // Same size and centre as the right tabs, which are added above it at kLeftTabZ.
    panel->setContentSize(engine::Size(kRightWidth, kRightHeight));
    panel->setPosition(kRightViewAt);
    addChild(panel);
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("formmirek0_back.png");
    back->setPosition(200.0f, 268.0f);
    addChild(back);
    engine::Label* title = PopupWidgets::leftLabel(delegate_->getText(9), 0.6f, 65.0f, 450.0f);
    addChild(title, 100);
    engine::Sprite* ribbon = engine::Sprite::createWithSpriteFrameName("btheroviewrob.png");
    ribbon->setPosition(33.0f, 293.0f);
    addChild(ribbon);
    engine::Sprite* ribbon2 = engine::Sprite::createWithSpriteFrameName("btheroviewrob2.png");
    ribbon2->setPosition(33.0f, 182.0f);
    addChild(ribbon2);
}

void HeroView::addButtons() {
    std::vector<engine::MenuItem*> items;
    for (const ButtonRow& row : kButtons) {
        if (row.cityOnly && mode_.get() != kCityMode) continue;
        const int id = row.button;
        engine::MenuItemSprite* item = PopupWidgets::button(row.normal, row.disabled, engine::Vec2(row.x, row.y),
                                                            [this, id](engine::Ref*) { pressButton(id); });
        // The id doubles as the tag, which is how button(), enable() and show() find the item
        // later.
        item->setTag(id);
        // The close button keeps its full size, has no caption and, unlike the rest, does not
        // start disabled.
        if (id == kClose) {
            items.push_back(item);
            continue;
        }
        item->setScale(kButtonScale);
        // Everything else starts disabled; pressLeft and pressRight then enable what fits the open
        // tabs.
        item->setEnabled(false);
        if (row.icon) {
            engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(row.icon);
            icon->setPosition(20.0f, 38.0f);
            icon->setScale(kButtonScale);
            item->addChild(icon, 10);
        } else {
            const std::string caption = row.words ? std::string(row.words) : delegate_->getText(row.textId);
            engine::Label* label = PopupWidgets::label(caption, kCaptionScale, row.topTab ? engine::Vec2(50, 15) : engine::Vec2(60, 28));
            // Narrows the caption only horizontally; its height keeps kCaptionScale.
            label->setScaleX(kCaptionScaleX);
            item->addChild(label, 10, kCaptionTag);
        }
        if (id == kItemUse || id == kSkillBooks) item->setVisible(false);
        items.push_back(item);
    }
    engine::Menu* buttons = engine::Menu::createWithArray(items);
    buttons->setPosition(0.0f, 0.0f);
    addChild(buttons, kMenuZ, kMenuTag);
    // Without the meridians tab, cultivation moves from x 710 to 630 so that the top row has no
    // gap. OkNap undoes this when the tab is earned while the screen is open.
    if (!meridiansRule()) {
        show(kMeridians, false);
        enable(kMeridians, false);
        if (engine::MenuItemSprite* item = button(kCultivation)) item->setPositionX(kFourthTabX);
    }
}

void HeroView::addCloseOnly() {
    engine::MenuItemSprite* item =
        PopupWidgets::button("btformback.png", engine::Vec2(30.0f, 450.0f), [this](engine::Ref*) { close(); });
    item->setTag(kClose);
    engine::Menu* buttons = engine::Menu::create({item});
    buttons->setPosition(0.0f, 0.0f);
    // Uses the same menu tag as the full set, so close() and setEnable work alike. Calls for other
    // buttons find nothing and do nothing.
    addChild(buttons, kMenuZ, kMenuTag);
}

// One condition is enough: level 20 or more, a rebirth, or progress in some channel. A hero of
// level 12 without rebirths still gets the tab if one channel stands at 1.
bool HeroView::meridiansRule() {
    const ViewReads reads(delegate_, player_);
    if (reads.hero(HeroRead::Level, hero_) > kMeridianLevel || reads.hero(HeroRead::Rebirths, hero_) > 0) return true;
    for (int channel = 0; channel < HeroObject::kMeridians; ++channel)
        if (reads.hero(HeroRead::Meridian1 + channel, hero_) > 0) return true;
    return false;
}

// --- buttons

void HeroView::pressButton(int id) {
    switch (id) {
        case kAttributes:
        case kEquipment: pressLeft(id); return;
        case kUnequipAll: askUnequipAll(); return;
        case kClose: close(); return;
        // The remaining ids are meant for the right side; pressRight drops those without a row.
        default: pressRight(id); return;
    }
}

// Swaps the left tab. It does not look for an open tab of the same kind, so the disabled button is
// what prevents a second copy under the same tag; code calling this directly must not repeat the
// current id.
void HeroView::pressLeft(int id) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    const int other = id == kAttributes ? kEquipment : kAttributes;
    enable(id, false);
    if (engine::MenuItemSprite* item = button(other); item && item->isVisible()) item->setEnabled(true);
    if (mode_.get() == kCityMode) {
        const bool equipment = id == kEquipment;
        // These three belong beside the equipment tab and disappear with it.
        for (const int shown : {kDismissal, kBag, kUnequipAll}) show(shown, equipment);
        enable(kUnequipAll, equipment);
        // The button of the view now open on the right has to stay disabled, hence the look at
        // rightTab_.
        enable(kDismissal, equipment && rightTab_.get() != kDismissal);
        enable(kBag, equipment && rightTab_.get() != kBag);
    }
    leftTab_.set(id);
    // Takes away the opposite tab, not the one about to be added.
    removeChildByTag(id == kAttributes ? HeroViewTab2::kTag : HeroViewTab1::kTag, true);
    if (id == kAttributes) {
        addLeftTab<HeroViewTab1>();
    } else {
        addLeftTab<HeroViewTab2>();
    }
}

template <class Tab>
void HeroView::addLeftTab() {
    Tab* tab = Tab::create();
    tab->setContentSize(engine::Size(kTabWidth, kTabHeight));
    tab->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tab->setPosition(kLeftTabAt);
    // Both delegates are set before setPlayer, so the tab can already reach the host and this
    // screen when it receives its data.
    tab->setDelegate(delegate_);
    tab->setNaptheDelegate(this);
    tab->setPlayer(player_, hero_);
    addChild(tab, kLeftTabZ, Tab::kTag);
}

void HeroView::pressRight(int id) {
    if ((id == kDismissal || id == kBag) && mode_.get() == kBattleMode) return;
    // Makes the small button a toggle. From the skills view the id stands and the books open;
    // pressed again, rightTab_ is kSkillBooks, so the id turns into kSkills and leads back. The
    // next line does the same for item use and cultivation.
    if (id == kSkillBooks && rightTab_.get() != kSkills) id = kSkills;
    if (id == kItemUse && rightTab_.get() != kCultivation) id = kCultivation;
    const RightRow* row = rightRow(id);
    // An unknown id leaves before the buttons or the open view are touched.
    if (!row) return;
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (mode_.get() == kCityMode) {
        enable(kDismissal, id != kDismissal);
        enable(kBag, id != kBag);
    }
    for (const int tab : {kSkills, kBonds, kCultivation, kMeridians}) {
        const engine::MenuItemSprite* item = button(tab);
        // A hidden meridians button is passed over, so that it is not enabled while the hero has
        // not earned it.
        if (tab == kMeridians && (!item || !item->isVisible())) continue;
        // For the bag and dismissal no top tab is current, so all the visible ones can be pressed.
        enable(tab, tab != row->current);
    }
    for (const int small : {kItemUse, kSkillBooks}) {
        // A row with 0 here names neither small button, and both are hidden.
        const bool named = small == row->smallButton;
        enable(small, named);
        show(small, named);
        if (!named) continue;
        // Both small buttons exist in every mode once addButtons has run, which must come before
        // this.
        if (auto* caption = dynamic_cast<engine::Label*>(button(small)->getChildByTag(kCaptionTag)))
            caption->setString(delegate_->getText(row->smallText));
    }
    // Set only now, because the toggle tests above need the view that was open before.
    rightTab_.set(id);
    for (const RightRow& other : kRightViews)
        if (other.tag != row->tag) removeChildByTag(other.tag, true);
    openRightView(id);
}

void HeroView::openRightView(int id) {
    const RightRow* row = rightRow(id);
    // Pressing for a view that is already open keeps it, with whatever state it holds. The row is
    // not null here because pressRight has checked it.
    if (getChildByTag(row->tag)) return;
    if (id == kBag) {
        CardBagView* bag = CardBagView::create();
        bag->setDelegate(delegate_);
        // The hero is handed over ahead of the player, so the bag knows whom it serves when
        // setPlayer runs.
        bag->setHeroOpen(hero_);
        bag->setPlayer(player_, false, false, bagOwnerTag(), hero_->b.get());
        addChild(bag, kLeftTabZ, CardBagView::kTag);
        return;
    }
    if (id == kSkills) return addRightTab<HeroViewTab6>();
    if (id == kSkillBooks) return addRightTab<HeroViewTab12>();
    if (id == kBonds) {
        HeroViewTab8* bonds = HeroViewTab8::create();
        bonds->setDelegate(delegate_);
        bonds->setNaptheDelegate(this);
        bonds->setPlayer(player_);
        bonds->setHeroInfoView(hero_);
        addChild(bonds, kLeftTabZ, HeroViewTab8::kTag);
        return;
    }
    // addRightTab has two overloads; the pointer type in RightTabRow picks the one taking a tag.
    static const std::array<RightTabRow, 4> kRightTabs{{
        {kMeridians, &HeroView::addMeridiansTab},
        {kItemUse, &HeroView::addRightTab<HeroViewTab9>},
        {kCultivation, &HeroView::addRightTab<HeroViewTab10>},
        {kDismissal, &HeroView::addRightTab<HeroViewTab11>},
    }};
    for (const RightTabRow& tab : kRightTabs) {
        if (tab.button != id) continue;
        (this->*tab.add)(row->tag);
        return;
    }
    // The right tabs of later work: an empty panel of their size until then.
    engine::Sprite* view = engine::Sprite::create();
    view->setContentSize(engine::Size(kRightWidth, kRightHeight));
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    view->setPosition(kRightViewAt);
    addChild(view, kLeftTabZ, row->tag);
}

// For a tab whose setPlayer takes the hero as well; size and place are not set here.
template <class Tab>
void HeroView::addRightTab() {
    Tab* tab = Tab::create();
    tab->setDelegate(delegate_);
    tab->setNaptheDelegate(this);
    tab->setPlayer(player_, hero_);
    addChild(tab, kLeftTabZ, Tab::kTag);
}

// For a tab that is sized and placed from here and gets its hero in a separate call after the
// player.
template <class Tab>
void HeroView::addRightTab(int tag) {
    Tab* tab = Tab::create();
    tab->setContentSize(engine::Size(kRightWidth, kRightHeight));
    tab->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tab->setPosition(kRightViewAt);
    tab->setDelegate(delegate_);
    tab->setNaptheDelegate(this);
    tab->setPlayer(player_);
    tab->setHeroInfoView(hero_);
    addChild(tab, kLeftTabZ, tag);
}

// Unlike the tabs made by the templates, this one is not given this screen as its napthe delegate.
void HeroView::addMeridiansTab(int tag) {
    HeroViewTab7* tab = HeroViewTab7::create();
    tab->setDelegate(delegate_);
    tab->setPlayer(player_, hero_);
    addChild(tab, kLeftTabZ, tag);
}

int HeroView::bagOwnerTag() const {
    // An owner tag of 0 means the bag belongs to this screen; otherwise the roster tag is offset
    // by the owner's argument, so 3 gives 207803.
    return ownerTag_.get() == 0 ? tags::kHeroView : kRosterTag + ownerArg_.get();
}

// --- tab marks

void HeroView::updateViewUpAtt(int a) {
    // `a` picks what to refresh: 1 attributes, 6 skills, 10 cultivation, 0 all three. If the
    // hero's level cannot be verified the marks stay as they were and the host hears nothing.
    const ViewReads reads(delegate_, player_);
    int level = 0;
    if (!hero_ || !reads.isValid() || !reads.verified(HeroRead::Level, hero_, level)) return;
    const int rebirths = reads.hero(HeroRead::Rebirths, hero_);
    if (a == 0 || a == 1) {
        int spent = 0;
        for (const IntCell& points : hero_->potentialPoints) spent += points.get();
        // Points earned against points spent: level 10 with one rebirth and no bonus gives 11 * 5
        // = 55, so the mark shows at 54 spent and goes at 55.
        const int pool = (level + rebirths + reads.hero(HeroRead::BonusValue2, hero_)) * kPointsPerLevel;
        setMark(kAttributes, pool > spent, 39.0f, 90.0f);
    }
    if (a == 0 || a == 6) {
        int levels = 0;
        bool belowCap = false;
        for (const SkillObject* skill : hero_->skills) {
            const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
            // Skills without a definition, or whose `m` or `l` is not positive, count neither as
            // levels spent nor as room to spend.
            if (!definition || definition->m.get() <= 0 || definition->l.get() <= 0) continue;
            levels += skill->b.get();
            belowCap = belowCap || skill->b.get() < definition->m.get();
        }
        // Two things are needed: levels left over and a skill to put them in. With 12 available
        // and 11 spent the mark shows only if some counted skill is still below its `m`.
        setMark(kSkills, level + rebirths + reads.hero(HeroRead::BonusValue1, hero_) > levels && belowCap, 93.0f, 23.0f);
    }
    if (a == 0 || a == 10) {
        bool starItem = false;
        bool experienceItem = false;
        for (const ItemObject* item : player_->bag) {
            starItem = starItem || item->a.get() == kStarItem;
            experienceItem = experienceItem || item->a.get() == kExperienceItem;
            // Both answers are known, so the rest of the bag need not be read.
            if (starItem && experienceItem) break;
        }
        bool shown = false;
        // With both items in the bag the star item alone decides; the experience item counts only
        // when there is no star item.
        if (starItem) {
            shown = reads.hero(HeroRead::Star, hero_) < reads.hero(HeroRead::Grade, hero_) * kStarCap;
        } else if (experienceItem) {
            // The hero's level is held against the character's: at an equal level the mark is off.
            shown = level < reads.stat(CharacterRead::Level);
        }
        setMark(kCultivation, shown, 93.0f, 23.0f);
    }
    // Sent whether or not a mark changed, so the host can follow with its own refresh for the same
    // `a`.
    delegate_->actionDelegate(kMarkReport, a, 0, 0);
}

void HeroView::setMark(int id, bool shown, float x, float y) {
    engine::MenuItemSprite* item = button(id);
    if (!item) return;
    // The old mark goes first, so repeated refreshes never pile up sprites and a mark that no
    // longer applies disappears.
    item->removeChildByTag(kMarkTag, true);
    if (!shown) return;
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("mvupatt.png");
    mark->setScale(0.6f);
    mark->setPosition(x, y);
    item->addChild(mark, 5, kMarkTag);
}

// --- tabs' reports

void HeroView::OkNap(int code, int value, int) {
    // The screen's own tag, sent by a tab, is a request to close it.
    if (code == tags::kHeroView) {
        close();
        return;
    }
    if (code == kMarkReport) {
        updateViewUpAtt(value);
        return;
    }
    if (code != 48) return;
    engine::MenuItemSprite* meridians = button(kMeridians);
    int level = 0;
    // There is work only while the button exists and is still hidden; a failed level check leaves
    // it hidden.
    if (!meridians || meridians->isVisible() || !ViewReads(delegate_, player_).verified(HeroRead::Level, hero_, level)) return;
    // The report alone is not enough: the rule is tested again on the hero's present values.
    if (!meridiansRule()) return;
    meridians->setPositionX(kFourthTabX);
    meridians->setVisible(true);
    meridians->setEnabled(true);
    if (engine::MenuItemSprite* cultivation = button(kCultivation)) cultivation->setPositionX(kFifthTabX);
}

void HeroView::OpenMess(const std::string& text) {
    // Presses are blocked while the message is up; CancelNap or setEnable lets them through again.
    if (engine::Menu* buttons = menu()) buttons->setEnabled(false);
    delegate_->viewDialog(0, 0, 0, text, true, 0, 0);
}

void HeroView::CancelNap() {
    removeChildByTag(kNoticeTag, true);
    if (engine::Menu* buttons = menu()) buttons->setEnabled(true);
}

// --- from the host

void HeroView::setEnable(bool enabled) {
    // Switches the menu as a whole. The enabled state of single buttons is not touched, so the
    // current tabs remain disabled afterwards.
    if (engine::Menu* buttons = menu()) buttons->setEnabled(enabled);
    setLeftEnabled(enabled);
}

void HeroView::buttonDelegate(int code) {
    const CharObject* character = player_ ? player_->character.get() : nullptr;
    // Both check words of the character must match what the host computes now. Otherwise the
    // answer is dropped before anything happens, and the buttons are not enabled again either.
    if (!character || character->ck.get() != static_cast<std::uint32_t>(delegate_->getData2Ck(player_->character.get())) ||
        character->ck4.get() != static_cast<std::uint32_t>(delegate_->getData4Ck(player_->character.get())))
        return;
    setEnable(true);
    const AnswerRoute route = routeAnswer(code);
    // routeAnswer gives this tag for the unequip-all answer, so no further look at the code is
    // needed.
    if (route.tag == tags::kHeroView) unequipmentItem();
    if (route.tag == kSkillBookTag)
        if (auto* tab = dynamic_cast<HeroViewTab12*>(getChildByTag(kSkillBookTag))) tab->buttonDelegate(route.code);
    if (route.tag == kItemUseTag)
        if (HeroViewTab9* tab = itemUseTab()) tab->buttonDelegate(route.code);
    if (route.tag == kDismissalTag) removeHero();
}

HeroView::AnswerRoute HeroView::routeAnswer(int code) {
    if (code == kDismissal) return {kDismissalTag, code};
    // The base itself is excluded: 9000001 gives 1 and 9000025 gives 25, up to 999999.
    if (code > kItemUseAnswers && code <= kItemUseLast) return {kItemUseTag, code - kItemUseAnswers};
    // Skill book answers keep their full number; the tab receives 7000001 as it came.
    if (code >= kSkillBookFirst && code <= kSkillBookLast) return {kSkillBookTag, code};
    if (code == kUnequipAll) return {tags::kHeroView, code};
    return {};
}

void HeroView::updateTiemnang(int attribute, int amount) {
    // Like the forwards below, this does nothing when the tab is not open.
    if (HeroViewTab1* tab = attributesTab()) tab->updateTiemnang(attribute, amount);
}

void HeroView::usingItem(int a) {
    if (HeroViewTab9* tab = itemUseTab()) tab->usingItem(a);
}

void HeroView::removeHero() {
    if (HeroViewTab11* tab = dismissalTab()) tab->removeHero();
}

void HeroView::updateHeroUpcView(int heroType, int serial) {
    // Type and serial must both match, so news about another hero of the same type does not
    // refresh this screen.
    if (!hero_ || hero_->a.get() != heroType || hero_->b.get() != serial) return;
    if (HeroViewTab1* tab = attributesTab()) tab->updateHeroUpcView();
    if (HeroViewTab2* tab = equipmentTab()) tab->updateHeroStarView();
}

void HeroView::updateHeroWepornView() {
    if (HeroViewTab2* tab = equipmentTab()) tab->updateHeroWepornView();
}

// --- the drag

template <class Call>
auto HeroView::atPoint(engine::Vec2 point, Call call) {
    // The point comes in the parent's coordinates; both sides expect it in this screen's own.
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    // The split line alone chooses the side: equipment on the left, bag on the right. If that
    // panel is closed the other one is not tried.
    HeroViewTab2* tab = local.x < kSplitX ? equipmentTab() : nullptr;
    CardBagView* bag = local.x < kSplitX ? nullptr : bagPanel();
    // With no panel the result is a zero value: a null icon for setTouchBegin, false for
    // setTouchEnd. The decltype is not evaluated, so the null bag is never used.
    return tab ? call(*tab, local) : bag ? call(*bag, local) : decltype(call(*bag, local)){};
}

template <class Call>
void HeroView::bySide(const ItemObject* item, Call call) {
    // Worn items belong to the equipment tab, bag items to the bag panel.
    if (!item) return;
    // Goes by the item, as these calls carry no point. `e` is non-zero for a worn item.
    if (item->e.get() != 0) {
        if (HeroViewTab2* tab = equipmentTab()) call(*tab);
    } else if (CardBagView* bag = bagPanel()) {
        call(*bag);
    }
}

BagItemObject* HeroView::setTouchBegin(engine::Vec2 point) {
    return atPoint(point, [](auto& side, engine::Vec2 local) { return side.setTouchBegin(local); });
}

bool HeroView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    // The side is chosen by where the finger lifts, not where the drag began, so a bag item
    // released on the left reaches the equipment tab.
    return atPoint(point, [icon, item](auto& side, engine::Vec2 local) { return side.setTouchEnd(icon, item, local); });
}

void HeroView::resetTouch(BagItemObject* icon, ItemObject* item) {
    bySide(item, [icon, item](auto& side) { side.resetTouch(icon, item); });
}

void HeroView::removeTouch(BagItemObject* icon, ItemObject* item) {
    bySide(item, [icon, item](auto& side) { side.removeTouch(icon, item); });
}

ItemObject* HeroView::getItemByIdrd(int serial) {
    // Serial 0 stands for no item and never matches. Worn items are searched before the bag.
    if (serial == 0 || !hero_ || !player_) return nullptr;
    for (ItemObject* item : hero_->it)
        if (item->b.get() == serial) return item;
    for (ItemObject* item : player_->bag)
        if (item->b.get() == serial) return item;
    return nullptr;
}

// --- unequip-all

void HeroView::askUnequipAll() {
    player_->sharedText.set(isVietnamese() ? "Bạn có đồng ý tháo toàn bộ trang bị tướng đang mặc và đóng gói vào hòm đồ"
                                           : "Do you agree to unequip the hero is wearing into the inventory?");
    // Nothing is removed yet. An answer with the code kUnequipAll comes back through
    // buttonDelegate, which calls unequipmentItem.
    delegate_->viewDialog(kConfirmQuestion, tags::kHeroView, kUnequipAll, player_->sharedText.str(), true, 0, 0);
}

void HeroView::unequipmentItem() {
    const bool vietnamese = isVietnamese();
    const auto say = [this, vietnamese](const char* vi, const char* en) { delegate_->openMessage(vietnamese ? vi : en); };
    // The conditions are tested here, after the answer, since tabs, bag and worn items may have
    // changed while the question was open.
    HeroViewTab2* tab = equipmentTab();
    if (!tab) return say("Cần mở trang bị tướng mới có thể tháo trang bị", "Need to open hero equipment to be able to unequip");
    CardBagView* bag = bagPanel();
    if (!bag) return say("Cần mở túi đồ mới có thể tháo trang bị", "You need to open the inventory to unequip");
    if (hero_->it.empty()) return say("Tướng không có trang bị nào", "The hero has no equipment");
    const int worn = static_cast<int>(hero_->it.size());
    // Every worn item needs a free cell for its box. With 6 worn and 5 free the whole action is
    // refused before the first item is packed.
    if (BagGrid(*player_).freeCells() < worn) {
        delegate_->openMessage(formatText(vietnamese ? "Cần tối thiểu %d ô trống hòm đồ để tháo trang bị"
                                                     : "Requires at least %d of inventory empty space to unequip",
                                          worn));
        return;
    }
    // A copy: each packed item leaves the worn list while the walk goes on.
    const std::vector<engine::RefPtr<ItemObject>> items(hero_->it.begin(), hero_->it.end());
    int packed = 0;
    for (const engine::RefPtr<ItemObject>& item : items) {
        // An item that cannot be packed stays on the hero and the rest go on.
        if (!addHop(item.get())) continue;
        // Taken from the tab and the worn list only after its box exists, so a failed packing
        // loses nothing.
        tab->removeBagItem(item.get());
        hero_->it.eraseObject(item.get());
        ++packed;
    }
    // The message gives the number really packed: 5 if one of 6 was refused.
    if (packed > 0)
        delegate_->openMessage(formatText(vietnamese ? "Đã tháo %d trang bị vào hộp trong túi đồ"
                                                     : "Removed %d equipment to the box in the inventory",
                                          packed));
}

// Packs one item into a box and returns false if a check or the packing fails. Taking the item off
// the hero is left to the caller.
bool HeroView::addHop(ItemObject* item) {
    if (!item || !player_ || !player_->character) return false;
    const ViewReads reads(delegate_, player_);
    // The item's check words and its tier are verified before packing; the tier is read for that
    // check alone.
    if (!reads.itemWordsHold(item)) return false;
    int tier = 0;
    if (!reads.verified(ItemCode::Tier, item, tier)) return false;
    const int mark = item->m.get();
    // The guard is computed from the same mark that is passed beside it, together with the item's
    // `a`, so the two arguments must change together.
    ItemObject* box = ItemPacking(*player_).addHop(item, mark, addHopGuard(mark, item->a.get()));
    if (!box) return false;
    if (CardBagView* panel = bagPanel()) panel->addItemToBag(box->b.get());
    return true;
}

// --- look-ups

engine::Menu* HeroView::menu() const { return dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag)); }

// Null when there is no menu, or when the button was left out for this mode or by addCloseOnly;
// callers test for it.
engine::MenuItemSprite* HeroView::button(int id) const {
    engine::Menu* buttons = menu();
    return buttons ? dynamic_cast<engine::MenuItemSprite*>(buttons->getChildByTag(id)) : nullptr;
}

// These look-ups give null both when the tab is closed and when the child under that tag is of
// another class, such as a plain panel.
HeroViewTab1* HeroView::attributesTab() const { return dynamic_cast<HeroViewTab1*>(getChildByTag(HeroViewTab1::kTag)); }
HeroViewTab2* HeroView::equipmentTab() const { return dynamic_cast<HeroViewTab2*>(getChildByTag(HeroViewTab2::kTag)); }
HeroViewTab7* HeroView::meridiansTab() const { return dynamic_cast<HeroViewTab7*>(getChildByTag(tags::kHeroViewTab7)); }
HeroViewTab9* HeroView::itemUseTab() const { return dynamic_cast<HeroViewTab9*>(getChildByTag(tags::kHeroViewTab9)); }
HeroViewTab10* HeroView::cultivationTab() const { return dynamic_cast<HeroViewTab10*>(getChildByTag(tags::kHeroViewTab10)); }
HeroViewTab11* HeroView::dismissalTab() const { return dynamic_cast<HeroViewTab11*>(getChildByTag(tags::kHeroViewTab11)); }
CardBagView* HeroView::bagPanel() const { return dynamic_cast<CardBagView*>(getChildByTag(CardBagView::kTag)); }

void HeroView::enable(int id, bool enabled) {
    if (engine::MenuItemSprite* item = button(id)) item->setEnabled(enabled);
}

void HeroView::show(int id, bool shown) {
    if (engine::MenuItemSprite* item = button(id)) item->setVisible(shown);
}

// At most one of the two is normally open, so one of these lines finds nothing.
void HeroView::setLeftEnabled(bool enabled) {
    if (HeroViewTab1* tab = attributesTab()) tab->setEnable(enabled);
    if (HeroViewTab2* tab = equipmentTab()) tab->setEnable(enabled);
}

bool HeroView::isVietnamese() const { return player_ && player_->l.get() == 1; }

void HeroView::close() {
    // Input is cut off before the host is told, so no second press can follow the first.
    if (engine::Menu* buttons = menu()) buttons->setEnabled(false);
    setLeftEnabled(false);
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    // The screen does not remove itself here. The owner's tag and argument go along so the host
    // knows where it was opened from.
    delegate_->actionDelegate(tags::kHeroView, kCloseReport, ownerTag_.get(), ownerArg_.get());
}

}  // namespace game
