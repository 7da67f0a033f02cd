/*
 * Shows a hero's meridian channels and runs the two actions on them: a breakthrough that spends
 * true qi on a chance of meridian points, and a pill that adds true qi. Choosing a channel goes
 * through updateTab(), which derives the number of open acupoints from the hero's points and
 * records it as the selection that costs, rates and effect lines read. The selection and the last
 * known true qi are each kept with a check word, and both actions compare the real balance with
 * that cached amount after moving it. setPlayer() has to follow setDelegate(), because it builds
 * and fills the tab in one go.
 */
#include "views/heroes/HeroViewTab7.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "items/BagStackTake.h"
#include "views/ViewReads.h"
#include "views/heroes/HeroTabChecks.h"
#include "views/heroes/MeridianRules.h"
#include "views/heroes/TabPieceTake.h"

namespace game {
namespace {

/// Where a channel's path starts and the direction of each step to the next mark.
struct ChannelPath {
    engine::Vec2 start;
    std::array<float, kAcupoints - 1> angles;
};
constexpr std::array<ChannelPath, kChannels> kPaths{{
    {{75, 370}, {40, 130, 20, 30, 120, 220, 120, 30, 140}},
    {{90, 370}, {20, 50, 140, 230, 120, 90, 50, 30, 60}},
    {{100, 370}, {130, 30, 10, 120, 180, 40, 140, 30, 130}},
    {{80, 370}, {30, 140, 20, 130, 30, 170, 40, 130, 20}},
    {{80, 370}, {10, 90, 170, 110, 30, 20, 140, 20, 120}},
    {{70, 370}, {0, 30, 80, 150, 160, 120, 60, 40, -10}},
    {{100, 370}, {130, 50, -30, 70, 140, 40, 120, 200, 120}},
    {{65, 370}, {20, 40, 60, 90, 110, 130, 150, 240, 310}},
}};
// Distance between neighbouring marks, in the tab's units.
constexpr float kStep = 52.0f;

/// One effect line: its name, the points or percent per open acupoint, and whether it
/// is shown in percent.
struct Effect {
    const char* name;
    int perAcupoint;
    bool percent;
};
constexpr std::array<std::array<Effect, 2>, kChannels> kEffects{{
    {{{"Sức mạnh", 1, false}, {"Sinh lực", 50, false}}},
    {{{"Thân pháp", 1, false}, {"Sinh lực", 200, false}}},
    {{{"Sinh khí", 1, false}, {"Nội lực", 50, false}}},
    {{{"Nội công", 1, false}, {"Nội lực", 50, false}}},
    {{{"Chí mạng", 1, true}, {"Chính xác", 50, false}}},
    {{{"Công kích", 1, true}, {"Né tránh", 50, false}}},
    {{{"Tốc đánh nội", 1, true}, {"Tốc đánh ngoại", 1, true}}},
    {{{"Sát thương", 3, true}, {"Kháng tất cả", 1, true}}},
}};

// The label shows this table while the roll in breakthrough() uses the next one, indexed alike by
// open acupoints. With one open, 85 is shown and 95 applied; the applied figure is never below the
// shown one.
constexpr std::array<int, 6> kShownRates{100, 85, 70, 65, 50, 35};
constexpr std::array<int, 6> kAppliedChances{100, 95, 90, 77, 61, 45};
constexpr int kSaltLow = 5;
constexpr int kSaltHigh = 999;
constexpr int kSave = 28;
constexpr int kMaximumText = 250;
constexpr int kLargestPillStack = 50;
constexpr int kLargestPressQi = 999999999;
// Upper bound for the points one breakthrough may add once the channel has an open acupoint; the
// larger first gain is exempt.
constexpr int kLargestPointGain = 50;
constexpr int kDefinitionPopup = 9999;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kMagenta{255, 0, 255};

// Counts past the table use its last entry: with 7 open the index is clamped to 5, giving a shown
// rate of 35 and an applied chance of 45.
int byOpen(const std::array<int, 6>& table, int open) {
    return table[static_cast<std::size_t>(std::clamp(open, 0, static_cast<int>(table.size()) - 1))];
}

}  // namespace

HeroViewTab7* HeroViewTab7::create() { return engine::createAutoreleased<HeroViewTab7>(); }

bool HeroViewTab7::init() {
    if (!Sprite::init()) return false;
    // Must be set before the first setSelection(), as the salt is part of the selection word; a
    // later change would make selectionHolds() fail.
    salt_.set(RandomDraws::range(kSaltLow, kSaltHigh));
    return true;
}

HeroViewTab7::~HeroViewTab7() {
    unscheduleAllCallbacks();
    channels_.clear();
    marks_.clear();
    bars_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE RANK VIEW INFO GAME");
}

// --- the rules

int HeroViewTab7::cost(int channel, int open) {
    return open == 0 ? 10 * channel + 40 : 3 * open + channel * (open + 2) + 11;
}

int HeroViewTab7::shownRate(int open) { return byOpen(kShownRates, open); }

int HeroViewTab7::appliedChance(int open) { return byOpen(kAppliedChances, open); }

// Walks the path from its start, so mark 1 is the start itself. In channel 1, mark 2 lies 52 away
// at 40 degrees, about (114.8, 336.6). The channel is used as an index unchecked and must be from
// 1 to kChannels.
engine::Vec2 HeroViewTab7::markPosition(int channel, int number) {
    const ChannelPath& path = kPaths[static_cast<std::size_t>(channel - 1)];
    engine::Vec2 at = path.start;
    for (int i = 1; i < number; ++i) {
        const double radians =
            static_cast<double>(path.angles[static_cast<std::size_t>(i - 1)]) * std::numbers::pi / 180.0;
        at.x += kStep * static_cast<float>(std::cos(radians));
        // Subtracted because y grows upwards while the angles run clockwise, so a positive angle
        // below 180 leads down.
        at.y -= kStep * static_cast<float>(std::sin(radians));
    }
    return at;
}

// --- building

void HeroViewTab7::setPlayer(PlayerClass* player, HeroObject* hero) {
    player_ = player;
    hero_ = hero;
    setContentSize(engine::Size(360.0f, 390.0f));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(605.0f, 220.0f);
    if (!player_ || !player_->character || !hero_ || !delegate_) return;
    bool verified = false;
    const int trueQi = readTrueQi(verified);
    // Without a verified amount nothing is built, since both actions need a trustworthy starting
    // value in the cache.
    if (!verified) return;
    cacheQi(trueQi);
    addButtons();
    addChannels();
    addMarks();
    addLabels();
    for (ControlObject* channel : channels_) channel->setEnabled(true);
    channelButton(1)->setEnabled(false);
    // Needs the marks, bars, buttons and labels to exist already, so it comes after the four add
    // methods.
    updateTab(1);
    // Set before the call below, which returns at once while the tab is not ready. That call uses
    // no pill; it only fills in the count and the button state.
    ready_ = true;
    updateItem664(false);
}

// The tags given here are how button() finds the items again inside the menu, which is itself
// found by kButtonMenuTag.
void HeroViewTab7::addButtons() {
    ControlObject* pill = ControlObject::create();
    pill->setPro(
        kPillIconTag, "mvitembag1.png", "", nullptr, [this](engine::Ref*) { openPill(); }, 90.0f, 75.0f);
    pill->setContentSize(engine::Size(30.0f, 30.0f));
    pill->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("itemicon664.png");
    icon->setPosition(15.0f, 15.0f);
    pill->addChild(icon, 5);
    pill->setEnabled(true);
    engine::MenuItemSprite* skill = PopupWidgets::button("skillicon41500.png", engine::Vec2(230.0f, 200.0f),
                                                         [this](engine::Ref*) { openMeridianSkill(); });
    skill->setTag(kSkillIconTag);
    const auto small = [](int tag, const char* caption, float x, engine::MenuItem::Callback callback) {
        engine::MenuItemSprite* item =
            PopupWidgets::button("btsmall.png", "btsmall_dis.png", engine::Vec2(x, 30.0f), callback);
        item->setTag(tag);
        PopupWidgets::addCaption(item, caption, 0.6f);
        return item;
    };
    engine::Menu* menu =
        engine::Menu::create({pill, skill, small(kUseTag, "Sử dụng", 195.0f, [this](engine::Ref*) { pressUse(); }),
                              small(kBreakTag, "Nâng", 300.0f, [this](engine::Ref*) { breakthrough(); })});
    // With the menu at the origin, item positions are the tab's own coordinates.
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 50, kButtonMenuTag);
}

