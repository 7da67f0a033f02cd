/*
 * Shows one hero in a popup: figure, badges, name and level at the side, and a list with the
 * skills, up to three bonds and the star values. setHero builds everything in one pass, and the
 * numbers it shows for stars, grade, level and bonds come through read, which takes them plain or
 * guarded depending on plain_. The rows are made by small builder methods and handed to the
 * ListApp. Both ways out, close and checkHero, empty the rows and children, report, and end in
 * askToClose.
 */
#include "views/items/HeroPopView.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ListApp.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/SkeletonAnimation.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/BondLine.h"
#include "views/heroes/HeroCardLook.h"
#include "views/heroes/HeroViewTab2.h"

namespace game {
namespace {

// Passed to viewSkill as its first argument when a skill button is pressed.
constexpr int kOpenSkill = 9999;
constexpr int kListCode = 3;
constexpr int kRowWidth = 380;
constexpr int kRowHeight = 30;
constexpr int kMostBonds = 3;
constexpr int kSkillButtons = 5;
constexpr int kMostSkillButtons = 6;
constexpr int kTextSkills = 23;
constexpr int kTextBonds = 50;
constexpr int kTextStars = 118;
constexpr int kTextLevel = 16;
// These two tell getAnimationDelegate whether the animation number comes from a hero or a monster
// definition.
constexpr int kHeroFigure = 0;
constexpr int kMonsterFigure = 1;
constexpr float kLabelScale = 0.6f;
constexpr float kFigureScale = 1.2f;
constexpr engine::Vec2 kSkillPopupAt{400.0f, 240.0f};
constexpr engine::Color3B kTitleColour{255, 138, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
/// The caption of star values 1-4.
constexpr std::array<int, HeroObject::kPotentialLines> kStarCaptions{39, 40, 41, 42};

engine::Label* centredLabel(const std::string& text, float x, float y, engine::Color3B colour) {
    engine::Label* label = PopupWidgets::label(text, kLabelScale, engine::Vec2(x, y));
    label->setColor(colour);
    return label;
}

}  // namespace

HeroPopView* HeroPopView::create() { return engine::createAutoreleased<HeroPopView>(); }

bool HeroPopView::init() { return PopupView::init(); }

HeroPopView::~HeroPopView() {
    // The list is found by its tag among the children, so its rows must be emptied before the
    // children are removed.
    if (ListApp* rows = list()) rows->getRows().clear();
    removeAllChildrenWithCleanup(true);
    skillButtons_.clear();
}

// Just the frame is drawn here; the rest has to wait until setHero brings a hero.
void HeroPopView::buildContent() { PopupLook::frame(*this, "bgmask.png"); }

// Null until setHero has added the list and again once the children are removed, so callers test
// it.
ListApp* HeroPopView::list() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

// --- building

void HeroPopView::setHero(HeroObject* hero, bool check, int, engine::RefVector<HeroObject>* heroes) {
    if (!delegate_ || !player_ || !player_->character) return;
    hero_ = hero;
    // With no hero there is nothing to show, so the popup asks the host to close it again.
    if (!hero_) {
        askToClose();
        return;
    }
    if (check && !ViewReads(delegate_, player_).heroWordsHold(hero_)) return;
    // A ranked opponent's hero holds its values plain; shown without the check they are read as they stand.
    plain_ = !check && hero_->battleRole.get() == HeroObject::kBattleRoleRanked;

    PopupLook::backMenu(*this, [this](engine::Ref*) { close(); });
    ListApp* rows = ListApp::create();
    rows->setDelegate(delegate_);
    rows->setTable(kRowWidth, 450, 410, 20, kRowWidth, kRowHeight, true, kListCode, false, true);
    addChild(rows, 10, kListTag);

    std::array<int, HeroObject::kPotentialLines> starValues{};
    for (int line = 0; line < HeroObject::kPotentialLines; ++line)
        read(HeroRead::PotentialLine1 + line, starValues[static_cast<std::size_t>(line)]);
    int star = 0;
    int grade = 0;
    // If either number cannot be confirmed, the list stays empty. The back menu is already in
    // place, so the popup can still be closed.
    if (!read(HeroRead::Star, star) || !read(HeroRead::Grade, grade)) return;
    const int stars = HeroViewTab2::starCount(grade, star);

    openInfo();
    engine::RefVector<AppObject>& shown = rows->getRows();
    shown.pushBack(titleRow(kTextSkills));
    shown.pushBack(skillRow());
    // A blank row makes room: the skill buttons are 51 high, a row just 30.
    shown.pushBack(newRow());
    shown.pushBack(titleRow(kTextBonds));
    int bonds = 0;
    for (NhanduyenObject* bond : hero_->bonds) {
        // The count is compared before it goes up, so bonds 0, 1 and 2 get rows and a fourth ends
        // the loop. Each is followed by a blank row, because its second label sits at y -10, below
        // the row's own bottom edge.
        if (bonds++ == kMostBonds) break;
        shown.pushBack(bondRow(bond, heroes));
        shown.pushBack(newRow());
    }
    shown.pushBack(titleRow(kTextStars));
    for (std::size_t line = 0; line < starValues.size(); ++line)
        shown.pushBack(starRow(kStarCaptions[line], starValues[line], stars));
    rows->setPro(false, false);
    // The list stands still; only the skill buttons inside it answer.
    if (engine::TableView* table = rows->getTable()) table->setTouchEnabled(false);
}

// Fetches one number of the hero or of a bond. In plain mode the fields are read directly, a
// missing bond or an unknown code gives 0, and the result is true. Otherwise the value comes
// through GuardedReads, and false means it could not be confirmed; value has been written even
// then.
bool HeroPopView::read(int code, int& value, NhanduyenObject* bond) const {
    if (plain_) {
        switch (code) {
            case HeroRead::Star: value = hero_->s.get(); break;
            case HeroRead::Grade: value = hero_->p.get(); break;
            case HeroRead::Level: value = hero_->l.get(); break;
            case HeroRead::BondType: value = bond ? bond->a.get() : 0; break;
            case HeroRead::BondKind: value = bond ? bond->t.get() : 0; break;
            case HeroRead::BondValue: value = bond ? bond->v.get() : 0; break;
            default: {
                const int line = code - HeroRead::PotentialLine1;
                value = line >= 0 && line < HeroObject::kPotentialLines
                            ? hero_->potentialLines[static_cast<std::size_t>(line)].get()
                            : 0;
                break;
            }
        }
        return true;
    }
    const GuardedReads reads(*delegate_, player_->character.get());
    value = reads.hero(code, hero_, bond);
    // Star, grade and level are confirmed by a second test. The other codes return true, which is
    // why bondRow and the potential lines can ignore the result.
    const bool counted = code == HeroRead::Star || code == HeroRead::Grade || code == HeroRead::Level;
    return !counted || reads.heroIs(code, hero_, value);
}

void HeroPopView::openInfo() {
    // The figure does not depend on the guarded numbers, so it is shown even if the reads below
    // fail and the badges, name and level are left out.
    addFigure();
    int star = 0;
    int grade = 0;
    int level = 0;
    if (!read(HeroRead::Star, star) || !read(HeroRead::Grade, grade) || !read(HeroRead::Level, level)) return;
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get());
    addChild(HeroCardLook::sprite(formatText("donghanh%d.png", grade), 95.0f, 400.0f), 100, kGradeTag);
    addChild(HeroCardLook::sprite(formatText("mvstar%d.png", HeroViewTab2::starCount(grade, star)), 122.0f, 370.0f));
    if (definition)
        addChild(HeroCardLook::sprite(formatText("herotype%d.png", definition->b.get()), 95.0f, 158.0f), 100, kKindTag);
    // The same id may name a hero or a monster; the hero dictionary is asked first. If neither
    // knows it, the name stays empty, and without a hero definition there is no type badge either.
    std::string name;
    if (definition) {
        name = definition->name.str();
    } else if (const MonterObjectOpen* monster = player_->monterDefs.objectForKey(hero_->a.get())) {
        name = monster->name.str();
    }
    addChild(PopupWidgets::leftLabel(name, kLabelScale, 120.0f, 170.0f), 0, kNameTag);
    addChild(PopupWidgets::leftLabel(formatText("%s %d", delegate_->getText(kTextLevel).c_str(), level), kLabelScale,
                                     120.0f, 145.0f),
             0, kLevelTag);
}

void HeroPopView::addFigure() {
    int kind = kHeroFigure;
    int animation = 0;
    float scale = 0.0f;
    if (const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get())) {
        animation = definition->i.get();
        scale = definition->s.get();
    } else if (const MonterObjectOpen* monster = player_->monterDefs.objectForKey(hero_->a.get())) {
        kind = kMonsterFigure;
        animation = monster->a.get();
        scale = monster->s.get();
    } else {
        // An id that neither dictionary knows simply gives no figure.
        return;
    }
    engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(kind, animation, 190.0f, 200.0f);
    if (!figure) return;
    // The negative x scale mirrors the figure, while fabs keeps it upright whatever the signs.
    // uiScale acts on the height alone: a scale of 0.5 with a uiScale of 0.8 gives -0.6 across and
    // 0.48 up.
    figure->setScaleX(-kFigureScale * scale);
    figure->setScaleY(std::fabs(kFigureScale * scale * player_->uiScale.get()));
    addChild(figure, kFigureZ);
}

