#pragma once

#include <string>
#include <vector>

#include "online/ParaObject.h"
#include "online/RequestTable.h"

namespace game {

class CaseDelegate;

/// Builds one server request: its parameters in wire order, its key (MD5 hex of the listed
/// raw values joined with nothing between them) and the call to ClientExec. Made for one
/// request and dropped after it; values are handed over raw, the sender encodes them.
class CaseProcess {
public:
    CaseProcess() = default;
    virtual ~CaseProcess() = default;
    CaseProcess(const CaseProcess&) = delete;
    CaseProcess& operator=(const CaseProcess&) = delete;

    void setDelegate(CaseDelegate* delegate) { delegate_ = delegate; }

    // --- the builders, one request each
    virtual void checkFbOk(int gamefbid);
    virtual void openAccount(int accid, const std::string& user, const std::string& password);
    virtual void deleteAccount(const std::string& user, const std::string& password);
    virtual void createAccount(int typelogin, const std::string& user, const std::string& password,
                               const std::string& password2);
    /// `files`: the twelve save-file texts in upload order; missing ones go out empty.
    virtual void saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                                const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4,
                                int vl1_5, unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1,
                                int dv1_2, int dv1_3, int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9,
                                int dv1_10, int dv1_11, int dv1_12, const std::vector<std::string>& files);
    virtual void getDataOnline(const std::string& user, const std::string& password, int countsum, int counttop);
    virtual void checkGift(int id, const std::string& code, const std::string& parabonus);
    virtual void getRankByType(int accid, int type, int page);
    virtual void checkDate(int accid);
    virtual void getGifttime(int id, int index, int herotime);
    virtual void getRankEvent(int accid, int ied);
    virtual void getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                                    int countsum, int counttop);
    virtual void listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                            int type, int countsum, int counttop);
    virtual void checkSummonFree(int accid, int lv, unsigned ht, const std::string& user,
                                 const std::string& password, int type, int countsum, int counttop);

private:
    /// Spinner (when the request shows one), key over the row's key fields, ClientExec.
    void send(RequestKind kind, std::vector<ParaObject> params);
    void sendSummonRequest(RequestKind kind, int accid, int lv, unsigned ht, const std::string& user,
                           const std::string& password, int type, int countsum, int counttop);

    CaseDelegate* delegate_ = nullptr;
};

}  // namespace game
