#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// One named animation of a skeleton.
struct SkeletonAnimationInfo {
    std::string name;
    double duration = 0.0;  ///< seconds, above 0
};

/// The parsed content of a skeleton file; immutable, shared with the figures made from it.
struct SkeletonModel {
    std::string jsonFile;
    std::string atlasFile;
    Size size;  ///< the skeleton's width and height in pixels
    std::vector<SkeletonAnimationInfo> animations;  ///< in file order

    const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
};

/// Skeleton data loaded once and shared by every figure made from it. Our skeleton file is
/// JSON: {"width":W,"height":H,"animations":{"standby":{"duration":1.0}, ...}} next to an atlas
/// file that must exist. Whoever loads the data owns and disposes of it; figures never do, and
/// a figure outliving the disposed data keeps playing what it had.
class SkeletonData {
public:
    /// Null, with a log line naming the file, when either file is missing or the JSON is malformed.
    static std::unique_ptr<SkeletonData> createWithFiles(const std::string& jsonFile, const std::string& atlasFile);
    /// The same from JSON text already read; `sourceName` names it in log lines.
    static std::unique_ptr<SkeletonData> createWithJson(std::string_view json, const std::string& sourceName,
                                                        const std::string& atlasFile = {});

    float getWidth() const { return model_->size.width; }
    float getHeight() const { return model_->size.height; }
    const std::vector<SkeletonAnimationInfo>& getAnimations() const { return model_->animations; }
    const SkeletonAnimationInfo* findAnimation(const std::string& name) const { return model_->findAnimation(name); }
    const std::string& getJsonFile() const { return model_->jsonFile; }
    const std::string& getAtlasFile() const { return model_->atlasFile; }

    const std::shared_ptr<const SkeletonModel>& getModel() const { return model_; }

    explicit SkeletonData(std::shared_ptr<const SkeletonModel> model) : model_(std::move(model)) {}

private:
    std::shared_ptr<const SkeletonModel> model_;
};

}  // namespace engine
