/*
 * Answers the game's Java calls from a fixed table of method names and signatures. A call passes
 * the class test, then the table lookup, and only then is it logged and checked for the exit
 * request. The exit flag is the only state kept, and nothing here clears it.
 */
#include "host/ActivityStandIn.h"

#include <array>
#include <string_view>

#include "engine/Log.h"

namespace host {
namespace {

struct ActivityMethod {
    std::string_view name;
    std::string_view signature;
};

// The static void methods the activity class declares.
constexpr std::array<ActivityMethod, 11> kActivityMethods{{
    {"openDialogShare", "(IIII)V"},
    {"openDialogInvite", "()V"},
    {"openAuto", "(I)V"},
    {"openPrivacy", "()V"},
    {"addInterstitialAd", "()V"},
    {"showVideoAd", "()V"},
    {"showInterstitialAd", "()V"},
    {"postMessageToFB", "(IIIII)V"},
    {"addExit", "()V"},
    {"addAds", "()V"},
    {"removeAds", "()V"},
}};

constexpr std::string_view kExitMethod = "addExit";

// Name and signature must both match exactly, so "openAuto" with "()V" is not found. The arguments
// themselves are not compared with the signature.
bool declares(std::string_view name, std::string_view signature) {
    for (const ActivityMethod& method : kActivityMethods)
        if (method.name == name && method.signature == signature) return true;
    return false;
}

// Strings are quoted and numbers are not, so 7 and "7" stay distinct in the log.
std::string formatArgument(const engine::JavaArgument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return std::to_string(*number);
    return "\"" + std::get<std::string>(argument) + "\"";
}

}  // namespace

engine::JavaCallResult ActivityStandIn::callStaticVoidMethod(const std::string& className,
                                                             const std::string& methodName,
                                                             const std::string& signature,
                                                             const std::vector<engine::JavaArgument>& arguments) {
    if (className != kActivityClass) return engine::JavaCallResult::ClassNotFound;
    if (!declares(methodName, signature)) return engine::JavaCallResult::MethodNotFound;
    std::string joined;
    for (const engine::JavaArgument& argument : arguments) {
        // A formatted argument is never empty, as even an empty string brings its quotes, so an
        // empty text here means the first argument.
        if (!joined.empty()) joined += ", ";
        joined += formatArgument(argument);
    }
    engine::Log::write(engine::LogLevel::Debug, "", "activity: " + methodName + "(" + joined + ")");
    // Reached only after both checks, so an exit call with a wrong signature does not end the run.
    if (methodName == kExitMethod) exitRequested_ = true;
    return engine::JavaCallResult::Called;
}

}  // namespace host
