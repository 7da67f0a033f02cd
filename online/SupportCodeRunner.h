#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ChestStamps.h"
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
    /// The starter kit's source, stamped on its items and boxes instead.
    static constexpr int kStarterSource = 1;
    /// The chest value that lets a storage chest's count test accept any content.
    static constexpr int kChestAnyContent = ChestStamps::kAnyContent;
    /// Feed kind of the identity lines.
    static constexpr int kIdentityFeedKind = 3;

    enum class Outcome {
        NoRow,        ///< the silver amount is no support code
        Done,
        NotCarriedOut,  ///< no character to act on (or a row without an effect); nothing changed
        Stopped,      ///< a guarded item check failed: the gift handler must not save
    };
    struct Result {
        Outcome outcome = Outcome::NoRow;
        /// Code 1: the city travels to world map 1.
        bool travelToCity = false;
        /// Lines for the message feed, all of kIdentityFeedKind (code 106873).
        std::vector<std::string> feedLines;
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
        /// Acquisition source stamped through addFridx.
        int source = kAcquisitionSource;
        /// Made outside the bag, for packing into an equipment box.
        bool outsideBag = false;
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
    void rebirthSix();
    void recomputeTimerChecks();
    void setBlessingPoints();
    void logExperience();
    Outcome starterKit();
    Outcome capSetLines();
    Outcome setGroupItems(int group);
    void openChest(int si);
    Outcome skillBooks(int tier, int heroType);
    Outcome boxedItem(int si, int mo);
    void renewIdentity();
    void showIdentity(Result& result);
    /// Makes `spec` outside the bag and packs it into an equipment box in the bag; false
    /// when a guarded write failed. `seventhValue` is written into line 7 before packing.
    bool createBoxed(const ItemSpec& spec, std::optional<int> seventhValue = std::nullopt);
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
