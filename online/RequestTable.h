#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

/// The server requests, in the slot order of CaseProcess.
enum class RequestKind {
    checkFbOk,
    openAccount,
    deleteAccount,
    createAccount,
    saveDataOnline,
    getDataOnline,
    checkGift,
    getRankByType,
    checkDate,
    getGifttime,
    getRankEvent,
    getRankEventReward,
    listSummon,
    checkSummonFree,
};

/// One request: where it goes, which of its parameters the key covers (in key order),
/// whether it shows the wait spinner and its failures, and the reply type codes it may
/// produce. Empty names and zero codes end their lists.
struct RequestRow {
    RequestKind kind;
    std::string_view path;
    std::array<std::string_view, 6> keyFields;
    bool showsSpinner;
    bool showsErrors;
    std::array<int, 3> replies;

    bool mayProduce(int t) const;
};

inline constexpr std::array<RequestRow, 14> kRequests{{
    {RequestKind::checkFbOk, "ZUVUDOZ/GetFb.aspx", {"gamefbid"}, true, true, {7777}},
    {RequestKind::openAccount, "ZUVUDOZ/OpeAccount.aspx", {"accid", "user", "pass"}, true, true, {10066}},
    {RequestKind::deleteAccount, "ZUVUDOZ/DelAccount.aspx", {"user", "pass"}, true, true, {177}},
    // A login of an account that is in use elsewhere answers with the hand-over offer.
    {RequestKind::createAccount, "ZUVUDOZ/CreateAccount.aspx", {"user", "pass"}, true, true, {100, 10066}},
    {RequestKind::saveDataOnline, "ZUVUDOZ/SaveData.aspx", {"user", "pass"}, true, true, {1}},
    {RequestKind::getDataOnline, "ZUVUDOZ/GetData.aspx", {"user", "pass"}, true, true, {2}},
    {RequestKind::checkGift, "ZUVUDOZ/CheckGift.aspx", {"id", "code"}, true, true, {10}},
    {RequestKind::getRankByType, "ZUVUDOZ/GetRankByType.aspx", {"accid", "type", "page"}, true, true, {40}},
    {RequestKind::checkDate, "ZUVUDOZ/checkGameVer.aspx", {"accid"}, false, false, {110}},
    {RequestKind::getGifttime, "ZUVUDOZ/CheckGiftTime.aspx", {"id"}, true, true, {300}},
    {RequestKind::getRankEvent, "ZUVUDOZ/GetRankEvent.aspx", {"accid"}, true, true, {41}},
    {RequestKind::getRankEventReward, "ZUVUDOZ/getRankEventReward.aspx",
     {"accid", "user", "pass", "countsum", "counttop"}, true, true, {42}},
    // A summon is answered with its list (or its results, 43); the free check only with
    // the check, which reveals a result of the list already held.
    {RequestKind::listSummon, "ZUVUDOZ/getSummonList.aspx", {"accid", "user", "pass", "type", "countsum", "counttop"},
     true, true, {4311, 43}},
    {RequestKind::checkSummonFree, "ZUVUDOZ/getSummonFreeCk.aspx",
     {"accid", "user", "pass", "type", "countsum", "counttop"}, true, true, {431}},
}};

constexpr bool requestRowsInKindOrder() {
    for (std::size_t i = 0; i < kRequests.size(); ++i)
        if (static_cast<std::size_t>(kRequests[i].kind) != i) return false;
    return true;
}
static_assert(requestRowsInKindOrder(), "kRequests is indexed by RequestKind");

/// The server command and the server clock may come with any reply.
inline constexpr std::array<int, 2> kAlwaysAcceptedReplies{50, 120};

const RequestRow& requestRow(RequestKind kind);
/// Null for a path no request uses.
const RequestRow* findRequestByPath(std::string_view path);
bool isAlwaysAccepted(int t);

}  // namespace game