// --- the rows

AppObject* HeroPopView::newRow() const {
    AppObject* row = AppObject::create();
    // With the anchor at the bottom left, the positions given to a row's children count from that
    // corner.
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return row;
}

AppObject* HeroPopView::titleRow(int textId) const {
    AppObject* row = newRow();
    engine::Sprite* bar = HeroCardLook::sprite("mvtitle.png", 130.0f, 15.0f);
    bar->setScaleX(1.6f);
    row->addChild(bar);
    row->addChild(centredLabel(delegate_->getText(textId), 130.0f, 15.0f, kTitleColour), 600, kRowLabelTag);
    return row;
}

AppObject* HeroPopView::skillRow() {
    AppObject* row = newRow();
    // Five places are drawn even if fewer skills are learned. More than five skills bring a sixth
    // button, and skills beyond that are not shown. The sixth stands at 25 + 50 * 5 = 275, inside
    // the 380 wide row.
    const int count = static_cast<int>(hero_->skills.size()) > kSkillButtons ? kMostSkillButtons : kSkillButtons;
    std::vector<engine::MenuItem*> buttons;
    for (int index = 0; index < count; ++index) {
        // The normal and the pressed state look alike but need a sprite each, since a node can
        // have just one parent.
        engine::MenuItemSprite* button = engine::MenuItemSprite::create(
            engine::Sprite::createWithSpriteFrameName("mvskilllvct.png"),
            engine::Sprite::createWithSpriteFrameName("mvskilllvct.png"), [this, index](engine::Ref*) { pressSkill(index); });
        button->setContentSize(engine::Size(40.0f, 51.0f));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setPosition(25.0f + 50.0f * static_cast<float>(index), 0.0f);
        button->addChild(HeroCardLook::sprite("mvitembag1.png", 20.0f, 32.0f));
        // Places without a skill keep their empty frame and are disabled, so they cannot be
        // pressed.
        const bool learned = index < static_cast<int>(hero_->skills.size());
        button->setEnabled(learned);
        if (learned) {
            const SkillObject* skill = hero_->skills[static_cast<std::size_t>(index)];
            button->addChild(HeroCardLook::sprite(formatText("skillicon%d.png", skill->a.get()), 20.0f, 32.0f));
            // Bonus levels are shown apart from the skill's own: b = 3 with 2 bonus levels gives
            // "3+2", without a bonus just "3".
            const std::string level = skill->bonusLevels.get() >= 1
                                          ? formatText("%d+%d", skill->b.get(), skill->bonusLevels.get())
                                          : formatText("%d", skill->b.get());
            engine::Label* label = engine::Label::createWithBMFont("fnt_number.fnt", level);
            label->setPosition(20.0f, 6.0f);
            button->addChild(label, 600, kSkillLevelTag);
        }
        skillButtons_.pushBack(button);
        buttons.push_back(button);
    }
    PopupLook::addMenu(*row, buttons, 5, AppObject::kMenuTag);
    return row;
}

