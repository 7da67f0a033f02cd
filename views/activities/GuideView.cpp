/*
 * Shows the guide window, whose seven tabs share one list that is emptied and refilled on each
 * change. Most tabs print fixed text rows; the rules tab adds clock times, the level tab reads the
 * character's level, and the activities tab builds a grid of buttons. buildContent must have made
 * the tabs and the list before selectTab does anything. A tapped activity carries its own data
 * into a popup, and the main menu is handed to that popup's opening and closing.
 */
#include "views/activities/GuideView.h"

#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/ClockText.h"
#include "views/SubPopup.h"
#include "views/activities/GuideViewGo.h"

namespace game {
namespace {

using Tab = GuideView::Tab;

constexpr float kTextScale = 0.6f;
constexpr float kButtonCaptionScale = 0.65f;
constexpr int kMenuZ = 50;
constexpr int kListZ = 10;
constexpr int kRowMenuZ = 100;
constexpr int kEntryNameTag = 1;
constexpr int kEntriesPerRow = 4;
// From this level on the level tab shows the level in red and takes the level-up button away.
constexpr int kMaxLevel = 150;
/// The list's own stamps are shown as the time they stood for, not as stored.
constexpr std::int64_t kBossStampLead = 1800;
// Both leads are in seconds, like the clock values they are taken from: 900 is 15 minutes and the
// boss lead is 30.
constexpr std::int64_t kDungeonStampLead = 900;

constexpr int kActivitiesText = 347;
constexpr int kLevelWord = 16;
constexpr int kRequiresWord = 96;

// --- colour codes of a text row
constexpr int kPlain = 0;
constexpr int kRed = 1;
constexpr int kGreen = 2;
constexpr int kHeading = 3;
constexpr int kGrey = -1;

// Unknown codes come out white, just like kPlain, so a wrong code still leaves a readable row.
engine::Color3B colourOf(int code) {
    switch (code) {
        case kRed: return {255, 0, 0};
        case kGreen: return {0, 255, 0};
        case kHeading: return {255, 255, 0};
        case kGrey: return {175, 175, 175};
        default: return engine::Color3B::white();
    }
}

// One tab button: its caption, its x and the member function it calls. The rows must follow the
// enum, because the buttons are stored in row order and getTabButton looks them up by enum value;
// a tab put in the wrong place would fetch another's button.
struct TabRow {
    Tab tab;
    const char* label;  ///< null: the text of kActivitiesText
    float x;
    void (GuideView::*pressed)();
};
/// In the order of the Tab enum.
constexpr std::array<TabRow, 7> kTabs{{
    {Tab::Rules, "Quy định", 60.0f, &GuideView::menuTab4Callback},
    {Tab::Activities, nullptr, 160.0f, &GuideView::menuTab1Callback},
    {Tab::Pity, "Bảo hiểm", 260.0f, &GuideView::menuTab5Callback},
    {Tab::Login, "Đăng nhập", 360.0f, &GuideView::menuTab6Callback},
    {Tab::Level, "Tăng cấp", 460.0f, &GuideView::menuTab7Callback},
    {Tab::DemonHunt, "Tróc yêu", 560.0f, &GuideView::menuTab8Callback},
    {Tab::Status, "Chỉ số", 660.0f, &GuideView::menuTab9Callback},
}};

// One line of the list. Nothing here wraps text, so a long sentence is split by hand over several
// entries, and the parts that continue it begin with a space.
struct TextRow {
    const char* text;
    int colour;
};
constexpr TextRow kPityRows[] = {
    {"Bảo hiểm khi triệu hồi tướng", kHeading},
    {"-Triệu hồi sẽ ra ngẫu nhiên tướng hoặc trang bị", kPlain},
    {"-Triệu hồi miễn phí có thể không thành công do sai thời gian (Phụ thuộc thời gian máy chủ)", kPlain},
    {"-Trong vòng 80 lần triệu hồi chắc chắn ra 1 tướng SSR 5 kỹ năng (Với kỹ", kPlain},
    {" năng tấn công 9x và 4 kỹ năng hỗ trợ ngẫu nhiên)", kPlain},
    {" (Kỹ năng hỗ trợ có thể là bùa, bị động, chủ động, triệu hồi... có thể hỗ", kPlain},
    {" trợ nội hoặc ngoại, có thể là trấn phái hoặc không phải trấn phái)", kPlain},
    {" Chú ý: Một số phái ví dụ Đường môn chỉ nhận được 2 kỹ năng hỗ trợ", kPlain},
    {"-Trong vòng 80 lần ra trang bị chắc chắn sẽ ra 1 trang bị Hoàng kim môn", kPlain},
    {" phái với thuộc tính tối đa", kPlain},
};
constexpr TextRow kLoginRows[] = {
    {"Quy định về đăng nhập tài khoản", kHeading},
    {"-Tài khoản đăng nhập mà chưa thoát sẽ không thể đăng nhập ở bất kỳ máy nào", kPlain},
    {"-Bạn cần thoát tài khoản trước khi gỡ game để không bị kẹt tài khoản", kPlain},
};
constexpr TextRow kDemonHuntRows[] = {
    {"Quy định về đua top tróc yêu", kHeading},
    {"-Săn boss khung giờ nhận ngẫu nhiên 3-5 điểm", kPlain},
    {"-Tham gia chiến thắng phó bản có xác xuất nhận 1 điểm", kPlain},
    {"-Triệu hồi nhận 1 điểm / 1 lần", kPlain},
    {"-Hệ thống sẽ tổng kết ngẫu nhiên vào bất kỳ giờ nào ngày cuối cùng", kPlain},
};
constexpr TextRow kStatusRows[] = {
    {"Trạng thái hiệu ứng", kHeading},
    {"-Trúng độc, bỏng: Thời gian hồi lượt không ảnh hưởng", kPlain},
    {"-Bị thương, choáng: Thời gian hồi lượt tăng bốn lần", kPlain},
    {"-Làm chậm: Thời gian hồi lượt tăng hai lần", kPlain},
};
constexpr TextRow kRulesOpening[] = {
    {"-Dùng phần mềm ngoài can thiệp game sẽ bị vào Đại lao.", kPlain},
    {"-Chỉnh thời gian thiết bị không đúng thời gian thực sẽ bị vào Đại lao.", kPlain},
    {"-Khi bị vào Đại lao sẽ không thể vào các hoạt động cho đến khi hết thời gian.", kRed},
};

// An activity that is not a world map, named by a text number. The entry {5, 15, 9, 100} has id 5,
// takes its name from text 15, uses NPC 9 and asks for level 100.
struct FixedEntry {
    int id;
    int nameText;
    int npc;
    int level;
};
constexpr std::array<FixedEntry, 6> kFixedEntries{{
    {1, 209, 1, 1}, {2, 338, 1, 1}, {3, 285, 12, 1}, {4, 252, 12, 1}, {5, 15, 9, 100}, {6, 308, 23, 1},
}};

/// World maps the grid never lists, whatever their type (146 is the prison).
constexpr std::array<int, 5> kUnlistedWorlds{28, 34, 35, 41, 146};
constexpr int kLowestListedType = 4;
constexpr int kUnlistedType = 11;

// Up to eight worlds that share one guide NPC. Shorter lists are filled up with zeros by the
// language's aggregate initialisation.
struct WorldNpc {
    std::array<int, 8> worlds;
    int npc;
};
/// Guide NPCs of the world maps; the unused places hold 0. Every other world has none.
constexpr std::array<WorldNpc, 10> kWorldNpcs{{
    {{29, 36, 43}, 18},
    {{30, 39, 44}, 20},
    {{31, 45, 53, 56}, 14},
    {{32, 40, 42, 46}, 21},
    {{33}, 38},
    {{38}, 4},
    {{47}, 24},
    {{48, 49, 50}, 26},
    {{52}, 6},
    {{54, 111, 112, 113, 114}, 32},
}};

// Returns the NPC of the first row that lists the world, or 0 for none: world 39 gives 20 and
// world 37 gives 0. Zeros are skipped, so padding never matches a world numbered 0.
int guideNpcOf(int world) {
    for (const WorldNpc& row : kWorldNpcs)
        for (const int listed : row.worlds)
            if (listed != 0 && listed == world) return row.npc;
    return 0;
}

// Types below 4 and type 11 are left out, so 3 fails while 4 and 12 pass. The listed exceptions
// are then refused by id.
bool isListedWorld(const WorldObject& world) {
    const int type = world.t.get();
    if (type < kLowestListedType || type == kUnlistedType) return false;
    for (const int unlisted : kUnlistedWorlds)
        if (world.i.get() == unlisted) return false;
    return true;
}

}  // namespace

GuideView* GuideView::create() { return engine::createAutoreleased<GuideView>(); }

// The view covers the 800 x 480 design area and is placed at its centre, so child coordinates run
// from the lower left corner, assuming the sprite's usual centred anchor.
bool GuideView::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("bgmask.png");
    setContentSize(engine::Size(800.0f, 480.0f));
    setPosition(400.0f, 240.0f);
    return true;
}

