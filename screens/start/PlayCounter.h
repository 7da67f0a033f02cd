#pragma once

#include "core/CharObject.h"

namespace game {

class GameplayDelegate;

/// Character select's accessor of the play counter (`mychar::gsxxxxxxx`): the Play
/// presses of a level-60 character since its last cloud save, kept in `clo`.
class PlayCounter {
public:
    static constexpr int kRead = 31;
    static constexpr int kAdvance = 11;

    /// The check argument a caller passes with `code`.
    static int checkFor(int code);
    /// Code 31 gives the count; code 11 adds one, stores fresh check words and gives the
    /// guarded accessors' failure marker, as every other call does. A wrong check
    /// argument, check words that disagree with the record or a damaged cell change nothing.
    static int access(GameplayDelegate& services, CharObject& character, int code, int check);
};

}  // namespace game
