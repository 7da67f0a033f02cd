/*
 * Shows a grid of quests on the right and the details of one chosen row on the left, with a single
 * action button whose effect depends on that row. iniQuest builds the grid, the labels and the
 * slots once; after that openQuest only rewrites them, so each kind of row must undo what another
 * left in the shared labels. shownId_ links the two halves: openQuest sets it, and the action
 * button looks the record up again from it. The two board rows report to the host, while a quest
 * is accepted or claimed here and then opened again to show its new state.
 */
#include "views/activities/QuestView.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/QuestObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "items/QuestProgress.h"
#include "views/PopupLook.h"
#include "views/RowCheck.h"
#include "views/ViewReads.h"
#include "views/activities/DeliveryRequirement.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kTitleText = 21;
constexpr int kRewardText = 131;
constexpr int kInProgressText = 229;
constexpr int kClaimedText = 63;
constexpr int kStepText = 195;
constexpr int kWhomText = 129;
constexpr int kWhereText = 130;
constexpr int kRequiresText = 96;
constexpr int kLevelText = 16;
constexpr int kDeliveryTitleText = 285;
constexpr int kAssassinTitleText = 252;
constexpr int kBoardPlaceText = 262;
constexpr int kBoardNpc = 12;
constexpr int kBoardLevel = 10;
constexpr int kQuestMonster = 110;
constexpr int kSaveAll = 28;
constexpr int kOpenItemCode = 9999;
constexpr int kVietnamese = 1;
// The target fields of both boards share these two marks: 0 for no mission and -1 for a finished
// one. Any other value is treated as the id of a running mission's target.
constexpr int kMissionFinished = -1;
constexpr int kNoMission = 0;
constexpr float kTitleMargin = 15.0f;
constexpr float kLineMargin = 25.0f;
constexpr int kLabelZ = 1600;
constexpr float kNoteY = 130.0f;
constexpr float kExampleY = 220.0f;
constexpr float kSlotIconSide = 36.0f;
constexpr int kSilverPerShownUnit = 10'000;
constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

// The grid: three columns with a pitch of 95 from (475, 365). More rows than four
// rows of three fit take a fourth column, and past four rows the rows close up, so that
// every row stays inside the frame and can be tapped.
constexpr float kGridLeft = 475.0f;
constexpr float kGridTop = 365.0f;
constexpr float kGridBottom = 80.0f;
constexpr float kPitch = 95.0f;
constexpr int kColumns = 3;
constexpr int kWideColumns = 4;
constexpr int kRowsThatFit = 4;

// The tag is how setLine finds the label again. Colour and height are set once from this table, so
// code that changes either must put it back for the next row.
struct LabelRow {
    int tag;
    float y;
    float margin;
    int z;
    engine::Color3B colour;
};
// The note starts at 130, under the reward slots. openDelivery moves it up to 220, the height of
// the reward header, which it hides at the same time.
constexpr std::array<LabelRow, 7> kLabels{{
    {QuestView::kTitleLineTag, 370.0f, kTitleMargin, kLabelZ, kMagenta},
    {QuestView::kStepTag, 340.0f, kTitleMargin, kLabelZ, kYellow},
    {QuestView::kFirstLineTag, 310.0f, kLineMargin, kLabelZ, kWhite},
    {QuestView::kSecondLineTag, 280.0f, kLineMargin, kLabelZ, kWhite},
    {QuestView::kRequirementTag, 250.0f, kLineMargin, kLabelZ, kWhite},
    {QuestView::kNoteTag, kNoteY, kLineMargin, 5, kWhite},
    {QuestView::kRewardHeaderTag, 220.0f, kTitleMargin, kLabelZ, kYellow},
}};

/// The lines of a quest by its state, the Vietnamese text first.
struct StateLines {
    const char* caption[2];
    const char* first[2];
    const char* second[2];
};
constexpr StateLines kNotAccepted{{"Nhận nhiệm vụ", "Get quest"},
                                  {"Nhiệm vụ chỉ nhận được một lần", "Quests can only be accepted once"},
                                  {"Bạn có đồng ý nhận nhiệm vụ này?", "Do you agree to accept this assignment?"}};
