#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// Pixel size of a PNG image from its header; relative paths resolve against the assets
/// folder. Null when the file is missing or is not a PNG.
std::optional<Size> readPngSize(const std::string& path);

}  // namespace engine
