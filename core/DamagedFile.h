#pragma once

#include <string>

namespace game {

/// A save file that cannot be read is moved out of the way instead of being written over,
/// so its bytes survive for whoever can mend them: "<name>.damaged<n>", n the first free
/// number from 1, in the writable folder.
class DamagedFile {
public:
    /// The new name, or "" when the file could not be moved.
    static std::string moveAside(const std::string& fileName);
};

}  // namespace game
