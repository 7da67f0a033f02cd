// A server reply body: parsed, its members read as the handlers read them, ranking and
// race entries made from its payload, its message encoded as a request value.
#include <cstddef>
#include <cstdint>

#include "core/RankCache.h"
#include "engine/AutoreleasePool.h"
#include "fuzz/FuzzGame.h"
#include "online/JsonFields.h"
#include "online/ReceiveObject.h"
#include "online/WireText.h"

namespace {

/// Members the handlers read from a reply's elements.
constexpr const char* kMembers[] = {"idxsummon", "ok", "h", "m", "s", "types", "isck", "ver", "t", "i", "p", "l",
                                    "n", "sk", "f1", "ca", "y", "d"};

void readMembers(const rapidjson::Value& element) {
    for (const char* name : kMembers) {
        game::jsonInt(element, name);
        game::jsonUInt(element, name);
        game::jsonString(element, name);
        game::jsonMember(element, name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame::get();
    const auto reply = game::ReceiveObject::parse(fuzz::FuzzGame::bytes(data, size));
    if (!reply) return 0;
    game::urlEncode(reply->getMessage());
    game::to_string2(reply->getT());
    for (const char* name : kMembers) {
        reply->firstInt(name);
        reply->firstUInt(name);
        reply->firstString(name);
    }
    const rapidjson::Value& payload = reply->getPayload();
    game::jsonFirstObject(payload);
    if (payload.IsArray()) {
        for (const rapidjson::Value& element : payload.GetArray()) readMembers(element);
    } else {
        readMembers(payload);
    }
    game::RankCache::fromReply(payload, game::RankForm::Ranking);
    game::RankCache::fromReply(payload, game::RankForm::Race);
    engine::AutoreleasePool::instance().drain();
    return 0;
}
