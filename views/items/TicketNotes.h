#pragma once

#include <span>

namespace game {

/// The fixed notes both item popups show for the service tickets used on a hero (items
/// 653, 654 and 656): one tip each, in its tip colour.
class TicketNotes {
public:
    struct Note {
        int colour;  ///< 251 or 461
        const char* text;
    };
    /// The notes of a ticket; none for other items.
    static std::span<const Note> notesOf(int definitionId);
};

}  // namespace game