AppObject* HeroPopView::bondRow(NhanduyenObject* bond, const engine::RefVector<HeroObject>* heroes) const {
    AppObject* row = newRow();
    int linked = 0;
    int kind = 0;
    int value = 0;
    // The three values start at 0 and the results are ignored, as read returns true for bond codes
    // in either mode.
    read(HeroRead::BondType, linked, bond);
    read(HeroRead::BondKind, kind, bond);
    read(HeroRead::BondValue, value, bond);
    // If the linked hero has no definition, the portrait is left out and the name is empty, but
    // the effect line still appears.
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(linked);
    if (definition) row->addChild(HeroCardLook::sprite(formatText("heroimg%d.png", linked), 27.0f, 0.0f), 5);
    engine::Label* name = PopupWidgets::leftLabel(definition ? definition->name.str() : std::string(), kLabelScale, 55.0f, 10.0f);
    engine::Label* effect = PopupWidgets::leftLabel(BondLine::format(*delegate_, *player_, kind, value), kLabelScale, 55.0f, -10.0f);
    // Without a hero list to search, the bond counts as not owned; the state then sets the colour
    // of both labels and the icon.
    const BondLine::State state = heroes ? BondLine::stateIn(*delegate_, *heroes, linked) : BondLine::State::NotOwned;
    name->setColor(BondLine::colourOf(state));
    effect->setColor(BondLine::colourOf(state));
    row->addChild(name, 600, kRowLabelTag);
    row->addChild(effect, 600, kRowSecondLabelTag);
    if (const std::string icon = BondLine::iconOf(state); !icon.empty())
        row->addChild(HeroCardLook::sprite(icon, 325.0f, 0.0f), 5);
    return row;
}

