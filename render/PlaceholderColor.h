#pragma once

#include <string_view>

#include "engine/Geometry.h"

namespace render {

/// The fill of a stand-in box for an image that is not there: a mid-bright colour that
/// depends only on the name, so the same frame looks the same in every run and screenshot.
engine::Color3B placeholderColor(std::string_view name);
/// The box's outline and caption: the fill darkened.
engine::Color3B placeholderOutline(engine::Color3B fill);

}  // namespace render
