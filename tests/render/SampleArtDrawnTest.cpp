// The committed sample art as the renderer draws it: a unit's bars show their value as a
// fill, frames drawn over their own picture (turn-order rings, equipment slots) let it show,
// and every shot and hit the battle's tables can play has its frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "battle/FireLooks.h"
#include "core/RuneClass.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(GAME_SOURCE_DIR) / "assets";

void loadLists(std::initializer_list<const char*> lists) {
    for (const char* list : lists)
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile((kAssets / list).string())) << list;
}

double channel(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(engine::Color4B c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(engine::Color4B a, engine::Color4B b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
bool differs(engine::Color4B a, engine::Color4B b) {
    return std::abs(a.r - b.r) > 24 || std::abs(a.g - b.g) > 24 || std::abs(a.b - b.b) > 24;
}

class SampleArtDrawn : public rendertest::RenderFixture {
protected:
    /// The middle row of a 50-pixel bar centred at (400, 240), left to right.
    std::vector<engine::Color4B> barRow() const {
        std::vector<engine::Color4B> row;
        for (int x = 375; x < 425; ++x) row.push_back(at(static_cast<float>(x) + 0.5f, 240.5f));
        return row;
    }
    /// A unit's bar as the battle builds it, settled at `value` of 100.
    std::vector<engine::Color4B> drawBar(const char* fill, int value) {
        scene()->removeAllChildrenWithCleanup(true);
        game::RuneClass* bar = game::RuneClass::create();
        bar->setPro(1, "mvnamechar.png", fill, "mvnamecharhp_dis.png", 50, 8, 400, 240, 1);
        bar->setMax(100);
        bar->setValue(value);
        scene()->addChild(bar);
        runFrames(static_cast<int>(game::RuneClass::kFillSeconds * 60.0f) + 5);
        draw();
        return barRow();
    }
};

// The battle's life and mana bars (and the hero cards' experience bars, drawn with the same
// frames): the filled share of the bar follows the value, and the fill stands out from the
// empty back at 3:1 or more, so who is winning can be read.
TEST_F(SampleArtDrawn, UnitBarsShowTheirValueAsAFill) {
    loadLists({"component/main.plist"});
    struct BarCase {
        const char* fill;
        int value;
    };
    constexpr BarCase kBars[] = {
        {"mvnamecharhp.png", 25}, {"mvnamecharhp2.png", 50}, {"mvnamecharhp3.png", 80}, {"mvnamecharhp2.png", 100},
    };
    for (const BarCase& c : kBars) {
        SCOPED_TRACE(std::string(c.fill) + " at " + std::to_string(c.value));
        const std::vector<engine::Color4B> empty = drawBar(c.fill, 0);
        const std::vector<engine::Color4B> filled = drawBar(c.fill, c.value);
        int shown = 0;
        double weakest = 100.0;
        for (std::size_t x = 0; x < filled.size(); ++x) {
            if (!differs(filled[x], empty[x])) continue;
            ++shown;
            weakest = std::min(weakest, contrast(filled[x], empty[x]));
        }
        EXPECT_NEAR(shown, c.value / 2, 2) << "pixels of the 50 showing the fill";
        EXPECT_GE(weakest, 3.0) << "the fill against the empty bar";
    }
}

// A frame that holds its own picture behind it (a child at z -5) must leave that picture
// visible: the turn-order icon's hero face, an empty slot's type mark.
TEST_F(SampleArtDrawn, FramesDrawnOverTheirOwnPictureLetItShow) {
    loadLists({"component/main.plist", "component/component.plist", "player/heroass.plist"});
    struct OverCase {
        const char* frame;
        const char* picture;
    };
    constexpr OverCase kOver[] = {
        {"mvherotime.png", "heroimg1.png"},  {"mvmontertime.png", "heroimg2.png"}, {"mvitemct8.png", "itemtype1.png"},
        {"mvitemct6.png", "itemtype6.png"},  {"mvitemct4.png", "itemtype5.png"},   {"mvitemct2_n.png", "itemtype2.png"},
        {"mvitemct2_d.png", "itemtype4.png"}, {"mvitembag1.png", "itemtype3.png"},
    };
    for (const OverCase& c : kOver) {
        SCOPED_TRACE(c.frame);
        auto drawn = [&](bool frame, bool picture) {
            scene()->removeAllChildrenWithCleanup(true);
            engine::Sprite* holder = engine::Sprite::createWithSpriteFrameName(c.frame);
            const engine::Size size = holder->getContentSize();
            if (picture) {
                engine::Sprite* inside = engine::Sprite::createWithSpriteFrameName(c.picture);
                inside->setPosition(size.width / 2.0f, size.height / 2.0f);
                holder->addChild(inside, -5);
            }
            if (!frame) {
                // The picture alone, where the frame would hold it.
                engine::Sprite* alone = engine::Sprite::createWithSpriteFrameName(c.picture);
                alone->setPosition(400.0f, 240.0f);
                scene()->addChild(alone);
            } else {
                holder->setPosition(400.0f, 240.0f);
                scene()->addChild(holder);
            }
            draw();
            std::vector<engine::Color4B> pixels;
            const float half = std::min(size.width, size.height) / 4.0f;
            for (float y = 240.0f - half; y < 240.0f + half; y += 1.0f)
                for (float x = 400.0f - half; x < 400.0f + half; x += 1.0f) pixels.push_back(at(x + 0.5f, y + 0.5f));
            return pixels;
        };
        const std::vector<engine::Color4B> frameOnly = drawn(true, false);
        const std::vector<engine::Color4B> pictureOnly = drawn(false, true);
        const std::vector<engine::Color4B> both = drawn(true, true);
        int picturePixels = 0;
        int seen = 0;
        for (std::size_t i = 0; i < both.size(); ++i) {
            if (isBlack(pictureOnly[i])) continue;
            ++picturePixels;
            seen += differs(both[i], frameOnly[i]) ? 1 : 0;
        }
        ASSERT_GT(picturePixels, 0) << c.picture << " draws nothing in the middle";
        EXPECT_GE(seen * 10, picturePixels * 8) << seen << " of " << picturePixels << " pixels of " << c.picture;
    }
}

/// Skill ids of the static data, as the battle shoots them.
std::vector<int> skillIds() {
    std::vector<int> ids;
    for (const char* file : {"skill_1.xml", "skill_2.xml"}) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file((fs::path(GAME_SOURCE_DIR) / "data" / file).c_str())) << file;
        for (const pugi::xml_node record : doc.child("at").children("a")) ids.push_back(record.attribute("i").as_int());
    }
    return ids;
}

// Every shot the battle can fire (each skill, a basic attack of each element) and every
// one-shot effect of its table shows frames 1 to n of its picture; the buff shot and the
// 33100 shot turn through ten frames.
TEST_F(SampleArtDrawn, EveryShotAndHitTheBattleCanShowHasItsFrames) {
    std::vector<fs::path> lists;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "player"))
        if (entry.path().extension() == ".plist") lists.push_back(entry.path());
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const fs::path& list : lists) ASSERT_TRUE(cache->addSpriteFramesWithFile(list.string())) << list;
    std::set<std::string> missing;
    auto expectFrames = [&](const std::string& prefix, int picture, int frames) {
        for (int k = 1; k <= std::max(1, frames); ++k) {
            const std::string name = prefix + std::to_string(picture) + "_" + std::to_string(k) + ".png";
            if (!cache->getSpriteFrameByName(name)) missing.insert(name);
        }
    };
    std::vector<int> shots = skillIds();
    ASSERT_GT(shots.size(), 50u);
    for (int element = 1; element <= 5; ++element) shots.push_back(100000 + element);
    for (const int shot : shots) {
        const int picture = game::firePicture(shot);
        expectFrames("fireicon", picture, game::fireLook(shot, picture).frames);
    }
    int effects = 0;
    for (int id = 0; id <= 110000; ++id) {
        if (const std::optional<game::EffectLook> look = game::effectLook(id)) {
            expectFrames("fireno", look->picture, look->frames);
            ++effects;
        }
    }
    EXPECT_GT(effects, 80) << "the effect table was not reached";
    for (const int turning : {1, 33100}) expectFrames("firehieuung", turning, 10);
    std::string names;
    for (const std::string& name : missing) names += " " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " frames missing:" << names;
}

}  // namespace
