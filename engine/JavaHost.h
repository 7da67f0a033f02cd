#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A Java argument: an int ("I") or a string ("Ljava/lang/String;").
using JavaArgument = std::variant<int, std::string>;

enum class JavaCallResult { Called, ClassNotFound, MethodNotFound, BadArguments };

/// The activity's side of the Java bridge, implemented by the host: it finds the class and
/// the static method by name and signature and calls it. Called on the main thread only.
class JavaHost {
public:
    virtual ~JavaHost() = default;
    virtual JavaCallResult callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                                const std::string& signature,
                                                const std::vector<JavaArgument>& arguments) = 0;
};

}  // namespace engine