// The captions are null because a finished quest takes its caption from the host's texts; they
// must not be passed to setCaption, which would build a string from a null pointer.
constexpr StateLines kDone{{nullptr, nullptr},
                           {"Chú ý: Túi đồ cần đủ chỗ chứa đồ", "Note: The bag needs to have enough storage space"},
                           {"(Không đủ chỗ có thể nhận không đủ vật phẩm)",
                            "(Not enough space may not receive enough items)"}};

enum class QuestState { NotAccepted, Accepted, Done, Claimed };

QuestState stateOf(const QuestObjectOpen& quest) {
    // The order of the tests decides: claimed wins over the other flags, and a quest marked
    // completed but not accepted still counts as not accepted.
    if (quest.claimed.get()) return QuestState::Claimed;
    if (!quest.accepted.get()) return QuestState::NotAccepted;
    return quest.completed.get() ? QuestState::Done : QuestState::Accepted;
}

}  // namespace

QuestView* QuestView::create() { return engine::createAutoreleased<QuestView>(); }

bool QuestView::init() {
    if (!Sprite::init()) return false;
    rows_.clear();
    slots_.clear();
    return true;
}

QuestView::~QuestView() {
    rows_.clear();
    slots_.clear();
    removeAllChildrenWithCleanup(true);
}

void QuestView::buildContent() {
    PopupLook::frame(*this);
    PopupLook::title(*this, text(kTitleText));
    // openQuest uses actionButton_ without a null check, so the content has to be built before a
    // row is opened. The button starts disabled and is switched on only by a row that has
    // something to do.
    actionButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {200.0f, 30.0f},
                                         [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(actionButton_, text(kRewardText), kTextScale);
    actionButton_->setEnabled(false);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {actionButton_, close}, 50, kButtonMenuTag);
}

// --- the grid

void QuestView::iniQuest() {
    // The delivery row is opened at once so that the left side does not start out blank. When the
    // grid could not be built, nothing is opened.
    if (!iniView()) return;
    ControlObject* first = rowOf(kDeliveryRow);
    if (first && RowCheck::holds(*first)) openQuest(kDeliveryRow, first);
}

bool QuestView::iniView() {
    if (!delegate_ || !player_ || !player_->character) return false;
    // The two boards take places 0 and 1, which is why the quests below start counting at 2.
    addRow(0, kDeliveryRow);
    addRow(1, kAssassinRow);
    if (!player_->questDefs.empty()) {
        int level = 0;
        // Only the verdict is used, not the level itself. The check runs when there are quests to
        // list; with none, the two board rows are placed without it.
        if (!ViewReads(delegate_, player_).verifiedStat(CharacterRead::Level, level)) {
            // Nothing but the frame: a record that fails its check gets no grid.
            rows_.clear();
            return false;
        }
        int index = 2;
        // The row gets the quest's own id, not the map's key, and openQuest later uses that id as
        // the key. The two must therefore be equal for the quest to open.
        for (const auto& [id, quest] : player_->questDefs) addRow(index++, quest->i.get());
    }
    // addRow leaves the rows at (0, 0) and outside any menu, so placing them has to wait until the
    // last one is in, when the number of columns is known.
    placeRows();
    addLabels();
    addSlots();
    return true;
}

void QuestView::addRow(int index, int id) {
    ControlObject* row = ControlObject::create();
    const std::string dim = formatText("questicon%d_dis.png", id);
    row->setPro(index, dim, dim, nullptr, [this, row](engine::Ref*) { menuQuestCallback(row); }, 0.0f, 0.0f);
    // The pictures are swapped on purpose: the dim one is the normal state and the bright one the
    // disabled state. openQuest disables the row it shows, so the open row is the one that lights
    // up.
    row->setDisabledImage(engine::Sprite::createWithSpriteFrameName(formatText("questicon%d.png", id)));
    row->setContentSize({80.0f, 80.0f});
    row->setAnchorPoint({0.5f, 0.5f});
    row->setEnabled(true);
    // The signature must be there before a tap, since menuQuestCallback ignores a row whose check
    // fails. It also carries the id that RowCheck::idOf reads back.
    RowCheck::sign(*row, id, index);
    rows_.pushBack(row);
}

