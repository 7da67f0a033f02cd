/*
 * Shows the rankings as a popup with one tab per formation, a paged list and a button on each row.
 * Tabs and page buttons lead to beginLoad, which stores the wanted page and calls loadRankIn; that
 * locks the view and either reads the cache file or reports a request to the delegate. Cached
 * entries are listed after a short timer, requested ones when getRankByType accepts the reply, and
 * finishLoad gives up the wait if none comes. The entries are held here and lent to the team view,
 * which hands control back through OkNap or CancelNap.
 */
#include "views/rankings/RankView.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/ControlObject.h"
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
#include "views/rankings/RankHeroView.h"
#include "views/rankings/RankRows.h"

namespace game {
namespace {

constexpr const char* kLogTag = "rank";
constexpr const char* kCacheTimer = "rankCacheShown";
constexpr const char* kReplyTimer = "rankReplyWait";
constexpr float kTextScale = 0.6f;
constexpr int kTitleText = 299;
constexpr int kRowButtonText = 9;
constexpr int kMedalRanks = 3;
constexpr engine::Color3B kPageColour{255, 180, 0};
constexpr engine::Color3B kTabTextColour{240, 240, 240};
constexpr engine::Color3B kHeaderColour{0, 255, 0};
constexpr engine::Color3B kFormationColour{255, 210, 0};

// Formations 0 to 7; the same Vietnamese names under both languages.
constexpr std::array<const char*, RankView::kFormations> kFormationNames{
    "", "Càn khôn trận", "Bắc đẩu trận", "Bát quái trận", "Phong sát trận", "Âm dương trận", "Thất sát trận",
    "Ngũ hành trận"};

engine::Label* rowLabel(const std::string& text, const char* font, float left, float y) {
    return RankRows::label(text, font, kTextScale, left, y);
}

}  // namespace

RankView* RankView::create() { return engine::createAutoreleased<RankView>(); }

bool RankView::init() { return Sprite::init(); }

// The timer callbacks capture this object, so they are cancelled before anything they use is
// released.
RankView::~RankView() {
    unscheduleAllCallbacks();
    tabs_.clear();
    entries_.clear();
    removeAllChildrenWithCleanup(true);
}

// Formation -1 gives an empty text and 8 gives "...". The name table must have an entry for each
// of the kFormations values: a missing one would be a null pointer, which std::string cannot take.
std::string RankView::formationName(int formation) {
    if (formation < 0) return "";
    if (formation >= kFormations) return "...";
    return kFormationNames[static_cast<std::size_t>(formation)];
}

// --- layout

void RankView::buildContent() {
    PopupLook::frame(*this);
    PopupLook::title(*this, delegate_->getText(kTitleText));
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    panel->setPosition(665.0f, 225.0f);
    panel->setContentSize({240.0f, 420.0f});
    addChild(panel);
    pageLabel_ = PopupWidgets::label("1", kTextScale, {205.0f, 26.0f});
    pageLabel_->setColor(kPageColour);
    addChild(pageLabel_, 60, kPageLabelTag);
    addPageMenu();
    addTabs();
    engine::Sprite* header = engine::Sprite::createWithSpriteFrameName("bgmessage.png");
    header->setPosition(257.5f, 410.0f);
    addChild(header, 99);
    // One text heads three columns, its blanks doing the spacing, so moving a column in
    // addShopItem means respacing it here.
    engine::Label* headerText = rowLabel("               L.chiến   C.độ   Trận pháp", PopupWidgets::kFont, 15.0f, 410.0f);
    headerText->setColor(kHeaderColour);
    addChild(headerText, 99);
    list_ = ListApp::create();
    list_->setDelegate(delegate_);
    list_->setTable(485, 340, 15, 55, 485, 30, true, 0, true, true);
    addChild(list_, 10, kListTag);
    // These two calls come last because they use the tabs, the page label and both page buttons
    // made above.
    selectTab(0);
    beginLoad(0, 1);
}

void RankView::addPageMenu() {
    next_ = PopupWidgets::button("btsmall.png", {275.0f, 26.0f}, [this](engine::Ref*) { menuAddCallback(); });
    PopupWidgets::addCaption(next_, "T.sau >>", kTextScale)->setPosition(60.0f, 26.0f);
    previous_ = PopupWidgets::button("btsmall.png", {135.0f, 26.0f}, [this](engine::Ref*) { menuDownCallback(); });
    PopupWidgets::addCaption(previous_, "<< T.trước", kTextScale)->setPosition(60.0f, 26.0f);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {next_, previous_, close}, 50, kPageMenuTag);
}