void HeroViewTab7::addChannels() {
    std::vector<engine::MenuItem*> items;
    for (int c = 1; c <= kChannels; ++c) {
        ControlObject* channel = ControlObject::create();
        // The images are swapped on purpose of state: the selected channel is the disabled button,
        // so the "_dis" frame serves as the normal look and the plain frame as the disabled one.
        const std::string frame = formatText("kinhmach0_%d_dis.png", c);
        channel->setPro(
            c, frame, frame, nullptr, [this, c](engine::Ref*) { pressChannel(c); }, 45.0f,
            370.0f - 45.0f * static_cast<float>(c - 1));
        channel->setDisabledImage(engine::Sprite::createWithSpriteFrameName(formatText("kinhmach0_%d.png", c)));
        channel->setContentSize(engine::Size(70.0f, 67.0f));
        channel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        channel->value1.set(static_cast<std::uint32_t>(c));
        channels_.pushBack(channel);
        items.push_back(channel);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kChannelMenuTag);
}

// Creates marks and bars once at placeholder positions; updateTab() moves them onto the path of
// the chosen channel.
void HeroViewTab7::addMarks() {
    std::vector<engine::MenuItem*> items;
    for (int b = 1; b <= kAcupoints; ++b) {
        ControlObject* point = ControlObject::create();
        point->setPro(
            b, "mvkmtick0.png", "", nullptr, [](engine::Ref*) {}, 0.0f, 0.0f);
        point->setContentSize(engine::Size(30.0f, 30.0f));
        point->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        point->setScale(0.9f);
        point->value1.set(static_cast<std::uint32_t>(b));
        marks_.pushBack(point);
        items.push_back(point);
        // A bar joins a mark to the next one, so the last mark has none and bars_ is one shorter
        // than marks_.
        if (b == kAcupoints) continue;
        RuneClass* fill = RuneClass::create();
        fill->setPro(b, "mvnamechar.png", "mvnamecharhp.png", "mvnamecharhp_dis.png", 50, 8, 0, 0, 1);
        // Anchored at the middle of its left end, so that it starts on its mark and rotates about
        // it.
        fill->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        fill->setMax(100);
        fill->setValue(0);
        bars_.pushBack(fill);
        addChild(fill, 50);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kMarkMenuTag);
}

