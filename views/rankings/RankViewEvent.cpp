/*
 * Shows a two-week race list, the player's own last-week result and a reward claim. Loading starts
 * in loadRankIn, which takes entries_ from the cache file or asks the host and waits; both ways
 * end in updateListApp, which rebuilds the rows for the chosen tab and then the status labels. A
 * claim runs from menuOpenCallback through the host's dialog to buttonDelegate, and updateRank
 * later marks the entry as claimed. Controls are switched off while a load or the question is
 * pending, and waiting_ decides whether a reply is taken.
 */
#include "views/rankings/RankViewEvent.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroCap.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RankCache.h"
#include "core/TextFormat.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "online/ReceiveObject.h"
#include "views/PopupLook.h"
#include "views/rankings/RankRows.h"

namespace game {
namespace {

constexpr const char* kLogTag = "race";
constexpr const char* kCacheTimer = "raceCacheShown";
constexpr const char* kReplyTimer = "raceReplyWait";
constexpr float kTextScale = 0.6f;
constexpr int kVietnamese = 1;
constexpr int kMedalRanks = 3;
constexpr int kClaimQuestionCode = -6666;
// These two values are what tab_ holds and what the tab buttons pass to menuTabCallback.
constexpr int kLastWeekTab = 0;
constexpr int kThisWeekTab = 1;
constexpr float kStatusLeft = 450.0f;
constexpr float kNoticeLeft = 220.0f;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kOwnColour{255, 0, 255};
constexpr const char* kNoRoom = "Cần tối thiểu 1 ô trống hòm đồ";
constexpr const char* kNoRoomEnglish = "Need at least 1 empty boxes in the inventory";

// Place and colour of one status label; the tag is how setLabel finds it again later.
struct StatusLabel {
    int tag;
    float y;
    engine::Color3B colour;
};
// The event-week and deadline labels share height 90, and setLabel puts both at left edge 450.
// They do not overlap because showStatus blanks one whenever the other gets text.
constexpr std::array<StatusLabel, 7> kStatusLabels{{{RankViewEvent::kEventWeekTag, 90, kGreen},
                                                    {RankViewEvent::kEndLine1Tag, 70, kWhite},
                                                    {RankViewEvent::kEndLine2Tag, 50, kWhite},
                                                    {RankViewEvent::kPointsTag, 30, kWhite},
                                                    {RankViewEvent::kOwnRankTag, 130, kRed},
                                                    {RankViewEvent::kClaimStateTag, 110, kRed},
                                                    {RankViewEvent::kDeadlineTag, 90, kRed}}};

// One line of the reward table; yellow lines head a rank group and white ones list what belongs to
// it.
struct RewardLine {
    const char* text;
    engine::Color3B colour;
};
// Display only: what a claim grants is the server's. The heading line is the language's.
constexpr std::array<RewardLine, 13> kRewardLines{{{"Hạng 1:", kYellow},
                                                   {"+Nhận 1 tướng SSR 5 kỹ năng ngẫu nhiên", kWhite},
                                                   {"+Nhận 1 trang bị hoàng kim môn phái", kWhite},
                                                   {" ngẫu nhiên (thuộc tính tối đa)", kWhite},
                                                   {"+3000 xu", kWhite},
                                                   {"Hạng 2:", kYellow},
                                                   {"+Nhận 1 tướng SSR 5 kỹ năng ngẫu nhiên", kWhite},
                                                   {"+2000 xu", kWhite},
                                                   {"Hạng 3:", kYellow},
                                                   {"+Nhận 1 tướng SSR 5 kỹ năng ngẫu nhiên", kWhite},
                                                   {"+1000 xu", kWhite},
                                                   {"Hạng 4 đến 10:", kYellow},
                                                   {"+500 xu", kWhite}}};

// One list carries both weeks. An entry belongs to last week when its firstNumber equals its id: 5
// and 5 is last week, 5 and 6 is this week.
bool isLastWeek(const RankObjectOpen& entry) { return entry.firstNumber.get() == entry.id.get(); }

}  // namespace

RankViewEvent* RankViewEvent::create() { return engine::createAutoreleased<RankViewEvent>(); }

bool RankViewEvent::init() { return Sprite::init(); }

// The timer lambdas hold a bare this, so they must be unscheduled before the object goes away.
RankViewEvent::~RankViewEvent() {
    unscheduleAllCallbacks();
    entries_.clear();
    removeAllChildrenWithCleanup(true);
}

// Week 3 gives day 21. Week 0, the value for no running event, and anything above 4 give 0.
int RankViewEvent::deadlineDay(int week) { return week >= 1 && week <= 4 ? 7 * week : 0; }

// Any other value of l selects the English text, where a string has one.
bool RankViewEvent::isVietnamese() const { return player_->l.get() == kVietnamese; }

// --- layout

void RankViewEvent::buildContent() {
    PopupLook::frame(*this);
    PopupLook::title(*this, isVietnamese() ? "Đua top tuần" : "Reward rank");
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    panel->setPosition(610.0f, 225.0f);
    panel->setContentSize({350.0f, 420.0f});
    addChild(panel);
    addButtons();
    engine::Label* header =
        RankRows::label("Hạng      Tên nhân vật       Điểm tróc yêu", PopupWidgets::kFont, kTextScale, 15.0f, 410.0f);
    header->setColor(kGreen);
    addChild(header, 99);
    list_ = ListApp::create();
    list_->setDelegate(delegate_);
    // The last two sizes, 485 by 30, are the same as the content size addShopItem gives each row;
    // change them together.
    list_->setTable(485, 290, 15, 105, 485, 30, true, 0, true, true);
    addChild(list_, 10, kListTag);
    // The labels are created empty so that later code just fills them by tag. The left edge chosen
    // here is provisional, since setLabel places it again with every text.
    for (const StatusLabel& row : kStatusLabels) {
        engine::Label* label = PopupWidgets::leftLabel("", kTextScale, row.tag >= kDeadlineTag ? kStatusLeft : 20.0f, row.y);
        label->setColor(row.colour);
        addChild(label, 60, row.tag);
    }
    addRewardTable();
}

void RankViewEvent::addButtons() {
    // The lambda copies which into the callback because the parameter is gone by the time the
    // button is pressed. The two button images are passed in the reverse order of the claim
    // button's, as here the disabled button is the current tab.
    const auto tab = [this](float x, const char* text, int which) {
        engine::MenuItemSprite* button = PopupWidgets::button("btsmall_dis.png", "btsmall.png", {x, 24.0f},
                                                              [this, which](engine::Ref*) { menuTabCallback(which); });
        button->setScale(0.8f);
        PopupWidgets::addCaption(button, text, 0.75f)->setPosition(60.0f, 28.0f);
        return button;
    };
    thisWeek_ = tab(65.0f, "Tuần này", kThisWeekTab);
    lastWeek_ = tab(165.0f, "Tuần trước", kLastWeekTab);
    PopupWidgets::captionOf(lastWeek_)->setScaleX(0.63f);
    // Matches the starting value of tab_, which is this week.
    thisWeek_->setEnabled(false);
    claim_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {610.0f, 38.0f},
                                  [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(claim_, "Nhận thưởng", kTextScale)->setPosition(60.0f, 28.0f);
    // Stays hidden until showStatus finds an unclaimed reward for the player.
    claim_->setEnabled(false);
    claim_->setVisible(false);
    engine::MenuItemSprite* guide =
        PopupWidgets::button("btguide.png", {245.0f, 24.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    guide->setScale(0.8f);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {claim_, thisWeek_, lastWeek_, guide, close}, 50, kMenuTag);
}

// The heading sits at 410 and each line goes 20 lower, so the thirteen lines run from 390 down to
// 150. The own-rank label is at 130 with the same left edge, so a fourteenth line would land on
// it.
void RankViewEvent::addRewardTable() {
    float y = 410.0f;
    engine::Label* heading = PopupWidgets::leftLabel(isVietnamese() ? "Phần thưởng:" : "Reward:", kTextScale, 450.0f, y);
    heading->setColor(kGreen);
    addChild(heading, 60);
    for (const RewardLine& line : kRewardLines) {
        y -= 20.0f;
        engine::Label* label = PopupWidgets::leftLabel(line.text, kTextScale, 450.0f, y);
        label->setColor(line.colour);
        addChild(label, 60);
    }
}

// --- loading

void RankViewEvent::beginRank() { loadRankIn(); }

void RankViewEvent::loadRankIn() {
    setEnable(false);
    // Has to come before the file check below, which accepts an existing file whatever its age.
    if (RankCache::refreshIfDue(*player_)) report(kSaveConfigReport, 0);
    // A timer left from an earlier load could otherwise end this one too soon.
    unschedule(kCacheTimer);
    unschedule(kReplyTimer);
    const std::string path = RankCache::eventPath();
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        // The key and the form must be the same as in saveRankIn. The entries are in memory at
        // once, but the rows appear when the timer fires a second later, with the controls off
        // until then.
        entries_ = RankCache::read(path, player_->saveKey, RankForm::Race);
        scheduleOnce([this](float) { finishLoadFromBin(); }, kCacheShowSeconds, kCacheTimer);
        return;
    }
    // Set before the report, so a reply arriving during that call is still accepted. The timer
    // scheduled afterwards would then find waiting_ false and do nothing.
    waiting_ = true;
    report(kTag, kReportRequest);
    scheduleOnce([this](float) { finishLoad(); }, kReplyWaitSeconds, kReplyTimer);
}

// Ends the cache path; entries_ was already filled when the timer was set, and updateListApp turns
// the controls back on.
void RankViewEvent::finishLoadFromBin() {
    unschedule(kCacheTimer);
    updateListApp();
}

// Runs when no list came within eight seconds. The controls return, the old rows stay, and a reply
// that arrives later is dropped because waiting_ is now false.
void RankViewEvent::finishLoad() {
    if (!waiting_) return;
    unschedule(kReplyTimer);
    setEnable(true);
    waiting_ = false;
}

// Clearing waiting_ means a second reply to the same request is ignored. The list is saved before
// it is shown, so the next load can use the file.
void RankViewEvent::getRankByType(const ReceiveObject& reply) {
    if (!waiting_) return;
    unschedule(kReplyTimer);
    waiting_ = false;
    entries_ = RankCache::fromReply(reply.getPayload(), RankForm::Race);
    saveRankIn();
    updateListApp();
}

// A failed write is just logged: the list in memory is still shown, and a later load without a
// file asks the server again.
void RankViewEvent::saveRankIn() {
    if (!RankCache::write(entries_, RankCache::eventPath(), player_->saveKey, RankForm::Race))
        engine::logDebug(kLogTag, "the race list is not cached");
}

void RankViewEvent::getRankEmpty() {
    removeRows();
    for (const StatusLabel& row : kStatusLabels) setLabel(row.tag, "");
    // The notice starts at 220 instead of the default 450 used for the other status texts.
    setLabel(kOwnRankTag, isVietnamese() ? "Đua top hiện tại chưa mở" : "Top racing is not open yet", kNoticeLeft);
    // Nothing in this class makes the tabs visible again, so they stay hidden for the life of this
    // popup.
    for (engine::MenuItemSprite* tab : {thisWeek_, lastWeek_}) {
        tab->setEnabled(false);
        tab->setVisible(false);
    }
}

// --- the list

void RankViewEvent::removeRows() {
    RankRows::clear(*list_);
    list_->setPro(false, false);
}

// Rebuilds everything from entries_ without a request, so it can be called after a load, a tab
// change or a claim.
void RankViewEvent::updateListApp() {
    RankRows::clear(*list_);
    const int account = player_->character ? player_->character->aid.get() : 0;
    int ownRank = 0;
    int claimed = 0;
    // The player's result is looked up among last week's entries whichever tab is open, since the
    // claim concerns that week. With no match ownRank stays 0, which showStatus treats as
    // unranked; if several match, the last one counts.
    for (const RankObjectOpen* entry : entries_)
        if (isLastWeek(*entry) && entry->thirdNumber.get() == account) {
            ownRank = entry->rank.get();
            claimed = entry->fifthNumber.get();
        }
    // Comparing the two booleans keeps last week's entries on the last-week tab and the others on
    // the this-week tab.
    for (const RankObjectOpen* entry : entries_)
        if (isLastWeek(*entry) == (tab_ == kLastWeekTab)) addShopItem(*entry);
    list_->setPro(false, false);
    setEnable(true);
    // Runs after setEnable, so that its own setting of the claim button is the one that stands.
    showStatus(ownRank, claimed);
}

void RankViewEvent::showStatus(int ownRank, int claimed) {
    CharObject* character = player_->character.get();
    if (!character) return;
    const GuardedReads reads(*delegate_, character);
    // The value is read and then checked again with statIs; if the check fails, the labels and the
    // claim button keep their earlier state.
    const int raceWeek = reads.stat(CharacterRead::RaceWeek);
    if (!reads.statIs(CharacterRead::RaceWeek, raceWeek)) return;
    // The last digit is the week and the two before it the month: 123 gives week 3, month 12 and,
    // through deadlineDay, day 21. Higher digits are dropped. With week 0 the month is set to 0 as
    // well.
    const int week = raceWeek % 10;
    const int month = week != 0 ? (raceWeek % 1000) / 10 : 0;
    const int day = deadlineDay(week);
    // Rank 20 with claimed 0 is offered the reward, and rank 20 with claimed 1 is told it was
    // taken. Rank 21 gets the same text as no rank at all.
    const bool ranked = ownRank >= 1 && ownRank <= kLastClaimRank;
    const bool offered = ranked && claimed == 0;
    claim_->setEnabled(offered);
    claim_->setVisible(offered);
    setLabel(kOwnRankTag, ranked ? formatText("Hạng tuần trước của bạn là: %d", ownRank)
                                 : std::string("Tuần trước bạn không được xếp hạng"));
    setLabel(kClaimStateTag, !ranked ? "" : offered ? "Bạn có thể nhận thưởng" : "Bạn đã nhận thưởng");
    setLabel(kDeadlineTag, offered ? formatText("(Cần nhận trước ngày %d tháng %d)", day, month) : "");
    // The event lines are blanked because the deadline now occupies the first of their places.
    if (offered) {
        for (const int tag : {kEventWeekTag, kEndLine1Tag, kEndLine2Tag, kPointsTag}) setLabel(tag, "");
        return;
    }
    showEventInformation(week, month, day);
}

// Reached when there is nothing to claim. The points are read and checked before any label
// changes, so a failed check leaves all four as they were.
void RankViewEvent::showEventInformation(int week, int month, int day) {
    const GuardedReads reads(*delegate_, player_->character.get());
    const int points = reads.stat(CharacterRead::RacePoints);
    if (!reads.statIs(CharacterRead::RacePoints, points)) return;
    if (week != 0) {
        setLabel(kEventWeekTag, formatText("Sự kiện tuần %d tháng %d", week, month));
        setLabel(kEndLine1Tag, "(Kết thúc ngẫu nhiên từ 00h:00:00 đến");
        setLabel(kEndLine2Tag, formatText(" 23h:59:59 trong ngày %d tháng %d)", day, month));
    } else {
        setLabel(kEventWeekTag, "Tạm thời chưa mở sự kiện tuần");
    }
    setLabel(kPointsTag, formatText("Điểm tróc yêu: %d", points));
}

// A tag without a label is ignored. The edge is placed after the text is set, because the new text
// changes the label's width.
void RankViewEvent::setLabel(int tag, const std::string& text, float left) {
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag));
    if (!label) return;
    label->setString(text);
    PopupWidgets::placeLeftEdge(label, left);
}

