#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

/// Key-value settings kept in "UserDefault.xml" in the writable folder. Every change is
/// written at once (atomically), so no flush is needed for it to survive. A damaged file
/// reads as empty. Follows FileUtils' writable folder: a new folder means a fresh read.
class UserDefault {
public:
    static UserDefault* getInstance();
    /// Forgets what was read, so the next access reads the file again; for tests.
    static void destroyInstance();

    static constexpr const char* kFileName = "UserDefault.xml";

    // --- reading: a missing key, or a value of another kind, gives the default
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});

    // --- writing
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    /// Writes the file again if an earlier write failed; false when the file is not up to date.
    bool flush();

    std::string getFilePath() const;

private:
    UserDefault() = default;
    std::optional<std::string> valueFor(const std::string& key);
    void store(const std::string& key, std::string value);
    void bindToCurrentFolder();  // with mutex_ held
    void load();
    bool save();

    std::mutex mutex_;
    std::string folder_;
    bool loaded_ = false;
    bool dirty_ = false;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
