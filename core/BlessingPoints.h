#pragma once

#include <cstdint>
#include <optional>

namespace game {

class CharObject;

/// The character's blessing points, kept in `dv1` as points x factor + offset, both derived
/// from the character's `id` and `ver`. A stored number that does not decode exactly has
/// been tampered with.
class BlessingPoints {
public:
    /// The most points the cell holds; more would not fit the product.
    static constexpr int kMostPoints = 1'000'000;

    /// The points, or none when the cell does not decode.
    static std::optional<int> read(const CharObject& character);
    /// Stores `points` (0 to kMostPoints); false and nothing stored otherwise.
    static bool write(CharObject& character, int points);
    /// The cell that holds `points` for this character.
    static std::int32_t encode(const CharObject& character, int points);
};

}  // namespace game
