#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include <pugixml.hpp>

#include "core/EnvelopeText.h"

namespace game {

/// Prints elements and whole-number attributes straight into a file's text, byte for byte
/// as the save envelope prints a document (tab indentation, no declaration, " />" for an
/// empty element), so a large save needs no document in between. Names and numbers need
/// no escaping.
class XmlPrinter {
public:
    explicit XmlPrinter(EnvelopeText& out) : out_(out) {}

    void open(const char* name) {
        finishStartTag();
        indent(open_.size());
        out_.append('<');
        out_.append(name, std::strlen(name));
        open_.push_back(name);
        startTagOpen_ = true;
    }
    void attribute(const char* name, std::int32_t value) { numberAttribute(name, value); }
    void attribute(const char* name, std::uint32_t value) { numberAttribute(name, value); }
    void close() {
        const char* name = open_.back();
        open_.pop_back();
        if (startTagOpen_) {
            out_.append(" />\n");
            startTagOpen_ = false;
            return;
        }
        indent(open_.size());
        out_.append("</");
        out_.append(name, std::strlen(name));
        out_.append(">\n");
    }

private:
    template <typename Number>
    void numberAttribute(const char* name, Number value) {
        out_.append(' ');
        out_.append(name, std::strlen(name));
        out_.append("=\"");
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, static_cast<std::size_t>(end - digits));
        out_.append('"');
    }
    void finishStartTag() {
        if (!startTagOpen_) return;
        out_.append(">\n");
        startTagOpen_ = false;
    }
    void indent(std::size_t depth) {
        for (std::size_t n = 0; n < depth; ++n) out_.append('\t');
    }

    EnvelopeText& out_;
    std::vector<const char*> open_;
    bool startTagOpen_ = false;
};

/// The same calls building a document instead, for callers that want the elements.
class XmlNodeBuilder {
public:
    explicit XmlNodeBuilder(pugi::xml_node parent) : current_(parent) {}

    void open(const char* name) { current_ = current_.append_child(name); }
    void attribute(const char* name, std::int32_t value) { current_.append_attribute(name).set_value(value); }
    void attribute(const char* name, std::uint32_t value) { current_.append_attribute(name).set_value(value); }
    void close() { current_ = current_.parent(); }

    pugi::xml_node current() const { return current_; }

private:
    pugi::xml_node current_;
};

}  // namespace game
