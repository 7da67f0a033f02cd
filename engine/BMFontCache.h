#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/BMFont.h"

namespace engine {

/// Bitmap fonts by file path, each read once until clear(). A missing or broken file logs
/// one line and is remembered as the fallback font, so labels in it keep deterministic sizes.
/// Parsed fonts are shared by content across clear(), so every test of a process that reads
/// the same font file parses it once; a file whose bytes changed is parsed anew.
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

    std::unordered_map<std::string, std::shared_ptr<const BMFont>> fonts_;
};

}  // namespace engine
