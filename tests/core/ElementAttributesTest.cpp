#include "core/ElementAttributes.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

pugi::xml_document parsed(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text));
    return document;
}

TEST(ElementAttributes, FindsWhatPugixmlFindsForEveryName) {
    const pugi::xml_document document =
        parsed(R"(<a i="7" de="mô tả" u1="158" nameen="Wolf" abcdefgh="8" abcdefghi="9" i="8" e=""/>)");
    const pugi::xml_node element = document.child("a");
    const ElementAttributes attributes(element);
    for (const char* name : {"i", "de", "u1", "nameen", "abcdefgh", "abcdefghi", "e", "d", "u", "u2", "nameenx", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(attributes.find(AttributeName::atRunTime(name)), element.attribute(name));
    }
    // A repeated name reads its first value, as pugixml does.
    EXPECT_EQ(attributes.find("i").as_int(), 7);
}

TEST(ElementAttributes, ManyAttributesStillFoundByTheirNames) {
    std::string text = "<a";
    for (int n = 0; n < 70; ++n) text += " x" + std::to_string(n) + "=\"" + std::to_string(n * 3) + "\"";
    text += "/>";
    const pugi::xml_document document = parsed(text.c_str());
    const ElementAttributes attributes(document.child("a"));
    for (int n = 0; n < 70; ++n) {
        const std::string name = "x" + std::to_string(n);
        EXPECT_EQ(attributes.find(AttributeName::atRunTime(name.c_str())).as_int(-1), n * 3);
    }
    EXPECT_FALSE(attributes.find("x70"));
}

}  // namespace
}  // namespace game
