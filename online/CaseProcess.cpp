/*
 * Turns typed arguments into a list of named text parameters and hands it, with a path and a key,
 * to the delegate's ClientExec. A builder only settles the order of its list and its RequestKind;
 * send does the common work, driven by the request's table row. The delegate has to be set before
 * a builder is called, because without one the request is logged and dropped. The two summon
 * builders meet in one helper, and the upload is the one builder that appends parameters in a
 * loop.
 */
#include "online/CaseProcess.h"

#include <array>
#include <string_view>

#include "core/CaseDelegate.h"
#include "core/GameConstants.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "online/WireText.h"

namespace game {
namespace {

constexpr const char* kTag = "request";

ParaObject number(std::string name, std::int32_t value) { return {std::move(name), to_string2(value)}; }
// The cast keeps the 32 bits but changes the sign from 2147483648 up: 4294967295 reaches number as
// -1.
ParaObject unsignedNumber(std::string name, std::uint32_t value) {
    return number(std::move(name), static_cast<std::int32_t>(value));
}
ParaObject text(std::string name, const std::string& value) { return {std::move(name), value}; }

/// The raw value of the first parameter of that name.
std::string_view valueOf(const std::vector<ParaObject>& params, std::string_view name) {
    // The first match wins, so a second parameter of the same name would go out but never enter
    // the key.
    for (const ParaObject& param : params)
        if (param.getName() == name) return param.getValue();
    // A name missing from the list adds nothing to the key and raises no error, so a key field
    // spelled differently from its parameter shows up only as a different key.
    return {};
}

/// The upload's file parameters, in upload order.
constexpr std::array<std::string_view, 12> kUploadFileNames{
    "data",      "item1",      "skill1",      "archi1",       "quest1",          "itemin1_2",
    "itemin1_22", "itemin1_222", "itemin1_2222", "itemin1_22222", "itemin1_22222_2", "itemin1_22222_3"};

}  // namespace

// Takes the list by value, so the parameters live here until ClientExec has returned.
void CaseProcess::send(RequestKind kind, std::vector<ParaObject> params) {
    const RequestRow& row = requestRow(kind);
    // Tested before the spinner is shown; otherwise a request that never leaves would still put
    // one up.
    if (!delegate_) {
        // The path is a string_view, which need not end in a zero byte, hence the explicit length.
        engine::logError(kTag, "%.*s: no sender set", static_cast<int>(row.path.size()), row.path.data());
        return;
    }
    if (row.showsSpinner) delegate_->addLoading();
    std::string keyText;
    // The row's field order decides the key, not the order of the parameters: fields holding 12
    // and 3 give the text 123, the reverse order gives 312.
    for (const std::string_view field : row.keyFields) keyText += valueOf(params, field);
    // These pointers refer to elements of params. Nothing may be added to params from here on,
    // since growing it could move the elements, and the pointers end with this call.
    std::vector<ParaObject*> list;
    list.reserve(params.size());
    for (ParaObject& param : params) list.push_back(&param);
    delegate_->ClientExec(std::string(row.path), list, engine::md5Hex(keyText));
}

void CaseProcess::checkFbOk(int gamefbid) { send(RequestKind::checkFbOk, {number("gamefbid", gamefbid)}); }

void CaseProcess::openAccount(int accid, const std::string& user, const std::string& password) {
    send(RequestKind::openAccount, {number("accid", accid), text("user", user), text("pass", password)});
}

void CaseProcess::deleteAccount(const std::string& user, const std::string& password) {
    send(RequestKind::deleteAccount, {text("user", user), text("pass", password)});
}

// Both passwords go out as given; they are not compared here.
void CaseProcess::createAccount(int typelogin, const std::string& user, const std::string& password,
                                const std::string& password2) {
    send(RequestKind::createAccount, {number("typelogin", typelogin), text("user", user), text("pass", password),
                                      text("pass2", password2)});
}

// The numbering of the dv1 values skips 5, in the arguments as in the list. Nearly all arguments
// are plain ints in a row, so two swapped ones still compile and simply travel under each other's
// names.
void CaseProcess::saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                                 const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4,
                                 int vl1_5, unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1,
                                 int dv1_2, int dv1_3, int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9,
                                 int dv1_10, int dv1_11, int dv1_12, const std::vector<std::string>& files) {
    // A wrong count is only logged; the upload goes on, and the loop below evens out the
    // difference.
    if (files.size() != kUploadFileNames.size())
        engine::logError(kTag, "upload with %zu file texts instead of %zu", files.size(), kUploadFileNames.size());
    std::vector<ParaObject> params{
        text("user", user),         text("pass", password),     number("types", types),     number("accid1", accid1),
        text("name1", name1),       number("lv1", lv1),         number("vl1_1", vl1_1),     number("vl1_2", vl1_2),
        number("vl1_3", vl1_3),     number("vl1_4", vl1_4),     number("vl1_5", vl1_5),
        unsignedNumber("tcreate1", tcreate1),                   number("charidrd1", charidrd1),
        number("xver1", xver1),     number("dv1_0", dv1_0),     number("dv1_1", dv1_1),     number("dv1_2", dv1_2),
        number("dv1_3", dv1_3),     number("dv1_4", dv1_4),     number("dv1_6", dv1_6),     number("dv1_7", dv1_7),
        number("dv1_8", dv1_8),     number("dv1_9", dv1_9),     number("dv1_10", dv1_10),   number("dv1_11", dv1_11),
        number("dv1_12", dv1_12)};
    // Runs over the names, not the texts, so twelve file parameters go out in any case. With 10
    // texts the last two are sent empty; with 14 the last two are ignored. The index test also
    // keeps files from being read past its end.
    for (std::size_t i = 0; i < kUploadFileNames.size(); ++i)
        params.push_back(text(std::string(kUploadFileNames[i]), i < files.size() ? files[i] : std::string()));
    // Comes after the files, as the closing parameter of the upload.
    params.push_back(number("pass3", constants::kUploadPass3));
    send(RequestKind::saveDataOnline, std::move(params));
}

