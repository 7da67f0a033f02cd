// The root's request interface: each operation hands its work to the online services'
// request layer, which sends, keeps the requests that are out and routes the replies.
#include "app/GameControl.h"
#include "core/PlayerClass.h"
#include "online/ReceiveObject.h"
#include "online/RequestCenter.h"
#include "online/ServerCommand.h"

namespace game {

// None of the forwarders here tests the request layer for null, so they may be called only after
// init has built it and before the destructor resets it. The key arrives by value and is moved on
// to spare a second copy; the parameter pointers are passed along as they are.
void GameControl::ClientExec(const std::string& path, const std::vector<ParaObject*>& params, std::string key) {
    requests_->ClientExec(path, params, std::move(key));
}

// Control can come back up from here: the request layer was built with GameControlRequestRoot,
// through which it reaches the spinner's parent and the shown screen's lock on this same root.
void GameControl::addLoading() { requests_->addLoading(); }
void GameControl::removeLoading(bool reenable) { requests_->removeLoading(reenable); }
void GameControl::checkFbOk(int gamefbid) { requests_->checkFbOk(gamefbid); }

void GameControl::openAccount(int accid, const std::string& user, const std::string& password) {
    requests_->openAccount(accid, user, password);
}

void GameControl::deleteAccount(const std::string& user, const std::string& password) {
    requests_->deleteAccount(user, password);
}

// Both passwords are handed on unchanged; they are not compared at this level.
void GameControl::createAccount(int typelogin, const std::string& user, const std::string& password,
                                const std::string& password2) {
    requests_->createAccount(typelogin, user, password, password2);
}

// The long run of integers is matched by position alone, so two swapped arguments would still
// compile. The numbering skips from dv1_4 to dv1_6; keep the order the same in the interface, here
// and in the request layer.
void GameControl::saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                                 const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4,
                                 int vl1_5, unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1,
                                 int dv1_2, int dv1_3, int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9,
                                 int dv1_10, int dv1_11, int dv1_12, const std::vector<std::string>& files) {
    requests_->saveDataOnline(types, user, password, accid1, name1, lv1, vl1_1, vl1_2, vl1_3, vl1_4, vl1_5,
                              tcreate1, charidrd1, xver1, dv1_0, dv1_1, dv1_2, dv1_3, dv1_4, dv1_6, dv1_7, dv1_8,
                              dv1_9, dv1_10, dv1_11, dv1_12, files);
}

void GameControl::getDataOnline(const std::string& user, const std::string& password, int countsum, int counttop) {
    requests_->getDataOnline(user, password, countsum, counttop);
}

void GameControl::checkGift(int id, const std::string& code, const std::string& parabonus) {
    requests_->checkGift(id, code, parabonus);
}

void GameControl::getRankByType(int accid, int type, int page) { requests_->getRankByType(accid, type, page); }
// Replies enter here. One that carries a server command can return to the root through the host's
// checkDataOnlineReceive, which ends in the method at the bottom.
void GameControl::receiveData(ReceiveObject* reply) { requests_->receiveData(reply); }
void GameControl::checkDate(int accid) { requests_->checkDate(accid); }
void GameControl::getGifttime(int id, int index, int herotime) { requests_->getGifttime(id, index, herotime); }
void GameControl::getRankEvent(int accid, int ied) { requests_->getRankEvent(accid, ied); }

void GameControl::getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                                     int countsum, int counttop) {
    requests_->getRankEventReward(accid, ht, user, password, countsum, counttop);
}

// Takes the same parameter types in the same order as checkSummonFree, so the compiler would not
// notice one being called for the other.
void GameControl::listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                             int type, int countsum, int counttop) {
    requests_->listSummon(accid, lv, ht, user, password, type, countsum, counttop);
}

void GameControl::checkSummonFree(int accid, int lv, unsigned ht, const std::string& user,
                                  const std::string& password, int type, int countsum, int counttop) {
    requests_->checkSummonFree(accid, lv, ht, user, password, type, countsum, counttop);
}

void GameControl::checkDataOnlineReceive(const ReceiveObject& reply) {
    // The current character may be null and is passed on as such. A save follows only when the
    // command reports true; the argument to saveData is ignored there, so its value makes no
    // difference.
    if (applyServerCommand(reply, currentCharacter())) saveData(true);
}

}  // namespace game
