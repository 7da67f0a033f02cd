/*
 * Shows one ranking entry's team on its stands, with the items and skills of the selected hero,
 * and hands that team over as the opponent when the attack button is pressed. buildContent creates
 * the stands, slots and empty labels; setHeroView finds them again by tag or index, so it needs
 * the content built first. Stands and item slots carry the key of what they show in value2, and
 * the press handlers use it to find the hero or item. Choosing a hero clears the previous details
 * before filling in new ones. Attack and close both end in a call to the rankings delegate.
 */
#include "views/rankings/RankHeroView.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RankObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "items/BattleArrays.h"
#include "views/PopupLook.h"
#include "views/heroes/HeroCardLook.h"
#include "views/heroes/HeroViewTab2.h"
#include "views/heroes/SkillSlots.h"
#include "views/rankings/RankTeamRebuild.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kTitleText = 9;
constexpr int kLevelText = 16;
constexpr int kMedalRanks = 3;
constexpr int kHighlightedFormations = 7;
constexpr int kVietnamese = 1;
constexpr float kFigureScale = 1.2f;
constexpr int kLastGradeWithBadge = 7;
constexpr int kBadgeZ = 200;
constexpr int kIconZ = 100;
constexpr int kItemTypeTag = 10;
constexpr int kMostHeroesSelected = 5;
constexpr engine::Size kStandSize{140.0f, 72.0f};
constexpr engine::Color3B kHeroNameColour{0, 255, 0};
constexpr engine::Color3B kBonusColour{43, 88, 135};
constexpr engine::Color3B kCappedColour{255, 0, 0};
constexpr engine::Color3B kPlainColour{255, 255, 255};

struct ItemSlotRow {
    int itemType;
    const char* frame;
    engine::Size size;
    engine::Vec2 centre;
};

// The row index is the slot number, and an item's f is looked up as that index, so the order of
// the rows must not change. The type cannot serve as the key: rows 2 and 3 both have type 3.
constexpr std::array<ItemSlotRow, RankHeroView::kItemSlots> kItemSlotRows{{
    {1, "mvitemct8.png", {60, 120}, {718, 302}},
    {2, "mvitemct2_n.png", {60, 30}, {718, 385}},
    {3, "mvitembag1.png", {30, 30}, {561, 302}},
    {3, "mvitembag1.png", {30, 30}, {561, 264}},
    {4, "mvitemct2_d.png", {30, 60}, {561, 211}},
    {5, "mvitemct4.png", {60, 60}, {632, 398}},
    {6, "mvitemct6.png", {60, 90}, {632, 315}},
    {7, "mvitemct2_d.png", {30, 60}, {561, 355}},
    {8, "mvitemct4.png", {60, 60}, {718, 204}},
    {9, "mvitemct2_n.png", {60, 30}, {632, 247}},
    {10, "mvitemct6.png", {60, 90}, {632, 179}},
    {11, "mvitembag1.png", {30, 30}, {701, 145}},
    {12, "mvitembag1.png", {30, 30}, {735, 145}},
    {13, "mvitembag1.png", {30, 30}, {561, 145}},
    {14, "mvitembag1.png", {30, 30}, {561, 415}},
}};

/// Stand of position k + 1: positions 1 to 3 are the front (right-hand) column.
engine::Vec2 standAt(int k) {
    // For k = 4 the column is 1 and the row 1, which gives x = 450 - 120 - 30 = 300 and y = 290 -
    // 115 = 175.
    return {450.0f - 120.0f * static_cast<float>(k / 3) - 30.0f * static_cast<float>(k % 3),
            290.0f - 115.0f * static_cast<float>(k % 3)};
}

engine::Label* fontLabel(const char* font, float scale, engine::Vec2 at) {
    engine::Label* label = engine::Label::createWithBMFont(font, "");
    label->setScale(scale);
    label->setPosition(at);
    return label;
}

}  // namespace