void HeroViewTab7::addLabels() {
    const auto add = [this](const std::string& text, float x, float y, int tag) {
        engine::Label* shown = PopupWidgets::leftLabel(text, 0.6f, x, y);
        addChild(shown, 10, tag);
        return shown;
    };
    add("", 110.0f, 75.0f, kPillCountTag);
    add("", 199.0f, 370.0f, kTrueQiTag);
    // Captions take tag -1 because they are never looked up again.
    add("Nâng cấp cần:", 199.0f, 170.0f, -1)->setColor(kMagenta);
    add("", 199.0f, 145.0f, kCostTag);
    add("", 199.0f, 120.0f, kChanceTag);
    add("Hiệu quả kinh mạch:", 199.0f, 345.0f, -1)->setColor(kMagenta);
    for (const int tag : {kFirstEffectTag, kSecondEffectTag}) {
        engine::Label* line = PopupWidgets::wrappedLabel("", 0.6f, 200.0f);
        // Anchored at the top left, so wrapped text grows downwards from the position that
        // updateHieuqua() sets.
        line->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        line->setPosition(199.0f, 330.0f);
        addChild(line, 10, tag);
    }
    engine::Label* note = PopupWidgets::wrappedLabel("Mỗi mạch đả thông tăng 1 cấp kỹ năng", 0.6f, 170.0f);
    note->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    note->setPosition(270.0f, 245.0f);
    note->setColor(kMagenta);
    addChild(note, 10);
}

