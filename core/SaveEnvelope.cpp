#include "core/SaveEnvelope.h"

#include "core/Xxtea.h"
#include "engine/Base64.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr char kTag[] = "SaveEnvelope";
constexpr std::size_t kWordBytes = 4;

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

EnvelopeRead failed(EnvelopeFault fault) { return EnvelopeRead{std::nullopt, fault}; }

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
    document.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text;
}

std::string SaveEnvelope::seal(std::string_view text, std::string_view key) {
    return engine::base64Encode(Xxtea::encrypt(text, key));
}

std::optional<std::string> SaveEnvelope::open(std::string_view contents, std::string_view key,
                                              EnvelopeFault* fault) {
    const auto report = [fault](EnvelopeFault which) -> std::optional<std::string> {
        if (fault) *fault = which;
        return std::nullopt;
    };
    const std::optional<std::string> cipher = engine::base64Decode(contents);
    if (!cipher) return report(EnvelopeFault::NotBase64);
    if (cipher->size() % kWordBytes != 0) return report(EnvelopeFault::NotWholeWords);
    if (cipher->size() < 2 * kWordBytes) return report(EnvelopeFault::TooShort);
    std::optional<std::string> plain = Xxtea::decrypt(*cipher, key);
    if (!plain) return report(EnvelopeFault::FailedLengthTest);
    if (fault) *fault = EnvelopeFault::None;
    return plain;
}

EnvelopeRead SaveEnvelope::parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) return failed(EnvelopeFault::NotXml);
    return EnvelopeRead{std::move(document), EnvelopeFault::None};
}

bool SaveEnvelope::writeFile(const pugi::xml_document& document, const std::string& fullPath, std::string_view key) {
    if (fullPath.empty()) {
        engine::logError(kTag, "no path to write to");
        return false;
    }
    if (!engine::FileUtils::getInstance()->writeStringToFile(seal(print(document), key), fullPath)) {
        engine::logError(kTag, "could not write %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool SaveEnvelope::write(const pugi::xml_document& document, const std::string& fileName, std::string_view key) {
    const std::string path = engine::FileUtils::getInstance()->writablePathFor(fileName);
    if (path.empty()) {
        engine::logError(kTag, "refused file name %s", fileName.c_str());
        return false;
    }
    return writeFile(document, path, key);
}

EnvelopeRead SaveEnvelope::read(std::string_view contents, std::string_view key) {
    EnvelopeFault fault = EnvelopeFault::None;
    const std::optional<std::string> text = open(contents, key, &fault);
    if (!text) return failed(fault);
    return parse(*text);
}

EnvelopeRead SaveEnvelope::readFile(const std::string& path, std::string_view key) {
    const std::optional<std::string> contents = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (!contents) return failed(EnvelopeFault::Missing);
    EnvelopeRead result = read(*contents, key);
    if (!result) engine::logError(kTag, "%s: %s", path.c_str(), describeFault(result.fault));
    return result;
}

}  // namespace game
