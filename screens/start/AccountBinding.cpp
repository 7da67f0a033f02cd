/*
 * Changes the account fields of a character record and then recomputes its check words, which must
 * come last because they are taken over the record as it stands.
 */
#include "screens/start/AccountBinding.h"

#include "core/CharacterChecks.h"
#include "core/CrossSums.h"
#include "core/GameplayDelegate.h"
#include "engine/Log.h"

namespace game {

bool AccountBinding::checkWordsHold(CharObject& c, GameplayDelegate& services) {
    return c.ck.get() == static_cast<std::uint32_t>(services.getData2Ck(&c)) &&
           c.ck4.get() == static_cast<std::uint32_t>(services.getData4Ck(&c));
}

void AccountBinding::storeCheckWords(CharObject& c, GameplayDelegate& services) {
    c.ck.set(static_cast<std::uint32_t>(services.getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(services.getData4Ck(&c)));
}

void AccountBinding::bind(CharObject& c, GameplayDelegate& services, std::int32_t accid) {
    const std::uint32_t trdBefore = CharacterChecks::trd(c);
    takeOutLmrTerm(c, LmrTerm::AccountId);
    c.aid.set(accid);
    putBackLmrTerm(c, LmrTerm::AccountId);
    // Adds the difference between the computed sums, not the new sum itself: with 105 stored, 100
    // computed before and 130 after, it becomes 135 and is still 5 off.
    c.trd.set(c.trd.get() + (CharacterChecks::trd(c) - trdBefore));
    storeCheckWords(c, services);
}

void AccountBinding::restartPlayCounter(CharObject& c, GameplayDelegate& services) {
    // A refused store is logged, and the check words are renewed all the same.
    if (!CharacterChecks::storePlayCount(c, 1)) engine::logTagged("account", "the play counter cannot be stored");
    storeCheckWords(c, services);
}

void AccountBinding::releaseEmpty(CharObject& c, GameplayDelegate& services) {
    c.clo.set(0);
    c.aid.set(0);
    storeCheckWords(c, services);
}

}  // namespace game
