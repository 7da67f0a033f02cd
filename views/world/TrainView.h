#pragma once

#include <string>
#include <vector>

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "views/PopupLook.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Node;
}

namespace game {

class WorldObject;

/// The city's training popup (tag 1001) in one of two modes. Level training (mode 1): the
/// squad's heroes, three level bands of training maps and the training-ticket button; a
/// band draws one of its training maps within the squad's reach and asks before the city
/// sends the squad there. Dungeon entry (mode 2): the secret-chamber dungeon and the
/// training ground with their building levels. It reports its choice with code 1001 and
/// changes nothing itself.
class TrainView : public PopupView {
public:
    static constexpr int kTag = tags::kTrainView;
    static constexpr int kZ = 500;
    static constexpr int kLevelTraining = 1;
    static constexpr int kDungeonEntry = 2;
    // --- children
    static constexpr int kTitleTag = PopupLook::kTitleTag;
    static constexpr int kCloseMenuTag = PopupLook::kCloseMenuTag;
    static constexpr int kHeroMenuTag = 224;
    static constexpr int kMapMenuTag = 221;
    // --- inside a button
    static constexpr int kNameTag = 1;
    static constexpr int kLevelTag = 2;
    static constexpr int kCountTag = 10;
    static constexpr int kTicket = 620;

    static TrainView* create();
    bool init() override;
    ~TrainView() override;

    /// Builds the popup in mode 1 or 2; the plain form from the popup factory builds nothing.
    void setPlayer(PlayerClass* player, int mode);
    using PopupView::setPlayer;

    // --- from the host
    void setEnable(bool enabled) override;
    void buttonDelegate(int answer) override;

    void menuWorldCallback(ControlObject* button);
    void menuHeroCallback(ControlObject* button);
    void menu620Callback(ControlObject* button);
    void menuCloseCallback();
    /// End of a button's pop-in.
    void movefinish(engine::Node* node);

    int getMode() const { return mode_; }
    const WorldObject* getChosenMap() const { return chosen_; }
    const engine::RefVector<ControlObject>& getHeroButtons() const { return heroButtons_; }
    const engine::RefVector<ControlObject>& getMapButtons() const { return mapButtons_; }

    /// The training maps band `band` may draw for a squad whose best level is `best`.
    std::vector<WorldObject*> candidates(int band, int best) const;
    /// The best level among the squad's placed heroes, at least 1.
    int bestSquadLevel() const;
    /// Entries of item 620 held; a stackable definition counts each entry's stack.
    int ticketsHeld() const;

    std::string getDescription() const override { return "TrainView"; }

    TrainView() = default;

protected:
    void buildContent() override;

private:
    void addHeroButtons();
    void addBandButtons(int level);
    void addTicketButton();
    void addBuildingButtons();
    void addMapMenu();
    ControlObject* makeButton(int tag, const std::string& frame, const std::string& pressedFrame, float x, float y,
                              float width, float height);
    void popIn(ControlObject& button, int order);
    void setMenusEnabled(bool enabled);
    bool isVietnamese() const;

    int mode_ = 0;
    WorldObject* chosen_ = nullptr;
    engine::RefVector<ControlObject> heroButtons_;
    engine::RefVector<ControlObject> mapButtons_;
};

}  // namespace game
