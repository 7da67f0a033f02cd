#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Random.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "items/OptionLines.h"
#include "items/RollContext.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

namespace itemtest {

// --- raw generator values that give chosen draws

/// The smallest raw value whose fraction is exactly 1.0 in single precision.
inline constexpr int kRawOne = 2147483647 - 63;
/// A raw value whose fraction is r (r below 1).
inline int rawOf(double r) { return static_cast<int>(std::floor(r * 2147483648.0)); }
/// A raw value whose percentile is p (0-100).
inline int pct(int p) { return p >= 100 ? kRawOne : rawOf((p + 0.5) / 100.0); }
/// A raw value that picks entry `index` of a dictionary of `count` entries (in key order).
inline int entry(int index, int count) { return rawOf((index + 0.5) / count); }
/// A raw value that makes a lo-hi range draw give v (v = hi + 1 only with r = 1).
inline int val(int v, int lo, int hi) {
    if (v == hi + 1) return kRawOne;
    return rawOf((v - lo + 0.5) / (hi - lo + 1));
}
/// The two raw values of a skewed draw S(hi) that give v counting up from 1.
inline std::vector<int> skewUp(int v, int hi) { return {rawOf(0.25), rawOf((v - 1 + 0.5) / (hi - 1))}; }

/// A band that leaves the line empty (percentile only).
inline std::vector<int> none(int p) { return {pct(p)}; }
/// A band that writes a line: its percentile, then the draw that gives v in lo-hi.
inline std::vector<int> give(int p, int v, int lo, int hi) { return {pct(p), val(v, lo, hi)}; }

/// Feeds exactly these raw values to the generator and counts what is drawn after.
class Draws {
public:
    explicit Draws(std::vector<int> raws) : size_(static_cast<long>(raws.size())) {
        engine::Random::script(std::deque<int>(raws.begin(), raws.end()));
        start_ = engine::Random::drawCount();
    }
    long used() const { return engine::Random::drawCount() - start_; }
    long scripted() const { return size_; }

private:
    long size_ = 0;
    long start_ = 0;
};

/// Concatenates lists of raw values.
inline std::vector<int> seq(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct Line {
    int code;
    int value;
    bool operator==(const Line&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "(" << line.code << ", " << line.value << ")";
}
/// Lines 1-7 of an item's plain cells.
inline std::vector<Line> linesOf(const game::ItemObject& item) {
    std::vector<Line> lines;
    for (int k = 1; k <= game::ItemObject::kOptionLines; ++k) {
        lines.push_back({game::OptionLines::code(item, k), game::OptionLines::value(item, k)});
    }
    return lines;
}
/// Pads the expected lines with empty ones up to seven.
inline std::vector<Line> lines(std::vector<Line> given) {
    given.resize(game::ItemObject::kOptionLines, Line{0, 0});
    return given;
}

/// A player record with a current character and definitions made to measure.
class FactoryWorld {
protected:
    void makeCurrentCharacter() {
        player.character = testsupport::makeCharacter(testsupport::kKeyChoices[2]);
        setLevel(30);
    }

    void setLevel(int level) { testsupport::writeStat(*player.character, 11, level); }
    void setResetCount(int count) { testsupport::writeStat(*player.character, 10, count); }

    game::ItemObjectOpen* addItemDef(int id, int type, int group = 0, int width = 1, int height = 1, int power = 0,
                                     int heroType = 0, int price = 0) {
        game::ItemObjectOpen* def = game::ItemObjectOpen::create();
        def->i.set(id);
        def->a.set(id);
        def->t.set(type);
        def->g.set(group);
        def->c.set(width);
        def->h.set(height);
        def->z.set(power);
        def->p.set(heroType);
        def->r.set(price);
        def->staticCheck.set(game::getStaticCk(game::kStaticItem, def, nullptr, nullptr, nullptr, nullptr, nullptr));
        player.itemDefs.setObject(id, def);
        return def;
    }
    game::SkillObjectOpen* addSkill(int id, int heroType, int level, int maximum = 20, int kind = 0, bool valid = true) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(id);
        skill->h.set(heroType);
        skill->l.set(level);
        skill->m.set(maximum);
        skill->t.set(kind);
        const int check = game::getStaticCk(game::kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr);
        skill->staticCheck.set(valid ? check : check + 1);
        player.skillDefs.setObject(id, skill);
        return skill;
    }
    void addHeroType(int id) {
        game::HeroObjectOpen* hero = game::HeroObjectOpen::create();
        hero->i.set(id);
        player.heroDefs.setObject(id, hero);
    }
    void addMonster(int id) {
        game::MonterObjectOpen* monster = game::MonterObjectOpen::create();
        monster->i.set(id);
        player.monterDefs.setObject(id, monster);
    }
    void addWorld(int id, int type) {
        game::WorldObject* world = game::WorldObject::create();
        world->i.set(id);
        world->t.set(type);
        player.worldDefs.setObject(id, world);
    }
    /// A blank item of a definition, as a roll receives it.
    game::ItemObject* blankItem(int definitionId, int element = 1, int tier = 0) {
        game::ItemObject* item = game::ItemObject::create();
        item->a.set(definitionId);
        item->d.set(element);
        item->c.set(tier);
        return item;
    }

    /// newItem with the check arguments every caller forms.
    game::ItemObject* make(game::ItemObjectOpen* def, int level = 1, bool noBag = false, int contentChoice = 0,
                           int rollMode = 0, int element = 0) {
        const int id = def != nullptr ? def->i.get() : 0;
        return factory.newItem(def, level, 1, 1, noBag, contentChoice, rollMode,
                               game::newItemFirstCheck(contentChoice, level, rollMode, id), element,
                               game::newItemSecondCheck(element));
    }
    int read(game::ItemObject& item, int code) { return testsupport::readItem(item, player.character.get(), code); }

    game::PlayerClass player;
    game::RollContext context{player};
    game::ItemFactory factory{player};
};

/// The factory's world on a fresh engine.
class FactoryTest : public testsupport::EngineTest, public FactoryWorld {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        makeCurrentCharacter();
    }
};

}  // namespace itemtest