RankHeroView* RankHeroView::create() { return engine::createAutoreleased<RankHeroView>(); }

bool RankHeroView::init() { return Sprite::init(); }

RankHeroView::~RankHeroView() {
    selected_.reset();
    heroes_.clear();
    arrayItems_.clear();
    itemIcons_.clear();
    stands_.clear();
    itemSlots_.clear();
    skillSlots_.clear();
    removeAllChildrenWithCleanup(true);
}

int RankHeroView::starCount(int grade, int starPoints) { return HeroViewTab2::starCount(grade, starPoints); }

// Stand positions count from 1 but the list from 0; item and skill slots count from 0 throughout.
// Callers test the result for null, since a hero's position or an item's place may match no slot.
ControlObject* RankHeroView::stand(int position) const { return SkillSlots::at(stands_, position - 1); }
ControlObject* RankHeroView::itemSlot(int slot) const { return SkillSlots::at(itemSlots_, slot); }
ControlObject* RankHeroView::skillSlot(int slot) const { return SkillSlots::at(skillSlots_, slot); }

// --- layout

void RankHeroView::buildContent() {
    PopupLook::frame(*this);
    PopupLook::title(*this, delegate_->getText(kTitleText))->setTag(kTitleTag);
    // Kept as a member because setHeroView switches it on or off with the team.
    attack_ = PopupWidgets::button("btsmall.png", {730.0f, 30.0f}, [this](engine::Ref*) { menuAtkCallback(); });
    PopupWidgets::addCaption(attack_, player_->l.get() == kVietnamese ? "Tỷ thí" : "Attack", kTextScale)
        ->setPosition(60.0f, 30.0f);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    // Both buttons share one menu tag, so switching that menu off blocks attack and close
    // together.
    PopupLook::addMenu(*this, {attack_, close}, 50, kMenuTag);
    iniView();
}

// The labels start out empty and are filled through their tags by showHeader and showHeroLine, so
// a tag changed here must be changed there.
void RankHeroView::iniView() {
    engine::Sprite* rank = engine::Sprite::createWithSpriteFrameName("mvrank0.png");
    rank->setPosition(30.0f, 393.0f);
    addChild(rank, 100, kRankSpriteTag);
    addChild(fontLabel("fnt_number.fnt", kTextScale, {30.0f, 393.0f}), 100, kRankLabelTag);
    addChild(HeroCardLook::sprite("mvtitle2.png", 155.0f, 393.0f));
    addChild(fontLabel(PopupWidgets::kFont, kTextScale, {100.0f, 393.0f}), 100, kNameLabelTag);
    addChild(fontLabel("font_38.fnt", 0.5f, {100.0f, 352.0f}), 100, kPowerLabelTag);
    addChild(fontLabel(PopupWidgets::kFont, kTextScale, {100.0f, 25.0f}), 100, kHeroLineTag);
    addStands();
    addItemSlots();
    addSkillSlots();
}

void RankHeroView::addStands() {
    std::vector<engine::MenuItem*> buttons;
    for (int k = 0; k < kStands; ++k) {
        const int position = k + 1;
        // The position serves as the tag as well: highlightStands and the first selection in
        // setHeroView read it back from there.
        ControlObject* button =
            HeroCardLook::button(position, "mvherocardstand.png", "mvherocardstand.png", "", standAt(k), kStandSize,
                                 [this, position](engine::Ref*) { menuTranCallback(position); });
        button->value1.set(static_cast<std::uint32_t>(position));
        // A stand without a hero cannot be pressed; placeOnStand enables it when one arrives.
        button->setEnabled(false);
        stands_.pushBack(button);
        buttons.push_back(button);
    }
    // The depth grows as y falls: stand 1 at y 290 gets 1000 + 1 - 290 = 711 and stand 3 at y 60
    // gets 943, so stand 3 covers stand 1 where they overlap.
    PopupLook::addMenu(*this, buttons, 100, kStandMenuTag);
    // Lower stands are drawn in front.
    for (int k = 0; k < kStands; ++k)
        stands_[static_cast<std::size_t>(k)]->setLocalZOrder(1000 + (k + 1) - static_cast<int>(standAt(k).y));
}

