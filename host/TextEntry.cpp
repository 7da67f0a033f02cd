/*
 * Collects typed text for one edit box, starting from the box's text and never writing back to it.
 * Edits pass through UTF-32, so limits and erasing count code points, not bytes.
 */
#include "host/TextEntry.h"

#include "engine/Utf8.h"

namespace host {

void TextEntry::begin(engine::EditBox* box) {
    box_ = box;
    text_ = box ? box->getText() : std::string();
}

void TextEntry::end() {
    box_.reset();
    text_.clear();
}

void TextEntry::append(std::string_view utf8) {
    if (!box_) return;
    std::u32string characters = engine::decodeUtf8(text_ + std::string(utf8));
    // The limit covers old and new text together: with 5, "abcd" plus "xyz" becomes "abcdx". Zero
    // or less means no limit.
    const int limit = box_->getMaxLength();
    if (limit > 0 && characters.size() > static_cast<std::size_t>(limit)) characters.resize(static_cast<std::size_t>(limit));
    text_ = engine::encodeUtf8(characters);
}

void TextEntry::eraseLast() {
    std::u32string characters = engine::decodeUtf8(text_);
    if (characters.empty()) return;
    characters.pop_back();
    text_ = engine::encodeUtf8(characters);
}

std::string TextEntry::shownText() const {
    if (box_ && box_->getInputFlag() == engine::EditBox::InputFlag::Password)
        return std::string(engine::decodeUtf8(text_).size(), '*');
    return text_;
}

}  // namespace host
