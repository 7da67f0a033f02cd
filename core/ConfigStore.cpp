#include "core/ConfigStore.h"

#include <optional>
#include <string>

#include "core/DamagedFile.h"
#include "core/DateWindow.h"
#include "core/GameConstants.h"
#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace game {
namespace {

constexpr char kTag[] = "ConfigStore";

// Fixed values saveIni writes over the user settings; the account lives in the config file.
constexpr int kIniMarker = 456546;
constexpr int kIniAccid = 43435;
constexpr int kIniSvid = 87687;

// Config attributes are written signed where the file says so, whatever the cell's type.
std::int32_t asSigned(std::uint32_t value) { return static_cast<std::int32_t>(value); }

void setWindowUpper(PlayerClass& player, const CalendarDate& upper) {
    player.y.set(upper.year);
    player.m.set(upper.month);
    player.d.set(upper.day);
}

CalendarDate windowUpper(const PlayerClass& player) { return {player.y.get(), player.m.get(), player.d.get()}; }

void applyDates(const pugi::xml_node& a, PlayerClass& player, std::int64_t startSeconds) {
    if (a.attribute("y")) {
        player.y.set(a.attribute("y").as_int());
        player.m.set(a.attribute("m").as_int());
        player.d.set(a.attribute("d").as_int());
        player.cky.set(static_cast<std::uint32_t>(a.attribute("cky").as_int()));
    } else {
        const CalendarDate upper = DateWindow::firstRunUpper(engine::Clock::localDateOf(startSeconds));
        setWindowUpper(player, upper);
        player.cky.set(DateWindow::upperCheck(upper));
    }
    if (a.attribute("y2")) {
        player.y2.set(a.attribute("y2").as_int());
        player.m2.set(a.attribute("m2").as_int());
        player.d2.set(a.attribute("d2").as_int());
        player.cky2.set(static_cast<std::uint32_t>(a.attribute("cky2").as_int()));
    } else {
        const CalendarDate lower = DateWindow::firstRunLower(engine::Clock::localDate());
        player.y2.set(lower.year);
        player.m2.set(lower.month);
        player.d2.set(lower.day);
        player.cky2.set(DateWindow::lowerCheck(lower, windowUpper(player)));
    }
}

void applyRecord(const pugi::xml_node& a, PlayerClass& player, std::int64_t startSeconds) {
    player.t00.set(a.attribute("t00").as_bool());
    player.t02.set(a.attribute("t02").as_bool());
    player.s.set(a.attribute("s").as_bool());
    player.se.set(a.attribute("se").as_bool());
    player.l.set(a.attribute("l").as_bool() ? 1 : 0);
    if (a.attribute("tr")) player.tr.set(a.attribute("tr").as_uint());
    if (a.attribute("gid")) player.gid.set(a.attribute("gid").as_uint());
    player.fix39.set(a.attribute("fix39").as_int());
    player.fix54.set(a.attribute("fix54").as_int());
    player.t1.set(a.attribute("t1").as_bool());
    player.t5.set(a.attribute("t5").as_bool());
    player.t6.set(a.attribute("t6").as_bool());
    player.t9.set(a.attribute("t9").as_bool());
    player.t12.set(a.attribute("t12").as_int());
    player.t13.set(a.attribute("t13").as_int());
    applyDates(a, player, startSeconds);
    if (a.attribute("accid")) {
        player.accid.set(a.attribute("accid").as_int());
        player.xuser.set(a.attribute("xuser").as_string());
        player.xpass.set(a.attribute("xpass").as_string());
    }
    if (a.attribute("svid")) player.svid.set(a.attribute("svid").as_int());
}

// The user settings hold placeholders for the account; without a readable config file
// they must not pass for a real account.
void clearAccount(PlayerClass& player) {
    player.accid.set(0);
    player.svid.set(0);
    player.hasAccount.set(false);
    player.xuser.set("");
    player.xpass.set("");
}

/// The first-run default, copied into place as the config file.
std::optional<std::string> firstRunContents(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::optional<std::string> defaults = files->getDataFromFile(ConfigStore::kConfigDefault);
    if (!defaults) {
        engine::logError(kTag, "no first-run default %s", ConfigStore::kConfigDefault);
        return std::nullopt;
    }
    if (path.empty() || !files->writeStringToFile(*defaults, path))
        engine::logError(kTag, "could not copy the first-run default config");
    return defaults;
}

bool holdsRecord(const std::string& contents, std::string_view saveKey) {
    const EnvelopeRead read = SaveEnvelope::read(contents, saveKey);
    return read && read.document->child("at").child("a");
}

/// The config file's contents; on a first start the default is copied into place. A config
/// file that cannot be opened is moved aside and the start goes on as a first one, since
/// saving its empty state back would refuse every later Play.
std::optional<std::string> configContents(std::string_view saveKey, bool& movedAside) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->writablePathFor(ConfigStore::kConfigFileName);
    if (!files->isFileExist(path)) return firstRunContents(path);
    std::optional<std::string> contents = files->getDataFromFile(path);
    if (contents && holdsRecord(*contents, saveKey)) return contents;
    engine::logError(kTag, "config file unreadable");
    movedAside = !DamagedFile::moveAside(ConfigStore::kConfigFileName).empty();
    return movedAside ? firstRunContents(path) : contents;
}

}  // namespace

