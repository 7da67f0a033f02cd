/*
 * Builds sprite buttons from names. The three factories differ in how a name becomes a sprite and
 * in whether a disabled image is given; all go through build, which makes the images, hands them
 * to the MenuItemSprite setters and sets the callback.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {
namespace {

using SpriteMaker = Sprite* (*)(const std::string&);

// These wrappers give both ways of making a sprite the one signature that SpriteMaker needs.
Sprite* fileSprite(const std::string& file) { return Sprite::create(file); }
Sprite* frameSprite(const std::string& frame) { return Sprite::createWithSpriteFrameName(frame); }

MenuItemImage* build(SpriteMaker make, const std::string& normal, const std::string& selected,
                     const std::string& disabled, MenuItem::Callback callback) {
    MenuItemImage* item = createAutoreleased<MenuItemImage>();
    if (!item) return nullptr;
    // The Node* return type is spelled out because the two branches, nullptr and Sprite*, go to
    // setters that take any node. An empty normal name passes null, which leaves the item's
    // content size as it was.
    const auto image = [make](const std::string& name) -> Node* { return name.empty() ? nullptr : make(name); };
    item->setNormalImage(image(normal));
    item->setSelectedImage(image(selected));
    item->setDisabledImage(image(disabled));
    item->setCallback(std::move(callback));
    return item;
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return build(fileSprite, normalFile, selectedFile, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    return build(fileSprite, normalFile, selectedFile, disabledFile, std::move(callback));
}

MenuItemImage* MenuItemImage::createWithFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                                   const std::string& disabledFrame, Callback callback) {
    return build(frameSprite, normalFrame, selectedFrame, disabledFrame, std::move(callback));
}

}  // namespace engine