// --- selection

void HeroViewTab7::setSelection(int channel, int open) {
    selected_.set(channel);
    open_.set(open);
    selectionWord_.set(meridianSelectionWord(channel, open, hero_->a.get(), salt_.get()));
}

bool HeroViewTab7::selectionHolds() const {
    return selectionWord_.get() == meridianSelectionWord(selected_.get(), open_.get(), hero_->a.get(), salt_.get());
}

// Call only with a verified amount. Both actions expect the next reading to be this value plus or
// minus what they moved.
void HeroViewTab7::cacheQi(int trueQi) {
    cachedQi_.set(trueQi);
    cachedQiWord_.set(cachedTrueQiWord(trueQi));
}

bool HeroViewTab7::cachedQiHolds() const { return cachedQiWord_.get() == cachedTrueQiWord(cachedQi_.get()); }

// The result means something only when verified comes back true.
int HeroViewTab7::readTrueQi(bool& verified) const {
    int trueQi = 0;
    verified = ViewReads(delegate_, player_).verifiedStat(CharacterRead::TrueQi, trueQi);
    return trueQi;
}

void HeroViewTab7::pressChannel(int channel) {
    // All are enabled first, which releases the previous choice; the new one is then disabled and
    // so cannot be pressed again while selected.
    for (ControlObject* button : channels_) button->setEnabled(true);
    if (ControlObject* chosen = channelButton(channel)) chosen->setEnabled(false);
    updateTab(channel);
}

void HeroViewTab7::updateTab(int channel) {
    if (channel < 1 || channel > kChannels || marks_.size() != static_cast<std::size_t>(kAcupoints)) return;
    // Starts at zero open so that a channel with no acupoint reached still has a valid selection;
    // the loop raises it when it meets the last open mark.
    setSelection(channel, 0);
    // Relies on the Meridian read codes being consecutive, in channel order.
    const int points = ViewReads(delegate_, player_).hero(HeroRead::Meridian1 + channel - 1, hero_);
    const ChannelPath& path = kPaths[static_cast<std::size_t>(channel - 1)];
    for (int i = 1; i <= kAcupoints; ++i) {
        ControlObject* point = mark(i);
        const int threshold = meridianThreshold(channel, i);
        point->value2.set(static_cast<std::uint32_t>(threshold));
        const bool open = points >= threshold;
        point->setNormal(open ? "mvkmtick1.png" : "mvkmtick0.png");
        // True for the last open mark only, given rising thresholds. If marks 1 and 2 needed 60
        // and 90, 75 points would select 1 open.
        if (open && (i == kAcupoints || points < meridianThreshold(channel, i + 1))) setSelection(channel, i);
        point->setPosition(markPosition(channel, i));
        if (i == kAcupoints) continue;
        RuneClass* fill = bar(i);
        const int span = meridianThreshold(channel, i + 1) - threshold;
        fill->setPosition(point->getPosition());
        fill->setRotation(path.angles[static_cast<std::size_t>(i - 1)]);
        fill->setMax(span);
        // The clamp fills bars before the current one and empties those after it. With thresholds
        // 60 and 90, 75 points fill 15 of 30.
        fill->setValue(std::clamp(points - threshold, 0, span));
    }
    // Both read the selection, so they have to run after the loop has settled it.
    updateChankhi();
    updateHieuqua();
}

// --- labels

