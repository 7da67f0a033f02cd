/*
 * Keeps settings as text in a map that mirrors an XML file in the writable folder. Each getter,
 * setter, delete and flush locks the mutex and first binds to the current folder, which reads the
 * file on first use or after the folder has changed. A change is written at once by saving the
 * whole map; if that fails, dirty_ stays set and a later store or flush tries again. Types exist
 * only at the edges: setters format values to text, and getters parse them back or return the
 * caller's default.
 */
#include "engine/UserDefault.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "UserDefault";
constexpr const char* kRoot = "userDefault";
constexpr const char* kEntry = "entry";

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// The whole text must be a number: "12" gives 12, while "12px", "1.5" read as int, an empty text
// or a value out of range gives nothing, and the getters fall back to their default.
template <typename Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault());
    return slot.get();
}

// Pointers handed out earlier dangle after this; the next getInstance builds a new object.
void UserDefault::destroyInstance() { instanceSlot().reset(); }

std::string UserDefault::getFilePath() const {
    return FileUtils::getInstance()->writablePathFor(kFileName);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    // A missing key compares unequal to both words, and so does a stored "1"; both end at the
    // default.
    const auto text = valueFor(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const auto text = valueFor(key);
    if (!text) return defaultValue;
    return parseNumber<int>(*text).value_or(defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const auto text = valueFor(key);
    if (!text) return defaultValue;
    return parseNumber<float>(*text).value_or(defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return valueFor(key).value_or(defaultValue);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
    // The shortest form of a float fits well within 32 characters, so the result's error code is
    // not examined.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);  // shortest text that reads back exactly
    store(key, std::string(text, result.ptr));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    const std::lock_guard lock(mutex_);
    bindToCurrentFolder();
    if (values_.erase(key) == 0) return;
    dirty_ = true;
    save();
}

bool UserDefault::flush() {
    const std::lock_guard lock(mutex_);
    bindToCurrentFolder();
    // True when nothing was pending or the pending changes reached the file.
    return !dirty_ || save();
}

std::optional<std::string> UserDefault::valueFor(const std::string& key) {
    const std::lock_guard lock(mutex_);
    bindToCurrentFolder();
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void UserDefault::store(const std::string& key, std::string value) {
    const std::lock_guard lock(mutex_);
    bindToCurrentFolder();
    const auto found = values_.find(key);
    // An unchanged value needs no write, unless an earlier save failed; then storing it again
    // doubles as a retry.
    if (found != values_.end() && found->second == value && !dirty_) return;
    values_[key] = std::move(value);
    dirty_ = true;
    save();
}

// Callers must hold mutex_, since this and load replace the shared map.
void UserDefault::bindToCurrentFolder() {
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    if (loaded_ && folder == folder_) return;
    folder_ = folder;
    // Emptied before load, which leaves the map alone when the file is absent or damaged.
    values_.clear();
    dirty_ = false;
    loaded_ = true;
    load();
}

void UserDefault::load() {
    const std::string path = getFilePath();
    if (path.empty()) return;
    const auto data = FileUtils::getInstance()->getDataFromFile(path);
    if (!data) return;  // first run: nothing stored yet
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(data->data(), data->size());
    const pugi::xml_node root = document.child(kRoot);
    if (!parsed || !root) {
        logError(kTag, "damaged settings file %s, starting empty", path.c_str());
        return;
    }
    for (const pugi::xml_node entry : root.children(kEntry)) {
        const pugi::xml_attribute key = entry.attribute("key");
        if (!key) continue;
        // A repeated key keeps its last value, and an entry without a value attribute is read as
        // an empty string.
        values_[key.value()] = entry.attribute("value").value();
    }
}

bool UserDefault::save() {
    const std::string path = getFilePath();
    if (path.empty()) return false;  // no folder yet: kept in memory, written once there is one
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(kEntry);
        entry.append_attribute("key").set_value(key.c_str());
        entry.append_attribute("value").set_value(value.c_str());
    }
    std::ostringstream text;
    document.save(text, "\t");
    if (!FileUtils::getInstance()->writeStringToFile(text.str(), path)) return false;
    // Cleared only once the write has succeeded, so a failed save stays pending.
    dirty_ = false;
    return true;
}

}  // namespace engine
