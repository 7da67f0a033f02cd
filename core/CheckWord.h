#pragma once

#include <cstdint>

namespace game {

/// A signed cell or checksum as the unsigned 32-bit word the save checks add and store.
constexpr std::uint32_t checkWord(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace game