void QuestView::placeRows() {
    const int count = static_cast<int>(rows_.size());
    // Twelve rows still fit three columns; the thirteenth brings in the fourth.
    const int columns = count > kColumns * kRowsThatFit ? kWideColumns : kColumns;
    // Adding columns - 1 rounds the division up: 13 rows in 4 columns give 16 / 4 = 4 lines.
    const int lines = (count + columns - 1) / columns;
    // With 17 rows there are five lines, and the pitch drops from 95 to 285 / 4 = 71.25, so the
    // last line still lies at 80. Four lines at the full pitch end at the same height.
    const float pitchY = lines > kRowsThatFit ? (kGridTop - kGridBottom) / static_cast<float>(lines - 1) : kPitch;
    for (int i = 0; i < count; ++i)
        rows_[static_cast<std::size_t>(i)]->setPosition(kGridLeft + static_cast<float>(i % columns) * kPitch,
                                                        kGridTop - static_cast<float>(i / columns) * pitchY);
    PopupLook::addMenu(*this, rows_, 100, kRowMenuTag);
}

void QuestView::addLabels() {
    // The labels start empty and are filled by tag when a row is opened. Only the reward header
    // gets its text here, because it is merely shown or hidden later.
    for (const LabelRow& row : kLabels) {
        engine::Label* label = PopupWidgets::label("", kTextScale, {row.margin, row.y});
        label->setColor(row.colour);
        addChild(label, row.z, row.tag);
    }
    setLine(kRewardHeaderTag, formatText("%s:", text(kRewardText).c_str()), kTitleMargin);
}

void QuestView::addSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        ControlObject* slot = ControlObject::create();
        slot->setPro(i, "mvskilllvct.png", "mvskilllvct.png", nullptr, [this, slot](engine::Ref*) { menuSkillCallback(slot); },
                     35.0f + static_cast<float>(i) * 44.0f, 175.0f);
        slot->setContentSize({42.0f, 53.0f});
        // Icon and count are attached once and reused; fillSlot and emptySlots change only the
        // picture, its scale and the text.
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("skillicon0empty.png");
        icon->setPosition(21.0f, 33.0f);
        slot->addChild(icon, 5);
        slot->setIconSprite(icon);
        engine::Label* count = PopupWidgets::label("", kTextScale, {21.0f, 6.3f});
        slot->addChild(count, 10, PopupWidgets::kCaptionTag);
        slots_.pushBack(slot);
    }
    PopupLook::addMenu(*this, slots_, 100, kSlotMenuTag);
    emptySlots();
}

void QuestView::emptySlots() {
    // Each opening starts from this state, so rewards of the last quest cannot stay visible or
    // tappable under a row that has fewer or none. The scale is reset because fillSlot may have
    // shrunk an item icon.
    for (ControlObject* slot : slots_) {
        slot->setVisible(false);
        slot->setEnabled(false);
        slot->value1.set(0);
        slot->value2.set(0);
        slot->value3.set(0);
        slot->getIconSprite()->setSpriteFrame("skillicon0empty.png");
        slot->getIconSprite()->setScale(1.0f);
        if (auto* count = dynamic_cast<engine::Label*>(slot->getChildByTag(PopupWidgets::kCaptionTag))) count->setString("");
    }
}

