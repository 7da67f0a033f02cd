#include "engine/BMFontCache.h"

#include <mutex>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

/// The font parsed from `text`, parsed once per content; null (and logged) when unusable.
std::shared_ptr<const BMFont> parsedFont(const std::string& text, const std::string& fntFile) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::shared_ptr<const BMFont>> parsed;
    const std::lock_guard<std::mutex> lock(guard);
    const auto known = parsed.find(text);
    if (known != parsed.end()) return known->second;
    // A broken font is not kept, so each read logs it as before.
    std::optional<BMFont> font = BMFont::parse(text, fntFile);
    if (!font) return nullptr;
    return parsed.emplace(text, std::make_shared<const BMFont>(std::move(*font))).first->second;
}

}  // namespace

BMFontCache* BMFontCache::getInstance() {
    static BMFontCache instance;
    return &instance;
}

const BMFont& BMFontCache::get(const std::string& fntFile) {
    const auto cached = fonts_.find(fntFile);
    if (cached != fonts_.end()) return *cached->second;
    std::shared_ptr<const BMFont> font;
    if (const std::optional<std::string> text = FileUtils::getInstance()->getDataFromFile(fntFile))
        font = parsedFont(*text, fntFile);
    else
        logTagged("font", "missing bitmap font %s", fntFile.c_str());
    if (!font) font = std::make_shared<const BMFont>(BMFont::fallback(kFallbackNominalSize));
    return *fonts_.emplace(fntFile, std::move(font)).first->second;
}

}  // namespace engine
