#pragma once

#include <string>

#include "views/PopupLook.h"
#include "views/PopupView.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class NaptheDelegate;
class WorldObject;

/// The stage entry the campaign map opens over an open stage (its child 2000): the map,
/// the stage out of 15 and its picture. Entering is free while the campaign cooldown (the
/// world timer of map 55, minutes) is 0; while it runs each entry spends one campaign
/// ticket (item 925) lying in the bag. It answers its owner only: OkNap (1, map, stage) to
/// enter, OpenMess for a message, CancelNap to close.
class WorldViewGo : public PopupView {
public:
    static constexpr int kMenuTag = PopupLook::kCloseMenuTag;
    static constexpr int kMapNameTag = 1;
    static constexpr int kCloseCaptionTag = 10;
    static constexpr int kCampaignMap = 55;
    static constexpr int kTicket = 925;

    static WorldViewGo* create();
    bool init() override;
    ~WorldViewGo() override;

    void setNaptheDelegate(NaptheDelegate* owner) { owner_ = owner; }
    /// Fills the popup for stage `stage` (0-14) of world map `map`; a missing or tampered
    /// map, or a stage above 14, leaves it empty with only the close button working.
    void openWorld(int map, int stage);

    void menuNap1Callback();
    void menuGuide2Callback();
    void menuCloseCallback();

    /// Entries of the bag list that are tickets, whatever their state.
    int ticketsHeld() const;
    int cooldown() const;
    engine::MenuItemSprite* getEnterButton() const { return enter_; }
    engine::MenuItemSprite* getGuideButton() const { return guide_; }

    std::string getDescription() const override { return "WorldViewGo"; }

    WorldViewGo() = default;

protected:
    /// The three buttons.
    void buildContent() override;

private:
    void addTicketElements();
    /// Takes the first ticket lying in the bag off its cells and out of the bag list.
    bool spendTicket();
    std::string itemName(int id) const;

    NaptheDelegate* owner_ = nullptr;
    WorldObject* map_ = nullptr;
    int stage_ = 0;
    engine::MenuItemSprite* enter_ = nullptr;
    engine::MenuItemSprite* guide_ = nullptr;
};

}  // namespace game