void QuestView::fillSlot(int index, int kind, int id, int amount, const std::string& icon, const std::string& count) {
    // An index past the last slot is dropped without a word, so a reward beyond the row of slots
    // is simply not shown.
    if (index >= static_cast<int>(slots_.size())) return;
    ControlObject* slot = slots_[static_cast<std::size_t>(index)];
    slot->setVisible(true);
    slot->setEnabled(true);
    // menuSkillCallback later reads the kind from value1 and the id from value2, so this order has
    // to match there.
    slot->value1.set(static_cast<std::uint32_t>(kind));
    slot->value2.set(static_cast<std::uint32_t>(id));
    slot->value3.set(static_cast<std::uint32_t>(amount));
    engine::Sprite* sprite = slot->getIconSprite();
    sprite->setSpriteFrame(icon);
    const engine::Size size = sprite->getContentSize();
    const float side = std::max(size.width, size.height);
    // Only item icons are shrunk, never enlarged: a longer side of 72 gives scale 0.5, one of 30
    // keeps 1. The size is read after the frame is set because it belongs to the new picture.
    sprite->setScale(kind == kItemSlot && side > kSlotIconSide ? kSlotIconSide / side : 1.0f);
    if (auto* label = dynamic_cast<engine::Label*>(slot->getChildByTag(PopupWidgets::kCaptionTag))) label->setString(count);
}

// --- opening a row

void QuestView::openQuest(int id, ControlObject* row) {
    // iniView makes the slots last, so an empty slots_ means that the grid was not finished and
    // there is nothing to fill.
    if (!delegate_ || !player_ || !player_->character || slots_.empty()) return;
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    // Set before the record is checked, since menuOpenCallback repeats the check itself before
    // acting on this id.
    shownId_ = id;
    // Every row but the shown one can be tapped; this also releases the row that was open before.
    for (ControlObject* each : rows_) each->setEnabled(each != row);
    // Off until one of the branches below turns it on. A quest that is missing or fails its check
    // therefore leaves empty slots and a dead button.
    actionButton_->setEnabled(false);
    emptySlots();
    if (id == kDeliveryRow) {
        openDelivery();
        return;
    }
    if (id == kAssassinRow) {
        openAssassin();
        return;
    }
    QuestObjectOpen* quest = player_->questDefs.objectForKey(id);
    if (quest && QuestProgress::holds(*delegate_, *quest)) openQuestDetail(*quest);
}

void QuestView::openDelivery() {
    const CharObject& c = *player_->character;
    const int target = c.dtt.get();
    setLine(kTitleLineTag, formatText("%s (Lv.%d)", text(kDeliveryTitleText).c_str(), kBoardLevel), kTitleMargin);
    // Any target but 0 counts as step 2, the finished mark included; the delivery board has no
    // third step.
    setLine(kStepTag, formatText("%s %d:", text(kStepText).c_str(), target != kNoMission ? 2 : 1), kTitleMargin);
    const NpcObjectOpen* npc = player_->npcDefs.objectForKey(kBoardNpc);
    setLine(kFirstLineTag, formatText("%s %s", text(kWhomText).c_str(), npc ? npc->name.c_str() : ""), kLineMargin);
    setLine(kSecondLineTag, formatText("%s %s", text(kWhereText).c_str(), text(kBoardPlaceText).c_str()), kLineMargin);
    if (target != kNoMission && target != kMissionFinished) {
        const DeliveryRequirement::Lines lines = DeliveryRequirement::openItemUpc(*delegate_, target, c.dtv.get());
        setLine(kRequirementTag, lines.requirement, kLineMargin);
        if (auto* requirement = dynamic_cast<engine::Label*>(getChildByTag(kRequirementTag))) requirement->setColor(kGreen);
        // The example is written in Vietnamese only.
        const bool example = isVietnamese();
        // Without the example the label is both emptied and hidden, in any language but
        // Vietnamese.
        setLine(kNoteTag, example ? lines.example : "", kLineMargin, example);
        if (Node* note = getChildByTag(kNoteTag)) note->setPositionY(kExampleY);
    } else {
        setLine(kRequirementTag, "", kLineMargin, false);
        if (Node* note = getChildByTag(kNoteTag)) note->setVisible(false);
    }
    if (Node* header = getChildByTag(kRewardHeaderTag)) header->setVisible(false);
    actionButton_->setEnabled(true);
    // A finished delivery shows the claimed caption, whereas a finished assassin mission shows the
    // reward caption.
    setCaption(target == kMissionFinished ? kClaimedText : kInProgressText);
}

