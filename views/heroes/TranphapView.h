#pragma once

#include <cstdint>
#include <string>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace game {

class AppObject;
class ControlObject;
class HeroObject;
class ListApp;

/// The attack-squad screen: up to five owned heroes on the nine positions of a 3 x 3
/// formation grid, the positions of the character's battle array highlighted, the hero
/// list filtered by kind on the right and the count of standing heroes. Changes go
/// straight into the heroes' squad slots and the player's squad list; the host moves the
/// walking figures (updateTranView). It writes no file.
class TranphapView : public PopupView {
public:
    static constexpr int kZ = 500;
    static constexpr int kPositions = 9;
    static constexpr int kMostStanding = 5;
    static constexpr int kKinds = 6;
    static constexpr int kMenuTag = 222;
    static constexpr int kPositionMenuTag = 21;
    static constexpr int kKindMenuTag = 20;
    static constexpr int kCounterTag = 71;
    static constexpr int kListTag = 5;
    static constexpr int kFigureTag = 49;
    static constexpr int kEffectTag = 48;
    static constexpr int kRowNameTag = 9;
    static constexpr int kRowLevelTag = 10;
    static constexpr int kRowSquadTag = 51;
    /// The report of a row's info button.
    static constexpr int kInfoReport = 20882;
    /// The report that follows the close when the array button was pressed.
    static constexpr int kToBattleArrays = 20881;

    static TranphapView* create();
    bool init() override;
    ~TranphapView() override;

    /// Position n (1-9) of the grid: the right column holds 1-3, the left 7-9, top to bottom.
    static engine::Vec2 positionAt(int n);
    /// Its drawing order: lower positions over upper ones.
    static int localZOf(int n);

    // --- from the host
    /// Selects the hero of list row `rowId` (its index in the hero list plus 1).
    void setHeroInfoView(int rowId, bool closeDetail);
    /// The same, with the hero's detail popup opened.
    void setHeroInfoView2(int rowId);

    // --- the buttons
    void menuTranCallback(int position);
    void pressKind(int kind);

    // --- what the player sees
    int squadCount() const { return squadCount_.get(); }
    int shownArray() const { return array_.get(); }
    HeroObject* selectedHero() const { return selectedHero_; }
    ControlObject* position(int n) const;
    ControlObject* kindButton(int kind) const;
    ListApp* list() const;
    /// The row of that id; null when it is not in the list.
    AppObject* row(int rowId) const;

    std::string getDescription() const override { return "TranphapView"; }

    TranphapView() = default;

protected:
    void buildContent() override;

private:
    void addButtons();
    void addPositions();
    void addHeroList();
    void addKindButtons();
    bool addRow(HeroObject* hero, int index);
    void emptyList();
    /// Puts the hero on the position of its squad slot (addTran).
    void addTran(HeroObject* hero);
    /// Takes the hero off its position and out of the squad (removeTran).
    void removeTran(HeroObject* hero);
    /// False when the count's check value no longer matches: nothing changes then.
    bool changeCount(int by);
    bool countHolds() const;
    void pressEmpty(ControlObject& position);
    void pressOccupied(const ControlObject& position);
    void showEffect(ControlObject& position);
    void setSquadMark(AppObject* row, bool shown);
    AppObject* rowOfSerial(int serial) const;
    template <class Match>
    AppObject* findRow(Match match) const;
    int wornOutsideSquad() const;
    void say(const char* vietnamese, const char* english);
    void close(int then);

    engine::RefVector<ControlObject> positions_;
    engine::RefVector<ControlObject> kindButtons_;
    HeroObject* selectedHero_ = nullptr;
    Cell<int> squadCount_;
    Cell<std::uint32_t> squadCountCheck_;
    Cell<int> lastRow_;
    Cell<int> currentRow_;
    Cell<int> array_;
};

}  // namespace game
