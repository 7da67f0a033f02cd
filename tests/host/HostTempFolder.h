#pragma once

#include "support/TempFolder.h"

namespace hosttest {

/// The host tests' name for the shared temporary folder.
class HostTempFolder : public testsupport::TempFolder {
public:
    HostTempFolder() : TempFolder("host-test") {}
};

}  // namespace hosttest
