#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace game {

class ControlObject;
class HeroObject;

/// The hero roster: the player's heroes as cards, ten to a page and five pages at most
/// per kind filter, each card with the hero's picture, grade, stars, level, kind, squad
/// mark and upgrade mark. A tapped card opens the hero screen through the host, which
/// brings the roster back at the same page when that screen closes. It reads and
/// changes nothing else.
class CardListHero : public PopupView {
public:
    static constexpr int kZ = 500;
    static constexpr int kCards = 10;
    static constexpr int kPages = 5;
    static constexpr int kKinds = 6;
    static constexpr int kCardMenuTag = 21;
    static constexpr int kPageMenuTag = 22;
    // --- children of a card
    static constexpr int kPortraitTag = 1;  ///< ours: the rules give these three no tag
    static constexpr int kGradeTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kUpgradeTag = 47;
    static constexpr int kSquadTag = 48;
    static constexpr int kStarsTag = 9;
    static constexpr int kLevelTag = 10;
    static constexpr int kKindTag = 11;
    static constexpr int kPageLabelTag = 9;

    static CardListHero* create();
    bool init() override;
    ~CardListHero() override;

    using PopupView::setPlayer;
    /// Keeps the page asked for and builds the roster on kind 0.
    void setPlayer(PlayerClass* player, int page);

    // --- the buttons
    void pressKind(int kind);
    void pressPage(int page);
    void pressCard(int index);

    // --- what the player sees
    int kindFilter() const { return kindFilter_.get(); }
    int currentPage() const { return currentPage_.get(); }
    int pageCount() const { return pageCount_.get(); }
    int requestedPage() const { return requestedPage_.get(); }
    ControlObject* kindButton(int kind) const;
    ControlObject* pageButton(int page) const;
    ControlObject* card(int index) const;

    /// Pages for `heroes` heroes of a filter: ten to a page.
    static int pagesFor(int heroes);
    /// The x of page button 1 when `pages` buttons stand centred on x 370.
    static float firstPageX(int pages);

    std::string getDescription() const override { return "CardListHero"; }

    CardListHero() = default;

protected:
    void buildContent() override;

private:
    void readBag();
    void addButtons();
    ControlObject* addCard(int index);
    bool passes(HeroObject* hero) const;
    /// False when a guarded value of the hero failed: the fill stops there.
    bool fillCard(ControlObject& card, HeroObject* hero, int place);
    bool upgradeMarked(HeroObject* hero, int level, int rebirths, int grade, int star) const;
    void close();

    engine::RefVector<ControlObject> kindButtons_;
    engine::RefVector<ControlObject> pageButtons_;
    engine::RefVector<ControlObject> cards_;
    Cell<int> requestedPage_;
    Cell<int> kindFilter_;
    Cell<int> currentPage_;
    Cell<int> pageCount_;
    Cell<int> playerLevel_;
    FlagCell hasStarItem_;
    FlagCell hasExperienceItem_;
};

}  // namespace game
