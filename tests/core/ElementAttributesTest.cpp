/*
 * Compares the project's attribute reader with pugixml's own look-ups and conversions, which serve
 * as the reference. The field names are fixed at compile time, and a RowLayout is passed along
 * from row to row of a file, so the tests mix rows of different shape to show that nothing from
 * one row leaks into the next. Further tests cover typed reads with their fallbacks and an element
 * with many attributes.
 */
#include "core/ElementAttributes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace game {
namespace {

// The attributes found later belong to this document, so callers keep it in a local variable for
// as long as they use its rows.
pugi::xml_document parsed(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text));
    return document;
}

// Several names share a beginning, such as d and de or u, u1 and u2, and abcdefgh is also the
// first eight letters of abcdefghi in the test data, so a match on part of a name would show.
constexpr auto kFields = fieldNames("i", "de", "u1", "nameen", "abcdefgh", "e", "d", "u", "u2");
// This list, kFields and kAll are walked with one index, so they must keep the same order.
constexpr std::array<const char*, kFields.keys.size()> kFieldTexts{"i", "de", "u1", "nameen", "abcdefgh", "e", "d", "u", "u2"};
using Row = ElementAttributes<kFields>;

/// Each field of the row against pugixml's own look-up of the same name.
void expectSameAsPugixml(const Row& row, const pugi::xml_node& element) {
    static constexpr std::array<Row::Field, kFields.keys.size()> kAll{"i", "de", "u1", "nameen", "abcdefgh", "e", "d", "u", "u2"};
    for (std::size_t n = 0; n < kAll.size(); ++n) {
        SCOPED_TRACE(kFieldTexts[n]);
        const pugi::xml_attribute attribute = element.attribute(kFieldTexts[n]);
        // The attribute handles are compared, not their values, so the second of two equal names
        // would fail here. For an absent name both sides are empty handles.
        EXPECT_EQ(row.find(kAll[n]), attribute);
        // The single look-up the text table uses finds the same attribute.
        EXPECT_EQ(firstValueOf(element, kFields.keys[n]), attribute ? attribute.value() : nullptr);
    }
}

TEST(ElementAttributes, FindsWhatPugixmlFindsForEveryName) {
    const pugi::xml_document document =
        parsed(R"(<a i="7" de="mô tả" u1="158" nameen="Wolf" abcdefgh="8" abcdefghi="9" i="8" e=""/>)");
    const pugi::xml_node element = document.child("a");
    RowLayout layout;
    const Row row(element, layout);
    expectSameAsPugixml(row, element);
    // A repeated name reads its first value, as pugixml does.
    EXPECT_EQ(row.find("i").as_int(), 7);
}

TEST(ElementAttributes, RowsOfOneFileThatDifferStillReadTheirOwnAttributes) {
    // One layout for all: names in other orders, missing, repeated, unknown or too long
    // for a field must not carry over from the rows read before.
    const pugi::xml_document document = parsed(R"(<at>
        <a i="1" e="One" d="x"/>
        <a i="2" e="Two" d="y"/>
        <a e="Three" i="3"/>
        <a u2="4" i="4" i="40" abcdefghij="1" nameen="Four"/>
        <a/>
        <a de="six" u="6" u1="6" abcdefgh="6" d="6" e="6" i="6" u2="6" nameen="6" zz="6"/>
        <a i="1" e="One" d="x"/>
    </at>)");
    // The layout has to outlive the loop body: one made anew for each row would leave nothing to
    // carry over, and the test would lose its point. The last row repeats the shape of the first.
    RowLayout layout;
    int rows = 0;
    for (const pugi::xml_node element : document.child("at").children("a")) {
        SCOPED_TRACE(rows);
        expectSameAsPugixml(Row(element, layout), element);
        ++rows;
    }
    // Without the count, a document in which no rows were found would pass unnoticed.
    EXPECT_EQ(rows, 7);
}