void RankHeroView::addItemSlots() {
    std::vector<engine::MenuItem*> buttons;
    for (int k = 0; k < kItemSlots; ++k) {
        const ItemSlotRow& row = kItemSlotRows[static_cast<std::size_t>(k)];
        ControlObject* slot = HeroCardLook::button(k, row.frame, row.frame, "", row.centre, row.size,
                                                   [this, k](engine::Ref*) { menuItemCallback(k); });
        slot->value1.set(static_cast<std::uint32_t>(row.itemType));
        // The type picture belongs to the slot and has a tag of its own, so clearing a selection
        // leaves it in place.
        slot->addChild(HeroCardLook::sprite(formatText("itemtype%d.png", row.itemType), row.size.width / 2.0f,
                                            row.size.height / 2.0f),
                       -5, kItemTypeTag);
        slot->setEnabled(false);
        itemSlots_.pushBack(slot);
        buttons.push_back(slot);
    }
    PopupLook::addMenu(*this, buttons, 100, kItemMenuTag);
}

void RankHeroView::addSkillSlots() {
    for (int j = 0; j < kSkillSlots; ++j)
        skillSlots_.pushBack(SkillSlots::make(j, {536.0f + 44.0f * static_cast<float>(j), 90.0f}, "fnt_number.fnt",
                                              [this, j](engine::Ref*) { menuSkillCallback(j); }));
    PopupLook::addMenu(*this, skillSlots_, 10, kSkillMenuTag);
}

// --- the team

void RankHeroView::setHeroView(RankObjectOpen* entry) {
    // Without an entry the view keeps what it shows.
    if (!entry) return;
    entry_ = entry;
    showHeader(*entry);
    const int formation = entry->thirdNumber.get();
    // A number outside 1 to 7 is passed on as 0.
    highlightStands(formation >= 1 && formation <= kHighlightedFormations ? formation : 0);
    // The selected hero belongs to the old team, so it is let go before that team is replaced.
    selected_.reset();
    RankTeam team = RankTeamRebuild(*player_).rebuild(entry->teamText);
    heroes_ = std::move(team.heroes);
    arrayItems_ = std::move(team.arrayItems);
    ControlObject* placedLast = nullptr;
    for (HeroObject* hero : heroes_) {
        if (hero->i.get() > kStands) continue;  // joins the fight on no stand
        placeOnStand(*hero);
        placedLast = stand(hero->i.get());
    }
    // No free victory over a team of nobody.
    attack_->setEnabled(!heroes_.empty());
    // Opens with a hero already selected, the last one placed in team order. This is left out when
    // the rebuild was stopped or the team has more than five heroes; the details then wait for a
    // press on a stand.
    if (placedLast && !team.stopped && heroes_.size() <= kMostHeroesSelected) menuTranCallback(placedLast->getTag());
}