void QuestView::openAssassin() {
    const CharObject& c = *player_->character;
    const int target = c.stt.get();
    setLine(kTitleLineTag, formatText("%s (Lv.%d)", text(kAssassinTitleText).c_str(), kBoardLevel), kTitleMargin);
    // Step 1 means no mission, 2 a running one and 3 a finished one. In steps 1 and 3 the lines
    // lead back to the board's NPC, in step 2 to the monster and its map.
    int step = 1;
    const NpcObjectOpen* npc = player_->npcDefs.objectForKey(kBoardNpc);
    if (target != kNoMission && target != kMissionFinished) {
        step = 2;
        // The monster comes from stt and the map from stv. Either may lack a definition, and then
        // the line keeps only its leading word, or level 0 for the map.
        const MonterObjectOpen* monster = player_->monterDefs.objectForKey(target);
        const WorldObject* map = player_->worldDefs.objectForKey(c.stv.get());
        setLine(kFirstLineTag, formatText("%s %s", text(kWhomText).c_str(), monster ? monster->name.c_str() : ""),
                kLineMargin);
        setLine(kSecondLineTag, formatText("%s %s", text(kWhereText).c_str(), map ? map->name.c_str() : ""), kLineMargin);
        setLine(kRequirementTag, formatText("%s %d", text(kLevelText).c_str(), map ? map->l.get() : 0), kLineMargin);
        // openDelivery may have left this shared label green, so the colour is set again.
        if (auto* requirement = dynamic_cast<engine::Label*>(getChildByTag(kRequirementTag))) requirement->setColor(kWhite);
    } else {
        if (target == kMissionFinished) step = 3;
        setLine(kFirstLineTag, formatText("%s %s", text(kWhomText).c_str(), npc ? npc->name.c_str() : ""), kLineMargin);
        setLine(kSecondLineTag, formatText("%s %s", text(kWhereText).c_str(), text(kBoardPlaceText).c_str()),
                kLineMargin);
        setLine(kRequirementTag, "", kLineMargin, false);
    }
    setLine(kStepTag, formatText("%s %d:", text(kStepText).c_str(), step), kTitleMargin);
    if (Node* note = getChildByTag(kNoteTag)) note->setVisible(false);
    if (Node* header = getChildByTag(kRewardHeaderTag)) header->setVisible(false);
    actionButton_->setEnabled(true);
    setCaption(target == kMissionFinished ? kRewardText : kInProgressText);
}

void QuestView::openQuestDetail(QuestObjectOpen& quest) {
    const int lang = isVietnamese() ? 0 : 1;
    // Undoes what the board rows did to the shared labels: the note may be hidden, or filled and
    // moved up to 220, and the reward header is hidden.
    setLine(kNoteTag, "", kLineMargin);
    if (Node* note = getChildByTag(kNoteTag)) note->setPositionY(kNoteY);
    if (Node* header = getChildByTag(kRewardHeaderTag)) header->setVisible(true);
    setLine(kTitleLineTag, formatText("%s (Lv.%d)", quest.name.c_str(), quest.l.get()), kTitleMargin);

    const std::string step = text(kStepText);
    const QuestState state = stateOf(quest);
    switch (state) {
        case QuestState::NotAccepted:
            setCaption(kNotAccepted.caption[lang]);
            setLine(kStepTag, formatText("%s %d:", step.c_str(), 1), kTitleMargin);
            setLine(kFirstLineTag, kNotAccepted.first[lang], kLineMargin);
            setLine(kSecondLineTag, kNotAccepted.second[lang], kLineMargin);
            break;
        case QuestState::Accepted: {
            setCaption(kInProgressText);
            setLine(kStepTag, formatText("%s %d:", step.c_str(), 2), kTitleMargin);
            // The same monster is named for every quest; only the map, taken from the quest's m,
            // differs.
            const MonterObjectOpen* boss = player_->monterDefs.objectForKey(kQuestMonster);
            const WorldObject* map = player_->worldDefs.objectForKey(quest.m.get());
            setLine(kFirstLineTag, formatText("%s %s", text(kWhomText).c_str(), boss ? boss->name.c_str() : ""),
                    kLineMargin);
            setLine(kSecondLineTag, formatText("%s %s", text(kWhereText).c_str(), map ? map->name.c_str() : ""),
                    kLineMargin);
            break;
        }
        case QuestState::Done:
            setCaption(kRewardText);
            setLine(kStepTag, formatText("%s %d:", step.c_str(), 3), kTitleMargin);
            setLine(kFirstLineTag, kDone.first[lang], kLineMargin);
            setLine(kSecondLineTag, kDone.second[lang], kLineMargin);
            break;
        case QuestState::Claimed:
            setCaption(kClaimedText);
            setLine(kStepTag, text(kClaimedText), kTitleMargin);
            setLine(kFirstLineTag, "", kLineMargin);
            setLine(kSecondLineTag, "", kLineMargin);
            break;
    }

    auto* requirement = dynamic_cast<engine::Label*>(getChildByTag(kRequirementTag));
    // A claimed quest skips the level test, so the button stays disabled as openQuest left it.
    if (state == QuestState::Claimed) {
        setLine(kRequirementTag, "", kLineMargin);
    } else {
        setLine(kRequirementTag,
                formatText("%s: %s %d", text(kRequiresText).c_str(), text(kLevelText).c_str(), quest.l.get()),
                kLineMargin);
        // The quest's level itself is enough: for a level 20 quest, 20 enables the button and 19
        // turns the line red and leaves the button off. This holds in all three unclaimed states.
        const bool below = GuardedReads(*delegate_, player_->character.get()).stat(CharacterRead::Level) < quest.l.get();
        if (requirement) requirement->setColor(below ? kRed : kWhite);
        actionButton_->setEnabled(!below);
    }
    showRewards(quest);
}

