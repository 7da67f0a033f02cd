/*
 * Runs the battle's skill buttons and makes the automatic choice of skills. A turn opens in
 * updateHero, which fills a support queue and an attack queue with skill indices and dresses the
 * buttons; then either a press or updateAuto starts a skill through the delegate's beginAtk. An
 * action that ends the turn hides the bar and is reported to the delegate with the skill's id.
 * Cooldowns live in the player's shared skill definitions, the buttons hold only copies, and
 * updateSecond counts the shared values down. The buttons must exist, through addControl, before
 * updateHero shows them.
 */
#include "screens/battle/ControlSkillPlay.h"

#include <algorithm>
#include <vector>

#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "battle/Targeting.h"
#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "items/RankedCheckWord.h"

namespace game {
namespace {

// One look serves the main attack and the other all remaining buttons. Half of the size is the
// button's centre, where the clipped cover and the cooldown number are placed.
struct ButtonLook {
    const char* image;
    float size;
    const char* cover;
    float coverScale;
    const char* stencil;
};
constexpr ButtonLook kAttackLook{"btskillcontrol02.png", 70.0f, "skillicon0.png", 1.84f, "btskillcontrol02_non_ct.png"};
constexpr ButtonLook kSkillLook{"btskillcontrol12.png", 50.0f, "btskillcontrol1_non_ct.png", 1.38f,
                                "btskillcontrol12_non_ct.png"};
constexpr std::array<float, ControlSkillPlay::kButtonCount> kButtonX{237.0f, 301.0f, 356.0f, 411.0f,
                                                                     466.0f, 521.0f, 576.0f};
constexpr int kCooldownLabelTag = 10;
constexpr int kSkillSlots = 5;
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGrey{119, 119, 119};

constexpr int kRankedRole = HeroObject::kBattleRoleRanked;
constexpr int kBuffKind = 20;
constexpr int kCharmKind = 30;
constexpr int kSummonKind = 35;
constexpr int kPassiveKind = 10;
constexpr int kLastGrantedKind = 49;
// Compared with a definition's h, not with its kind t. Starting such a skill sets grantedPause_,
// which holds back the granted button for a while.
constexpr int kNeverDismountGroup = -5;
constexpr float kGrantedChance = 0.5f;
constexpr float kPulseSeconds = 0.25f;

// Kinds 1 to 9 fill the attack queue and end the turn once started; a buff, charm or summon leaves
// the turn open.
bool isAttackKind(int kind) { return kind >= 1 && kind <= 9; }
// Bonus levels count in full: a skill with b = 0 and two bonus levels acts at level 2 and is
// queued, while a sum below 1 keeps it out.
int effectiveLevel(const SkillObject& skill) { return skill.b.get() + skill.bonusLevels.get(); }
// A buff is recognised by the id of the skill that gave it, which lets the queues avoid casting
// one that is still running.
bool carries(const MonterObject& unit, int skillId) {
    return std::any_of(unit.buffs.begin(), unit.buffs.end(),
                       [skillId](const HotroObject* buff) { return buff->buffId.get() == skillId; });
}

}  // namespace

ControlSkillPlay::~ControlSkillPlay() = default;

void ControlSkillPlay::addControl(engine::Node* screen) {
    engine::Label* clock = engine::Label::createWithBMFont("font_38.fnt", "-");
    clock->setScale(0.9f);
    clock->setPosition(50.0f, 440.0f);
    clock->setName("txttime");
    screen->addChild(clock, 20);

    std::vector<engine::MenuItem*> items;
    for (int index = 0; index < kButtonCount; ++index) {
        const ButtonLook& look = index == 0 ? kAttackLook : kSkillLook;
        SkillButton& slot = buttons_[static_cast<std::size_t>(index)];
        ControlObject* button = ControlObject::create();
        // The callback captures this and the button's index, so this object must live at least as
        // long as the buttons can be pressed.
        button->setPro(index + 1, look.image, "", nullptr, [this, index](engine::Ref*) { menuSkillCallback(index); },
                       kButtonX[static_cast<std::size_t>(index)], kShownY);
        button->setContentSize(engine::Size(look.size, look.size));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setEnabled(true);

        engine::Sprite* stencil = engine::Sprite::createWithSpriteFrameName(look.stencil);
        // The stencil cuts the square cover to the button's shape. At order -5 it stays below the
        // cooldown number, which is added at order 20.
        engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
        clipper->setInverted(false);
        clipper->setAlphaThreshold(0.0f);
        clipper->setPosition(look.size / 2.0f, look.size / 2.0f);
        engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName(look.cover);
        cover->setScale(look.coverScale);
        clipper->addChild(cover);
        button->addChild(clipper, -5);

        engine::Label* cooldown = engine::Label::createWithBMFont("blood_number_bold.fnt", "");
        cooldown->setPosition(look.size / 2.0f, look.size / 2.0f - 3.0f);
        button->addChild(cooldown, 20, kCooldownLabelTag);

        // The bar starts out of view, although setPro was given the shown height; updateHero
        // brings up the buttons that a turn needs.
        button->setPositionY(kHiddenY);
        slot.button = button;
        slot.mainAttack = index == 0;
        slot.cover = cover;
        slot.cooldownLabel = cooldown;
        items.push_back(button);
    }
    engine::Menu* bar = engine::Menu::createWithArray(items);
    bar->setPosition(0.0f, 0.0f);
    screen->addChild(bar, 100, kMenuTag);
    // Cooldowns live in the shared definitions; each battle screen starts them afresh.
    if (player_)
        for (const auto& [id, definition] : player_->skillDefs) definition->remainingCooldown.set(0);
}

// --- the turn clock

void ControlSkillPlay::displayTimeUpdate(engine::Node* screen, int seconds, bool) {
    // The clock is found by the name given in addControl, so both strings must change together. It
    // is blank outside the player's turn, and 7 seconds show as "07".
    auto* clock = screen ? dynamic_cast<engine::Label*>(screen->getChildByName("txttime")) : nullptr;
    if (!clock) return;
    const bool playerTurn = map_ && map_->turnBar && map_->turnBar->playerTurn.get();
    clock->setString(playerTurn ? formatText("%02d", seconds) : "");
}

// --- a turn begins

bool ControlSkillPlay::heroHolds(const MonterObject& unit) const {
    // A ranked hero is checked by the relation between its two words, any other hero against the
    // words the delegate works out for it. On false, updateHero treats the unit as if there were
    // none.
    HeroObject* hero = unit.hero;
    if (!hero || !delegate_) return false;
    if (hero->battleRole.get() == kRankedRole) return holdsRankedRelation(hero->ck.get(), hero->ck4.get());
    return hero->ck.get() == static_cast<std::uint32_t>(delegate_->getHeroCk2(hero)) &&
           hero->ck4.get() == static_cast<std::uint32_t>(delegate_->getHeroCk4(hero));
}

// An entry counts through the hero's own skills and then on into the granted ones: with five own
// skills, entry 2 is own skill 2 and entry 6 is granted skill 1. offerGranted builds its entries
// the same way, so the two must stay in step.
SkillObject* ControlSkillPlay::queued(int entry) const {
    if (!unit_ || !unit_->hero || entry < 0) return nullptr;
    const HeroObject& hero = *unit_->hero;
    const auto index = static_cast<std::size_t>(entry);
    if (index < hero.skills.size()) return hero.skills.at(index);
    const std::size_t granted = index - hero.skills.size();
    return granted < hero.grantedSkills.size() ? hero.grantedSkills.at(granted) : nullptr;
}

const SkillObjectOpen* ControlSkillPlay::definitionOf(const SkillObject& skill) const {
    return player_ ? player_->skillDefs.objectForKey(skill.a.get()) : nullptr;
}

// A buff the unit already carries is left out here. A charm is queued regardless, because its
// target is known only in updateAuto, which makes the matching test. Other kinds, such as the
// passive 10, enter neither queue.
void ControlSkillPlay::queue(int index, const SkillObject& skill) {
    const SkillObjectOpen* definition = definitionOf(skill);
    if (!definition || !unit_) return;
    const int kind = definition->t.get();
    if (kind == kCharmKind || kind == kSummonKind || (kind == kBuffKind && !carries(*unit_, skill.a.get())))
        supportQueue_.push_back(index);
    else if (isAttackKind(kind))
        attackQueue_.push_back(index);
}

void ControlSkillPlay::updateHero(MonterObject* unit) {
    unit_ = nullptr;
    // Without a unit under control no button may stay up: a press would attack with none.
    if (!unit || !heroHolds(*unit)) {
        disableAllControl();
        return;
    }
    unit_ = unit;
    active_ = true;
    // Entries left from the previous unit index into that unit's skills, so both queues are
    // emptied before the new ones go in.
    supportQueue_.clear();
    attackQueue_.clear();
    const HeroObject& hero = *unit->hero;
    for (std::size_t j = 0; j < hero.skills.size(); ++j)
        if (effectiveLevel(*hero.skills.at(j)) >= 1) queue(static_cast<int>(j), *hero.skills.at(j));

    // The queues are already filled at this point, so updateAuto can still play such a unit. Only
    // the buttons go, and no granted skill is offered.
    if (unit->unitId.get() >= 1) {
        for (SkillButton& slot : buttons_) hide(slot);
        return;
    }
    SkillButton& attack = buttons_[0];
    attack.button->setEnabled(true);
    attack.usable = true;
    setCover(attack, true);
    attack.button->setPositionY(kShownY);
    // Button j + 1 shows the hero's skill j, as button 0 is the main attack. Skills past the fifth
    // get no button here, though the loop above has queued them.
    for (int j = 0; j < kSkillSlots; ++j) {
        SkillButton& slot = buttons_[static_cast<std::size_t>(j + 1)];
        slot.button->setEnabled(true);
        slot.button->setPositionY(kShownY);
        const auto at = static_cast<std::size_t>(j);
        const SkillObject* skill = at < hero.skills.size() ? hero.skills.at(at) : nullptr;
        const SkillObjectOpen* definition = skill ? definitionOf(*skill) : nullptr;
        if (definition && definition->h.get() >= 1)
            showSkill(slot, *skill, j);
        else
            showEmpty(slot);
    }
    offerGranted();
}

// At most one granted skill is offered per turn, the first in list order to win its draw. With an
// even draw and two eligible skills, the first comes up about half the time, the second about a
// quarter, and otherwise the button is hidden.
void ControlSkillPlay::offerGranted() {
    SkillButton& slot = buttons_[kGrantedButton];
    const HeroObject& hero = *unit_->hero;
    if (grantedPause_ <= 0) {
        for (std::size_t k = 0; k < hero.grantedSkills.size(); ++k) {
            const SkillObject& skill = *hero.grantedSkills.at(k);
            const SkillObjectOpen* definition = definitionOf(skill);
            const int kind = definition ? definition->t.get() : 0;
            // A kind of 0 also stands for a definition that was not found, so showSkill below can
            // rely on having one.
            if (effectiveLevel(skill) < 1 || kind == 0 || kind > kLastGrantedKind) continue;
            if (RandomDraws::fraction() > kGrantedChance) continue;
            queue(static_cast<int>(k + hero.skills.size()), skill);
            slot.button->setEnabled(true);
            slot.button->setPositionY(kShownY);
            showSkill(slot, skill, static_cast<int>(k));
            return;
        }
    }
    hide(slot);
}

// The definition is dereferenced without a test, so callers must have looked it up first.
// slotIndex counts within the skill's own list, which for the granted button is grantedSkills and
// not the combined numbering of the queues.
void ControlSkillPlay::showSkill(SkillButton& slot, const SkillObject& skill, int slotIndex) {
    SkillObjectOpen& definition = *player_->skillDefs.objectForKey(skill.a.get());
    slot.skillId = skill.a.get();
    slot.slotIndex = slotIndex;
    slot.cooldownShown = definition.remainingCooldown.get();
    slot.usable = slot.cooldownShown < 1;
    slot.cooldownLabel->setString(slot.usable ? "" : formatText("%d", slot.cooldownShown));
    slot.button->setNormal(formatText("skillicon%d.png", slot.skillId));
    // The cover is only a look: white for attacks, buffs and charms with an own level, grey
    // otherwise. Whether a press works depends on usable.
    const int kind = definition.t.get();
    setCover(slot, skill.b.get() >= 1 && (isAttackKind(kind) || kind == kBuffKind || kind == kCharmKind));
}

// An empty slot shares skillId 0 with the main attack, so usable = false and the unset mainAttack
// flag are what keep a press on it from attacking.
void ControlSkillPlay::showEmpty(SkillButton& slot) {
    setCover(slot, true);
    slot.skillId = 0;
    slot.slotIndex = -1;
    slot.cooldownLabel->setString("");
    slot.button->setNormal("btskillcontrol1_non_ct.png");
    slot.usable = false;
}

// --- presses and their outcome

void ControlSkillPlay::menuSkillCallback(int index) {
    if (index < 0 || index >= kButtonCount) return;
    // The button is remembered even when the press is refused just below.
    lastButton_ = index;
    SkillButton& slot = buttons_[static_cast<std::size_t>(index)];
    if (!slot.usable || !active_ || !unit_ || !delegate_) return;
    if (slot.skillId != 0) {
        SkillObjectOpen* definition = player_->skillDefs.objectForKey(slot.skillId);
        if (!definition) return;
        engine::logDebug("play", "type skill = %d", definition->t.get());
        if (definition->t.get() == kPassiveKind || definition->remainingCooldown.get() > 0) return;
        // slotIndex was stored per list, so the button decides which list it indexes; the bounds
        // test covers a list that has become shorter since the button was dressed.
        const engine::RefVector<SkillObject>& list =
            index == kGrantedButton ? unit_->hero->grantedSkills : unit_->hero->skills;
        if (slot.slotIndex < 0 || static_cast<std::size_t>(slot.slotIndex) >= list.size()) return;
        const SkillObject* skill = list.at(static_cast<std::size_t>(slot.slotIndex));
        if (!skill) return;
        const bool started =
            delegate_->beginAtk(unit_, definition, effectiveLevel(*skill), skill->supportBonus.get(), nullptr) != 0;
        bool endTurn = false;
        // Only a skill that really started costs its cooldown. An attack kind also ends the turn;
        // after a buff the bar stays up and the unit can still act.
        if (started) {
            definition->remainingCooldown.set(definition->r.get());
            slot.cooldownShown = definition->r.get();
            if (definition->h.get() == kNeverDismountGroup) grantedPause_ = kGrantedPauseTicks;
            endTurn = isAttackKind(definition->t.get());
        }
        // A refused skill comes through here too, with its old cooldown of 0. Its button turns
        // grey and stays unusable until updateHero dresses it again, so it gets one try per turn.
        updateAllControl(slot.skillId, slot.cooldownShown, index, endTurn);
        return;
    }
    if (!slot.mainAttack) return;
    // A null definition with level 0 stands for the plain attack. Its result is not looked at: the
    // turn ends and skill id 0 is reported either way.
    delegate_->beginAtk(unit_, nullptr, 0, -1, nullptr);
    hideGreyed();
    report(0);
}

void ControlSkillPlay::updateAllControl(int skillId, int cooldown, int index, bool endTurn) {
    if (endTurn) {
        hideGreyed();
        report(skillId);
        return;
    }
    // Buttons are matched by skill id, so a skill shown both as an own and as a granted one is
    // locked on both buttons at once.
    for (SkillButton& slot : buttons_) {
        if (!slot.button || slot.skillId != skillId) continue;
        slot.cooldownShown = cooldown;
        if (cooldown >= 1) slot.cooldownLabel->setString(formatText("%d", cooldown));
        slot.button->stopAllActions();
        slot.usable = false;
        setCover(slot, false);
    }
    if (index < 0 || index >= kButtonCount) return;
    // The pulse must start after the loop, which stops the actions of the matching buttons. It
    // shrinks to 0.9 and grows back, half a second in all.
    ControlObject* pulsed = buttons_[static_cast<std::size_t>(index)].button.get();
    pulsed->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, 0.9f),
                                               engine::ScaleTo::create(kPulseSeconds, 1.0f),
                                               engine::CallFuncN::create([this](engine::Node* node) { movefinish(node); })));
}

