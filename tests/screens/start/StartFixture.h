#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "app/GameControl.h"
#include "app/RootFixture.h"
#include "core/ArchiObjectOpen.h"
#include "core/CharacterChecks.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/DateWindow.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveEnvelope.h"
#include "core/SaveTestSupport.h"
#include "core/WorldObject.h"
#include "support/LocalNoon.h"
#include "engine/Clock.h"
#include "items/PreparedCharacter.h"

namespace starttest {

/// The game started on the built assets with the title menu shown, plus what the start
/// screens' tests share: the root as the service interface, the text table, fresh
/// progress of the definitions and every file of the writable folder.
class StartFixture : public roottest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        ASSERT_NE(startAndLoad(), nullptr);
    }

    game::GameplayDelegate& services() { return *root(); }
    std::string text(int id) { return root()->getText(id); }

    /// No achievement or quest claimed, every world map fresh: what a new character has.
    void freshProgress() { game::PreparedCharacter::freshProgress(player()); }

    /// The character file and the six files Play loads, as the root's savers write them.
    void saveCharacterFiles() {
        game::CharacterSaves::saveData(player());
        game::CharacterSaves::saveItemOpen(player());
        game::CharacterSaves::saveArchiOpen(player());
        game::CharacterSaves::saveQuestOpen(player());
    }

    /// Sets the device clock to local noon of that date.
    static void setLocalDate(int year, int month, int day) {
        engine::Clock::setDeviceSeconds(testsupport::localNoon(year, month, day));
    }
    /// Stores a date window with the check words Play expects.
    void setWindow(const game::CalendarDate& latest, const game::CalendarDate& earliest) {
        game::PlayerClass& p = player();
        p.y.set(latest.year);
        p.m.set(latest.month);
        p.d.set(latest.day);
        p.y2.set(earliest.year);
        p.m2.set(earliest.month);
        p.d2.set(earliest.day);
        p.cky.set(game::DateWindow::upperCheck(latest));
        p.cky2.set(game::DateWindow::lowerCheck(earliest, latest));
    }

    /// Stores the check words over the character's current values, as every writer does.
    void refreshWords() {
        game::CharObject& c = *player().character;
        c.trd.set(game::CharacterChecks::trd(c));
        c.lmr.set(game::computeLmr(c));
        c.cll.set(game::computeCll(c));
        c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
        c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    }

    /// A character Play lets through, with two squad heroes and two bag items, its files
    /// written; nothing claimed.
    void makePlayableCharacter(int level) {
        game::PlayerClass& p = player();
        p.character = testsupport::makeSavedCharacter(level, 200);
        p.heroes.clear();
        p.squad.clear();
        p.bag.clear();
        p.cardSlots.clear();
        p.summons.clear();
        game::CharObject& c = *p.character;
        testsupport::writeStat(c, 10, 0);
        game::CharacterChecks::storePlayCount(c, 1);
        refreshWords();
        for (const auto& [type, slot] : {std::pair{1, 4}, std::pair{2, 2}}) {
            game::HeroObject* hero = testsupport::makeHero(c, {.type = type, .serial = 100 + type, .slot = slot});
            p.heroes.pushBack(hero);
            p.squad.pushBack(hero);
        }
        p.bag.pushBack(testsupport::makeItem(c, {.definition = 1, .serial = 11, .cell = 0}));
        p.bag.pushBack(testsupport::makeItem(c, {.definition = 601, .serial = 12, .level = 50, .cell = 9}));
        freshProgress();
        saveCharacterFiles();
    }

    /// Every file of the writable folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(files_folder())) {
            if (entry.is_regular_file()) files[entry.path().filename().string()] = readFile(entry.path());
        }
        return files;
    }

    /// Adds `delta` to an attribute of a save file's last summary element and writes it back.
    void editSummary(const std::string& fileName, const char* element, const char* attribute, int delta) {
        game::EnvelopeRead read = game::SaveEnvelope::readFile(writable(fileName), player().saveKey);
        ASSERT_TRUE(read) << fileName;
        pugi::xml_node last;
        for (pugi::xml_node node : read.document->child("at").children(element)) last = node;
        ASSERT_TRUE(last) << fileName << " has no " << element;
        pugi::xml_attribute value = last.attribute(attribute);
        ASSERT_TRUE(value) << fileName << " " << element << " has no " << attribute;
        value.set_value(value.as_llong() + delta);
        ASSERT_TRUE(game::SaveEnvelope::write(*read.document, fileName, player().saveKey));
    }

private:
    std::filesystem::path files_folder() const { return files()->getWritablePath(); }
};

}  // namespace starttest
