// The screen base's helpers: sprites, frame animations, figures and armature events.
#include <memory>
#include <string>
#include <vector>

#include "core/GameLayer.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CompositeActions.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/VisualsTest.h"

namespace {

/// A screen with nothing of its own: the base as every screen has it.
class BareScreen : public game::GameLayer {
public:
    static BareScreen* create() { return engine::createAutoreleased<BareScreen>(); }
    void setPlayer(game::PlayerClass* player) { setPlayerRecord(player); }
};

/// The lists the loading screen fills, with figures told apart by their width: list x 100
/// plus the 1-based position.
class GameLayerTest : public testsupport::VisualsTest {
protected:
    // The base set-up comes first because the scene must exist before the screen can join it.
    // Being a child of the scene keeps the autoreleased screen alive, so screen_ is a plain
    // pointer that owns nothing.
    void SetUp() override {
        VisualsTest::SetUp();
        screen_ = BareScreen::create();
        screen_->setPlayer(&player_);
        scene()->addChild(screen_);
    }
    // The lists point at figures owned by data_, and members are destroyed in reverse order, so
    // data_ goes before player_. Emptying the lists here leaves no pointer to a figure that is
    // gone.
    void TearDown() override {
        for (auto& list : player_.skeletons) list.clear();
        VisualsTest::TearDown();
    }

    /// Fills the lists with the counts the loading screen gives them.
    void fillLists() {
        // List 2 stays empty. No list reaches 100 entries, so a width names one figure only: 107
        // is list 1, position 7, and 301 is list 3, position 1.
        const std::size_t counts[game::PlayerClass::kSkeletonLists] = {35, 20, 0, 2, 2, 33};
        for (std::size_t list = 0; list < game::PlayerClass::kSkeletonLists; ++list)
            for (std::size_t position = 1; position <= counts[list]; ++position) add(list, position);
    }
    void add(std::size_t list, std::size_t position) {
        // Each figure has a one-second standby and a half-second attack; the track test below
        // relies on the attack's length.
        const std::string json = "{\"width\":" + std::to_string(list * 100 + position) +
                                 ",\"height\":10,\"animations\":{\"standby\":{\"duration\":1.0},"
                                 "\"attack\":{\"duration\":0.5}}}";
        // data_ owns the figure and the list gets its bare address. That address stays good when
        // the vector grows, because only the unique_ptr moves.
        data_.push_back(engine::SkeletonData::createWithJson(json, "figure"));
        player_.skeletons[list].push_back(data_.back().get());
    }
    static float widthOf(const engine::SkeletonAnimation* figure) { return figure->getSkeletonSize().width; }

    game::PlayerClass player_;
    BareScreen* screen_ = nullptr;
    std::vector<std::unique_ptr<engine::SkeletonData>> data_;
};

TEST_F(GameLayerTest, FiguresComeFromTheListAndPositionTheKindAndIdSelect) {
    fillLists();
    struct FigureCase {
        int kind;
        int id;
        float width;  // list x 100 + position; 301 is the fallback figure
        const char* log;
    };
    // For kinds 1 and 2 the last two digits of the id give the position and the rest steers the
    // list: kind 1 with 305 finds list 0, position 5, and with 202 list 3, position 2. A small id
    // depends on the kind, so 7 finds list 1 for kind 1 but list 3 for kind 2, where only two
    // figures exist and the fallback steps in. 35 and 36 stand on either side of the end of list
    // 0.
    const FigureCase kCases[] = {
        {0, 5, 5, nullptr},           {1, 305, 5, nullptr},         {2, 2, 302, "npc img1 = 2"},
        {1, 202, 302, "npc img1 = 2"}, {1, 7, 107, "idmk=7"},       {2, 107, 107, "idmk=7"},
        {2, 7, 301, "npc img1 = 7"},   {1, 150, 301, "idmk=50"},    {0, 35, 35, nullptr},
        {0, 36, 301, nullptr},         {0, -3, 301, nullptr},
    };
    for (const FigureCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " id " << c.id);
        // A new capture for each row, so that a line logged by an earlier row cannot satisfy this
        // one.
        engine::LogCapture log;
        engine::SkeletonAnimation* figure = screen_->getAnimation(c.kind, c.id, 30, 40);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(widthOf(figure), c.width);
        EXPECT_EQ(figure->getPosition(), engine::Vec2(30, 40));
        // The figure comes back without a parent; showing it is left to the caller.
        EXPECT_EQ(figure->getParent(), nullptr);
        EXPECT_EQ(figure->getCurrentAnimationName(0), "standby");
        // Rows with a null text make no claim about the log.
        if (c.log) {
            EXPECT_TRUE(log.contains(c.log));
        }
    }
}