void ControlSkillPlay::movefinish(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(1.0f);
}

// --- the automatic choice

// The own side and the seconds left are only handed on by retries, which loop here instead.
void ControlSkillPlay::updateAuto(const engine::RefVector<MonterObject>&, const engine::RefVector<MonterObject>& opponents,
                                  int) {
    // Every retry has taken one queue entry, so this ends.
    while (true) {
        // Tested again on each pass, because beginAtk can end this unit's control and leave
        // active_ false and unit_ null.
        if (opponents.empty() || !active_ || !unit_ || !delegate_ || !player_) return;
        MonterObject* target = Targeting::nearest(unit_->getPosition(), opponents, false);
        const bool playerSide = unit_->unitId.get() < 0;

        // Support skills come before attacks and in queue order. A call that starts one returns
        // without a report, so the turn stays open and the next call goes on with what is left in
        // the queues.
        if (!supportQueue_.empty()) {
            const int entry = supportQueue_.front();
            // The entry is removed before it is tried; a refused skill is therefore not met again
            // this turn, and the loop runs out of entries.
            supportQueue_.erase(supportQueue_.begin());
            const SkillObject* skill = queued(entry);
            SkillObjectOpen* definition = skill ? player_->skillDefs.objectForKey(skill->a.get()) : nullptr;
            if (!definition) return;
            if (definition->t.get() == kCharmKind && carries(*target, skill->a.get())) continue;
            if (delegate_->beginAtk(unit_, definition, effectiveLevel(*skill), skill->supportBonus.get(), target) == 0)
                continue;
            if (playerSide && definition->h.get() == kNeverDismountGroup) grantedPause_ = kGrantedPauseTicks;
            // For a unit whose buttons were hidden the slots hold skillId 0, so no button is found
            // and the shared cooldown stays untouched.
            const int index = buttonShowing(definition->i.get());
            if (index < 0) return;
            definition->remainingCooldown.set(definition->r.get());
            buttons_[static_cast<std::size_t>(index)].cooldownShown = definition->r.get();
            updateAllControl(definition->i.get(), definition->r.get(), index, isAttackKind(definition->t.get()));
            return;
        }

        // With both queues used up the unit makes a plain attack, which always closes the turn
        // with a report of 0.
        if (attackQueue_.empty()) {
            delegate_->beginAtk(unit_, nullptr, 0, -1, target);
            if (playerSide) {
                lastButton_ = 0;
                hideGreyed();
            }
            report(0);
            return;
        }

        // Attacks are drawn at random, unlike the support skills, so a hero with several does not
        // repeat one fixed order.
        const auto pick = static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(attackQueue_.size())));
        const int entry = attackQueue_[pick];
        attackQueue_.erase(attackQueue_.begin() + static_cast<std::ptrdiff_t>(pick));
        const SkillObject* skill = queued(entry);
        SkillObjectOpen* definition = skill ? player_->skillDefs.objectForKey(skill->a.get()) : nullptr;
        if (!definition) return;
        const int skillId = definition->i.get();
        const bool started =
            delegate_->beginAtk(unit_, definition, effectiveLevel(*skill), skill->supportBonus.get(), target) != 0;
        // The attack itself may have taken the unit out of control. The report still goes out, but
        // the buttons, already reset by then, are left alone.
        if (!active_) {
            report(skillId);
            return;
        }
        if (!started) continue;
        // The other side reports and stops before the cooldown is set: definitions are shared, so
        // setting it here would lock the same skill on the player's buttons.
        if (!playerSide) {
            report(skillId);
            return;
        }
        if (definition->h.get() == kNeverDismountGroup) grantedPause_ = kGrantedPauseTicks;
        const int index = buttonShowing(skillId);
        if (index < 0) return;
        definition->remainingCooldown.set(definition->r.get());
        buttons_[static_cast<std::size_t>(index)].cooldownShown = definition->r.get();
        updateAllControl(skillId, definition->r.get(), index, true);
        return;
    }
}

