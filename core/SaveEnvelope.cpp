/*
 * Turns XML documents into encrypted Base64 text and back, and moves that text to and from disk.
 * Writing prints the document into a word buffer, seals it there and hands the result to
 * writeSealedFile, where the file-writing paths meet. Reading decodes and decrypts into a single
 * buffer that pugixml then parses in place. Each reading step can end with its own fault, and a
 * document is returned only when all of them succeed.
 */
#include "core/SaveEnvelope.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "core/EnvelopeText.h"
#include "core/Xxtea.h"
#include "engine/Base64.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr char kTag[] = "SaveEnvelope";
constexpr std::size_t kWordBytes = 4;

// Rounds up: 10 bytes need (10 + 3) / 4 = 3 words, 8 bytes need 2.
std::size_t wordsFor(std::size_t bytes) { return (bytes + kWordBytes - 1) / kWordBytes; }

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

/// pugixml's printer writing into a file's text.
class EnvelopeTextWriter : public pugi::xml_writer {
public:
    explicit EnvelopeTextWriter(EnvelopeText& text) : text_(text) {}
    void write(const void* data, std::size_t size) override { text_.append(static_cast<const char*>(data), size); }

private:
    EnvelopeText& text_;
};

/// Decoded and decrypted file contents in a buffer from pugixml's allocator, so a
/// document can parse it in place and take it over.
class OpenedText {
public:
    OpenedText() = default;
    OpenedText(const OpenedText&) = delete;
    OpenedText& operator=(const OpenedText&) = delete;
    ~OpenedText() {
        // Frees only a buffer that was never handed to a document, with the function that pairs
        // with pugixml's allocator.
        if (buffer_ != nullptr) pugi::get_memory_deallocation_function()(buffer_);
    }

    /// Decodes and decrypts `contents`; the fault when it cannot.
    EnvelopeFault open(std::string_view contents, std::string_view key) {
        const std::optional<std::size_t> size = engine::base64DecodedSize(contents);
        if (!size) return EnvelopeFault::NotBase64;
        // Sized in whole words because the decryption works on words. At least one word is
        // requested, since an allocation of 0 bytes may return null and would be taken for lack of
        // memory.
        buffer_ = pugi::get_memory_allocation_function()(std::max<std::size_t>(wordsFor(*size), 1) * kWordBytes);
        if (buffer_ == nullptr) return EnvelopeFault::NotXml;  // out of memory: nothing to parse
        if (!engine::base64DecodeInto(contents, static_cast<char*>(buffer_))) return EnvelopeFault::NotBase64;
        // Tested before the words are viewed, as the division below would drop a remainder: 10
        // decoded bytes stop here, 0 or 4 stop at the next test, and 12 go on as three words.
        if (*size % kWordBytes != 0) return EnvelopeFault::NotWholeWords;
        if (*size < 2 * kWordBytes) return EnvelopeFault::TooShort;
        const std::span<std::uint32_t> words(static_cast<std::uint32_t*>(buffer_), *size / kWordBytes);
        const std::optional<std::size_t> length = Xxtea::openWords(words, Xxtea::makeKey(key));
        if (!length) return EnvelopeFault::FailedLengthTest;
        // The decoded size only counts whole words, so the end of the text is taken from what the
        // decryption reports.
        length_ = *length;
        return EnvelopeFault::None;
    }

    std::string_view text() const { return {static_cast<const char*>(buffer_), length_}; }

    /// Parses in place; the document owns the buffer from here on, parsed or not.
    EnvelopeRead parseInPlace() {
        pugi::xml_document document;
        // pugixml writes into the buffer while parsing and the document's strings point into it,
        // so text() must not be used after this.
        const pugi::xml_parse_result result = document.load_buffer_inplace_own(buffer_, length_);
        // Cleared before the result is checked: pugixml has taken the buffer even when parsing
        // fails, and the destructor would free it a second time.
        buffer_ = nullptr;
        if (!result) return EnvelopeRead{std::nullopt, EnvelopeFault::NotXml};
        return EnvelopeRead{std::move(document), EnvelopeFault::None};
    }

private:
    void* buffer_ = nullptr;
    std::size_t length_ = 0;
};

EnvelopeRead failed(EnvelopeFault fault) { return EnvelopeRead{std::nullopt, fault}; }

