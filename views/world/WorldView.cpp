/*
 * Shows the campaign as two faces on one sprite, a world map and the stages of one map, and passes
 * a confirmed stage to the host. viewCallback swaps the faces: it flips mapFace_, clears the old
 * nodes, reads the progress and lets one of the draw methods fill nodes_ before the menu is made.
 * A map tap sets chosen_ and swaps; a stage tap opens a WorldViewGo that has this view as its
 * delegate. OkNap then repeats the checks before the request goes out.
 */
#include "views/world/WorldView.h"

#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/PopupLook.h"
#include "views/RowCheck.h"
#include "views/SubPopup.h"
#include "views/world/WorldMaps.h"
#include "views/world/WorldViewGo.h"

namespace game {
namespace {

constexpr int kMapTitleText = 238;
constexpr float kTitleLeft = 20.0f;
constexpr float kTitleY = 455.0f;
constexpr float kNodeTextScale = 0.5f;
constexpr float kHaloScale = 0.4f;
constexpr int kNodeMenuZ = 100;
constexpr int kHaloZ = 15;
constexpr int kLabelZ = 100;
constexpr int kArrowZ = -5;
constexpr const char* kHalo = "guangquan";

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kOrange{255, 185, 0};

/// The fifteen stages' points: x, and y from the top edge.
struct StagePoint {
    float x;
    float yFromTop;
};
// The order is the stage order. Since y is measured from the top of the 480 high view, the first
// point lands at 480 - 125 = 355.
constexpr std::array<StagePoint, WorldMaps::kStages> kStagePath{{
    {179, 125}, {245, 147}, {207, 225}, {256, 286}, {242, 364},
    {320, 319}, {399, 367}, {393, 285}, {443, 233}, {487, 178},
    {536, 128}, {510, 299}, {585, 323}, {646, 259}, {674, 177},
}};

constexpr engine::Size kMapNodeSize{40.0f, 40.0f};
constexpr engine::Size kStageNodeSize{80.0f, 87.0f};

}  // namespace

WorldView* WorldView::create() { return engine::createAutoreleased<WorldView>(); }

bool WorldView::init() {
    nodes_.clear();
    return Sprite::init();
}

WorldView::~WorldView() {
    unscheduleAllCallbacks();
    nodes_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME");
}

bool WorldView::characterChecks() const {
    // Also false when the delegate or player is missing, so OkNap can use both once this has
    // passed.
    return delegate_ && player_ && GuardedReads(*delegate_, player_->character.get()).hostChecksHold();
}

bool WorldView::isVietnamese() const { return player_ && player_->l.get() == 1; }

// --- set-up

void WorldView::buildContent() {
    if (!player_ || !delegate_) return;
    setContentSize(engine::Size(800.0f, 480.0f));
    setPosition(400.0f, 240.0f);
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("mvtitle2.png");
    plate->setPosition(140.0f, 455.0f);
    addChild(plate, 0, kPlateTag);
    PopupLook::title(*this, delegate_->getText(kMapTitleText), kTitleLeft, kTitleY);

    const GuardedReads reads(*delegate_, player_->character.get());
    // An unconfirmed reading ends the set-up with plate and title only: no close menu and no face.
    if (!reads.statIs(CharacterRead::Rebirths, reads.stat(CharacterRead::Rebirths))) return;
    PopupLook::closeMenu(*this, "close.png", {770.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    // viewCallback flips the flag before drawing, so false here makes the map the first face.
    mapFace_ = false;
    viewCallback();
}

// --- the faces

void WorldView::viewCallback() {
    if (!player_ || !delegate_) return;
    mapFace_ = !mapFace_;
    PopupLook::retitle(*this, mapFace_ || !chosen_ ? delegate_->getText(kMapTitleText) : chosen_->name.str(),
                       kTitleLeft);
    // Everything from the previous face has to go first. Nodes left in nodes_ would end up in the
    // new face's menu, and halos are children of the view, so removing the menu does not remove
    // them.
    removeHalos();
    removeChildByTag(kNodeMenuTag, true);
    nodes_.clear();

    const GuardedReads reads(*delegate_, player_->character.get());
    const int progress = reads.stat(CharacterRead::SiegeFirst);
    if (!reads.statIs(CharacterRead::SiegeFirst, progress)) return;
    // One number holds the whole progress, 15 steps to a map. For 47 the current map order is 47 /
    // 15 = 3, and the stage face takes 47 % 15 = 2 as the highest open stage index.
    const int current = progress / WorldMaps::kStages;
    if (mapFace_) {
        drawMapFace(current);
    } else {
        if (!chosen_ || current < chosen_->z.get()) {
            // A missing map or one beyond the progress has no stage face. mapFace_ is false here,
            // so the nested call turns to the map face and cannot recurse again; the return keeps
            // the menu from being added a second time.
            viewCallback();
            return;
        }
        drawStageFace(progress, current);
    }

    PopupLook::addMenu(*this, nodes_, kNodeMenuZ, kNodeMenuTag);
}

void WorldView::drawMapFace(int current) {
    setSpriteFrame("mapworld.png");
    setContentSize(engine::Size(800.0f, 480.0f));
    const WorldMaps maps(*delegate_);
    int keyIndex = 0;
    for (const auto& [key, map] : player_->worldDefs) {
        if (maps.isShown(*map, current)) addMapNode(*map, keyIndex, current);
        // Counts skipped records too, so a node's tag is the map's position in worldDefs and not
        // its position among the drawn nodes.
        ++keyIndex;
    }
}

void WorldView::addMapNode(const WorldObject& map, int keyIndex, int current) {
    // isShown lets through only maps whose z is at most current, so a map that differs here lies
    // behind the progress and gets the dimmed marker.
    const bool isCurrent = map.z.get() == current;
    const std::string marker = formatText(isCurrent ? "star_%d.png" : "star_%d_dis.png", map.t.get());
    const float x = static_cast<float>(map.x.get());
    const float y = static_cast<float>(map.y.get());
    if (isCurrent) addHalo(x, y);
    ControlObject* node = makeNode(keyIndex, marker, x, y);
    node->setContentSize(kMapNodeSize);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The id must be the key under which worldDefs holds the map, because menuWorldCallback looks
    // it up there.
    RowCheck::sign(*node, map.i.get(), map.t.get());

    engine::Label* name = PopupWidgets::label(map.name.str(), kNodeTextScale, {20.0f, 30.0f});
    node->addChild(name, kLabelZ, kNameTag);
    // Types 1 and 2 show just a name, lowered to 20. Other types keep the name at 30 and get the
    // level beneath it at 15.
    switch (map.t.get()) {
        case 1:
            name->setColor(kGreen);
            name->setPositionY(20.0f);
            break;
        case 2:
            name->setColor(kYellow);
            name->setPositionY(20.0f);
            break;
        default: {
            engine::Label* level =
                PopupWidgets::label(formatText("(Lv.%d)", map.l.get()), kNodeTextScale, {20.0f, 15.0f});
            level->setColor(kOrange);
            node->addChild(level, kLabelZ, kLevelTag);
        }
    }
    // Called after the content size is set, since addArrows takes the node's centre from it.
    addArrows(*node, map);
}

void WorldView::addArrows(ControlObject& node, const WorldObject& map) {
    for (const int linkId : {map.c1.get(), map.c2.get()}) {
        if (linkId <= 0) continue;
        const WorldObject* linked = player_->worldDefs.objectForKey(linkId);
        // If two maps link to each other, only the earlier one draws the arrow. A link to an
        // unknown map is skipped.
        if (!linked || !WorldMaps::isLater(*linked, map)) continue;
        const WorldMaps::Arrow arrow = WorldMaps::arrowBetween(map, *linked);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("mvmaparrow.png");
        // Anchored at the middle of its lower edge, the arrow turns about the node's centre and
        // stretches from there towards the linked map.
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        sprite->setPosition(node.getContentSize().width / 2.0f, node.getContentSize().height / 2.0f);
        sprite->setRotation(static_cast<float>(arrow.degrees));
        sprite->setScaleY(arrow.scaleY);
        node.addChild(sprite, kArrowZ);
    }
}

void WorldView::drawStageFace(int progress, int current) {
    setSpriteFrame("mapstepbg.png");
    setContentSize(engine::Size(800.0f, 480.0f));
    // On a map behind the progress this is 15, one past the last index 14, so every stage is open
    // and none gets the halo. On the current map with progress 47 it is 2: stages 0 to 2 are open
    // and stage 2 has the halo.
    const int highest = chosen_->z.get() < current ? WorldMaps::kStages : progress % WorldMaps::kStages;
    for (int stage = 0; stage < WorldMaps::kStages; ++stage) {
        const bool open = stage <= highest;
        const StagePoint point = kStagePath[static_cast<std::size_t>(stage)];
        const float y = 480.0f - point.yFromTop;
        ControlObject* node = makeNode(stage + 1, open ? "mapstep1.png" : "mapstep1_dis.png", point.x, y);
        node->setContentSize(kStageNodeSize);
        node->setAnchorPoint(engine::Vec2(0.5f, 0.46f));
        // The id counts stages from 0, while tag and label count from 1. The highest open index
        // travels along so that a tap can be judged without reading the progress again.
        RowCheck::sign(*node, stage, highest);

        engine::Label* label = PopupWidgets::label(formatText(isVietnamese() ? "Ải %d" : "Lv %d", stage + 1),
                                                   kNodeTextScale, {kStageNodeSize.width / 2.0f, 20.0f});
        if (open) label->setColor(kGreen);
        node->addChild(label, kLabelZ, kNameTag);
        if (stage == highest) addHalo(point.x, y);

        PopupLook::popIn(*node, stage, [this](engine::Node* done) { movefinish(done); });
    }
}

// Creates a node for either face, wired to the same tap handler, and adds it to nodes_, from which
// viewCallback builds the menu.
ControlObject* WorldView::makeNode(int tag, const std::string& frame, float x, float y) {
    ControlObject* node = ControlObject::create();
    node->setPro(tag, frame, frame, nullptr, [this, node](engine::Ref*) { menuWorldCallback(node); }, x, y);
    // Closed stages stay enabled too, because tapping one answers with a message.
    node->setEnabled(true);
    nodes_.pushBack(node);
    return node;
}

void WorldView::addHalo(float x, float y) {
    engine::Armature* halo = engine::Armature::create(kHalo);
    // Without the animation the face is drawn all the same, just with no halo.
    if (!halo) return;
    halo->setScale(kHaloScale);
    halo->setPosition(x, y);
    halo->playWithIndex(0);
    addChild(halo, kHaloZ, kHaloTag);
}

void WorldView::removeHalos() {
    // The map face adds one halo per current map: every one of them goes.
    while (getChildByTag(kHaloTag)) removeChildByTag(kHaloTag, true);
}

void WorldView::movefinish(engine::Node* node) { PopupLook::stopPopIn(*this, node); }

// --- taps

void WorldView::menuWorldCallback(ControlObject* node) {
    if (!node || !player_ || !delegate_ || !RowCheck::holds(*node)) return;
    if (mapFace_) {
        // If the lookup finds nothing, chosen_ becomes null and viewCallback ends up on the map
        // face again.
        chosen_ = player_->worldDefs.objectForKey(RowCheck::idOf(*node));
        viewCallback();
        return;
    }
    const int stage = RowCheck::idOf(*node);
    // With highest index 2, a tap on index 3 is refused since 2 < 3; on a completed map the value
    // is 15 and each stage passes.
    if (RowCheck::auxOf(*node) < stage) {
        delegate_->openMessage(isVietnamese() ? "Chiến dịch chưa được mở" : "The campaign is not open yet");
        return;
    }
    WorldViewGo* entry = WorldViewGo::create();
    if (!entry || !chosen_) return;
    entry->setDelegate(delegate_);
    entry->setNaptheDelegate(this);
    entry->setPlayer(player_);
    // The stage is handed over counted from 0, one less than the number on its label.
    entry->openWorld(chosen_->i.get(), stage);
    SubPopup::open(*this, entry, {kCloseMenuTag, kNodeMenuTag});
}

void WorldView::menuCloseCallback() {
    // On the stage face the close button only steps back to the map; closing the popup takes
    // another press there.
    if (!mapFace_) {
        viewCallback();
        return;
    }
    PopupLook::close(*this, delegate_, kTag, {kCloseMenuTag, kNodeMenuTag}, false);
}

// --- the stage entry's answers

void WorldView::OkNap(int, int map, int stage) {
    SubPopup::remove(*this);
    // Refused checks leave the menus off: the game's answer to tampering.
    if (!characterChecks() || !chosen_) return;
    // The record was last compared when the map face was drawn, so it is compared again right
    // before the request that relies on it.
    if (chosen_->staticCheck.get() !=
        delegate_->getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, chosen_, nullptr))
        return;
    // The entry must answer for the map it was opened with; a different map ends here without a
    // report.
    if (map != chosen_->i.get()) return;
    delegate_->actionDelegate(kTag, map, stage, 0);
}

void WorldView::OpenMess(const std::string& text) {
    if (delegate_) delegate_->viewDialog(0, 0, 0, text, false, 0, 0);
}

// The tags are the same as those given to SubPopup::open in menuWorldCallback; the two lists have
// to stay alike.
void WorldView::CancelNap() { SubPopup::cancel(*this, {kCloseMenuTag, kNodeMenuTag}); }

}  // namespace game