void HeroViewTab7::updateChankhi() {
    engine::MenuItemSprite* breakButton = button(kBreakTag);
    const ViewReads reads(delegate_, player_);
    if (!breakButton) return;
    if (!reads.characterWordsHold()) {
        breakButton->setEnabled(false);
        return;
    }
    bool verified = false;
    const int trueQi = readTrueQi(verified);
    // An unverified amount leaves the labels and the button as they were.
    if (!verified) return;
    label(kTrueQiTag)->setString(formatText("%s: %d", "Chân khí có", trueQi));
    PopupWidgets::placeLeftEdge(label(kTrueQiTag), 199.0f);
    if (!selectionHolds()) return;
    const int open = open_.get();
    engine::Label* costLine = label(kCostTag);
    engine::Label* chanceLine = label(kChanceTag);
    if (open < kAcupoints) {
        const int price = cost(selected_.get(), open);
        // An exact balance is enough: channel 1 with none open needs 50, so 50 enables the button
        // and 49 turns the price red and disables it.
        const bool affordable = trueQi >= price;
        costLine->setString(formatText("%s: %d", "-Chân khí cần", price));
        costLine->setColor(affordable ? kGreen : kRed);
        breakButton->setEnabled(affordable);
        chanceLine->setString(formatText("%s: %d%c", "-T.lệ t.công", shownRate(open), '%'));
        // Resets the red left behind when a completed channel was shown before, as the label is
        // shared by all channels.
        chanceLine->setColor(engine::Color3B{255, 255, 255});
    } else {
        costLine->setString("-Đã đạt tối đa");
        chanceLine->setString("-Không thể nâng tiếp");
        costLine->setColor(kRed);
        chanceLine->setColor(kRed);
        breakButton->setEnabled(false);
    }
    PopupWidgets::placeLeftEdge(costLine, 199.0f);
    PopupWidgets::placeLeftEdge(chanceLine, 199.0f);
}

// Effects scale with the open count: channel 8 with 4 open shows +12% on its first line and +4% on
// its second.
void HeroViewTab7::updateHieuqua() {
    if (!selectionHolds()) {
        if (engine::MenuItemSprite* breakButton = button(kBreakTag)) breakButton->setEnabled(false);
        return;
    }
    const int open = open_.get();
    const auto& effects = kEffects[static_cast<std::size_t>(selected_.get() - 1)];
    const auto line = [open](const Effect& effect) {
        return effect.percent ? formatText("%s: +%d%c", effect.name, effect.perAcupoint * open, '%')
                              : formatText("%s: +%d điểm", effect.name, effect.perAcupoint * open);
    };
    engine::Label* first = label(kFirstEffectTag);
    engine::Label* second = label(kSecondEffectTag);
    first->setString(line(effects[0]));
    first->setPosition(199.0f, 330.0f);
    second->setString(line(effects[1]));
    // Content size ignores the label's scale, so the height is multiplied by it. The second line
    // then sits 5 below the first even if that one wraps.
    const float firstHeight = first->getContentSize().height * first->getScaleY();
    second->setPosition(199.0f, 330.0f - firstHeight - 5.0f);
}

// --- breakthrough

