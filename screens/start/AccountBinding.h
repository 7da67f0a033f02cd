#pragma once

#include <cstdint>

#include "core/CharObject.h"

namespace game {

class GameplayDelegate;

/// How a character record follows the account it is saved under. Every operation ends
/// with fresh check words over the record.
class AccountBinding {
public:
    /// Both check words agree with the record.
    static bool checkWordsHold(CharObject& character, GameplayDelegate& services);
    static void storeCheckWords(CharObject& character, GameplayDelegate& services);

    /// The record takes `aid` = accid; the sums that cover `aid` (`lmr`, `trd`) move by
    /// the change alone, so a sum that was already wrong stays wrong.
    static void bind(CharObject& character, GameplayDelegate& services, std::int32_t accid);
    /// After a good cloud save or restore: the play counter starts again at 1.
    static void restartPlayCounter(CharObject& character, GameplayDelegate& services);
    /// An empty record that still names an account belongs to none: `clo` and `aid` 0.
    static void releaseEmpty(CharObject& character, GameplayDelegate& services);
};

}  // namespace game
