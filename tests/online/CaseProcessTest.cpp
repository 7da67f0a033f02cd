// Every request builder, sent for real to the stand-in of the API server.
#include "online/CaseProcess.h"

#include <functional>
#include <memory>

#include "core/GameConstants.h"
#include "core/PlayerClass.h"
#include "engine/Md5.h"
#include "online/RequestCenterFixture.h"
#include "online/RequestCenter.h"
#include "online/WaitSpinner.h"
#include "standin/ApiServerStandIn.h"

namespace {

using game::RequestCenter;
using onlinetest::TestRoot;
using testserver::ApiServerStandIn;

// Sends requests through the real request center as a player with known values, and keeps what the
// server received for comparison.
class RequestBuilders : public onlinetest::RequestCenterFixture {
protected:
    void SetUp() override {
        RequestCenterFixture::SetUp();
        player_.svid.set(7);
        // As a signed 32-bit number this is 4294967291 - 4294967296 = -5, the value expected for
        // ga in the leading fields.
        player_.gid.set(4294967291u);  // goes out signed
        player_.deviceId = "dev id";
        player_.l.set(1);
    }

    /// Sends one request and waits until its completion has been handled.
    testserver::ReceivedRequest sendAndWait(const std::function<void(RequestCenter&)>& send) {
        // The count is taken before sending, so that exactly one new request can be demanded
        // afterwards. None or several is reported as a failure and an empty request is returned,
        // because a function with a return value cannot use the ASSERT macros.
        const std::size_t before = server_.requestCount();
        send(*center_);
        // Has to be read before the ticking below: by the time the completion has been handled,
        // the spinner is expected to be gone.
        spinnerAfterSend_ = game::WaitSpinner::isShown(root_->root());
        EXPECT_TRUE(tickUntil([&] { return center_->getOutstandingCount() == 0; }));
        const auto requests = server_.requests();
        if (requests.size() != before + 1) {
            ADD_FAILURE() << "the server got " << requests.size() - before << " requests";
            return {};
        }
        return requests.back();
    }

