/*
 * Answers questions about an exchange event by looking its id up in one constant table. A row
 * holds item and text ids plus two style enums, and title and guide switch on those enums to turn
 * the ids into a string. The rows of events 350 and 811 have no boxes, since theirs come from a
 * random draw or from the caller's prize. An id without a row gets the default cost, no boxes and
 * the plain exchange text.
 */
#include "views/activities/EventRecipe.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"

namespace game {
namespace {

constexpr int kExchangeText = 330;
constexpr int kHandInText = 193;
constexpr int kReceivedText = 60;
constexpr int kCounterText = 290;
constexpr int kCounterButtonText = 292;
constexpr int kBookText = 325;
constexpr int kPassText = 121;
constexpr int kRequiresText = 96;
constexpr int kRareText = 230;
constexpr int kCostText = 87;
constexpr int kCostUnitText = 293;
constexpr int kBook = 959;
constexpr int kPrizeEvent = 811;
constexpr int kDrawnEvent = 350;

/// How a title names what the event gives.
enum class Title { ItemName, TextName, Counter, Books120, Books150, Prize, Plain };
/// How the guide toast reads.
enum class Guide { NameAndDescription, ItemName, TextName, Counter, Books120, Books150, Rare, Random, Plain };

// One event's data, with ids that are resolved when a text is built. The style decides whether a
// subject is read as an item id or as a text id, so title and subject must be changed together,
// and so must guide and guideSubject.
struct EventRow {
    int event;
    Title title;
    int lead;     ///< text id before the subject
    int subject;  ///< item id (names) or text id
    int button;   ///< text id of the exchange button
    Guide guide;
    int guideLead;
    int guideSubject;
    // Slots a row leaves out are {0, 0}; a required count of 0 marks a slot as absent.
    std::array<EventRecipe::Box, 4> boxes;
    int cost;
};

constexpr int kNone = 0;

// rowOf searches from the top and stops at the first match, so the order is free but an id must
// appear once: a second row with the same id would never be reached.
constexpr std::array<EventRow, 12> kEvents{{
    {100, Title::ItemName, kHandInText, 551, kHandInText, Guide::NameAndDescription, kHandInText, 551, {{{551, 1}}}, 5'000},
    {240, Title::ItemName, kExchangeText, 240, kExchangeText, Guide::ItemName, kReceivedText, 240,
     {{{238, 1}, {239, 1}, {650, 1}, {651, 1}}}, 1'000'000},
    {300, Title::TextName, kExchangeText, kPassText, kExchangeText, Guide::TextName, kExchangeText, kPassText,
     {{{650, 2}, {651, 2}}}, 5'000},
    {350, Title::ItemName, kExchangeText, 907, kExchangeText, Guide::NameAndDescription, kExchangeText, 907, {}, 5'000},
    {450, Title::Counter, kCounterText, kNone, kCounterButtonText, Guide::Counter, kCounterText, kNone,
     {{{901, 1}, {902, 1}, {903, 1}}}, 5'000},
    {452, Title::Books120, kExchangeText, kBookText, kExchangeText, Guide::Books120, kRequiresText, kBook,
     {{{959, 5}, {552, 1}, {553, 1}}}, 5'000},
    {552, Title::ItemName, kHandInText, 552, kHandInText, Guide::NameAndDescription, kHandInText, 552, {{{552, 1}}}, 5'000},
    {553, Title::ItemName, kHandInText, 553, kHandInText, Guide::NameAndDescription, kHandInText, 553, {{{553, 1}}}, 5'000},
    {557, Title::ItemName, kHandInText, 557, kHandInText, Guide::NameAndDescription, kHandInText, 557, {{{557, 1}}}, 5'000},
    {811, Title::Prize, kNone, kNone, kExchangeText, Guide::Rare, kRareText, kNone, {}, 5'000},
    {931, Title::ItemName, kExchangeText, 931, kExchangeText, Guide::Random, kReceivedText, 931,
     {{{931, 1}, {929, 1}, {650, 1}, {651, 1}}}, 500'000},
    {4522, Title::Books150, kExchangeText, kBookText, kExchangeText, Guide::Books150, kRequiresText, kBook,
     {{{959, 5}, {552, 1}, {553, 1}, {241, 1}}}, 5'000},
}};

const EventRow* rowOf(int event) {
    for (const EventRow& row : kEvents)
        if (row.event == event) return &row;
    return nullptr;
}

// An item without a definition gives an empty string, so the text built around it shows empty
// brackets.
std::string nameOf(const PlayerClass& player, int item) {
    const ItemObjectOpen* definition = player.itemDefs.objectForKey(item);
    return definition ? std::string(definition->name.c_str()) : std::string();
}

std::string descriptionOf(const PlayerClass& player, int item) {
    const ItemObjectOpen* definition = player.itemDefs.objectForKey(item);
    return definition ? std::string(definition->description.c_str()) : std::string();
}

}  // namespace

int EventRecipe::cost(int event) {
    const EventRow* row = rowOf(event);
    return row ? row->cost : kDefaultCost;
}

std::vector<EventRecipe::Box> EventRecipe::boxes(int event, int prize) {
    std::vector<Box> boxes;
    // Handled before the table is consulted. A new call draws again, so a caller that shows the
    // boxes and checks them later has to keep the returned list.
    if (event == kDrawnEvent) {
        for (const int item : drawBoxes350()) boxes.push_back({item, 1});
        return boxes;
    }
    if (event == kPrizeEvent) return {{prize, 1}};
    const EventRow* row = rowOf(event);
    if (!row) return boxes;
    // Drops the absent slots: event 300 fills two of its four, so two boxes come out.
    for (const Box& box : row->boxes)
        if (box.required > 0) boxes.push_back(box);
    return boxes;
}

std::vector<int> EventRecipe::drawBoxes350() {
    std::vector<int> items{701, 702, 703, 704, 705, 706, 707};
    // Four of the seven leave the list, and the three that remain are the result: if 702, 703, 705
    // and 707 go, the boxes are 701, 704 and 706.
    for (int n = 0; n < 4; ++n) RandomDraws::takeFrom(items);
    return items;
}

int EventRecipe::replacement() {
    constexpr std::array<int, 4> kStandIns{650, 651, 552, 553};
    const int roll = RandomDraws::percentile();
    return kStandIns[static_cast<std::size_t>(roll >= 100 ? 3 : roll / 25)];
}

std::string EventRecipe::title(ActionDelegate& host, const PlayerClass& player, int event, int counter) {
    const EventRow* row = rowOf(event);
    if (!row) return host.getText(kExchangeText);
    // Read before the switch, so event 811 asks for text 0 although its Prize style then ignores
    // the answer.
    const std::string lead = host.getText(row->lead);
    switch (row->title) {
        case Title::ItemName: return formatText("%s [%s]", lead.c_str(), nameOf(player, row->subject).c_str());
        case Title::TextName: return formatText("%s [%s]", lead.c_str(), host.getText(row->subject).c_str());
        // The counter is printed as passed, without clamping: 7 reads "7/50".
        case Title::Counter: return formatText("%s: %d/%d", lead.c_str(), counter, kCounterCap);
        case Title::Books120: return formatText("%s [%s 120]", lead.c_str(), host.getText(row->subject).c_str());
        case Title::Books150: return formatText("%s [%s 150]", lead.c_str(), host.getText(row->subject).c_str());
        case Title::Prize: return "Trao quà duyên kỳ ngộ";
        case Title::Plain: break;
    }
    return host.getText(kExchangeText);
}

std::string EventRecipe::buttonCaption(ActionDelegate& host, int event) {
    const EventRow* row = rowOf(event);
    return host.getText(row ? row->button : kExchangeText);
}

std::string EventRecipe::guide(ActionDelegate& host, const PlayerClass& player, int event, int prize) {
    const EventRow* row = rowOf(event);
    if (!row) return host.getText(kExchangeText);
    const std::string lead = host.getText(row->guideLead);
    switch (row->guide) {
        case Guide::NameAndDescription:
            return formatText("%s [%s] %s", lead.c_str(), nameOf(player, row->guideSubject).c_str(),
                              descriptionOf(player, row->guideSubject).c_str());
        case Guide::ItemName: return formatText("%s [%s]", lead.c_str(), nameOf(player, row->guideSubject).c_str());
        case Guide::TextName:
            return formatText("%s [%s]", lead.c_str(), host.getText(row->guideSubject).c_str());
        case Guide::Counter: return lead;
        // Both book styles take the item name from kBook and the text from kBookText directly, so
        // changing guideSubject in their rows has no effect.
        case Guide::Books120:
            return formatText("%s [%s] %s 120 đủ ngũ hành", lead.c_str(), nameOf(player, kBook).c_str(),
                              host.getText(kBookText).c_str());
        case Guide::Books150:
            return formatText("%s [%s] %s 150 đủ ngũ hành", lead.c_str(), nameOf(player, kBook).c_str(),
                              host.getText(kBookText).c_str());
        // The item comes from the argument, not from the row. Pass the same prize as to boxes, or
        // the toast names a different item from the one in the box.
        case Guide::Rare: return formatText("%s [%s] lấy vật phẩm hiếm có", lead.c_str(), nameOf(player, prize).c_str());
        case Guide::Random:
            return formatText("%s [%s] ngẫu nhiên", lead.c_str(), nameOf(player, row->guideSubject).c_str());
        case Guide::Plain: break;
    }
    return host.getText(kExchangeText);
}

std::string EventRecipe::costLine(ActionDelegate& host, int cost) {
    const std::string lead = host.getText(kCostText);
    const std::string unit = host.getText(kCostUnitText);
    // Splits the cost at ten thousand: 1'000'000 prints 100 and the unit alone, 5'000 prints 0,
    // the unit and 5000. The rest is padded to four digits, so 20'050 ends in 0050 and can't be
    // read as 50.
    if (cost % 10'000 == 0) return formatText("%s: %d %s", lead.c_str(), cost / 10'000, unit.c_str());
    return formatText("%s: %d %s %.4d", lead.c_str(), cost / 10'000, unit.c_str(), cost % 10'000);
}

}  // namespace game
