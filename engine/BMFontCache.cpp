#include "engine/BMFontCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

BMFontCache* BMFontCache::getInstance() {
    static BMFontCache instance;
    return &instance;
}

const BMFont& BMFontCache::get(const std::string& fntFile) {
    const auto cached = fonts_.find(fntFile);
    if (cached != fonts_.end()) return *cached->second;
    std::optional<BMFont> font;
    if (const std::optional<std::string> text = FileUtils::getInstance()->getDataFromFile(fntFile))
        font = BMFont::parse(*text, fntFile);
    else
        logTagged("font", "missing bitmap font %s", fntFile.c_str());
    auto stored = std::make_unique<BMFont>(font ? std::move(*font) : BMFont::fallback(kFallbackNominalSize));
    return *fonts_.emplace(fntFile, std::move(stored)).first->second;
}

}  // namespace engine
