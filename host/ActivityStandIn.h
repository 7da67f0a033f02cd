#pragma once

#include <string>
#include <vector>

#include "engine/JavaHost.h"

namespace host {

/// Plays the phone activity's side of the Java bridge. Linux has none of its services
/// (ads, share, invite, privacy page), so each call it can take is logged at the debug
/// level as "activity: name(arg, arg)" and otherwise ignored; `addExit` also asks the run to end,
/// as the activity finishes. Like the real activity it has one class and answers only
/// the static methods that class declares.
class ActivityStandIn : public engine::JavaHost {
public:
    static constexpr const char* kActivityClass = "com.qelvo.korathune.mirek.korathunemirek";

    engine::JavaCallResult callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                                const std::string& signature,
                                                const std::vector<engine::JavaArgument>& arguments) override;

    /// True once the game called `addExit`: the host ends the run after that frame.
    bool isExitRequested() const { return exitRequested_; }

private:
    bool exitRequested_ = false;
};

}  // namespace host