void RankViewEvent::addShopItem(const RankObjectOpen& entry) {
    AppObject* row = AppObject::create();
    row->setContentSize({485.0f, 30.0f});
    // The row carries the entry's numbers crosswise: secondValue takes thirdNumber, the account
    // id, and thirdValue takes secondNumber, the points.
    row->rowId.set(entry.id.get());
    row->secondValue.set(entry.thirdNumber.get());
    row->thirdValue.set(entry.secondNumber.get());
    const int rank = entry.rank.get();
    // Ranks up to 3 use a picture, so rank 2 loads mvrank2.png, while rank 4 and beyond are drawn
    // as digits.
    if (rank <= kMedalRanks) {
        // No medal below rank 1: such a row shows the unranked mark.
        engine::Sprite* medal = engine::Sprite::createWithSpriteFrameName(formatText("mvrank%d.png", rank < 1 ? 0 : rank));
        medal->setPosition(15.0f, 13.0f);
        row->addChild(medal);
    } else {
        engine::Label* number = engine::Label::createWithBMFont("blood_number_bold.fnt", std::to_string(rank));
        number->setPosition(0.3f * number->getContentSize().width, 13.0f);
        row->addChild(number);
    }
    const bool own = player_->character && entry.thirdNumber.get() == player_->character->aid.get();
    engine::Label* name = RankRows::label(entry.name.str(), PopupWidgets::kFont, kTextScale, 90.0f, 15.0f);
    engine::Label* points = RankRows::label(std::to_string(entry.secondNumber.get()), "fnt_number.fnt", kTextScale, 275.0f, 13.0f);
    if (own) {
        name->setColor(kOwnColour);
        points->setColor(kOwnColour);
    }
    row->addChild(name);
    row->addChild(points);
    list_->getRows().pushBack(row);
}

