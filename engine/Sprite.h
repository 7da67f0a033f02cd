#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// An image on screen: a frame from the sprite-frame cache or a whole image file.
/// Its content size is the frame's original size (or the image's size). What cannot be
/// found still makes a sprite, of kMissingSize, never a null; a missing frame name is
/// logged the first time it is asked for.
class Sprite : public Node {
public:
    static constexpr Size kMissingSize{2.0f, 2.0f};

    static Sprite* create();
    /// Relative names resolve against the assets folder; the size comes from the PNG header.
    static Sprite* create(const std::string& imageFile);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    bool init() override;

    // --- what it shows
    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows a frame already looked up, remembering the name it was found under.
    void setSpriteFrame(SpriteFrame* frame, const std::string& frameName);
    void setTexture(const std::string& imageFile);
    /// Null when showing an image file, nothing, or a frame that was missing.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    /// The name asked for last, found or not; "" when created from a file or a bare frame.
    const std::string& getFrameName() const { return frameName_; }
    const std::string& getFileName() const { return fileName_; }
    /// Tells whether the sprite shows the frame currently cached under `frameName`.
    bool isFrameDisplayed(const std::string& frameName) const;

    // --- flipping
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    // --- scene dump
    std::string getDescription() const override { return "Sprite"; }
    void appendDumpAttributes(std::string& line) const override;

    Sprite() = default;

private:
    void showFrame(SpriteFrame* frame);

    RefPtr<SpriteFrame> frame_;
    std::string frameName_;
    std::string fileName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
