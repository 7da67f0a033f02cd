#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

/// A sprite button made from image files or from sprite-frame names; an empty name
/// means no image of that kind.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Callback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);
    static MenuItemImage* createWithFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                               const std::string& disabledFrame, Callback callback);
    std::string getDescription() const override { return "MenuItemImage"; }

    MenuItemImage() = default;
};

}  // namespace engine