GuideView::~GuideView() {
    unscheduleAllCallbacks();
    tabs_.clear();
    removeAllChildrenWithCleanup(true);
}

void GuideView::setPlayer(PlayerClass* player, int hostKind) {
    // Stored before the base call, so that content built from then on already knows the host;
    // buildContent refuses any kind but city and battle.
    hostKind_ = hostKind;
    PopupView::setPlayer(player);
}

// Null until buildContent has added the list, which selectTab uses as its sign that the window is
// ready.
ListApp* GuideView::getList() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

engine::MenuItemSprite* GuideView::getTabButton(Tab tab) const {
    const auto index = static_cast<std::size_t>(tab);
    return index < tabs_.size() ? tabs_[index] : nullptr;
}

// --- the window

void GuideView::buildContent() {
    // When this returns early, the tabs and the list do not exist, and selectTab then does
    // nothing.
    if (!player_ || !delegate_ || !player_->character || (hostKind_ != kCityHost && hostKind_ != kBattleHost)) return;
    for (const TabRow& row : kTabs) {
        const auto pressed = row.pressed;
        // The two images are swapped compared with the other buttons: a tab that can be pressed
        // shows the _dis picture, and the selected one, which selectTab disables, shows bttab.png.
        engine::MenuItemSprite* tab = PopupWidgets::button("bttab_dis.png", "bttab.png", {row.x, 455.0f},
                                                           [this, pressed](engine::Ref*) { (this->*pressed)(); });
        engine::Label* caption =
            PopupWidgets::addCaption(tab, row.label ? row.label : delegate_->getText(kActivitiesText), kTextScale);
        caption->setPosition(50.0f, 12.0f);
        // Appended in the order of kTabs, which is what lets the enum value serve as the index.
        tabs_.pushBack(tab);
    }
    levelUp_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {230.0f, 190.0f},
                                    [this](engine::Ref*) { menuTab7BonusCallback(); });
    levelUp_->setScale(0.8f);
    PopupWidgets::addCaption(levelUp_, "Tăng cấp", kButtonCaptionScale);
    // Off and hidden from the start; selectTab brings it out for the level tab alone.
    levelUp_->setEnabled(false);
    levelUp_->setVisible(false);
    engine::MenuItemSprite* close =
        PopupWidgets::button("close.png", {775.0f, 455.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    const auto tab = [this](Tab t) -> engine::MenuItem* { return getTabButton(t); };
    // The tabs, the level button and the close button share one menu, so a single tag is enough to
    // switch them together when a popup opens or the window closes.
    engine::Menu* menu = engine::Menu::createWithArray({tab(Tab::Activities), tab(Tab::Rules), tab(Tab::Pity),
                                                        tab(Tab::Login), tab(Tab::Level), levelUp_,
                                                        tab(Tab::DemonHunt), tab(Tab::Status), close});
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, kMenuZ, kMenuTag);

    ListApp* list = ListApp::create();
    list->setDelegate(delegate_);
    list->setTable(740, 390, 30, 30, 740, 30, true, kTag, true, false);
    addChild(list, kListZ, kListTag);
}