void HeroViewTab7::breakthrough() {
    engine::MenuItemSprite* breakButton = button(kBreakTag);
    const ViewReads reads(delegate_, player_);
    if (!reads.characterWordsHold() || !reads.heroWordsHold(hero_) || !selectionHolds() || !cachedQiHolds()) {
        if (breakButton) breakButton->setEnabled(false);
        return;
    }
    if (!reads.statCellWellFormed(CharacterRead::TrueQi)) return;
    const int channel = selected_.get();
    const int open = open_.get();
    if (open >= kAcupoints) return;
    const int price = cost(channel, open);
    bool verified = false;
    const int trueQi = readTrueQi(verified);
    if (!verified || trueQi < price) return;
    // The amount is signed, negative here and positive for a pill. currencyCheck() gets the same
    // currency, amount and reason as the call itself, so they must be changed together.
    delegate_->x7m21g42(kCurrencyTrueQi, -price, currencyCheck(kCurrencyTrueQi, -price, kReasonSpend), kReasonSpend);
    const int chance = appliedChance(open);
    const int after = readTrueQi(verified);
    // Goes on only if the balance fell by exactly the price from the cached value; the cache is
    // moved after that.
    if (!verified || after != cachedQi_.get() - price) return;
    cacheQi(after);
    const float roll = 100.0f * RandomDraws::fraction();
    // Success includes equality: with 3 open the chance is 77, so a roll of 77 passes and 80
    // fails. At chance 100 a fraction of at most 1 cannot fail.
    if (roll > static_cast<float>(chance)) {
        // The spent true qi is resealed and saved on failure too, before the labels are refreshed
        // from it.
        reads.resealCharacter();
        delegate_->actionDelegate(kSave, 0, 0, 0);
        say("Xung huyệt thất bại");
        updateChankhi();
        return;
    }
    // Checks the cells of all the channels, not just the selected one, before any points are
    // written.
    for (int c = 1; c <= kChannels; ++c)
        if (!reads.heroCellWellFormed(HeroRead::Meridian1 + c - 1, hero_)) return;
    // The first gain depends on the channel: 64 for channel 1, 344 for channel 8. Later ones are
    // 20 plus a truncated draw, so a fraction of 0.5 gives 35.
    const int gain =
        open == 0 ? 4 * channel * (channel + 1) + 56 : 20 + RandomDraws::truncate(30.0f * RandomDraws::fraction());
    int points = 0;
    if (!reads.verified(HeroRead::Meridian1 + channel - 1, hero_, points)) return;
    reads.writeHero(HeroWrite::Meridian1 + channel - 1, hero_, points + gain);
    // Reads the written value back and stops before resealing and saving if the rise exceeds the
    // bound. With none open the test is skipped, because even the smallest first gain, 64, is
    // above it.
    if (open >= 1 && reads.hero(HeroRead::Meridian1 + channel - 1, hero_) - points > kLargestPointGain) return;
    reads.resealHero(hero_);
    reads.resealCharacter();
    delegate_->actionDelegate(kSave, 0, 0, 0);
    say(formatText("Xung huyệt thành công. Nhận %d điểm kinh mạch", gain));
    updateTab(channel);
}

// --- pills

void HeroViewTab7::pressUse() {
    bool verified = false;
    if (readTrueQi(verified) > kLargestPressQi) return;
    updateItem664(true);
    // Needed because updateItem664() refreshes only the pill count, while new true qi changes the
    // balance text and may make a breakthrough affordable.
    updateChankhi();
}

// With use set, it consumes at most one pill; in either case it then recounts the pills and
// updates the label and button.
void HeroViewTab7::updateItem664(bool use) {
    if (!ready_) return;
    // Nested calls return at once, and every early return below leaves the flag down. After a
    // failed check the method therefore does nothing until setPlayer() raises the flag again.
    ready_ = false;
    const ViewReads reads(delegate_, player_);
    engine::MenuItemSprite* useButton = button(kUseTag);
    if (!reads.characterWordsHold()) {
        if (useButton) useButton->setEnabled(false);
        return;
    }
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(kPill);
    if (!definition || !reads.statCellWellFormed(CharacterRead::TrueQi)) return;
    bool used = false;
    bool limitShown = false;
    // Iterates over a copy that holds references, since taking a pill can change the bag and
    // release the item in the middle of the loop.
    const std::vector<engine::RefPtr<ItemObject>> stacks(player_->bag.begin(), player_->bag.end());
    for (const engine::RefPtr<ItemObject>& item : stacks) {
        if (!use || used || limitShown) break;
        if (item->e.get() != 0 || item->a.get() != kPill || !reads.itemWordsHold(item.get())) continue;
        int count = 0;
        if (!reads.verified(ItemCode::Level, item.get(), count)) return;
        if (count < 1) continue;
        bool verified = false;
        // The limit is tested before the pill is used, so a balance exactly at the limit still
        // accepts one and may end above it.
        if (readTrueQi(verified) > kTrueQiLimit) {
            say(formatText("%s %s", "Chân khí", delegate_->getText(kMaximumText).c_str()));
            limitShown = true;
            break;
        }
        if (count > kLargestPillStack) return;
        // The gain is drawn first, as the rule orders the draws; the smaller stack is
        // made before the true qi moves.
        const int gain = 1 + RandomDraws::truncate(9.0f * RandomDraws::fraction());
        BagStackTake piece(*player_, item.get(), count);
        if (!piece.isReady()) return;
        delegate_->x7m21g42(kCurrencyTrueQi, gain, currencyCheck(kCurrencyTrueQi, gain, kReasonGain), kReasonGain);
        reads.resealCharacter();
        if (!takeReported(*delegate_, piece, *item)) return;
        const int after = readTrueQi(verified);
        // As in breakthrough(), the new balance must equal the cached one plus the gain before the
        // cache follows it.
        if (!verified || after != cachedQi_.get() + gain) return;
        cacheQi(after);
        used = true;
    }
    int pills = 0;
    // Counts from the live bag, not the copy, so the pill just used is already gone. Stacks of 20
    // and 7 give 27; those failing their checks are left out.
    for (ItemObject* item : player_->bag) {
        int count = 0;
        if (item->e.get() == 0 && item->a.get() == kPill && reads.itemWordsHold(item) &&
            reads.verified(ItemCode::Level, item, count))
            pills += count;
    }
    engine::Label* countLine = label(kPillCountTag);
    countLine->setString(formatText("%s: %d", definition->name.str().c_str(), pills));
    PopupWidgets::placeLeftEdge(countLine, 110.0f);
    countLine->setColor(pills >= 1 ? kGreen : kRed);
    if (useButton) useButton->setEnabled(pills >= 1);
    // Saves only when a pill was used, so the call from setPlayer() does not trigger a save.
    if (used) delegate_->actionDelegate(kSave, 0, 0, 0);
    ready_ = true;
}

