#pragma once

#include <cstdint>

namespace game {

/// The integrity sum of the static data this program was built with. `datatool build`
/// computes it from data/ and writes its definition into the build; it is never logged.
std::uint32_t builtStaticTotal();

}  // namespace game