void GuideView::openTab(int n) {
    // These numbers are those of the callbacks, not enum values: 8 opens the demon hunt tab, 5 the
    // pity tab, and any other number the rules.
    selectTab(n == 8 ? Tab::DemonHunt : n == 5 ? Tab::Pity : Tab::Rules);
}

void GuideView::selectTab(Tab tab) {
    if (tabs_.empty() || !getList()) return;
    // The chosen tab is disabled, which shows it as selected and stops a second tap from
    // rebuilding the same list.
    for (const TabRow& row : kTabs) getTabButton(row.tab)->setEnabled(row.tab != tab);
    const bool level = tab == Tab::Level;
    // Set before the tab's content is built, because openLevelRules may switch the button off
    // again at the maximum level or in battle. Doing it afterwards would bring the button back.
    levelUp_->setEnabled(level);
    levelUp_->setVisible(level);
    switch (tab) {
        case Tab::Rules: openQuydinh(); break;
        case Tab::Activities: openHoatdong(); break;
        default: openBaohiem(tab); break;
    }
}

// --- the list

void GuideView::clearList(bool grid) {
    ListApp* list = getList();
    // Rows lose their children with cleanup before they leave the list, which ends any actions and
    // callbacks still running on the old labels and buttons.
    for (AppObject* row : list->getRows()) row->removeAllChildrenWithCleanup(true);
    list->getRows().clear();
    if (grid) {
        // The cell size must agree with the rows added later: 780 x 142 for addGridRow here, 760 x
        // 30 for addTextRow in the other branch.
        list->updateTable(780, 400, 780, 142);
        list->updatePoss(10, 30);
    } else {
        list->updateTable(760, 400, 760, 30);
        list->updatePoss(20, 30);
    }
}