// --- buttons

void RankViewEvent::menuTabCallback(int tab) {
    // Any value other than this week's counts as last week, so tab_ is never anything but 0 or 1.
    tab_ = tab == kThisWeekTab ? kThisWeekTab : kLastWeekTab;
    // The current tab's button is disabled and the other enabled, so pressing always switches.
    thisWeek_->setEnabled(tab_ != kThisWeekTab);
    lastWeek_->setEnabled(tab_ == kThisWeekTab);
    updateListApp();
}

void RankViewEvent::menuOpenCallback() {
    CharObject* character = player_->character.get();
    if (!character) return;
    const GuardedReads reads(*delegate_, character);
    const int barracks = reads.stat(CharacterRead::Building2);
    if (!reads.statIs(CharacterRead::Building2, barracks)) return;
    const int cap = HeroCap::forSummon(barracks);
    // Checked before the question is asked: with a cap of 20, a player holding 19 heroes passes
    // and one holding 20 is refused.
    if (static_cast<int>(player_->heroes.size()) >= cap) {
        delegate_->openMessage(isVietnamese()
                                   ? formatText("Tối đa triệu hồi %d tướng. Cần nâng cấp nhà lính hoặc xa thải bớt tướng "
                                                "trước khi nhận thưởng",
                                                cap)
                                   : formatText("Maximum summon %d heroes. Need to upgrade the barracks or delete hero", cap));
        return;
    }
    // The server records the claim once: never ask for a reward the bag cannot take.
    if (player_->bagGrid.count() >= PlayerClass::kBagCells) {
        delegate_->openMessage(isVietnamese() ? kNoRoom : kNoRoomEnglish);
        return;
    }
    // Keeps the buttons from being pressed while the question is open; buttonDelegate switches
    // them back on.
    setEnable(false);
    delegate_->viewDialog(kClaimQuestionCode, kTag, kClaimQuestion,
                          isVietnamese() ? "Bạn có đồng ý nhận thưởng xếp hạng. (Nhận xong không thể nhận lại lần nữa)?"
                                         : "Do you agree to receive ranking rewards. Only received 1 time.?",
                          true, 0, 0);
}

