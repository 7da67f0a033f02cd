#pragma once

#include <string>

namespace engine {
class Label;
}

namespace game {

class ListApp;

/// What the rankings' and the weekly race's rows share.
class RankRows {
public:
    /// A row text whose left edge is at `left`, centred on `y`.
    static engine::Label* label(const std::string& text, const char* font, float scale, float left, float y);
    /// Removes every row of the list and forgets it.
    static void clear(ListApp& list);
};

}  // namespace game
