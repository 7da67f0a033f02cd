/*
 * Turns skeleton JSON into a model shared by pointer. Loading by file names first checks that the
 * atlas exists, then reads the JSON and hands its text to the JSON loader, so both ways in share
 * one validation path. The model is filled while still mutable and wrapped as const data at the
 * very end. Any failed check logs and returns null, so a half-filled model does not reach a
 * caller.
 */
#include "engine/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/Log.h"
#include "engine/FileUtils.h"

namespace engine {
namespace {

bool readSize(const rapidjson::Value& root, const char* key, float& out) {
    const auto member = root.FindMember(key);
    // Zero passes and a negative number does not; `out` is written only on success.
    if (member == root.MemberEnd() || !member->value.IsNumber() || member->value.GetDouble() < 0.0) return false;
    out = static_cast<float>(member->value.GetDouble());
    return true;
}

bool readAnimations(const rapidjson::Value& root, const std::string& source, SkeletonModel& model) {
    const auto animations = root.FindMember("animations");
    if (animations == root.MemberEnd() || !animations->value.IsObject()) {
        logError("skeleton", "%s: no \"animations\" object", source.c_str());
        return false;
    }
    for (const auto& entry : animations->value.GetObject()) {
        // Copying with the explicit length keeps a name whole even if it holds an escaped NUL
        // character.
        const std::string name(entry.name.GetString(), entry.name.GetStringLength());
        const rapidjson::Value& body = entry.value;
        const rapidjson::Value* duration = body.IsObject() && body.HasMember("duration") ? &body["duration"] : nullptr;
        // A body that is not an object leaves `duration` null, so {"standby":1.0} is refused with
        // the same message as {"standby":{"duration":0}}.
        if (!duration || !duration->IsNumber() || !(duration->GetDouble() > 0.0)) {
            logError("skeleton", "%s: animation \"%s\" needs a positive \"duration\"", source.c_str(), name.c_str());
            return false;
        }
        // RapidJSON keeps repeated keys as separate members, so a duplicate does show up here.
        // Refusing it keeps names unique, which the lookup by name relies on.
        if (model.findAnimation(name)) {
            logError("skeleton", "%s: animation \"%s\" appears twice", source.c_str(), name.c_str());
            return false;
        }
        model.animations.push_back({name, duration->GetDouble()});
    }
    return true;
}

}  // namespace

const SkeletonAnimationInfo* SkeletonModel::findAnimation(const std::string& name) const {
    // The result points into the vector, so it holds only while the model lives and `animations`
    // is not changed.
    for (const auto& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

std::unique_ptr<SkeletonData> SkeletonData::createWithFiles(const std::string& jsonFile, const std::string& atlasFile) {
    // Only the atlas's existence is checked; its content is not read here.
    if (!FileUtils::getInstance()->isFileExist(atlasFile)) {
        logError("skeleton", "atlas file not found: %s", atlasFile.c_str());
        return nullptr;
    }
    const auto json = FileUtils::getInstance()->getDataFromFile(jsonFile);
    if (!json) {
        logError("skeleton", "skeleton file not found: %s", jsonFile.c_str());
        return nullptr;
    }
    return createWithJson(*json, jsonFile, atlasFile);
}

std::unique_ptr<SkeletonData> SkeletonData::createWithJson(std::string_view json, const std::string& sourceName,
                                                           const std::string& atlasFile) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        logError("skeleton", "%s: malformed JSON (%s at offset %zu)", sourceName.c_str(),
                 rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return nullptr;
    }
    if (!document.IsObject()) {
        logError("skeleton", "%s: not a JSON object", sourceName.c_str());
        return nullptr;
    }
    auto model = std::make_shared<SkeletonModel>();
    model->jsonFile = sourceName;
    model->atlasFile = atlasFile;
    if (!readSize(document, "width", model->size.width) || !readSize(document, "height", model->size.height)) {
        logError("skeleton", "%s: \"width\" and \"height\" must be numbers of 0 or more", sourceName.c_str());
        return nullptr;
    }
    if (!readAnimations(document, sourceName, *model)) return nullptr;
    return std::make_unique<SkeletonData>(std::move(model));
}

}  // namespace engine