// --- leaving the turn

bool ControlSkillPlay::removeFromAtk(int unitId) {
    // Only the unit now in control matters; for any other id nothing changes and the result is
    // false.
    if (!active_ || !unit_ || unit_->unitId.get() != unitId) return false;
    disableAllControl();
    unit_ = nullptr;
    return true;
}

// Each call takes one off: a cooldown of 3 is over after three calls and never drops below 0. The
// numbers on the buttons do not follow until updateHero shows the skills again.
void ControlSkillPlay::updateSecond() {
    if (grantedPause_ > 0) --grantedPause_;
    if (!player_) return;
    for (const auto& [id, definition] : player_->skillDefs)
        if (definition->remainingCooldown.get() > 0) definition->remainingCooldown.set(definition->remainingCooldown.get() - 1);
}

// Ends control altogether: with active_ false, presses and updateAuto return at once until the
// next updateHero. Clearing skillId also keeps a later updateAllControl from matching these
// buttons.
void ControlSkillPlay::disableAllControl() {
    for (SkillButton& slot : buttons_) {
        if (!slot.button) continue;
        slot.button->stopAllActions();
        slot.usable = false;
        slot.skillId = 0;
        slot.button->setPositionY(kHiddenY);
    }
    active_ = false;
    unit_ = nullptr;
}

// --- helpers

void ControlSkillPlay::hide(SkillButton& slot) {
    if (!slot.button) return;
    slot.button->stopAllActions();
    slot.usable = false;
    slot.skillId = 0;
    slot.button->setPositionY(kHiddenY);
}

// Unlike disableAllControl this keeps active_, unit_ and the skill ids; presses are blocked
// through usable alone.
void ControlSkillPlay::hideGreyed() {
    for (SkillButton& slot : buttons_) {
        if (!slot.button) continue;
        slot.button->stopAllActions();
        slot.usable = false;
        setCover(slot, false);
        slot.button->setPositionY(kHiddenY);
    }
}

void ControlSkillPlay::setCover(SkillButton& slot, bool white) {
    if (slot.cover) slot.cover->setColor(white ? kWhite : kGrey);
}

// Returns the first match, or -1 when the skill has no button, as with one past the fifth slot.
int ControlSkillPlay::buttonShowing(int skillId) const {
    for (int index = 0; index < kButtonCount; ++index)
        if (buttons_[static_cast<std::size_t>(index)].skillId == skillId) return index;
    return -1;
}

void ControlSkillPlay::report(int skillId) {
    if (delegate_) delegate_->actionDelegate(2, skillId, 0, 0);
}

}  // namespace game
