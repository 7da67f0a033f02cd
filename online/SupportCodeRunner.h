#pragma once

#include <array>
#include <optional>

#include "online/SupportCodes.h"

namespace game {

class CharObject;
class GameplayDelegate;
class ItemObject;
class PlayerClass;

/// Carries out the support code of a gift reply on the current character, after the
/// reply's silver has been added. The gift handler goes on with its own steps afterwards.
class SupportCodeRunner {
public:
    static constexpr int kAcquisitionSource = 90;

    enum class Outcome {
        NoRow,        ///< the silver amount is no support code
        Done,
        NotCarriedOut,  ///< a code this device does not act on; nothing changed
        Stopped,      ///< a guarded item check failed: the gift handler must not save
    };
    struct Result {
        Outcome outcome = Outcome::NoRow;
        /// Code 1: the city travels to world map 1.
        bool travelToCity = false;
    };

    struct Line {
        int code = 0;
        int value = 0;
    };
    /// One created item: definition, tier (0 keeps the rolled one), element (0 random),
    /// maximum rolls, sub argument and the lines set from line 1 on.
    struct ItemSpec {
        int definitionId = 0;
        int tier = 0;
        int element = 0;
        bool maxRolls = false;
        int sub = 0;
        std::array<Line, 6> lines{};
        int lineCount = 0;
    };

    SupportCodeRunner(GameplayDelegate& services, PlayerClass& player) : services_(services), player_(player) {}

    Result run(int si, int mo, int mon);

private:
    Outcome fixedItems(int si);
    Outcome parameterItem(int si, int mo, int mon);
    Outcome recountTier();
    Outcome boostLineSix();
    Outcome numberedItems();
    void setCheckinTotal();
    void releasePrison(Result& result);
    void removeChests(int mo);
    void grantHonour();
    void grantTrueQi();
    /// False when a guarded write of the new item failed; `made` gets the item (null when
    /// it has no definition or no room).
    bool createItem(const ItemSpec& spec, ItemObject** made = nullptr);
    bool writeLine(ItemObject& item, int line, Line value);
    /// Writes only the line's value; the factory's stat code stays.
    bool writeLineValue(ItemObject& item, int line, int value);
    /// The line's stat code and value; none when a guarded read fails.
    std::optional<Line> readLine(ItemObject& item, int line);
    bool writeTier(ItemObject& item, int tier);
    void resealItem(ItemObject& item);
    void resealCharacter(CharObject& character);

    GameplayDelegate& services_;
    PlayerClass& player_;
};

}  // namespace game
