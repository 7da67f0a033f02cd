/*
 * Applies the server's two kinds of summon reply to the character. Both re-enable popups, accept
 * the reply only if its counter matches the character's, and set the time of the next free summon.
 * smocc also rolls the batch of results, raises the counter and schedules an upload. Each then
 * consumes the summon through the popup if that is open, and saves everything itself when nothing
 * was consumed.
 */
#include "screens/city/CitySummonReplies.h"

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "items/SummonRolls.h"
#include "online/JsonFields.h"
#include "online/ReceiveObject.h"
#include "screens/city/city.h"
#include "views/summon/SummonTime.h"

namespace game {
namespace {

// The shared code that the report dispatch maps to CitySave::All.
constexpr int kSaveAllCode = 28;
constexpr int kHeroResult = 1;
constexpr int kItemResult = 2;

/// The (kind, count) a summon list reply with "ok" 1 consumes, by its "type".
struct ConsumeRow {
    int type;
    int count;
};
// The reply's type is also the kind passed to beginRut, so only the count has to be looked up.
constexpr ConsumeRow kConsumed[] = {{SummonTime::kTenFold, 10}, {SummonTime::kFree, 1}, {SummonTime::kSingle, 1}};

}  // namespace

// Null while the popup is closed; callers look it up when they need it and do not keep it.
SummonTime* CitySummonReplies::popup() const {
    return dynamic_cast<SummonTime*>(city_.getChildByTag(SummonTime::kTag));
}

// Success is judged by the player's summons list getting shorter, so the size must be read before
// beginRut runs.
bool CitySummonReplies::summonFrom(SummonTime& shown, int kind, int count, bool reveal) {
    const std::size_t held = city_.getPlayer()->summons.size();
    shown.beginRut(kind, count, SummonTime::rutCheck(kind, count), reveal);
    return city_.getPlayer()->summons.size() < held;
}

void CitySummonReplies::saveAll() { city_.actionDelegate(kSaveAllCode, 0, 0, 0); }

// The caller must have made sure there is a character. Failed check words or an unsteady counter
// refuse silently; only a counter mismatch tells the player.
bool CitySummonReplies::acceptsHeader(const rapidjson::Value& header) {
    CharObject& character = *city_.character();
    if (!checkWordsHold(character)) return false;
    const int counter = readStat(character, CharacterRead::SummonCounter);
    if (!statIs(character, CharacterRead::SummonCounter, counter)) return false;
    // With the counter at 12, a reply made for 11 is refused. As smocc raises the counter by what
    // it added, a batch that added something cannot be applied twice.
    if (jsonInt(header, "idxsummon") == counter) return true;
    city_.openMessage(city_.getPlayer()->l.get() == 1 ? "Triệu hồi không hợp lệ. Bạn cần tải n.vật lại"
                                                      : "Invalid summon. You need to load the heroes");
    return false;
}

void CitySummonReplies::setFreeTime(const rapidjson::Value& header) {
    // Widened to 64 bits before multiplying so that large hours cannot overflow. One hour, 30
    // minutes and 5 seconds give 5405.
    const std::int64_t ahead = static_cast<std::int64_t>(jsonInt(header, "h")) * 3600 +
                               static_cast<std::int64_t>(jsonInt(header, "m")) * 60 + jsonInt(header, "s");
    // The server sends a time span; it is stored as a moment on the device clock.
    city_.character()->tism.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds() + ahead));
    if (SummonTime* shown = popup()) shown->updateTime();
}

// Entry 0 is the header, so results start at 1. Entries of an unknown kind are skipped. A Stop
// ends the batch at once, and smocc then returns before it raises the counter.
bool CitySummonReplies::rollBatch(const rapidjson::Value& batch, int& added) {
    SummonRolls rolls(*city_.getPlayer());
    for (rapidjson::SizeType n = 1; n < batch.Size(); ++n) {
        const rapidjson::Value& result = batch[n];
        const int kind = jsonInt(result, "t");
        if (kind != kHeroResult && kind != kItemResult) continue;
        const int id = jsonInt(result, "i");
        const int p = jsonInt(result, "p");
        const int l = jsonInt(result, "l");
        const SummonRolls::Outcome outcome = kind == kHeroResult ? rolls.rollHero(id, p, l) : rolls.rollItem(id, p, l);
        if (outcome == SummonRolls::Outcome::Stop) return false;
        // Other outcomes are passed over, so the counter rises by what was added, not by the batch
        // length.
        if (outcome == SummonRolls::Outcome::Added) ++added;
    }
    return true;
}

void CitySummonReplies::smocc(const ReceiveObject& reply) {
    // Comes before every early return, so a refused or malformed reply cannot leave popups
    // disabled.
    city_.setEnablePopup(true);
    const rapidjson::Value& batch = reply.getPayload();
    CharObject* character = city_.character();
    if (!character || !batch.IsArray() || batch.Empty() || !batch[0].IsObject()) return;
    const rapidjson::Value& header = batch[0];
    if (!acceptsHeader(header)) return;
    setFreeTime(header);
    int added = 0;
    if (!rollBatch(batch, added)) return;
    const int counter = readStat(*character, CharacterRead::SummonCounter);
    // With the counter at 12 and ten results added it becomes 22. The check words are stored
    // afterwards so that they cover the new value.
    writeStat(*character, CharacterWrite::SummonCounter, counter + added);
    storeCheckWords(*character);
    SummonTime* shown = popup();
    bool consumed = false;
    if (jsonInt(header, "ok") == 1 && shown) {
        const int type = jsonInt(header, "type");
        for (const ConsumeRow& row : kConsumed)
            if (row.type == type) consumed = summonFrom(*shown, type, row.count, false);
    }
    // A summon that took nothing (no such type, a shortfall, a refusal) still leaves the
    // raised counter to be saved.
    if (!consumed) saveAll();
    // The callback captures the city, not this object, so it does not rely on this object
    // outliving the delay.
    city* owner = &city_;
    owner->scheduleOnce([owner](float dt) { owner->beginSaveDataChar(dt); }, kUploadDelay, "beginSaveDataChar");
}

void CitySummonReplies::smofreeck(const ReceiveObject& reply) {
    city_.setEnablePopup(true);
    const rapidjson::Value& payload = reply.getPayload();
    // The header may be the payload itself or the first object in an array.
    const rapidjson::Value* header = payload.IsObject() ? &payload : jsonFirstObject(payload);
    if (!city_.character() || !header || header->MemberCount() == 0) return;
    if (!acceptsHeader(*header)) return;
    setFreeTime(*header);
    storeCheckWords(*city_.character());
    SummonTime* shown = popup();
    // The popup test must precede the dereference. Unlike smocc, any non-zero "ok" counts, and the
    // summon is revealed.
    const bool consumed = jsonInt(*header, "ok") != 0 && shown && summonFrom(*shown, SummonTime::kFree, 1, true);
    if (!consumed) saveAll();
}

}  // namespace game
