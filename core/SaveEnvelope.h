#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game {

/// Why a file did not open; None when it did.
enum class EnvelopeFault { None, Missing, NotBase64, NotWholeWords, TooShort, FailedLengthTest, NotXml };

/// Short text for logs and tool messages.
const char* describeFault(EnvelopeFault fault);

/// A read: the document, or no document and the reason. A damaged file never gives a
/// partly read document.
struct EnvelopeRead {
    std::optional<pugi::xml_document> document;
    EnvelopeFault fault = EnvelopeFault::None;

    explicit operator bool() const { return document.has_value(); }
};

/// The one envelope of every local and static data file: the XML document printed with
/// tab indentation and no declaration, XXTEA under the file's key, then Base64 text
/// without line breaks.
class SaveEnvelope {
public:
    // --- layers
    static std::string print(const pugi::xml_document& document);
    /// Encrypts and encodes a text: the whole file's contents.
    static std::string seal(std::string_view text, std::string_view key);
    /// print and seal in one pass: the whole file's contents for a document.
    static std::string sealDocument(const pugi::xml_document& document, std::string_view key);
    /// Decodes and decrypts a file's contents (with the length test), or the fault.
    static std::optional<std::string> open(std::string_view contents, std::string_view key,
                                           EnvelopeFault* fault = nullptr);
    static EnvelopeRead parse(std::string_view text);

    // --- whole files
    /// Writes atomically to a full path; an existing file is replaced.
    static bool writeFile(const pugi::xml_document& document, const std::string& fullPath, std::string_view key);
    /// Writes sealed contents atomically to a full path.
    static bool writeSealedFile(const std::string& contents, const std::string& fullPath);
    /// Writes sealed contents into the writable folder under a save-file name.
    static bool writeSealed(const std::string& contents, const std::string& fileName);
    /// Writes into the writable folder under a save-file name (names keep their leading backslash).
    static bool write(const pugi::xml_document& document, const std::string& fileName, std::string_view key);
    static EnvelopeRead read(std::string_view contents, std::string_view key);
    /// Reads a whole file (relative paths resolve against the assets folder).
    static EnvelopeRead readFile(const std::string& path, std::string_view key);
};

}  // namespace game
