/*
 * Turns JSON export text into ArmatureData records and keeps them in a map under the name each one
 * declares. addArmatureFileInfo reads the file and hands its text to addArmatureJson, which fills
 * a fresh record and stores it only as its last step, so a refused file leaves the registered
 * armatures as they were. Lookups share ownership of constant data, so a caller can keep using a
 * record after it was replaced or removed. getInstance creates the manager on first use, and
 * destroyInstance empties the same slot.
 */
#include "engine/ArmatureDataManager.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/Log.h"
#include "engine/FileUtils.h"

namespace engine {
namespace {

std::unique_ptr<ArmatureDataManager>& instance() {
    static std::unique_ptr<ArmatureDataManager> manager;
    return manager;
}

// Fills `movement` as it goes, so after false it may be half set and the caller must drop it.
// Optional members are written only when present, which leaves the struct's defaults in place
// otherwise.
bool readMovement(const std::string& source, const std::string& name, const rapidjson::Value& body,
                  ArmatureMovement& movement) {
    movement.name = name;
    // Must come first: FindMember may only be called on a JSON object.
    if (!body.IsObject()) {
        logError("armature", "%s: movement \"%s\" is not an object", source.c_str(), name.c_str());
        return false;
    }
    const auto frames = body.FindMember("frames");
    const auto fps = body.FindMember("fps");
    // The order matters, since each value is read only after its member was found and its type
    // checked. IsInt refuses 12.0, which RapidJSON stores as a double. A positive "fps" is needed
    // because getDuration divides by it: 12 frames at 24 give 0.5 seconds.
    if (frames == body.MemberEnd() || !frames->value.IsInt() || frames->value.GetInt() < 1 || fps == body.MemberEnd() ||
        !fps->value.IsNumber() || !(fps->value.GetDouble() > 0.0)) {
        logError("armature", "%s: movement \"%s\" needs \"frames\" of 1 or more and a positive \"fps\"",
                 source.c_str(), name.c_str());
        return false;
    }
    movement.frames = frames->value.GetInt();
    movement.fps = static_cast<float>(fps->value.GetDouble());
    const auto loop = body.FindMember("loop");
    if (loop != body.MemberEnd()) {
        if (!loop->value.IsBool()) {
            logError("armature", "%s: movement \"%s\": \"loop\" must be true or false", source.c_str(), name.c_str());
            return false;
        }
        movement.loop = loop->value.GetBool();
    }
    const auto durationTo = body.FindMember("durationTo");
    if (durationTo != body.MemberEnd()) {
        if (!durationTo->value.IsInt() || durationTo->value.GetInt() < 0) {
            logError("armature", "%s: movement \"%s\": \"durationTo\" must be 0 or more", source.c_str(),
                     name.c_str());
            return false;
        }
        movement.durationTo = durationTo->value.GetInt();
    }
    return true;
}

}  // namespace

// Linear search that returns the first match. The pointer leads into `movements`, so it holds only
// while the record lives and that vector is not changed.
const ArmatureMovement* ArmatureData::findMovement(const std::string& movementName) const {
    for (const auto& movement : movements)
        if (movement.name == movementName) return &movement;
    return nullptr;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance()) instance() = std::make_unique<ArmatureDataManager>();
    return instance().get();
}

// Pointers from getInstance dangle afterwards, while records still held through getArmatureData
// live on. The next getInstance starts with no armatures.
void ArmatureDataManager::destroyInstance() { instance().reset(); }

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imageFile, const std::string& plistFile,
                                              const std::string& configFile) {
    const auto json = FileUtils::getInstance()->getDataFromFile(configFile);
    if (!json) {
        logError("armature", "armature file not found: %s", configFile.c_str());
        return false;
    }
    // The stand-in draws no pictures; a missing one is worth a line but not a refusal.
    for (const std::string* file : {&imageFile, &plistFile}) {
        if (!FileUtils::getInstance()->isFileExist(*file))
            logTagged("armature", "%s: file not found: %s", configFile.c_str(), file->c_str());
    }
    return addArmatureJson(*json, configFile, imageFile, plistFile);
}

bool ArmatureDataManager::addArmatureJson(std::string_view json, const std::string& configFile,
                                          const std::string& imageFile, const std::string& plistFile) {
    rapidjson::Document document;
    // The explicit length lets the view come without a terminating zero.
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        logError("armature", "%s: malformed JSON (%s at offset %zu)", configFile.c_str(),
                 rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return false;
    }
    // Gives null for an absent key, and also when the root is not an object: `[1]` parses well but
    // ends at the "needs" error below. The tests come before operator[], which requires an
    // existing member.
    const auto member = [&document](const char* key) -> const rapidjson::Value* {
        return document.IsObject() && document.HasMember(key) ? &document[key] : nullptr;
    };
    const rapidjson::Value* name = member("name");
    const rapidjson::Value* movements = member("movements");
    if (!name || !name->IsString() || name->GetStringLength() == 0 || !movements || !movements->IsObject()) {
        logError("armature", "%s: needs a \"name\" and a \"movements\" object", configFile.c_str());
        return false;
    }
    auto data = std::make_shared<ArmatureData>();
    data->name.assign(name->GetString(), name->GetStringLength());
    data->imageFile = imageFile;
    data->plistFile = plistFile;
    data->configFile = configFile;
    for (const auto& entry : movements->GetObject()) {
        const std::string movementName(entry.name.GetString(), entry.name.GetStringLength());
        ArmatureMovement movement;
        if (!readMovement(configFile, movementName, entry.value, movement)) return false;
        // RapidJSON keeps repeated keys as separate members, so a movement written twice reaches
        // this test instead of silently overwriting the first.
        if (data->findMovement(movementName)) {
            logError("armature", "%s: movement \"%s\" appears twice", configFile.c_str(), movementName.c_str());
            return false;
        }
        data->movements.push_back(std::move(movement));
    }
    // Has to precede the store below, which leaves `data` empty.
    logDebug("armature", "registered %s (%zu movements) from %s", data->name.c_str(), data->movements.size(),
             configFile.c_str());
    // std::move is only a cast here, so `data` still owns the record while its name is read as the
    // key; the pointer is taken over inside the assignment.
    armatures_[data->name] = std::move(data);
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

// An unknown name is ignored.
void ArmatureDataManager::removeArmatureData(const std::string& name) { armatures_.erase(name); }

}  // namespace engine