// Adds an empty row to the list's data and returns it to be filled. The list owns it from then on,
// and the open methods call setPro once their rows are in.
AppObject* GuideView::addRow(float width, float height) {
    AppObject* row = AppObject::create();
    row->setContentSize(engine::Size(width, height));
    // Its children stand in cell coordinates.
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    getList()->getRows().pushBack(row);
    return row;
}

void GuideView::addTextRow(const std::string& text, int colour) {
    AppObject* row = addRow(760.0f, 30.0f);
    engine::Label* label = PopupWidgets::leftLabel(text, kTextScale, 0.0f, 15.0f);
    label->setColor(colourOf(colour));
    row->addChild(label, 0);
}

// Prints the fixed rules, then the character's stored times beside the device clock, so the player
// can compare them.
void GuideView::openQuydinh() {
    clearList(false);
    const CharObject& character = *player_->character;
    for (const TextRow& row : kRulesOpening) addTextRow(row.text, row.colour);
    addTextRow(ClockText::line("-Thời gian vào game lần trước: ", character.hti.get()), kPlain);
    // The device time turns red when it lies behind the last recorded entry time, the case that
    // the opening rules warn about.
    addTextRow(ClockText::line("-Thời gian hiện tại của máy: ", engine::Clock::deviceSeconds()),
               ClockText::isBehind(character.hti.get()) ? kRed : kPlain);
    // A stamp of 0 means there is nothing to show, so the row is left out. Otherwise the lead is
    // taken off in 64 bits: a stamp of 10,000 is printed as the time 8,200.
    if (character.tbs.get() != 0)
        addTextRow(ClockText::line("-Thời gian tiêu diệt boss lần trước: ",
                                   static_cast<std::int64_t>(character.tbs.get()) - kBossStampLead),
                   kPlain);
    if (character.tpb.get() != 0)
        addTextRow(ClockText::line("-Thời gian phó bản lần trước: ",
                                   static_cast<std::int64_t>(character.tpb.get()) - kDungeonStampLead),
                   kPlain);
    getList()->setPro(false, false);
}