void QuestView::showRewards(const QuestObjectOpen& quest) {
    const int silver = quest.g.get();
    const int honour = silver / QuestProgress::kHonourDivisor;
    // Silver is shown in units of 10,000 and rounded down: 250,000 appears as 25v, and the 9,999
    // of 259,999 is not shown.
    fillSlot(0, kCurrencySlot, 1, silver / kSilverPerShownUnit, "mvgold.png",
             formatText("%dv", silver / kSilverPerShownUnit));
    fillSlot(1, kCurrencySlot, 2, honour, "mvvinhdu.png", formatText("%d", honour));
    // The second honour slot carries the same code and amount as the first; only the picture
    // differs.
    fillSlot(2, kCurrencySlot, 2, honour, "mvvinhdu2.png", formatText("%d", honour));
    int next = 3;
    if (const ItemObjectOpen* stone = player_->itemDefs.objectForKey(QuestProgress::kStarStone)) {
        fillSlot(next, kItemSlot, QuestProgress::kStarStone, QuestProgress::kStarStoneLevel,
                 formatText("itemicon%d.png", stone->a.get()), formatText("%d", QuestProgress::kStarStoneLevel));
    }
    ++next;  // a missing star stone leaves its slot empty
    // A bonus of 0 means that this quest has none. The fifth slot then stays hidden, as it does
    // for an item without a definition.
    const int bonus = QuestProgress::bonusItemOf(quest.i.get());
    if (const ItemObjectOpen* item = bonus ? player_->itemDefs.objectForKey(bonus) : nullptr)
        fillSlot(next, kItemSlot, bonus, 1, formatText("itemicon%d.png", item->a.get()), "1");
}

// --- buttons

void QuestView::menuQuestCallback(ControlObject* row) {
    // The check comes before the id is read, so an id from a row that fails it is not used.
    if (row && RowCheck::holds(*row)) openQuest(RowCheck::idOf(*row), row);
}