// --- definition popups

void HeroViewTab7::openPill() {
    engine::MenuItemSprite* icon = button(kPillIconTag);
    if (icon) delegate_->viewItemOpen(kDefinitionPopup, player_->itemDefs.objectForKey(kPill), hostPoint(*icon), 0);
}

void HeroViewTab7::openMeridianSkill() {
    engine::MenuItemSprite* icon = button(kSkillIconTag);
    if (icon)
        delegate_->viewSkillOpen(kDefinitionPopup, player_->skillDefs.objectForKey(kMeridianSkill), hostPoint(*icon),
                                 0);
}

// Returns the icon's position in the space of the hero screen's parent, which is where the popups
// are placed.
engine::Vec2 HeroViewTab7::hostPoint(const engine::Node& icon) const {
    // Up through the tab and the hero screen to the host, each by its own node transform.
    engine::Vec2 point = icon.getPosition();
    for (const engine::Node* node = icon.getParent(); node && node->getParent(); node = node->getParent()) {
        point = node->getNodeToParentTransform().apply(point);
        // Tested after the transform is applied, so the hero screen's own transform is included
        // before the walk ends.
        if (node == getParent()) break;
    }
    return point;
}

// --- look-ups

engine::MenuItemSprite* HeroViewTab7::button(int tag) const {
    engine::Node* menu = getChildByTag(kButtonMenuTag);
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

// Channels count from 1 and the vector from 0; numbers outside the range give null, as in mark()
// and bar().
ControlObject* HeroViewTab7::channelButton(int channel) const {
    return channel >= 1 && channel <= static_cast<int>(channels_.size())
               ? channels_.at(static_cast<std::size_t>(channel - 1))
               : nullptr;
}

ControlObject* HeroViewTab7::mark(int number) const {
    return number >= 1 && number <= static_cast<int>(marks_.size()) ? marks_.at(static_cast<std::size_t>(number - 1))
                                                                    : nullptr;
}

RuneClass* HeroViewTab7::bar(int number) const {
    return number >= 1 && number <= static_cast<int>(bars_.size()) ? bars_.at(static_cast<std::size_t>(number - 1))
                                                                   : nullptr;
}

engine::Label* HeroViewTab7::label(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

void HeroViewTab7::say(const std::string& text) { delegate_->openMessage(text); }

}  // namespace game