void RankView::addTabs() {
    std::vector<engine::MenuItem*> items;
    for (int k = 0; k < kFormations; ++k) {
        ControlObject* tab = ControlObject::create();
        const std::string dim = formatText("mvtranphap%d_dis.png", k);
        // Tabs run downwards 52 apart, from y 405 for tab 0 to y 41 for tab 7. The callback copies
        // k, so each tab keeps its own formation.
        tab->setPro(k, dim, dim, nullptr, [this, k](engine::Ref*) { menuNguhanhCallback(k); }, 595.0f,
                    405.0f - 52.0f * static_cast<float>(k));
        // The chosen tab is the disabled one, so the picture without "_dis" is its disabled image
        // and the "_dis" picture serves the tabs that can be tapped.
        tab->setDisabledImage(engine::Sprite::createWithSpriteFrameName(formatText("mvtranphap%d.png", k)));
        tab->setContentSize({70.0f, 72.0f});
        tab->setAnchorPoint({0.5f, 0.5f});
        tab->setScale(0.85f);
        engine::Label* name = rowLabel(formationName(k), PopupWidgets::kFont, 70.0f + 5.0f, 36.0f);
        name->setColor(kTabTextColour);
        tab->addChild(name);
        tabs_.pushBack(tab);
        items.push_back(tab);
    }
    PopupLook::addMenu(*this, items, 100, kTabMenuTag);
}

// --- loading

void RankView::selectTab(int tab) {
    // Exactly the tab whose tag matches is disabled, which marks it as current and stops it from
    // loading again on a tap.
    for (ControlObject* t : tabs_) t->setEnabled(t->getTag() != tab);
}

void RankView::beginRank() {
    selectTab(0);
    beginLoad(0, 1);
}

void RankView::menuNguhanhCallback(int tab) {
    // A tab outside 0 to kFormations - 1 changes nothing; a valid one starts again at page 1.
    if (tab < 0 || tab >= kFormations) return;
    selectTab(tab);
    beginLoad(tab, 1);
}

void RankView::menuAddCallback() {
    // beginLoad does not check its page, so this test and the one in menuDownCallback keep it
    // between 1 and kLastPage.
    if (page_ < kLastPage) beginLoad(formation_, page_ + 1);
}

void RankView::menuDownCallback() {
    if (page_ > 1) beginLoad(formation_, page_ - 1);
}

void RankView::beginLoad(int formation, int page) {
    // Both values are stored before loading, since the cache path and the check of the reply are
    // built from them.
    formation_ = formation;
    page_ = page;
    pageLabel_->setString(std::to_string(page));
    next_->setEnabled(page < kLastPage);
    previous_->setEnabled(page > 1);
    loadRankIn();
}

void RankView::loadRankIn() {
    // The view stays locked until updateListApp shows the page or finishLoad ends the wait.
    setEnable(false);
    // The refresh runs before the file test below, so that test sees the cache as the refresh left
    // it.
    if (RankCache::refreshIfDue(*player_)) report(kSaveConfigReport, 0, 0);
    // One load at a time: a newer load's timer replaces the older one.
    unschedule(kCacheTimer);
    unschedule(kReplyTimer);
    const std::string path = RankCache::pagePath(formation_, page_);
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        // The entries change at once, but the rows on screen follow only when the timer fires.
        entries_ = RankCache::read(path, player_->saveKey);
        report(kTag, kReportCacheHit, 0);
        scheduleOnce([this](float) { finishLoadFromBin(); }, kCacheShowSeconds, kCacheTimer);
        return;
    }
    // This is set before the request is reported, so a reply that arrives during that call is
    // already accepted. The timer started afterwards then finds the flag cleared and does nothing.
    waiting_ = true;
    report(kTag, kReportRequest, 0);
    scheduleOnce([this](float) { finishLoad(); }, kReplyWaitSeconds, kReplyTimer);
}

void RankView::finishLoadFromBin() {
    unschedule(kCacheTimer);
    report(kTag, kReportCacheShown, 0);
    updateListApp();
}

void RankView::finishLoad() {
    // Reached with the flag still set, the wait has run out: the view unlocks with its list
    // untouched, and clearing the flag makes getRankByType refuse a reply that comes later.
    if (!waiting_) return;
    unschedule(kReplyTimer);
    setEnable(true);
    waiting_ = false;
}

void RankView::getRankByType(const ReceiveObject& reply) {
    if (!waiting_) return;
    // A late answer to an earlier page would be cached an hour under the wrong name.
    if (reply.sentInt("type", formation_) != formation_ || reply.sentInt("page", page_) != page_) {
        // Only this reply is dropped. The flag and the timer stay, so the awaited page can still
        // arrive or time out.
        engine::logTagged(kLogTag, "a page that is no longer awaited is dropped");
        return;
    }
    unschedule(kReplyTimer);
    waiting_ = false;
    entries_ = RankCache::fromReply(reply.getPayload());
    saveRankIn();
    updateListApp();
}