TEST_F(GameLayerTest, PositionZeroAndAMissingFallbackGiveNoFigureAndALogLine) {
    fillLists();
    // All four ids end in 00 and so select position 0. They give null even though the fallback
    // figure is there, unlike a position past the end of a list.
    for (const auto& [kind, id] : {std::pair{0, 0}, {1, 100}, {2, 200}, {1, 300}}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " id " << id);
        engine::LogCapture log;
        EXPECT_EQ(screen_->getAnimation(kind, id, 0, 0), nullptr);
        EXPECT_FALSE(log.lines().empty());
    }
    // Takes the fallback figure itself away. Id 9 of kind 2 then has neither a figure of its own
    // nor a replacement.
    player_.skeletons[3].clear();
    engine::LogCapture log;
    EXPECT_EQ(screen_->getAnimation(2, 9, 0, 0), nullptr);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(GameLayerTest, AOneShotOnTrackTwoFallsBackToStandbyWhileOtherTracksDoNot) {
    fillLists();
    engine::SkeletonAnimation* figure = screen_->getAnimation(0, 1, 0, 0);
    scene()->addChild(figure);
    figure->setAnimation(2, "attack", false);
    // 40 frames at 60 a second are 0.667 s, well past the attack's 0.5 s.
    runFrames(40);  // the half-second attack is over
    // Track 2 is emptied at the end of the attack, while standby goes on playing on track 0.
    EXPECT_EQ(figure->getCurrentAnimationName(2), "");
    EXPECT_EQ(figure->getCurrentAnimationName(0), "standby");

    figure->setAnimation(1, "attack", false);
    runFrames(40);
    EXPECT_EQ(figure->getCurrentAnimationName(1), "attack");  // holds its last pose
}

TEST_F(GameLayerTest, GetSpriteMakesAnUnparentedSpriteOfTheFrame) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist")));
    engine::Sprite* sprite = screen_->getSprite(30, "panel.png", 400, 80);
    EXPECT_EQ(sprite->getTag(), 30);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(400, 80));
    EXPECT_TRUE(sprite->isFrameDisplayed("panel.png"));
    EXPECT_EQ(sprite->getParent(), nullptr);
}

TEST_F(GameLayerTest, PlayerRunPlaysNumberedFramesOnceThenCallsBack) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist")));
    engine::Sprite* sprite = engine::Sprite::create();
    scene()->addChild(sprite);
    // An endless action is already running, so the count below would be 2 if playerRun did not
    // stop it first.
    sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    std::vector<engine::Node*> calls;
    screen_->playerRun("hero", 3, sprite, false, [&](engine::Node* node) { calls.push_back(node); }, 0.08f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);  // the earlier animation was stopped

    // Three frames last 0.24 s. 14 ticks fall just short of that and the 15th, at 0.25 s, passes
    // it, so the callback is pinned to a single tick.
    runFrames(14);  // 0.233 s: three frames of 0.08 s are not over
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sprite->isFrameDisplayed("hero3.png"));
    runFrames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(), sprite);
    // A further second shows that the callback does not come again.
    runFrames(60);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GameLayerTest, PlayerRunLoopsForeverWithoutCallingBack) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist")));
    engine::Sprite* sprite = engine::Sprite::create();
    scene()->addChild(sprite);
    int calls = 0;
    screen_->playerRun("hero", 3, sprite, true, [&](engine::Node*) { ++calls; }, 0.08f);
    runFrames(16);  // 0.267 s: the second round has begun
    EXPECT_TRUE(sprite->isFrameDisplayed("hero1.png"));
    // Two more seconds hold over eight rounds of 0.24 s, and none of them may call back.
    runFrames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(GameLayerTest, MovefinishTwoTakesTheNodeAndItsChildrenAway) {
    engine::Node* node = engine::Node::create();
    node->addChild(engine::Node::create());
    screen_->addChild(node);
    // The child and the endless action are there to be removed; without them the zero counts below
    // would hold from the start.
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    screen_->movefinish2(node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(GameLayerTest, ItemDefinitionsAreLookedUpById) {
    game::ItemObjectOpen* definition = game::ItemObjectOpen::create();
    definition->i.set(551);
    player_.itemDefs.setObject(551, definition);
    EXPECT_EQ(screen_->getItemOpenById(551), definition);
    // An unknown id gives null, with no fallback as there is for figures.
    EXPECT_EQ(screen_->getItemOpenById(552), nullptr);
}

TEST_F(GameLayerTest, AFinishedMovementMakesTheArmatureLoopLoading) {
    // The assets path is changed just for this load and put back to empty right after it.
    engine::FileUtils::getInstance()->setAssetsPath(std::string(GAME_SOURCE_DIR) + "/tests/fixtures/media");
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("guangquan0.png", "guangquan0.plist",
                                                                               "guangquan.ExportJson"));
    engine::FileUtils::getInstance()->setAssetsPath("");
    engine::Armature* armature = engine::Armature::create("guangquan");
    scene()->addChild(armature);
    // The test connects the armature to the screen's handler itself; without this the end of the
    // movement would never reach onMovementEvent.
    armature->setMovementEventCallback(
        [this](engine::Armature* a, engine::MovementEventType type, const std::string& name) {
            screen_->onMovementEvent(a, type, name);
        });
    armature->play("flash", 0, 0);
    // Six pictures at 12 a second take 0.5 s and 40 frames cover 0.667 s, so the movement has
    // finished and the handler has answered.
    runFrames(40);  // six pictures at 12 a second
    EXPECT_EQ(armature->getCurrentMovementID(), "loading");
    EXPECT_TRUE(armature->isLooping());
}

}  // namespace
