#pragma once

#include <string>

namespace game {

class ActionDelegate;

/// The requirement line of a delivery mission: the attribute code chooses a format, the
/// code is also the text id of the attribute's name, and the value is the one to beat.
/// The quest popup and the delivery board write it alike.
class DeliveryRequirement {
public:
    /// The format of an attribute code: 0 "> V", 2 and 4 "> V unit", 3 "> V%",
    /// 5 "< -V%", 7 "< -V". Format 1 (the percent form of 3) has no code.
    static int checkUpcType(int code);

    struct Lines {
        std::string requirement;
        std::string example;  ///< with V + 1 and V + 2
    };
    /// Both lines of code `code` with value `value`; names come from the host's texts.
    static Lines openItemUpc(ActionDelegate& host, int code, int value);
};

}  // namespace game