void CaseProcess::getDataOnline(const std::string& user, const std::string& password, int countsum, int counttop) {
    send(RequestKind::getDataOnline,
         {text("user", user), text("pass", password), number("countsum", countsum), number("counttop", counttop)});
}

void CaseProcess::checkGift(int id, const std::string& code, const std::string& parabonus) {
    send(RequestKind::checkGift, {number("id", id), text("code", code), text("parabonus", parabonus)});
}

void CaseProcess::getRankByType(int accid, int type, int page) {
    send(RequestKind::getRankByType, {number("accid", accid), number("type", type), number("page", page)});
}

void CaseProcess::checkDate(int accid) { send(RequestKind::checkDate, {number("accid", accid)}); }

void CaseProcess::getGifttime(int id, int index, int herotime) {
    send(RequestKind::getGifttime, {number("id", id), number("index", index), number("herotime", herotime)});
}

void CaseProcess::getRankEvent(int accid, int ied) {
    send(RequestKind::getRankEvent, {number("accid", accid), number("ied", ied)});
}

// Here ht stands second in the arguments and in the list, unlike the summon requests, whose
// arguments have lv in between.
void CaseProcess::getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                                     int countsum, int counttop) {
    send(RequestKind::getRankEventReward, {number("accid", accid), unsignedNumber("ht", ht), text("user", user),
                                           text("pass", password), number("countsum", countsum),
                                           number("counttop", counttop)});
}

// Differs from checkSummonFree only in the RequestKind, so a change to the shared parameters
// reaches both requests.
void CaseProcess::listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                             int type, int countsum, int counttop) {
    sendSummonRequest(RequestKind::listSummon, accid, lv, ht, user, password, type, countsum, counttop);
}

void CaseProcess::checkSummonFree(int accid, int lv, unsigned ht, const std::string& user,
                                  const std::string& password, int type, int countsum, int counttop) {
    sendSummonRequest(RequestKind::checkSummonFree, accid, lv, ht, user, password, type, countsum, counttop);
}

// The arguments come with lv before ht; the wire has ht first.
void CaseProcess::sendSummonRequest(RequestKind kind, int accid, int lv, unsigned ht, const std::string& user,
                                    const std::string& password, int type, int countsum, int counttop) {
    // With lv 5 and ht 900 the list starts accid, ht=900, lv=5. int and unsigned convert into each
    // other silently, so the compiler would not notice the two being exchanged.
    send(kind, {number("accid", accid), unsignedNumber("ht", ht), number("lv", lv), text("user", user),
                text("pass", password), number("type", type), number("countsum", countsum),
                number("counttop", counttop)});
}

}  // namespace game
