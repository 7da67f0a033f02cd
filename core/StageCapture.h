#pragma once

namespace game {

class ActionDelegate;
class PlayerClass;

/// The siege's stage capture (`updateChiemthanh`), shared by the battle screen and the
/// result screen: a win on the campaign's frontier stage moves the campaign progress on,
/// wrapping into a new lap after the last stage; replaying an earlier stage moves nothing.
class StageCapture {
public:
    static constexpr int kSaveAll = 28;

    /// The map is the campaign map chosen for the siege, not the siege map. Reports
    /// kSaveAll to `host` unless a check stopped it first; false when one did.
    static bool updateChiemthanh(ActionDelegate& host, PlayerClass& player);
};

}  // namespace game
