#pragma once

#include <rapidjson/document.h>

namespace game {

class city;
class ReceiveObject;
class SummonTime;

/// The city's answers to the two summon replies: 4311, a batch of server-prepared results
/// rolled once and kept in the summon result list (then consumed at once when the server
/// says so), and 431, the free-summon check. Both keep the summon sequence and the
/// next-free-summon time in step with the server's.
class CitySummonReplies {
public:
    static constexpr float kUploadDelay = 0.02f;

    explicit CitySummonReplies(city& owner) : city_(owner) {}

    /// smocc: the summon list reply.
    void smocc(const ReceiveObject& reply);
    /// smofreeck: the free-summon check reply, one object (an array's first object reads the same).
    void smofreeck(const ReceiveObject& reply);

private:
    /// The character's words hold and the reply continues the summon sequence; the toast
    /// of a broken sequence otherwise.
    bool acceptsHeader(const rapidjson::Value& header);
    /// The next free summon from the reply's hours, minutes and seconds.
    void setFreeTime(const rapidjson::Value& header);
    /// Rolls the batch; false when a candidate's check stopped the reply.
    bool rollBatch(const rapidjson::Value& batch, int& added);
    SummonTime* popup() const;
    /// The popup's summon from the held results; true when it took them (it saved then).
    bool summonFrom(SummonTime& shown, int kind, int count, bool reveal);
    void saveAll();

    city& city_;
};

}  // namespace game
