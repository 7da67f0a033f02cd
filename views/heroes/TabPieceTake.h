#pragma once

namespace game {

class ActionDelegate;
class BagStackTake;
class ItemObject;

/// The reports around one piece taken by a hero tab: 20171 with the used stack's serial,
/// then, when a smaller stack replaced it, 20170 with the new serial. True when the take
/// happened and the smaller stack (if any) reads back one less.
bool takeReported(ActionDelegate& host, BagStackTake& piece, const ItemObject& stack);

}  // namespace game
