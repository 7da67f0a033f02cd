#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/BMFont.h"

namespace engine {

/// Bitmap fonts by file path, each read once. A missing or broken file logs one line and
/// is remembered as the fallback font, so labels in it keep deterministic sizes.
class BMFontCache {
public:
    static constexpr float kFallbackNominalSize = 32.0f;

    static BMFontCache* getInstance();

    /// Relative paths resolve against the assets folder. The reference stays valid until clear().
    const BMFont& get(const std::string& fntFile);
    bool contains(const std::string& fntFile) const { return fonts_.contains(fntFile); }
    void clear() { fonts_.clear(); }

private:
    BMFontCache() = default;

    std::unordered_map<std::string, std::unique_ptr<BMFont>> fonts_;
};

}  // namespace engine