// Reads as value per star, times the stars, equals the total: a value of 15 with 3 stars shows
// "15", "3x" and "45". With no stars the multiplier is dropped, another star picture is used and
// the total is 0.
AppObject* HeroPopView::starRow(int textId, int value, int stars) const {
    AppObject* row = newRow();
    row->addChild(PopupWidgets::leftLabel(delegate_->getText(textId), kLabelScale, 0.0f, 15.0f), 600, kStarCaptionTag);
    row->addChild(HeroCardLook::sprite("mvmoneyct2.png", 145.0f, 15.0f));
    row->addChild(PopupWidgets::label(formatText("%d", value), kLabelScale, engine::Vec2(145.0f, 15.0f)), 600, kRowLabelTag);
    row->addChild(HeroCardLook::sprite("mvstar1.png", 160.0f, 15.0f));
    if (stars >= 1) {
        row->addChild(HeroCardLook::sprite("mvstar1.png", 310.0f, 15.0f));
        row->addChild(centredLabel(formatText("%dx", stars), 239.0f, 15.0f, kGreen), 600);
    } else {
        row->addChild(HeroCardLook::sprite("mvstar0.png", 310.0f, 15.0f));
    }
    row->addChild(HeroCardLook::sprite("mvmoneyct2.png", 295.0f, 15.0f));
    row->addChild(centredLabel(formatText("%d", value * stars), 295.0f, 15.0f, kGreen), 600, kRowSecondLabelTag);
    return row;
}

// --- the controls

void HeroPopView::pressSkill(int index) {
    // The hero may have been cleared or its skill list may have become shorter since the button
    // was made, so the index is tested again.
    if (!hero_ || index < 0 || index >= static_cast<int>(hero_->skills.size())) return;
    delegate_->viewSkill(kOpenSkill, hero_->skills[static_cast<std::size_t>(index)], true, kSkillPopupAt, &hero_->skills,
                         hero_);
}

// Closes the popup if the given hero is the one it shows, and returns true just in that case. A
// null or different hero changes nothing.
bool HeroPopView::checkHero(HeroObject* hero) {
    if (!hero || hero != hero_) return false;
    // The host releases the popup inside the close request; it must outlive this call.
    const engine::RefPtr<HeroPopView> alive(this);
    // The hero is let go before the host is called, so a later pressSkill or checkHero finds
    // nothing to work on.
    hero_ = nullptr;
    if (ListApp* rows = list()) rows->getRows().clear();
    removeAllChildrenWithCleanup(true);
    skillButtons_.clear();
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    askToClose();
    return true;
}

// Called by the back menu. The detail report goes out before the close request, which comes last
// because the host may release the popup during it; nothing here touches the object afterwards.
void HeroPopView::close() {
    if (ListApp* rows = list()) rows->getRows().clear();
    removeAllChildrenWithCleanup(true);
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    askToClose();
}

// A viewHero call with a null hero is the close request. The local reference keeps the popup alive
// until that call has returned.
void HeroPopView::askToClose() {
    const engine::RefPtr<HeroPopView> alive(this);
    delegate_->viewHero(0, nullptr, false, nullptr);
}

}  // namespace game
