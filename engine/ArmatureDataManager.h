#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One movement of a frame armature: `frames` pictures at `fps`.
struct ArmatureMovement {
    std::string name;
    int frames = 1;
    float fps = 24.0f;
    bool loop = true;    ///< the looping used when a play call leaves it to the data
    int durationTo = 0;  ///< blend-in frames used when a play call leaves it to the data

    double getDuration() const { return static_cast<double>(frames) / fps; }
};

/// A registered armature: its movements in file order and the files it came from.
struct ArmatureData {
    std::string name;
    std::string imageFile;
    std::string plistFile;
    std::string configFile;
    std::vector<ArmatureMovement> movements;

    const ArmatureMovement* findMovement(const std::string& movementName) const;
};

/// The armatures the game registered, by name. Our export file is JSON:
/// {"name":"guangquan","movements":{"loading":{"frames":12,"fps":24,"loop":true}, ...}}
/// ("loop" defaults to true, "durationTo" to 0). Main thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    /// Forgets every armature; for shutdown and tests.
    static void destroyInstance();

    /// Registers the armature described by the export file under the name it declares; a
    /// name registered before is replaced. False, with a log line, when the export file is
    /// missing or malformed; a missing picture or frame list is only logged.
    bool addArmatureFileInfo(const std::string& imageFile, const std::string& plistFile,
                             const std::string& configFile);
    /// The same from export JSON already read; `configFile` names it in log lines.
    bool addArmatureJson(std::string_view json, const std::string& configFile, const std::string& imageFile = {},
                         const std::string& plistFile = {});
    /// Null when no armature has that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    void removeArmatureData(const std::string& name);
    std::size_t getArmatureCount() const { return armatures_.size(); }

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
};

}  // namespace engine
