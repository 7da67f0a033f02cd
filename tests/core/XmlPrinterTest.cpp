/*
 * Holds the streaming XML printer to the output of the document builder. One template drives both
 * through the same open, attribute and close calls, so a difference in the bytes comes from the
 * writers and not from the input. The second test checks that sealing the streamed text in place
 * equals sealing a plain copy of it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "core/EnvelopeText.h"
#include "core/SaveEnvelope.h"
#include "core/XmlPrinter.h"

namespace {

// One shape of elements, printed straight and built as a document: the file bytes must
// not depend on which way a save takes.
template <class Out>
void writeSample(Out& out) {
    // Each open needs its close, and attributes must come before the first child, since a streamed
    // start tag cannot be reopened.
    out.open("at");
    out.open("a");
    out.attribute("a", std::int32_t{-17});
    // Above INT_MAX on purpose: printed as a signed value it would come out as -294967296.
    out.attribute("ck", std::uint32_t{4'000'000'000u});
    out.attribute("min", std::int32_t{INT_MIN});
    out.open("it");
    out.open("a");
    out.attribute("z", std::int32_t{0});
    out.close();
    out.close();
    // No attributes and no children, so it must shrink to a self-closing tag.
    out.open("sk");
    out.close();
    out.close();
    out.open("a2");
    out.attribute("vl", std::uint32_t{0});
    out.close();
    out.close();
}

std::string printed() {
    game::EnvelopeText text;
    game::XmlPrinter out(text);
    writeSample(out);
    return std::string(text.text());
}

std::string built() {
    pugi::xml_document document;
    game::XmlNodeBuilder out(document);
    writeSample(out);
    return game::SaveEnvelope::print(document);
}

TEST(XmlPrinter, PrintsTheSameBytesAsTheDocumentItBuilds) {
    EXPECT_EQ(printed(), built());
    EXPECT_EQ(printed(),
              "<at>\n\t<a a=\"-17\" ck=\"4000000000\" min=\"-2147483648\">\n\t\t<it>\n\t\t\t<a z=\"0\" />\n\t\t</it>\n"
              "\t\t<sk />\n\t</a>\n\t<a2 vl=\"0\" />\n</at>\n");
}

TEST(XmlPrinter, ALargeTextSealsAsTheSameTextDoes) {
    game::EnvelopeText text;
    game::XmlPrinter out(text);
    out.open("at");
    // Gives roughly 329,000 bytes of text, far more than the small sample.
    for (int n = 0; n < 20'000; ++n) {
        out.open("a");
        out.attribute("i", std::int32_t{n});
        out.close();
    }
    out.close();
    // Copied before seal runs, so the comparison does not depend on what sealing does to the
    // buffer.
    const std::string plain(text.text());
    EXPECT_EQ(text.seal("key"), game::SaveEnvelope::seal(plain, "key"));
    EXPECT_EQ(game::SaveEnvelope::open(game::SaveEnvelope::seal(plain, "key"), "key"), plain);
}

}  // namespace