void GuideView::openBaohiem(Tab tab) {
    clearList(false);
    // A generic lambda, because the row tables are arrays of different lengths and therefore of
    // different types.
    const auto addRows = [this](const auto& rows) {
        for (const TextRow& row : rows) addTextRow(row.text, row.colour);
    };
    switch (tab) {
        case Tab::Pity: addRows(kPityRows); break;
        case Tab::Login: addRows(kLoginRows); break;
        case Tab::DemonHunt: addRows(kDemonHuntRows); break;
        case Tab::Status: addRows(kStatusRows); break;
        // This text depends on the character, so it has its own method. setPro below still runs if
        // that method gives up early, leaving an empty list rather than the previous tab's rows.
        case Tab::Level: openLevelRules(); break;
        default: break;
    }
    getList()->setPro(false, false);
}

void GuideView::openLevelRules() {
    const GuardedReads reads(*delegate_, player_->character.get());
    const int level = reads.stat(CharacterRead::Level);
    // The level is read and then confirmed by the guard. If they disagree, no rows are added and
    // the button that selectTab has just shown is taken away.
    if (!reads.statIs(CharacterRead::Level, level)) {
        levelUp_->setEnabled(false);
        levelUp_->setVisible(false);
        return;
    }
    addTextRow("Quy định về tăng cấp", kHeading);
    addTextRow("-Cấp tài khoản là mốc xác định (Max cấp 150)", kPlain);
    addTextRow(formatText(" (Cấp tài khoản hiện tại: %d)", level), level < kMaxLevel ? kGreen : kRed);
    addTextRow("-Cấp các công trình, cấp tướng không được lớn hơn cấp tài khoản", kPlain);
    addTextRow("-Khi tham gia luyện cấp, phó bản cấp tài khoản sẽ tăng", kPlain);
    addTextRow("-Có thể tăng nhanh cấp tài khoản bằng Thiên sơn tuyết liên", kPlain);
    addTextRow(" (Thiên sơn tuyết liên có tỷ lệ nhận được từ triệu hồi)", kRed);
    // In the city at level 149 the button stays; at 150, or with the battle host at any level, it
    // is hidden and disabled while the rules remain readable.
    if (level >= kMaxLevel || hostKind_ == kBattleHost) {
        levelUp_->setEnabled(false);
        levelUp_->setVisible(false);
    }
}

// --- the activity grid

void GuideView::openHoatdong() {
    // Lists the six fixed activities first and then the world maps, in the order in which
    // worldDefs is walked.
    clearList(true);
    std::vector<Entry> entries;
    for (const FixedEntry& fixed : kFixedEntries)
        entries.push_back({fixed.id, delegate_->getText(fixed.nameText), fixed.npc, fixed.level, true});
    for (const auto& [id, world] : player_->worldDefs) {
        // The host computes the definition's check word afresh. A world whose stored word differs
        // is left out of the grid without a message.
        const bool genuine = world->staticCheck.get() ==
                             delegate_->getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr);
        if (!genuine || !isListedWorld(*world)) continue;
        entries.push_back({world->i.get(), world->name.str(), guideNpcOf(world->i.get()), world->l.get(), false});
    }

    // Read once for the whole grid; it only decides the colour of the level lines.
    const int level = GuardedReads(*delegate_, player_->character.get()).stat(CharacterRead::Level);
    engine::RefVector<ControlObject> row;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        row.pushBack(makeEntry(entries[k], static_cast<int>(k), level));
        // A row is flushed at four entries and the rest after the loop, so 11 entries give rows of
        // 4, 4 and 3. Clearing the vector is harmless, as the row's menu already holds the
        // buttons.
        if (row.size() == kEntriesPerRow) {
            addGridRow(row);
            row.clear();
        }
    }
    if (!row.empty()) addGridRow(row);
    getList()->setPro(false, false);
}