    bool spinnerAfterSend_ = false;
};

// One builder call and what it must put on the wire. params leaves out the shared leading fields
// and the key. keyText is raw, not percent-encoded, and often covers fewer values than the body:
// createAccount signs the name and first password but not the login type or the repeated password.
struct BuilderCase {
    const char* path;
    std::function<void(RequestCenter&)> send;
    std::string params;   ///< the request's own part of the body, as on the wire
    std::string keyText;  ///< what the key is the MD5 of
    bool spinner;
};

// The twelve entries go out in order as data, item1, skill1 and so on up to itemin1_22222_3.
// Filling the first two and the last makes a shifted entry visible, and the empty ones must still
// be sent as a name with no value.
std::vector<std::string> uploadFiles() {
    std::vector<std::string> files(12);
    files[0] = "ab+/=";  // Base64 text of the character file
    files[1] = "line\nbreak";
    files[11] = "last";
    return files;
}

TEST_F(RequestBuilders, SendEachRequestWithItsPathExactBodyAndKey) {
    const std::string pass3 = std::to_string(game::constants::kUploadPass3);
    const std::vector<BuilderCase> cases = {
        {"ZUVUDOZ/GetFb.aspx", [](RequestCenter& c) { c.checkFbOk(2); }, "gamefbid=2", "2", true},
        {"ZUVUDOZ/OpeAccount.aspx", [](RequestCenter& c) { c.openAccount(12, "ann", "pw"); },
         "accid=12&user=ann&pass=pw", "12annpw", true},
        {"ZUVUDOZ/DelAccount.aspx", [](RequestCenter& c) { c.deleteAccount("ann", "pw"); }, "user=ann&pass=pw",
         "annpw", true},
        {"ZUVUDOZ/CreateAccount.aspx", [](RequestCenter& c) { c.createAccount(1, "ann", "pw", "pw2"); },
         "typelogin=1&user=ann&pass=pw&pass2=pw2", "annpw", true},
        {"ZUVUDOZ/SaveData.aspx",
         [](RequestCenter& c) {
             // The name literal is split because a hex escape takes in as many hex digits as
             // follow, and the c would be read as part of \x99. The time 3000000000 does not fit a
             // signed 32-bit number and goes out as 3000000000 - 4294967296 = -1294967296. The
             // twelve numbers from 100 on fill dv1_0 to dv1_4 and dv1_6 to dv1_12; there is no
             // dv1_5.
             c.saveDataOnline(11, "ann", "pw", 12, "M\xE1\xBB\x99" "c Lan", 35, 1, 2, 3, 47, 5, 3000000000u, 99, 4,
                              100, 1, 2, 3, 4, -6, 7, 8, -9, 10, 0, 0, uploadFiles());
         },
         "user=ann&pass=pw&types=11&accid1=12&name1=M%E1%BB%99c%20Lan&lv1=35&vl1_1=1&vl1_2=2&vl1_3=3&vl1_4=47"
         "&vl1_5=5&tcreate1=-1294967296&charidrd1=99&xver1=4&dv1_0=100&dv1_1=1&dv1_2=2&dv1_3=3&dv1_4=4&dv1_6=-6"
         "&dv1_7=7&dv1_8=8&dv1_9=-9&dv1_10=10&dv1_11=0&dv1_12=0&data=ab%2B%2F%3D&item1=line%0Abreak&skill1="
         "&archi1=&quest1=&itemin1_2=&itemin1_22=&itemin1_222=&itemin1_2222=&itemin1_22222=&itemin1_22222_2="
         "&itemin1_22222_3=last&pass3=" + pass3,
         "annpw", true},
        {"ZUVUDOZ/GetData.aspx", [](RequestCenter& c) { c.getDataOnline("ann", "pw", 5, 6); },
         "user=ann&pass=pw&countsum=5&counttop=6", "annpw", true},
        {"ZUVUDOZ/CheckGift.aspx", [](RequestCenter& c) { c.checkGift(12, "CODE1", "1,2,3,0"); },
         "id=12&code=CODE1&parabonus=1%2C2%2C3%2C0", "12CODE1", true},
        {"ZUVUDOZ/GetRankByType.aspx", [](RequestCenter& c) { c.getRankByType(12, 1, 0); },
         "accid=12&type=1&page=0", "1210", true},
        {"ZUVUDOZ/checkGameVer.aspx", [](RequestCenter& c) { c.checkDate(12); }, "accid=12", "12", false},
        {"ZUVUDOZ/CheckGiftTime.aspx", [](RequestCenter& c) { c.getGifttime(12, 1, 1700000000); },
         "id=12&index=1&herotime=1700000000", "12", true},
        {"ZUVUDOZ/GetRankEvent.aspx", [](RequestCenter& c) { c.getRankEvent(12, 3); }, "accid=12&ied=3", "12", true},
        {"ZUVUDOZ/getRankEventReward.aspx",
         [](RequestCenter& c) { c.getRankEventReward(12, 2147483648u, "ann", "pw", 5, -6); },
         "accid=12&ht=-2147483648&user=ann&pass=pw&countsum=5&counttop=-6", "12annpw5-6", true},
        {"ZUVUDOZ/getSummonList.aspx",
         [](RequestCenter& c) { c.listSummon(12, 35, 1700000000u, "ann", "pw", 2, 5, 6); },
         "accid=12&ht=1700000000&lv=35&user=ann&pass=pw&type=2&countsum=5&counttop=6", "12annpw256", true},
        {"ZUVUDOZ/getSummonFreeCk.aspx",
         [](RequestCenter& c) { c.checkSummonFree(12, 35, 1700000000u, "ann", "pw", 2, 5, 6); },
         "accid=12&ht=1700000000&lv=35&user=ann&pass=pw&type=2&countsum=5&counttop=6", "12annpw256", true},
    };
    // Ties the table to the list of requests: adding a request without a row here stops the test.
    ASSERT_EQ(cases.size(), game::kRequests.size());
    const std::string common = "vs=21&svid=7&ga=-5&imei=dev%20id&lang=1&iosi=0";
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.path);
        const testserver::ReceivedRequest received = sendAndWait(c.send);
        EXPECT_EQ(received.path, c.path);
        // Compares the whole body as one string, so field order, percent-encoding and signs all
        // matter, not just the decoded values.
        EXPECT_EQ(received.body, common + "&" + c.params + "&key=" + engine::md5Hex(c.keyText));
        EXPECT_TRUE(received.keyValid) << "the server computes another key";
        // Of the requests in the table, checkDate is the one that must run without showing the
        // spinner.
        EXPECT_EQ(spinnerAfterSend_, c.spinner);
        EXPECT_FALSE(game::WaitSpinner::isShown(root_->root()));
    }
}

TEST_F(RequestBuilders, ReservedCharactersInTextsArriveAsOneValueEach) {
    // Sent unescaped, the & would start a second field named b, the + would be read as a space,
    // and %2 would be a broken escape. The password would likewise smuggle in a second user field.
    const std::string user = "a&b=c d+e%2";
    const std::string pass = "p&user=x";
    const auto received = sendAndWait([&](RequestCenter& c) { c.createAccount(1, user, pass, pass); });
    EXPECT_EQ(received.field("user"), user);
    EXPECT_EQ(received.field("pass"), pass);
    EXPECT_EQ(received.count("user"), 1);
    EXPECT_EQ(received.count("b"), 0);
    EXPECT_EQ(received.fields.size(), 11u);  // six leading, four of its own, the key
    EXPECT_TRUE(received.keyValid);
    const auto account = server_.findAccount(user);
    // Stops the test when no account was stored under the decoded name, since reading through an
    // empty optional below would be undefined.
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->passwordMatches(pass));
}

}  // namespace
