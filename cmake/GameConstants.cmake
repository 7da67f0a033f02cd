# Keys and anti-tamper constants of the build. They are cache settings so a release
# build can carry its own values; these are our defaults. The generated header is the
# one place the game and datatool read them from.

# --- file keys and texts

# --- guarded values, check arguments and checksums

# --- currency guard

configure_file(${CMAKE_SOURCE_DIR}/cmake/GameConstants.h.in
               ${CMAKE_BINARY_DIR}/generated/core/GameConstants.h @ONLY)
