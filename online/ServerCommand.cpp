/*
 * Applies one server command to the loaded character and tells the caller whether to save it;
 * without a character it only logs and returns false.
 */
#include "online/ServerCommand.h"

#include <cstdint>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "engine/Log.h"
#include "online/ReceiveObject.h"

namespace game {
namespace {

constexpr int kSetVersion = 999;
constexpr int kLock = 10;
constexpr int kLockedState = 10;

bool checkWordsAgree(const CharObject& character) {
    return checkWordsHold(character);
}

}  // namespace

bool applyServerCommand(const ReceiveObject& reply, CharObject* character) {
    const int isck = reply.firstInt("isck");
    if (isck <= 0) return false;
    if (!character) {
        engine::logTagged("request", "server command %d with no character loaded", isck);
        return false;
    }
    if (isck == kSetVersion) {
        character->ver.set(reply.firstInt("ver"));
    } else if (isck == kLock && checkWordsAgree(*character)) {
        // The words are checked before cin changes and stored again after it; a mismatch leaves
        // the character untouched but still returns true.
        character->cin.set(kLockedState);
        storeCheckWords(*character);
    }
    return true;
}

}  // namespace game
