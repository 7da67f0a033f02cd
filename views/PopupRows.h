#pragma once

#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;

// What every host's popup factory does with its table of rows: a row has `tag`,
// `variant`, `scaled` and `make(row, host, player)`.

/// The row of a tag and variant; null when the table has none.
template <class Rows>
const auto* findPopupRow(const Rows& rows, int tag, int variant) {
    for (const auto& row : rows)
        if (row.tag == tag && row.variant == variant) return &row;
    return static_cast<const typename Rows::value_type*>(nullptr);
}

/// A new, autoreleased view made by its row, its vertical scale the popup scale where
/// the row says; null (with a log line naming `host`) for a tag without a row.
template <class Rows>
engine::Sprite* makePopupFromRow(const Rows& rows, const char* hostName, int tag, int variant, ActionDelegate* host,
                                 PlayerClass* player) {
    const auto* row = findPopupRow(rows, tag, variant);
    if (!row) {
        engine::logTagged(hostName, "no popup view %d (%d)", tag, variant);
        return nullptr;
    }
    engine::Sprite* popup = row->make(*row, host, player);
    if (!popup) return nullptr;
    if (row->scaled && player) popup->setScaleY(player->uiScale.get());
    return popup;
}

}  // namespace game
