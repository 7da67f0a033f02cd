#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cell.h"
#include "core/DamagedCharacter.h"
#include "core/TextBuffer.h"
#include "engine/RefMap.h"
#include "engine/RefVector.h"

namespace engine {
class SkeletonData;
}

namespace game {

class ArchiObjectOpen;
class CharObject;
class HeroObject;
class HeroObjectOpen;
class ItemObject;
class ItemObjectOpen;
class MonterObjectOpen;
class NpcObjectOpen;
class QuestObjectOpen;
class SkillObjectOpen;
class SummonObject;
class WorldObject;

/// The game state of the process: settings, account, date window, the current
/// character, definitions, texts, owned lists and the values screens hand each other.
/// A plain record with public fields; every number in its own cell. The root owns the
/// single instance.
class PlayerClass {
public:
    static constexpr std::size_t kBagCells = 99;
    static constexpr std::size_t kSkeletonLists = 6;
    using SkeletonList = std::vector<engine::SkeletonData*>;

    PlayerClass();
    ~PlayerClass();
    PlayerClass(const PlayerClass&) = delete;
    PlayerClass& operator=(const PlayerClass&) = delete;

    /// Empties what belongs to one character: owned heroes, squad, bag and its grid, card
    /// slots, summon results and the storage-chest stamps with their check.
    void clearCharacterLists();

    // --- settings and account (config keys in the comments, user-settings keys after a slash)
    FloatCell uiScale{1.0f};       ///< popup scale, set by the root to [0.7, 1]
    UIntCell gid;                  ///< install stamp, clock seconds; set once when 0
    IntCell accid;                 ///< account id on the API server, 0 none / xvl2
    IntCell svid;                  ///< server id of the account / xvl2_2
    FlagCell hasAccount;           ///< an account is logged in on this device / xvl3_is
    TextBuffer<60> xuser;          ///< account user name / xvl3
    TextBuffer<20> xpass;          ///< account password / xvl4
    TextBuffer<300> accountText;   ///< / xvl3_n; no rule reads it
    FlagCell showServerErrors;     ///< a failed request shows its error toast
    UIntCell vl4_ck;               ///< check word over the four chest values and `sit`

    std::unique_ptr<CharObject> character;  ///< none until the loader or character creation makes one
    TextBuffer<290> sharedText;    ///< scratch for file names and texts; write before reading

    FlagCell s;                    ///< music on
    FlagCell se;                   ///< sound effects on
    FlagCell t00;                  ///< auto battle on
    IntCell l;                     ///< language: 1 Vietnamese, else English
    FlagCell t02;                  ///< double speed on
    FlagCell t1;                   ///< auto-use switches of the auto-battle settings
    FlagCell t5;
    FlagCell t6;
    FlagCell t9;
    IntCell t12;                   ///< potion thresholds of the auto-battle settings
    IntCell t13;
    IntCell fix39;                 ///< level bonus of the desert arena's line-ups; kept in the config
    IntCell fix54;                 ///< level bonus of the tower, fair and faction line-ups; kept in the config

    const std::string_view saveKey;  ///< key of every local save file; never logged
    FlagCell inPlay;               ///< a character is in the city or a battle; exit saves only then
    SetAsideNotice setAside;       ///< the loader set a damaged character's files aside; told before creation
    FlagCell bannerAds;
    UIntCell tr;                   ///< clock seconds of the last ranking refresh
    FlagCell trustedClient{true};  ///< cleared by the server-time speed check
    std::string deviceId;          ///< sent as "imei" with every request

    // --- definitions and texts
    std::vector<std::string> texts;  ///< UI texts by text id
    engine::RefMap<HeroObjectOpen> heroDefs;
    engine::RefMap<ItemObjectOpen> itemDefs;
    engine::RefMap<SkillObjectOpen> skillDefs;
    engine::RefMap<ArchiObjectOpen> archiDefs;
    engine::RefMap<QuestObjectOpen> questDefs;
    engine::RefMap<MonterObjectOpen> monterDefs;
    engine::RefMap<NpcObjectOpen> npcDefs;

    // --- the character's lists
    engine::RefVector<HeroObject> heroes;
    engine::RefVector<ItemObject> bag;
    engine::RefVector<HeroObject> squad;
    engine::RefVector<ItemObject> cardSlots;   ///< items in the numbered slots (state 11)
    engine::RefVector<SummonObject> summons;   ///< server-prepared results, used in order
    std::bitset<kBagCells> bagGrid;            ///< taken cells of the 11 x 9 bag
    IntCell squadLuck;                         ///< average luck of the squad, set when a map opens
    engine::RefMap<WorldObject> worldDefs;
    /// Loaded skeleton data by category: 0 heroes, 1 monsters, 3 NPCs, 4 interface
    /// effects, 5 map objects; 2 stays empty. The root disposes of the data.
    std::array<SkeletonList, kSkeletonLists> skeletons;

    // --- values screens hand each other
    IntCell stageParam;            ///< campaign map whose stage the next siege battle fights
    IntCell viewToReopen;          ///< 2078 hero roster, 2088 battle arrays; the siege stage within the campaign map
    UIntCell mapRound;             ///< stage counter of the next fighting map (floors, gates, rounds)
    std::vector<std::int32_t> mapParams;  ///< values for the next battle map
    IntCell battleTimer;           ///< seconds left on a timed map, -1 no limit
    engine::RefVector<HeroObject> opponentHeroes;
    engine::RefVector<HeroObject> opponentHeroes2;
    engine::RefVector<ItemObject> opponentItems;
    UIntCell opponentArray;        ///< battle array of the ranked opponent
    IntCell potentialMax1;         ///< running maxima of the hero stat calculator
    IntCell potentialMax2;
    IntCell pendingVideoReward;    ///< reward code waiting for a video ad, 0 none
    IntCell event811Prize;         ///< item id exchange event 811 offers this time
    std::vector<std::int32_t> escortRoute;  ///< the point count, then that many x, y pairs
    engine::RefVector<HeroObject> escortHeroes;  ///< heroes the escort map uses

    // --- date window: upper (last accepted) and lower (first accepted) device date
    IntCell y;
    IntCell m;
    IntCell d;
    IntCell y2;
    IntCell m2;
    IntCell d2;
    UIntCell cky2;                 ///< check word of the lower date

    // --- chests, counters and guards
    IntCell vl4_2;                 ///< one value per storage chest (codes 2, 22, 2222, 22222)
    IntCell vl4_22;
    IntCell vl4_2222;
    IntCell vl4_22222;
    IntCell recalcStamp;           ///< +30 per hero recalculation, back to 100 past 1,999,999,899
    UIntCell giftCodeCooldown;     ///< seconds before the next online gift code
    IntCell battleAccumulator;     ///< compared with the battle screen's own copy
    UIntCell cky;                  ///< check word of the upper date
};

}  // namespace game