ControlObject* GuideView::makeEntry(const Entry& entry, int k, int characterLevel) {
    const std::string icon = GuideViewGo::activityIcon(entry.id, entry.npc);
    ControlObject* button = ControlObject::create();
    // The column is k modulo 4, giving x = 90, 290, 490 or 690; entry 6 lands in column 2 at 490.
    // The callback captures the plain pointer, so the button does not hold a reference to itself.
    button->setPro(entry.id, icon, icon, nullptr, [this, button](engine::Ref*) { menuPhobanCallback(button); },
                   90.0f + 200.0f * static_cast<float>(k % kEntriesPerRow), 85.0f);
    button->setContentSize(engine::Size(80.0f, 80.0f));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setEnabled(true);
    // Id, level and NPC travel in the button itself, and menuPhobanCallback reads them back from
    // there, so the entries vector need not outlive openHoatdong.
    button->value1.set(static_cast<std::uint32_t>(entry.id));
    button->value2.set(static_cast<std::uint32_t>(entry.level));
    button->value3.set(static_cast<std::uint32_t>(entry.npc));

    // Centred at y = 85, the 80-point button starts at 45, so labels at -10 and -30 stand at 35
    // and 15, still inside the 142-point row. The tag lets the popup find the name again.
    engine::Label* name = PopupWidgets::label(entry.name, kTextScale, {40.0f, -10.0f});
    name->setColor(entry.fixed ? engine::Color3B{0, 255, 255} : engine::Color3B{0, 255, 0});
    button->addChild(name, 0, kEntryNameTag);
    engine::Label* needed = PopupWidgets::label(formatText("%s %s: %d", delegate_->getText(kLevelWord).c_str(),
                                                           delegate_->getText(kRequiresWord).c_str(), entry.level),
                                                kTextScale, {40.0f, -30.0f});
    // Red only informs: an entry above the character's level stays enabled and still opens its
    // popup.
    needed->setColor(characterLevel < entry.level ? engine::Color3B{255, 0, 0} : engine::Color3B{0, 255, 0});
    button->addChild(needed, 0);
    return button;
}

// Each row has its own menu at the row's origin, so the x and y from makeEntry count from the
// row's corner and the buttons move with the row.
void GuideView::addGridRow(const engine::RefVector<ControlObject>& entries) {
    AppObject* row = addRow(780.0f, 142.0f);
    engine::Menu* menu = engine::Menu::createWithArray(std::vector<engine::MenuItem*>(entries.begin(), entries.end()));
    menu->setPosition(0.0f, 0.0f);
    row->addChild(menu, kRowMenuZ, kRowMenuTag);
}

// --- buttons and the information popup

void GuideView::menuTab7BonusCallback() { delegate_->actionDelegate(kTag, kLevelUp, kLevelUp, 0); }

void GuideView::menuPhobanCallback(ControlObject* entry) {
    if (!entry) return;
    // A popup that is still open is removed first, so at most one information popup hangs on the
    // window.
    SubPopup::remove(*this);
    GuideViewGo* popup = GuideViewGo::create();
    // The host, the listener for closing and the player are set before openWorld, which fills the
    // popup and may need them.
    popup->setDelegate(delegate_);
    popup->setNaptheDelegate(this);
    popup->setPlayer(player_);
    // The name comes from the label on the button, found by its tag; without such a label the
    // popup gets an empty name.
    const auto* name = dynamic_cast<const engine::Label*>(entry->getChildByTag(kEntryNameTag));
    popup->openWorld(static_cast<int>(entry->value1.get()), static_cast<int>(entry->value2.get()),
                     static_cast<int>(entry->value3.get()), name ? name->getString() : std::string());
    SubPopup::open(*this, popup, {kMenuTag});
}

// Closes the information popup. It passes the same menu tag as the opening call, so the menu
// affected there is the one dealt with here.
void GuideView::CancelNap() { SubPopup::cancel(*this, {kMenuTag}); }

void GuideView::menuCloseCallback() {
    // The menu goes off first, so a quick second tap cannot send the closing report twice. The
    // report is the last step because the host may remove the view while handling it.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(false);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

}  // namespace game
