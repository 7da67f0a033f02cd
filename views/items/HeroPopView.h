#pragma once

#include <string>

#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class AppObject;
class HeroObject;
class ListApp;
class NhanduyenObject;

/// The hero detail popup: one hero, or a battle unit built as one. On the left its
/// figure, grade, stars, kind, name and level; on the right its skills (each opens the
/// skill detail popup), its bonds with their state among the given heroes, and its four
/// star values times the star count. The host adds it under tag 20001 and builds it with
/// setHero; the close button and checkHero ask the host to close it.
class HeroPopView : public PopupView {
public:
    static constexpr int kMenuTag = 222;
    static constexpr int kListTag = 5;
    static constexpr int kGradeTag = 73;
    static constexpr int kKindTag = 71;
    static constexpr int kNameTag = 61;
    static constexpr int kLevelTag = 611;
    static constexpr int kRowLabelTag = 10;
    static constexpr int kRowSecondLabelTag = 11;
    static constexpr int kSkillLevelTag = 11;
    static constexpr int kStarCaptionTag = 9;
    static constexpr int kFigureZ = 100;

    static HeroPopView* create();
    bool init() override;
    ~HeroPopView() override;

    /// Builds the popup for `hero`; with `check` the hero's words must hold and its values
    /// are verified. `heroes` is where bonds are looked up; it may be null. `mode` is the
    /// host's open code and is not used.
    void setHero(HeroObject* hero, bool check, int mode, engine::RefVector<HeroObject>* heroes);
    /// When `hero` is the one shown: forgets it, empties itself, asks the host to close it
    /// and answers true. Safe while the host releases the popup during the call.
    bool checkHero(HeroObject* hero);

    // --- what the player sees
    HeroObject* shownHero() const { return hero_; }
    ListApp* list() const;
    const engine::RefVector<engine::MenuItemSprite>& skillButtons() const { return skillButtons_; }
    void pressSkill(int index);

    std::string getDescription() const override { return "HeroPopView"; }

    HeroPopView() = default;

protected:
    void buildContent() override;

private:
    /// A value of the shown hero: guarded (and, for the three counted ones, verified) unless
    /// plain reads were chosen. False when a verification failed.
    bool read(int code, int& value, NhanduyenObject* bond = nullptr) const;
    void openInfo();
    void addFigure();
    AppObject* newRow() const;
    AppObject* titleRow(int textId) const;
    AppObject* skillRow();
    AppObject* bondRow(NhanduyenObject* bond, const engine::RefVector<HeroObject>* heroes) const;
    AppObject* starRow(int textId, int value, int stars) const;
    void close();
    void askToClose();

    HeroObject* hero_ = nullptr;
    bool plain_ = false;
    engine::RefVector<engine::MenuItemSprite> skillButtons_;
};

}  // namespace game