void RankView::saveRankIn() {
    // Path and key must match those loadRankIn reads with. A failed write is only logged, and the
    // entries are still shown.
    if (!RankCache::write(entries_, RankCache::pagePath(formation_, page_), player_->saveKey))
        engine::logTagged(kLogTag, "page %d of formation %d not cached", page_, formation_);
}

// --- rows

void RankView::updateListApp() {
    // The list is rebuilt whole, so the old rows go first; unlocking comes last, once the new rows
    // are in place.
    RankRows::clear(*list_);
    for (const RankObjectOpen* entry : entries_) addShopItem(*entry);
    list_->setPro(false, false);
    setEnable(true);
}

void RankView::addShopItem(const RankObjectOpen& entry) {
    AppObject* row = AppObject::create();
    row->setContentSize({485.0f, 30.0f});
    // openHeroView looks the entry up by this id and takes the first match, so ids should differ
    // within a page.
    row->rowId.set(entry.id.get());
    row->thirdValue.set(entry.secondNumber.get());
    const int rank = entry.rank.get();
    // Rank 2 shows the picture mvrank2.png, while rank 4 is written as a number.
    if (rank <= kMedalRanks) {
        engine::Sprite* medal = engine::Sprite::createWithSpriteFrameName(formatText("mvrank%d.png", rank));
        medal->setPosition(15.0f, 13.0f);
        row->addChild(medal);
    } else {
        row->addChild(rowLabel(std::to_string(rank), "blood_number_bold.fnt", 0.0f, 13.0f));
    }
    row->addChild(rowLabel(entry.name.str(), PopupWidgets::kFont, 40.0f, 15.0f));
    row->addChild(rowLabel(std::to_string(entry.firstNumber.get()), "fnt_number.fnt", 150.0f, 13.0f));
    row->addChild(rowLabel(std::to_string(entry.secondNumber.get()), "fnt_number.fnt", 205.0f, 13.0f));
    const int formation = entry.thirdNumber.get();
    engine::Label* formationText = rowLabel(formationName(formation), PopupWidgets::kFont, 270.0f, 15.0f);
    if (formation > 0) formationText->setColor(kFormationColour);
    row->addChild(formationText);
    row->setDelegate(delegate_, kRowReport);
    row->addButton("btsmall.png", "btsmall_dis.png", kRowButtonText, 448.0f, 15.0f, true);
    if (engine::MenuItemSprite* button = row->getButton()) button->setScale(0.75f);
    list_->getRows().pushBack(row);
}

// --- the team view and closing

void RankView::openHeroView(int entryId) {
    // The team view receives a pointer to an entry that entries_ owns, so the entries must not be
    // replaced while it is open. Locking the menus below keeps tabs and paging from starting a
    // load.
    RankObjectOpen* found = nullptr;
    for (RankObjectOpen* entry : entries_)
        if (entry->id.get() == entryId) {
            found = entry;
            break;
        }
    if (!found) return;
    setEnable(false);
    // Removing any earlier team view first keeps a single child under this tag.
    removeChildByTag(kHeroViewTag);
    RankHeroView* view = PopupView::make<RankHeroView>(delegate_, player_);
    if (!view) {
        // Without a view, neither OkNap nor CancelNap would come to unlock the rankings.
        setEnable(true);
        return;
    }
    view->setNaptheDelegate(this);
    addChild(view, 1000, kHeroViewTag);
    view->setHeroView(found);
}

void RankView::OkNap(int answer, int, int) {
    removeChildByTag(kHeroViewTag);
    // Answer 1 is passed on as an attack; any other answer just returns to the list.
    if (answer == 1) {
        report(kTag, kReportAttack, 0);
        // A host that keeps the rankings after the fight was asked for (the battle screen)
        // would otherwise leave them locked with no way to close them.
        if (getParent()) setEnable(true);
        return;
    }
    setEnable(true);
}

void RankView::CancelNap() {
    removeChildByTag(kHeroViewTag);
    setEnable(true);
}

void RankView::OpenMess(const std::string& text) { delegate_->viewDialog(0, 0, 0, text, false, 0, 0); }

void RankView::menuCloseCallback() {
    setEnable(false);
    PopupLook::close(*this, delegate_, kTag, {kPageMenuTag, kTabMenuTag}, true);
}

// Loading, the team view and closing share this one lock. It keeps no count, so the latest call
// decides.
void RankView::setEnable(bool enabled) {
    PopupLook::setMenusEnabled(*this, {kPageMenuTag, kTabMenuTag}, enabled);
    if (list_) list_->setEnable(enabled);
}

void RankView::report(int code, int a, int b) {
    // Without a delegate the report is dropped silently.
    if (delegate_) delegate_->actionDelegate(code, a, b, 0);
}

}  // namespace game
