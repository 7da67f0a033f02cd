/*
 * Sends the host a report before one piece leaves a stack, and a second when a remainder replaces
 * that stack.
 */
#include "views/heroes/TabPieceTake.h"

#include "core/ActionDelegate.h"
#include "core/ItemObject.h"
#include "items/BagStackTake.h"

namespace game {
namespace {

constexpr int kPieceTaken = 20171;
constexpr int kStackReplaced = 20170;

}  // namespace

bool takeReported(ActionDelegate& host, BagStackTake& piece, const ItemObject& stack) {
    if (!piece.isReady()) return false;
    // The serial is read before take(), after which another stack may stand in.
    host.actionDelegate(kPieceTaken, stack.b.get(), 0, 0);
    if (!piece.take()) return false;
    if (!piece.rest()) return true;
    host.actionDelegate(kStackReplaced, piece.rest()->b.get(), 0, 0);
    return piece.restHolds();
}

}  // namespace game
