#pragma once

#include <string>
#include <vector>

namespace game {

class ParaObject;
class ReceiveObject;

/// The root's request interface, in slot order: one operation per server request, the
/// wait spinner and reply delivery. Only GameControl implements it; the title menu,
/// character select, the city and the battle screen hold a pointer to it.
class CaseDelegate {
public:
    virtual ~CaseDelegate() = default;

    // --- sending and the wait spinner
    virtual void ClientExec(const std::string& path, const std::vector<ParaObject*>& params, std::string key) = 0;
    virtual void addLoading() = 0;
    virtual void removeLoading(bool reenable) = 0;

    // --- accounts
    virtual void checkFbOk(int gamefbid) = 0;
    virtual void openAccount(int accid, const std::string& user, const std::string& password) = 0;
    virtual void deleteAccount(const std::string& user, const std::string& password) = 0;
    virtual void createAccount(int typelogin, const std::string& user, const std::string& password,
                               const std::string& password2) = 0;

    // --- cloud save
    /// `files` holds the twelve file texts, in upload order.
    virtual void saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                                const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4,
                                int vl1_5, unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1,
                                int dv1_2, int dv1_3, int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9,
                                int dv1_10, int dv1_11, int dv1_12, const std::vector<std::string>& files) = 0;
    virtual void getDataOnline(const std::string& user, const std::string& password, int countsum,
                               int counttop) = 0;

    // --- gifts, rankings, replies
    virtual void checkGift(int id, const std::string& code, const std::string& parabonus) = 0;
    virtual void getRankByType(int accid, int type, int page) = 0;
    virtual void receiveData(ReceiveObject* reply) = 0;
    virtual void checkDate(int accid) = 0;
    virtual void getGifttime(int id, int index, int herotime) = 0;
    virtual void getRankEvent(int accid, int ied) = 0;
    virtual void getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                                    int countsum, int counttop) = 0;

    // --- summons
    virtual void listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                            int type, int countsum, int counttop) = 0;
    virtual void checkSummonFree(int accid, int lv, unsigned ht, const std::string& user,
                                 const std::string& password, int type, int countsum, int counttop) = 0;
};

}  // namespace game
