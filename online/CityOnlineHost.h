#pragma once

#include <string>

namespace game {

class ItemObject;

/// What the city's online reply handlers need of the city itself. The city implements it;
/// tests drive the handlers through a stand-in of their own.
class CityOnlineHost {
public:
    virtual ~CityOnlineHost() = default;

    /// The city's lock for the server wait; true gives the controls back.
    virtual void setEnablePopup(bool enabled) = 0;
    /// The city's report hub: 1 currency labels, 28 save everything, 47 upgrade badges.
    virtual void actionDelegate(int code, int a, int b, int c) = 0;
    /// The honour award; returns the city's last-award field afterwards (above 5 means
    /// the award did not finish).
    virtual int addDanhvong(int textId, int amount, bool show) = 0;
    virtual void removeNPCFromMap(int npcId) = 0;
    /// Travel to a world map (support code 1 sends the character to the city map).
    virtual void updateMap(int world, bool a, bool b) = 0;
    /// After an upload that a summon asked for: the summon popup may reveal its cards.
    virtual void revealSummonAfterUpload() = 0;
    /// A line of the city's message feed.
    virtual void feedLine(int kind, const std::string& text) = 0;
    /// The feed's level line and item line.
    virtual void feedLevel(int kind, int level, int experience) = 0;
    virtual void feedItem(int kind, ItemObject* item) = 0;
    /// The top bar after a new level: the experience bar's new maximum and the level label.
    virtual void showLevel(int experienceMaximum) = 0;
};

}  // namespace game