void QuestView::menuOpenCallback() {
    if (!delegate_ || !player_ || !player_->character) return;
    // Nothing is reported, accepted or claimed for a character whose checks fail; the tap then has
    // no effect.
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) return;
    if (shownId_ == kAssassinRow) {
        delegate_->actionDelegate(kTag, kAssassinRow, player_->character->stv.get(), 0);
        return;
    }
    if (shownId_ == kDeliveryRow) {
        delegate_->actionDelegate(kTag, kDeliveryRow, 0, 0);
        return;
    }
    // Only the id was kept from the opening, so the quest is fetched and checked again at the
    // moment of the tap.
    QuestObjectOpen* quest = player_->questDefs.objectForKey(shownId_);
    if (!quest || !QuestProgress::holds(*delegate_, *quest)) return;
    switch (stateOf(*quest)) {
        case QuestState::NotAccepted:
            // The flag is set before the seal, and the seal before the save report, so that what
            // is saved carries a seal made for the new state. Reopening checks the quest again and
            // then shows it as accepted.
            quest->accepted.set(true);
            // The same words in either language.
            delegate_->openMessage(QuestProgress::kAcceptToast);
            QuestProgress::seal(*delegate_, *quest);
            delegate_->actionDelegate(kSaveAll, 0, 0, 0);
            actionButton_->setEnabled(false);
            reopenShown();
            return;
        case QuestState::Accepted: delegate_->actionDelegate(kTag, quest->i.get(), quest->m.get(), 0); return;
        case QuestState::Done:
            // A claim that stops says nothing here: the popup only shows the quest again.
            if (QuestProgress(*delegate_, *player_, QuestProgress::Form::Popup).claim(*quest) ==
                QuestProgress::Outcome::Claimed) {
                // Reopening redraws the quest as claimed, a state that does not switch the button
                // back on, so the reward cannot be asked for twice from here.
                actionButton_->setEnabled(false);
                reopenShown();
            }
            return;
        case QuestState::Claimed: return;
    }
}

void QuestView::menuCloseCallback() {
    if (delegate_) delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    PopupLook::close(*this, delegate_, kTag, {kButtonMenuTag}, false);
}

void QuestView::menuSkillCallback(ControlObject* slot) {
    if (!delegate_ || !player_ || !slot) return;
    // An item popup left from an earlier tap is closed first, even when the tapped slot is a
    // currency one and opens nothing new.
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    // A currency slot has nothing more to show.
    if (static_cast<int>(slot->value1.get()) != kItemSlot) return;
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(static_cast<int>(slot->value2.get()));
    if (!ViewReads(delegate_, player_).definitionHolds(definition)) return;
    // Slot positions are relative to the popup's lower left corner, so that corner is added. A
    // popup of 800 by 480 centred at (400, 240) has its corner at (0, 0), and the third slot then
    // gives (123, 175).
    const engine::Vec2 corner(getPositionX() - getContentSize().width / 2.0f,
                              getPositionY() - getContentSize().height / 2.0f);
    delegate_->viewItemOpen(kOpenItemCode, definition, corner + slot->getPosition(), QuestProgress::kRewardSource);
}

// --- helpers

void QuestView::reopenShown() {
    // Goes through the row because openQuest needs it to mark the open one; the row's check must
    // still hold, as for a tap.
    ControlObject* row = rowOf(shownId_);
    if (row && RowCheck::holds(*row)) openQuest(shownId_, row);
}

ControlObject* QuestView::rowOf(int id) const {
    for (ControlObject* row : rows_)
        if (RowCheck::idOf(*row) == id) return row;
    return nullptr;
}

// With no player this is false, so the English lines are chosen.
bool QuestView::isVietnamese() const { return player_ && player_->l.get() == kVietnamese; }

std::string QuestView::text(int id) const { return delegate_ ? delegate_->getText(id) : std::string(); }

void QuestView::setLine(int tag, const std::string& line, float margin, bool shown) {
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag));
    // A missing label is skipped, which lets callers set lines without testing for them first.
    if (!label) return;
    label->setString(line);
    label->setVisible(shown);
    // Has to follow setString, since the left edge depends on the width of the new text. Colour
    // and height are left alone.
    PopupWidgets::placeLeftEdge(label, margin);
}

void QuestView::setCaption(int textId) { setCaption(text(textId)); }

void QuestView::setCaption(const std::string& caption) {
    // The caption belongs to the one action button, so each opened row has to set it anew.
    if (engine::Label* label = PopupWidgets::captionOf(actionButton_)) label->setString(caption);
}

}  // namespace game
