/*
 * Builds left-aligned row texts, and empties a list so that it can be filled again.
 */
#include "views/rankings/RankRows.h"

#include "core/AppObject.h"
#include "core/ListApp.h"
#include "engine/Label.h"

namespace game {

engine::Label* RankRows::label(const std::string& text, const char* font, float scale, float left, float y) {
    engine::Label* shown = engine::Label::createWithBMFont(font, text);
    shown->setAnchorPoint({0.0f, 0.5f});
    shown->setScale(scale);
    shown->setPosition(left, y);
    return shown;
}

void RankRows::clear(ListApp& list) {
    engine::RefVector<AppObject>& rows = list.getRows();
    // Rows are detached while the vector still holds them; clearing it first would leave nothing
    // to loop over.
    for (AppObject* row : rows) row->removeFromParentAndCleanup(true);
    rows.clear();
}

}  // namespace game