// The controls return for any answer once the host checks hold, but just the value kClaimQuestion,
// handed to the dialog earlier, sends the claim.
void RankViewEvent::buttonDelegate(int answer) {
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) return;
    setEnable(true);
    if (answer != kClaimQuestion) return;
    // Must follow setEnable(true), and stops a second press from sending another claim before the
    // result arrives.
    claim_->setEnabled(false);
    report(kTag, kReportClaim);
}

// Both account and id must match. The mark is saved as well as shown, so a reload from the file
// does not offer the reward again, and the redraw hides the claim button through showStatus.
void RankViewEvent::updateRank(int aid, int id) {
    for (RankObjectOpen* entry : entries_)
        if (entry->thirdNumber.get() == aid && entry->id.get() == id) entry->fifthNumber.set(1);
    saveRankIn();
    updateListApp();
}

void RankViewEvent::menuGuideCallback() { report(kTag, kReportGuide); }

void RankViewEvent::menuCloseCallback() {
    // Switched off first, so no further press is handled while the popup closes.
    setEnable(false);
    PopupLook::close(*this, delegate_, kTag, {kMenuTag}, true);
}

// list_ is null until buildContent has run, so an earlier call must skip it.
void RankViewEvent::setEnable(bool enabled) {
    PopupLook::setMenusEnabled(*this, {kMenuTag}, enabled);
    if (list_) list_->setEnable(enabled);
}

// Without a delegate the report is dropped silently; the last two arguments are 0 for every report
// from this popup.
void RankViewEvent::report(int code, int a) {
    if (delegate_) delegate_->actionDelegate(code, a, 0, 0);
}

}  // namespace game
