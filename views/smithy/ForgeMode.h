#pragma once

#include <functional>
#include <vector>

namespace game {

class ItemObject;
class SmithyView0;

/// What an outcome does once every check has passed and the silver is paid; true when the
/// main item's record was replaced, so its slot icon is drawn again (close with refresh).
using ForgeGrant = std::function<bool()>;

/// One family of forge modes: its part of the validation and its outcome. The forge
/// screen owns the slots, the labels' frame, the silver test and the close.
class ForgeMode {
public:
    virtual ~ForgeMode() = default;

    /// The mode's part of the validation: finds the main item, writes the preview lines,
    /// sets cost and chance; true when the mode's items are all there (the silver test
    /// follows).
    virtual bool validate(SmithyView0& forge) = 0;
    /// Every read, check and creation that can stop the outcome, changing nothing; an
    /// empty grant is a stop. Whatever the grant holds is released when it is dropped.
    virtual ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) = 0;

    /// The handler of a mode; null for a mode without one.
    static ForgeMode* handlerFor(int mode);
};

}  // namespace game