void ConfigStore::saveIni(const PlayerClass& player) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("xvl1_1", kIniMarker);
    settings->setIntegerForKey("xvl2", kIniAccid);
    settings->setIntegerForKey("xvl2_2", kIniSvid);
    settings->setBoolForKey("xvl3_is", player.hasAccount.get());
    settings->setStringForKey("xvl3", constants::kIniUserPlaceholder);
    settings->setStringForKey("xvl4", constants::kIniPassPlaceholder);
    settings->setStringForKey("xvl3_n", constants::kIniNamePlaceholder);
}

pugi::xml_document ConfigStore::buildConfig(const PlayerClass& player) {
    pugi::xml_document document;
    pugi::xml_node a = document.append_child("at").append_child("a");
    const auto put = [&a](const char* name, auto value) { a.append_attribute(name).set_value(value); };
    put("t00", player.t00.get());
    put("t02", player.t02.get());
    put("s", player.s.get());
    put("se", player.se.get());
    put("l", player.l.get());
    put("tr", player.tr.get());
    put("gid", player.gid.get());
    put("y", player.y.get());
    put("m", player.m.get());
    put("d", player.d.get());
    put("cky", asSigned(player.cky.get()));
    put("y2", player.y2.get());
    put("m2", player.m2.get());
    put("d2", player.d2.get());
    put("cky2", asSigned(player.cky2.get()));
    put("svid", player.svid.get());
    put("accid", player.accid.get());
    put("xuser", player.xuser.c_str());
    put("xpass", player.xpass.c_str());
    put("fix39", player.fix39.get());
    put("fix54", player.fix54.get());
    put("t1", player.t1.get());
    put("t5", player.t5.get());
    put("t6", player.t6.get());
    put("t9", player.t9.get());
    put("t12", player.t12.get());
    put("t13", player.t13.get());
    return document;
}

bool ConfigStore::saveConfig(const PlayerClass& player) {
    return SaveEnvelope::write(buildConfig(player), kConfigFileName, player.saveKey);
}

void ConfigStore::readSettings(PlayerClass& player, std::int64_t startSeconds) {
    readIni(player);
    readConfig(player, startSeconds);
}

void ConfigStore::readIni(PlayerClass& player) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    player.accid.set(settings->getIntegerForKey("xvl2", 0));
    player.svid.set(settings->getIntegerForKey("xvl2_2", 0));
    player.hasAccount.set(settings->getBoolForKey("xvl3_is", false));
    player.xuser.set(settings->getStringForKey("xvl3"));
    player.xpass.set(settings->getStringForKey("xvl4"));
    player.accountText.set(settings->getStringForKey("xvl3_n"));
}

void ConfigStore::readConfig(PlayerClass& player, std::int64_t startSeconds) {
    bool movedAside = false;
    const std::optional<std::string> contents = configContents(player.saveKey, movedAside);
    EnvelopeRead read = contents ? SaveEnvelope::read(*contents, player.saveKey) : EnvelopeRead{};
    // Without the account of the lost file, the user settings' account flag means nothing.
    if (!read || movedAside) clearAccount(player);
    if (!read) {
        if (contents) engine::logError(kTag, "config file unreadable: %s", describeFault(read.fault));
    } else {
        for (const pugi::xml_node& a : read.document->child("at").children("a")) applyRecord(a, player, startSeconds);
    }
    // Every start is in Vietnamese, whatever was saved.
    player.l.set(1);
}

}  // namespace game