void RankHeroView::showHeader(const RankObjectOpen& entry) {
    const int rank = entry.rank.get();
    // Ranks 1 to 3 have a picture of their own and no number; every other rank uses picture 0 with
    // the number written over it.
    const bool medal = rank >= 1 && rank <= kMedalRanks;
    dynamic_cast<engine::Sprite*>(getChildByTag(kRankSpriteTag))
        ->setSpriteFrame(formatText("mvrank%d.png", medal ? rank : 0));
    dynamic_cast<engine::Label*>(getChildByTag(kRankLabelTag))->setString(medal ? "" : std::to_string(rank));
    auto* name = dynamic_cast<engine::Label*>(getChildByTag(kNameLabelTag));
    name->setString(formatText("%s (%s %d)", entry.name.str().c_str(), delegate_->getText(kLevelText).c_str(),
                               entry.secondNumber.get()));
    // The left edge is set after the text, because the label's width depends on it; the power
    // label and the hero line follow the same order.
    PopupWidgets::placeLeftEdge(name, 55.0f);
    removeChildByTag(kHeaderExtraTag, true);
    // The old formation picture goes first, otherwise each new entry would put another on top.
    removeChildByTag(kFormationTag, true);
    const int formation = entry.thirdNumber.get();
    // Unlike the stand highlight, 0 is an ordinary value here, with a picture of its own that also
    // stands in for numbers outside 0 to 7.
    const int shown = formation >= 0 && formation <= kHighlightedFormations ? formation : 0;
    addChild(HeroCardLook::sprite(formatText("mvtranphap%d.png", shown), 35.0f, 290.0f), 0, kFormationTag);
    auto* power = dynamic_cast<engine::Label*>(getChildByTag(kPowerLabelTag));
    power->setString(formatText("%s %d", "L.chiến", entry.firstNumber.get()));
    PopupWidgets::placeLeftEdge(power, 20.0f);
}

void RankHeroView::highlightStands(int formation) {
    for (ControlObject* button : stands_) {
        const char* frame = BattleArrays::covers(formation, button->getTag()) ? "mvherocardstand1.png"
                                                                             : "mvherocardstand.png";
        // Both states get the same frame, so pressing a stand does not bring back the other look.
        button->setNormal(frame);
        button->setSelected(frame);
    }
}

void RankHeroView::placeOnStand(HeroObject& hero) {
    ControlObject* spot = stand(hero.i.get());
    if (!spot) return;
    // This key links the stand to its hero: menuTranCallback compares it with each hero's b. It is
    // set before the definition lookup, so a hero without a definition can still be selected,
    // though it has no figure or badges.
    spot->value2.set(static_cast<std::uint32_t>(hero.b.get()));
    spot->setEnabled(true);
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero.a.get());
    if (!definition) return;
    const engine::Size size = spot->getContentSize();
    engine::SkeletonAnimation* figure =
        delegate_->getAnimationDelegate(0, definition->i.get(), size.width / 2.0f, size.height / 2.0f);
    if (figure) {
        const float scale = definition->s.get();
        // The negative x scale mirrors the figure. Only the height follows uiScale, and its
        // absolute value keeps the figure upright whatever the sign.
        figure->setScaleX(-kFigureScale * scale);
        figure->setScaleY(std::fabs(kFigureScale * scale * player_->uiScale.get()));
        spot->addChild(figure, 0, kFigureTag);
        delegate_->changeWepornDelegate(&hero, hero.a.get(), figure, hero.weaponLookId.get(),
                                        hero.weaponLookVariant.get(), true);
        // A mount look below 1 means none, so the mount call is skipped; the weapon call is made
        // for every figure.
        if (hero.mountLookId.get() >= 1)
            delegate_->changeMountDelegate(&hero, hero.a.get(), figure, hero.mountLookId.get(), true, false, nullptr);
    }
    addBadges(*spot, hero, definition->name.str());
}

void RankHeroView::addBadges(ControlObject& spot, const HeroObject& hero, const std::string& name) {
    const int grade = hero.p.get();
    // A grade outside 0 to 7 leaves the stand without its name and level line as well, since that
    // is added further down.
    if (grade < 0 || grade > kLastGradeWithBadge) return;
    const int stars = starCount(grade, hero.s.get());
    engine::Sprite* badge = HeroCardLook::sprite(formatText("donghanh%d.png", grade), 0.0f, 180.0f, 0.6f);
    const float starsX = grade == 7 ? 82.0f : grade == 6 ? 71.0f : 60.0f;
    engine::Sprite* starSprite = HeroCardLook::sprite(formatText("mvstar%d.png", stars), starsX, 180.0f);
    // Centre the pair over the stand by the width the stars take.
    const double lead = grade == 7 ? 16.0 : grade == 6 ? 12.0 : 4.0;
    // No stars still count as one star's width. Grade 7 with 5 stars gives 16 + 52.5 = 68.5, cut
    // to 68 and halved to 34, so both sprites move right by 70 - 34 = 36.
    const double width = lead + 10.5 * (stars == 0 ? 1 : stars);
    const float shift = 70.0f - static_cast<float>(static_cast<int>(width) / 2);
    badge->setPositionX(badge->getPositionX() + shift);
    starSprite->setPositionX(starSprite->getPositionX() + shift);
    spot.addChild(badge, kBadgeZ);
    spot.addChild(starSprite, kBadgeZ);
    engine::Label* line = engine::Label::createWithBMFont(PopupWidgets::kFont, formatText("%s (Lv.%d)", name.c_str(), hero.l.get()));
    line->setScale(0.5f);
    line->setColor(kHeroNameColour);
    line->setPosition(70.0f, 160.0f);
    spot.addChild(line, kBadgeZ);
}

