#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameControl.h"
#include "app/RootFixture.h"
#include "core/CombatPowerCheck.h"
#include "app/GameControl.h"
#include "app/RootFixture.h"
#include "core/SaveJournal.h"
#include "core/SaveTestSupport.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "screens/city/city.h"

namespace citytest {

/// The game loaded on the built assets, a character of our own in the player record as
/// Play leaves it, and the city entered through the root as character select does.
class CityFixture : public roottest::RootFixture {
protected:
    static constexpr std::int64_t kNow = 1'780'000'000;

    void SetUp() override {
        RootFixture::SetUp();
        engine::Clock::setDeviceSeconds(kNow);
        ASSERT_NE(startAndLoad(), nullptr);
    }
    void TearDown() override {
        engine::FileUtils::setRenameHookForTests({});
        RootFixture::TearDown();
    }

    /// A character with sound check words, last seen now, and a zero combat power.
    game::CharObject& giveCharacter(int level = 25, int premium = 200) {
        player().character = testsupport::makeSavedCharacter(level, premium);
        game::CharObject& c = *player().character;
        testsupport::writeStat(c, 13, 0);
        testsupport::writeStat(c, 14, 0);
        c.lmr.set(game::computeLmr(c));
        game::CurrencyGuard::rebuildChecks(c);
        c.hti.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds()));
        c.lc.set(0);
        c.lcck.set(game::combatPowerCheck(0));
        resealCharacter();
        return c;
    }
    game::CharObject& character() { return *player().character; }

    /// An owned hero; one with a squad slot also joins the squad list.
    game::HeroObject* giveHero(const testsupport::HeroSpec& spec, const std::vector<game::ItemObject*>& worn = {}) {
        game::HeroObject* hero = testsupport::makeHero(character(), spec, worn);
        player().heroes.pushBack(hero);
        if (spec.slot > 0) player().squad.pushBack(hero);
        return hero;
    }
    /// Fresh check words after a test changed a hero's covered cells.
    static void resealHero(game::HeroObject* hero) {
        hero->ck.set(static_cast<std::uint32_t>(game::getHeroCk2(hero)));
        hero->ck4.set(static_cast<std::uint32_t>(game::getHeroCk4(hero)));
    }
    void resealCharacter() {
        character().ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character())));
        character().ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&character())));
    }

    /// Enters the city from the title menu, as Play does.
    game::city* enterCity() {
        player().inPlay.set(true);
        root()->addModel(2, 0);
        root()->removeModel(1, true, true);
        runFrames(1);
        return shownCity();
    }
    game::city* shownCity() const { return dynamic_cast<game::city*>(root()->getChildByTag(2)); }

    std::string labelText(int tag) const {
        const auto* label = dynamic_cast<const engine::Label*>(shownCity()->getChildByTag(tag));
        return label ? label->getString() : "<no label>";
    }

    /// Names of the files written from now on, in the order their writes completed.
    std::vector<std::string>& recordWrites() {
        written_.clear();
        engine::FileUtils::setRenameHookForTests([this](const std::string& from, const std::string& to) {
            // The save-all journal is no save file of its own.
            const std::string name = to.substr(to.find_last_of('/') + 1);
            if (name != game::SaveJournal::kFileName) written_.push_back(name);
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
        return written_;
    }

private:
    std::vector<std::string> written_;
};

}  // namespace citytest
