/*
 * Raises a city building by one level and takes the price from the player. readState gathers
 * level, requirement, money and materials into one snapshot through verified reads, and run
 * decides from that snapshot alone. All ordinary refusals come before the first payment, so they
 * cost the player nothing. Payment then goes silver, honour, materials, and the new level is
 * written after them.
 */
#include "screens/city/BuildingUpgrade.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"

namespace game {
namespace {

constexpr int kSilverUnit = 10'000;
constexpr int kInBag = 0;

}  // namespace

bool BuildingState::hasMaterials() const {
    for (std::size_t slot = 0; slot < owned.size(); ++slot)
        if (!hasMaterial(slot)) return false;
    return true;
}

// Needs a player with a character; readState tests for that before anything else here uses it.
CharObject& BuildingUpgrade::character() const { return *player_.character; }

// Only bag items count: a forge item's cell field names its forge slot, so taking it
// would free bag cells that another item holds.
int BuildingUpgrade::countInBag(const PlayerClass& player, int itemId) {
    int count = 0;
    // Each matching entry counts as one piece; no stack size is read.
    for (const ItemObject* item : player.bag)
        if (item->a.get() == itemId && item->e.get() == kInBag) ++count;
    return count;
}

// Reads a stat and has the guard confirm the value. An empty result means the check failed, which
// callers must keep apart from a genuine 0.
std::optional<int> BuildingUpgrade::readVerified(int code) const {
    const GuardedReads reads(delegate_, &character());
    const int value = reads.stat(code);
    if (!reads.statIs(code, value)) return std::nullopt;
    return value;
}

std::optional<BuildingState> BuildingUpgrade::readState(int building) const {
    if (!player_.character) return std::nullopt;
    BuildingState state;
    state.building = building;
    // For an unknown building the level keeps its default and the other values are still read.
    if (BuildingRule::isBuilding(building)) {
        const std::optional<int> level = readVerified(BuildingRule::levelReadCode(building));
        if (!level) return std::nullopt;
        state.level = *level;
    }
    const std::optional<int> requirement = readVerified(BuildingRule::requirementStat(building));
    const std::optional<int> tenThousands = readVerified(CharacterRead::SilverUnits);
    const std::optional<int> rest = readVerified(CharacterRead::SilverRest);
    const std::optional<int> honour = readVerified(CharacterRead::HonourSecond);
    // One failed read drops the whole snapshot, so no decision rests on partly verified values.
    if (!requirement || !tenThousands || !rest || !honour) return std::nullopt;
    state.requirementValue = *requirement;
    // 12 units and a rest of 3,456 make 123,456 silver.
    state.silver = static_cast<std::int64_t>(*tenThousands) * kSilverUnit + *rest;
    state.honour = *honour;
    // At the level cap the cost stays empty, so every owned count below is 0 as well.
    if (state.isRaisable()) state.cost = BuildingRule::costAt(state.level);
    for (std::size_t slot = 0; slot < state.owned.size(); ++slot) {
        const int id = state.cost.materials[slot].itemId;
        state.owned[slot] = id > 0 ? countInBag(player_, id) : 0;
    }
    return state;
}

BuildingUpgrade::Outcome BuildingUpgrade::run(int building) {
    // Tested before readState, which would accept an unknown building number.
    if (!BuildingRule::isBuilding(building)) return Outcome::NotRaisable;
    const std::optional<BuildingState> state = readState(building);
    if (!state) return Outcome::NotRead;
    if (!state->isRaisable()) return Outcome::NotRaisable;
    if (!state->meetsRequirement()) return Outcome::RequirementUnmet;
    if (!state->hasSilver()) return Outcome::SilverShort;
    if (!state->hasHonour()) return Outcome::HonourShort;
    if (!state->hasMaterials()) return Outcome::MaterialsShort;

    // From here on every refusal means the record was changed behind our back.
    if (!takeSilver(state->cost.silver)) return Outcome::IntegrityFailure;
    // Skipped when the level asks for no honour. The balance from the snapshot goes along so that
    // takeHonour can check the result against it.
    if (state->cost.honour > 0 && !takeHonour(state->cost.honour, state->honour)) return Outcome::IntegrityFailure;
    for (const MaterialNeed& need : state->cost.materials)
        if (need.itemId > 0) takeMaterial(need);
    // Comes after every payment, so a level is never written when silver or honour was refused.
    if (!writeLevel(building, state->level + 1)) return Outcome::IntegrityFailure;

    CharObject& c = character();
    // Both values are computed from the character as it now stands, so this has to follow the last
    // change to it.
    c.ck.set(static_cast<std::uint32_t>(delegate_.getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(delegate_.getData4Ck(&c)));
    return Outcome::Upgraded;
}

bool BuildingUpgrade::takeSilver(std::int64_t amount) {
    // The narrowing loses nothing: the highest cost, at level 149, is 22,380,000.
    const int change = -static_cast<int>(amount);
    // The check value is built from the same kind, change and reason as the call itself; the two
    // sets of arguments have to stay equal.
    return delegate_.x7m21g42(kCurrencySilver, change, currencyCheck(kCurrencySilver, change, kReasonSpend),
                              kReasonSpend);
}

bool BuildingUpgrade::takeHonour(int amount, int before) {
    CharObject& c = character();
    // The honour term is out only while the amount changes. It goes back in before the result is
    // looked at, so a refused change does not leave it out.
    takeOutLmrTerm(c, LmrTerm::HonourSecond);
    const bool applied = delegate_.x7m21g42(kCurrencyHonourSecond, -amount,
                                            currencyCheck(kCurrencyHonourSecond, -amount, kReasonSpend), kReasonSpend);
    putBackLmrTerm(c, LmrTerm::HonourSecond);
    if (!applied) return false;
    const std::optional<int> after = readVerified(CharacterRead::HonourSecond);
    // The new balance must read back exactly: 100 before and 30 taken has to give 70.
    return after && *after == before - amount;
}

// Collects the items first and removes them in a second loop, because erasing from the bag while
// walking through it would upset the iteration. The test matches countInBag, so the items taken
// are of the kind that was counted.
void BuildingUpgrade::takeMaterial(const MaterialNeed& need) {
    std::vector<engine::RefPtr<ItemObject>> taken;
    for (ItemObject* item : player_.bag) {
        // Stops at the needed count, leaving further pieces in the bag.
        if (static_cast<int>(taken.size()) == need.count) break;
        if (item->a.get() == need.itemId && item->e.get() == kInBag) taken.emplace_back(item);
    }
    for (const engine::RefPtr<ItemObject>& item : taken) {
        // Called while the item is still in the bag; the held reference keeps it valid through the
        // erase.
        delegate_.updateBox(item.get(), false);
        player_.bag.eraseObject(item.get());
    }
}

// Writing and reading use different codes for the same level, so success is judged by reading the
// value back.
bool BuildingUpgrade::writeLevel(int building, int level) {
    const GuardedReads reads(delegate_, &character());
    reads.writeStat(BuildingRule::levelWriteCode(building), level);
    const std::optional<int> stored = readVerified(BuildingRule::levelReadCode(building));
    if (stored && *stored == level) return true;
    engine::logTagged("building", "level of building %d did not read back", building);
    return false;
}

}  // namespace game