// --- selection

void RankHeroView::clearSelection() {
    for (ControlObject* slot : itemSlots_) {
        slot->setEnabled(false);
        // Forgets the old item's key along with disabling the slot, so the slot no longer refers
        // to the previous hero's item.
        slot->value2.set(0);
        slot->removeChildByTag(kSlotIconTag, true);
    }
    // The icons are children of the view and not of their slots, so they must be taken off one by
    // one before the list that finds them is emptied.
    for (BagItemObject* icon : itemIcons_) icon->removeFromParentAndCleanup(true);
    itemIcons_.clear();
    for (ControlObject* slot : skillSlots_) SkillSlots::clear(*slot, SkillSlots::number(*slot));
}

void RankHeroView::menuTranCallback(int position) {
    closePopups();
    // Runs before the lookup, so the old details go even when the stand has no hero.
    clearSelection();
    const ControlObject* spot = stand(position);
    if (!spot) return;
    HeroObject* found = nullptr;
    // Both sides are compared as unsigned because placeOnStand stored the key that way; heroes
    // with a position below 1 are passed over.
    for (HeroObject* hero : heroes_)
        if (hero->i.get() >= 1 && static_cast<std::uint32_t>(hero->b.get()) == spot->value2.get()) {
            found = hero;
            break;
        }
    if (!found) return;
    selected_ = found;
    showHeroLine(*found);
    showItems(*found);
    showSkills(*found);
}

void RankHeroView::showHeroLine(const HeroObject& hero) {
    const std::string& level = delegate_->getText(kLevelText);
    std::string text = formatText("%s %d", level.c_str(), hero.l.get());
    // The name comes from the monster definition under the hero's own id; without one the line
    // starts at the level. With a name, level 50 and r = 2 it reads name, dash, level text and 50,
    // then the bracketed suffix with 2.
    if (const MonterObjectOpen* look = player_->monterDefs.objectForKey(hero.a.get()))
        text = formatText("%s - %s", look->name.str().c_str(), text.c_str());
    if (hero.r.get() >= 1) text += formatText(" (%s %d)", "Trùng sinh", hero.r.get());
    auto* line = dynamic_cast<engine::Label*>(getChildByTag(kHeroLineTag));
    line->setString(text);
    PopupWidgets::placeLeftEdge(line, 20.0f);
}

void RankHeroView::showItems(HeroObject& hero) {
    for (ItemObject* item : hero.it) {
        ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
        ControlObject* slot = itemSlot(item->f.get());
        if (!definition || !slot) continue;  // the other equipment places have no slot here
        slot->setEnabled(true);
        // The item's key, by which menuItemCallback finds it again in the hero's list.
        slot->value2.set(static_cast<std::uint32_t>(item->b.get()));
        BagItemObject* icon = delegate_->getBagItemObject(nullptr, nullptr, item, definition, false,
                                                          definition->t.get() == RankTeamRebuild::kWeaponType, false,
                                                          nullptr);
        // Without an icon the slot stays enabled, so the item's details can still be opened.
        if (!icon) continue;
        icon->setPosition(slot->getPosition());
        addChild(icon, kIconZ);
        // Kept so that clearSelection can remove it.
        itemIcons_.pushBack(icon);
    }
}

