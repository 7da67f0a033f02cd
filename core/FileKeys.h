#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The build's file keys by name, so no key is ever typed or logged: "save" for the
/// local save files; for the static data files the file's base name without its date
/// and its _1/_2 suffix ("text", "hero", "item", "skill", "monter", "npc", "quest",
/// "archi", "world"). Nothing for any other name.
std::optional<std::string> keyForName(std::string_view name);

/// The accepted names, for usage messages.
std::string keyNames();

}  // namespace game