TEST(ElementAttributes, TypedReadsGiveWhatPugixmlsConversionsGive) {
    // Plain decimals are read without the library; every other form must still read as
    // pugixml reads it, overflow, signs, spaces, hex and junk included.
    constexpr const char* kValues[] = {"7",          "-12",         "0",          "-0",        "007",   "123456789",
                                       "-123456789", "1234567890",  "2147483647", "2147483648", "-2147483648",
                                       "-2147483649", "99999999999", "+5",        " 7",        "0x1F",  "-0x10",
                                       "12abc",      "",            "-",          "abc",       "1.5",   "1e3",
                                       "true",       "Yes",         "no",         "T",         "-0.47", "3.4028236e38",
                                       "false",      "y",           " 1"};
    for (const char* value : kValues) {
        SCOPED_TRACE(value);
        pugi::xml_document document;
        // The value is set directly rather than parsed, so spaces and odd characters reach the
        // reader unchanged.
        document.append_child("a").append_attribute("i").set_value(value);
        const pugi::xml_node element = document.child("a");
        const pugi::xml_attribute attribute = element.attribute("i");
        RowLayout layout;
        const Row row(element, layout);
        // The fallback differs from what bad text converts to: abc reads as 0, not 99, because
        // pugixml keeps the fallback for a missing value.
        EXPECT_EQ(row.integer("i", 99), attribute.as_int(99));
        EXPECT_STREQ(row.text("i"), attribute.as_string());
        // pugixml judges a flag by its first character, so Yes is true while " 1", which starts
        // with a space, is false even with the fallback true.
        EXPECT_EQ(row.flag("i", true), attribute.as_bool(true));
        EXPECT_EQ(row.real("i", 9.5f), attribute.as_float(9.5f));
    }
    // Absent attributes give the fallback, and an empty text.
    const pugi::xml_document document = parsed(R"(<a i="1"/>)");
    RowLayout layout;
    const Row row(document.child("a"), layout);
    EXPECT_EQ(row.integer("e", -3), -3);
    EXPECT_STREQ(row.text("e"), "");
    EXPECT_TRUE(row.flag("e", true));
    EXPECT_EQ(row.real("e", -0.47f), -0.47f);
}

/// "x0" .. "x69".
template <std::size_t N>
constexpr std::array<char, 4> kManyName{'x', N < 10 ? static_cast<char>('0' + N) : static_cast<char>('0' + N / 10),
                                        N < 10 ? '\0' : static_cast<char>('0' + N % 10), '\0'};

// Expands to one key per number, in rising order, at compile time. The names come from kManyName,
// where 7 gives x7 and 12 gives x12.
template <std::size_t... N>
constexpr FieldNames<sizeof...(N)> manyFields(std::index_sequence<N...>) {
    return {{AttributeName::keyOf(kManyName<N>.data())...}};
}
constexpr auto kMany = manyFields(std::make_index_sequence<70>());
using ManyRow = ElementAttributes<kMany>;

template <std::size_t N>
void expectManyValue(const ManyRow& row) {
    // Attribute xN holds three times N, so x69 must read 207. No stored value is negative, which
    // makes -1 a clear sign of a name that was not found.
    EXPECT_EQ(row.find(ManyRow::Field(kManyName<N>.data())).as_int(-1), static_cast<int>(N) * 3) << "x" << N;
}

// N is a template argument, so a run-time loop cannot supply it; the fold makes one call for each
// number instead.
template <std::size_t... N>
void expectManyValues(const ManyRow& row, std::index_sequence<N...>) {
    (expectManyValue<N>(row), ...);
}

TEST(ElementAttributes, ManyAttributesStillFoundByTheirNames) {
    std::string text = "<a";
    // The attributes are written from x69 down to x0, against the order of the fields, so matching
    // by position would give wrong values. The extra x70 is no field and must be passed over.
    for (int n = 69; n >= 0; --n) text += " x" + std::to_string(n) + "=\"" + std::to_string(n * 3) + "\"";
    text += " x70=\"1\"/>";
    const pugi::xml_document document = parsed(text.c_str());
    RowLayout layout;
    // The second pass reads the same element with the layout already used by the first, so both
    // the fresh and the reused layout are covered.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        expectManyValues(ManyRow(document.child("a"), layout), std::make_index_sequence<70>());
    }
}

}  // namespace
}  // namespace game
