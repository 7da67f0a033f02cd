#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// A nine-patch image: corners keep their size, edges and centre stretch to fill the
/// content size. Cap insets are the centre rectangle in image pixels; an empty rect
/// means the middle third each way. What cannot be found is logged and gives an
/// image of Sprite::kMissingSize.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& imageFile, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());
    bool init() override;

    // --- image
    void setSpriteFrame(const std::string& frameName);
    void setTexture(const std::string& imageFile);
    const std::string& getFrameName() const { return frameName_; }
    const std::string& getFileName() const { return fileName_; }
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    const Size& getOriginalSize() const { return originalSize_; }

    // --- slicing and size
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    /// The insets in use: the ones set, or the middle third when none were.
    Rect getCapInsets() const;
    /// Once a size is given, changing the image keeps it; until then the image's size is used.
    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    // --- scene dump
    std::string getDescription() const override { return "Scale9Sprite"; }
    void appendDumpAttributes(std::string& line) const override;

    Scale9Sprite() = default;

private:
    void showImage(const Size& originalSize);

    RefPtr<SpriteFrame> frame_;
    std::string frameName_;
    std::string fileName_;
    Size originalSize_;
    Rect capInsets_;
    bool sized_ = false;
};

}  // namespace engine