void RankHeroView::showSkills(const HeroObject& hero) {
    for (std::size_t j = 0; j < hero.skills.size(); ++j) {
        const SkillObject& skill = *hero.skills[j];
        const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill.a.get());
        // The slot follows the skill's place in the list, so an unknown skill leaves a gap and the
        // later ones do not move up.
        if (!definition) continue;
        ControlObject* slot = skillSlot(static_cast<int>(j));
        // Slots are filled in rising order, so once one is missing the remaining skills have none
        // either.
        if (!slot) return;
        SkillSlots::show(*slot, skill.a.get(), static_cast<int>(j));
        engine::Label* level = SkillSlots::level(*slot);
        const int learned = skill.b.get();
        const int bonus = skill.bonusLevels.get();
        // Bonus levels count only on a learned skill: 3 with a bonus of 2 shows 5, while 0 with
        // the same bonus stays 0.
        level->setString(std::to_string(learned > 0 ? learned + bonus : learned));
        // A bonus colour wins over the capped colour, and the cap is compared with the learned
        // level alone, without the bonus.
        level->setColor(bonus > 0 ? kBonusColour
                        : learned >= RankTeamRebuild::skillCap(*definition, hero.r.get()) ? kCappedColour
                                                                                          : kPlainColour);
        level->setVisible(definition->m.get() != 0);
    }
}

// --- details, attack and close

void RankHeroView::closePopups() { delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0); }

void RankHeroView::menuItemCallback(int slot) {
    closePopups();
    const ControlObject* button = itemSlot(slot);
    if (!selected_ || !button) return;
    // Looks the item up by the key in value2, and passes the hero's whole item list along with it
    // for the detail view.
    for (ItemObject* item : selected_->it)
        if (static_cast<std::uint32_t>(item->b.get()) == button->value2.get()) {
            const engine::Vec2 at = button->getPosition();
            delegate_->viewItem(kDetailCode, item, false, {at.x + 65.0f, at.y + 42.0f}, &selected_->it, nullptr);
            return;
        }
}

void RankHeroView::menuSkillCallback(int slot) {
    closePopups();
    const ControlObject* button = skillSlot(slot);
    if (!selected_ || !button) return;
    // Skills are matched by their id and not by slot number, so the first skill with that id is
    // the one shown.
    for (SkillObject* skill : selected_->skills)
        if (skill->a.get() == SkillSlots::skill(*button)) {
            const engine::Vec2 at = button->getPosition();
            delegate_->viewSkill(kDetailCode, skill, false, {at.x + 65.0f, at.y + 42.0f}, &selected_->skills, nullptr);
            return;
        }
}

void RankHeroView::menuAtkCallback() {
    if (heroes_.empty()) return;
    // The menu is switched off before anything else, so a second press cannot start another attack
    // or close the view meanwhile.
    PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
    closePopups();
    if (entry_) player_->opponentArray.set(static_cast<std::uint32_t>(entry_->thirdNumber.get()));
    // The lists are emptied first, so that nothing of an earlier opponent joins this team.
    player_->opponentHeroes.clear();
    for (HeroObject* hero : heroes_)
        if (hero->i.get() >= 1) player_->opponentHeroes.pushBack(hero);
    player_->opponentItems.clear();
    for (ItemObject* item : arrayItems_) player_->opponentItems.pushBack(item);
    // Comes last, since the player's opponent data must be complete when the rankings are told to
    // go ahead.
    if (rankings_) rankings_->OkNap(1, 1, 0);
}

void RankHeroView::menuCloseCallback() {
    PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
    closePopups();
    // Closing leaves the player's opponent data as it was; only an attack writes it.
    if (rankings_) rankings_->CancelNap();
}

}  // namespace game
