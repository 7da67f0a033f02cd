/*
 * Keeps an account id and its check word in step: set() and clear() write both, and isValid()
 * computes the word afresh from the stored id.
 */
#include "screens/start/PendingHandOver.h"

#include "core/GameConstants.h"

namespace game {

std::uint32_t PendingHandOver::checkWord(std::int32_t accid) {
    // The id is cast to unsigned so that a large product wraps; signed overflow would be
    // undefined.
    return constants::kHandOverCheck[0] * static_cast<std::uint32_t>(accid) + constants::kHandOverCheck[1];
}

void PendingHandOver::set(std::int32_t accid, std::string_view user, std::string_view pass) {
    accid_.set(accid);
    check_.set(checkWord(accid));
    user_.set(user);
    pass_.set(pass);
}

void PendingHandOver::clear() {
    accid_.set(0);
    check_.set(0);
    user_.set("");
    pass_.set("");
}

// A cleared offer already fails on its id of 0, before the words are compared.
bool PendingHandOver::isValid() const { return accid_.get() > 0 && check_.get() == checkWord(accid_.get()); }

}  // namespace game
