#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// Every sprite frame known by name, loaded from atlas property lists. Each name maps
/// to one frame; a later atlas that defines the same name replaces the older frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // --- loading; relative paths resolve against the assets folder
    /// Loads the atlas's frames (again, if already loaded); the texture comes from its
    /// metadata, else the plist name with ".png".
    /// Returns false (and logs) when the file is missing or not an atlas.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);

    // --- removal
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& frameName);
    void removeSpriteFrames();

    // --- look-up
    /// Null when unknown (quiet).
    SpriteFrame* getSpriteFrameByName(const std::string& frameName) const;
    /// Null when unknown, logging "missing sprite frame <name>" the first time each name is
    /// missed (until removeSpriteFrames), so a screen that asks every frame logs once.
    SpriteFrame* findSpriteFrameOrReport(const std::string& frameName);
    std::size_t size() const { return frames_.size(); }
    /// Changes whenever a frame is added, replaced or removed, so what was built from
    /// earlier look-ups can tell it is out of date.
    std::uint64_t getGeneration() const { return generation_; }

private:
    SpriteFrameCache() = default;
    bool loadAtlas(const std::string& plist, const std::string* textureFileName);

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sourceFile;  ///< atlas that defined it; empty when added by hand
    };
    std::unordered_map<std::string, Entry> frames_;
    std::set<std::string> loadedFiles_;
    std::set<std::string> reportedMissing_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