/// Tab indentation, no declaration: every file's text.
void printTo(const pugi::xml_document& document, pugi::xml_writer& writer) {
    // Both print and sealDocument come through here, so the readable text and the sealed text of a
    // document cannot drift apart in format.
    document.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
}

}  // namespace

const char* describeFault(EnvelopeFault fault) {
    switch (fault) {
        case EnvelopeFault::None: return "no fault";
        case EnvelopeFault::Missing: return "file missing or unreadable";
        case EnvelopeFault::NotBase64: return "not Base64 text";
        case EnvelopeFault::NotWholeWords: return "decoded length is not a whole number of words";
        case EnvelopeFault::TooShort: return "fewer than two words";
        case EnvelopeFault::FailedLengthTest: return "fails the decryption length test (damaged or wrong key)";
        case EnvelopeFault::NotXml: return "decrypted text is not XML";
    }
    return "unknown fault";
}

std::string SaveEnvelope::print(const pugi::xml_document& document) {
    std::string text;
    StringWriter writer(text);
    printTo(document, writer);
    return text;
}

std::string SaveEnvelope::seal(std::string_view text, std::string_view key) {
    EnvelopeText words;
    words.append(text);
    return words.seal(key);
}

std::optional<std::string> SaveEnvelope::open(std::string_view contents, std::string_view key,
                                              EnvelopeFault* fault) {
    OpenedText opened;
    const EnvelopeFault which = opened.open(contents, key);
    // Written on success too, as None, so the caller need not reset it beforehand.
    if (fault) *fault = which;
    if (which != EnvelopeFault::None) return std::nullopt;
    // Copied out because the buffer is freed when `opened` goes out of scope.
    return std::string(opened.text());
}

EnvelopeRead SaveEnvelope::parse(std::string_view text) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so `text` need not outlive the call.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) return failed(EnvelopeFault::NotXml);
    return EnvelopeRead{std::move(document), EnvelopeFault::None};
}

std::string SaveEnvelope::sealDocument(const pugi::xml_document& document, std::string_view key) {
    EnvelopeText words;
    // The printer's chunks go straight into the buffer to be encrypted, which saves the separate
    // string that print followed by seal would build.
    EnvelopeTextWriter writer(words);
    printTo(document, writer);
    return words.seal(key);
}

bool SaveEnvelope::writeSealedFile(const std::string& contents, const std::string& fullPath) {
    if (fullPath.empty()) {
        engine::logError(kTag, "no path to write to");
        return false;
    }
    if (!engine::FileUtils::getInstance()->writeDataToFile(contents, fullPath)) {
        engine::logError(kTag, "could not write %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool SaveEnvelope::writeFile(const pugi::xml_document& document, const std::string& fullPath, std::string_view key) {
    // With an empty path the sealing is skipped; writeSealedFile then logs the problem and returns
    // false.
    return writeSealedFile(fullPath.empty() ? std::string() : sealDocument(document, key), fullPath);
}

bool SaveEnvelope::writeSealed(const std::string& contents, const std::string& fileName) {
    const std::string path = engine::FileUtils::getInstance()->writablePathFor(fileName);
    // Stopping here lets the log show the refused name, which writeSealedFile could not do because
    // it receives only the path.
    if (path.empty()) {
        engine::logError(kTag, "refused file name %s", fileName.c_str());
        return false;
    }
    return writeSealedFile(contents, path);
}

bool SaveEnvelope::write(const pugi::xml_document& document, const std::string& fileName, std::string_view key) {
    return writeSealed(sealDocument(document, key), fileName);
}

EnvelopeRead SaveEnvelope::read(std::string_view contents, std::string_view key) {
    OpenedText opened;
    const EnvelopeFault fault = opened.open(contents, key);
    if (fault != EnvelopeFault::None) return failed(fault);
    // Parses the decrypted buffer itself, where open followed by parse would copy the text twice.
    return opened.parseInPlace();
}

EnvelopeRead SaveEnvelope::readFile(const std::string& path, std::string_view key) {
    const std::optional<std::string> contents = engine::FileUtils::getInstance()->getDataFromFile(path);
    // A file that cannot be read is reported only through the fault; contents that fail to open
    // are also logged, with the path.
    if (!contents) return failed(EnvelopeFault::Missing);
    EnvelopeRead result = read(*contents, key);
    if (!result) engine::logError(kTag, "%s: %s", path.c_str(), describeFault(result.fault));
    return result;
}

}  // namespace game
