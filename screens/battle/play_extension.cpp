// The extension menu on the battle screen and the views it leads to: the premium shop,
// the rankings, the weekly race and the gold-set catalogue, opened as the city opens them.
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/InterfaceJNI.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "screens/battle/play.h"
#include "views/ViewTags.h"
#include "views/rankings/RankView.h"
#include "views/rankings/RankViewEvent.h"

namespace game {
namespace {

constexpr int kPremiumShop = 100;
constexpr int kRankingsLevel = 50;
constexpr int kRaceLevel = 20;
constexpr int kTextRequires = 96;
constexpr int kTextLevel = 16;
constexpr int kTextToOpen = 229;
constexpr int kTextRankings = 299;
constexpr int kTextNotReady = 289;
constexpr const char* kNeedsAccount = "Cần lưu lại nhân vật trước khi xem xếp hạng";

}  // namespace

bool play::meetsLevel(int level) {
    if (GuardedReads(*this, character()).stat(CharacterRead::Level) >= level) return true;
    openMessage(formatText("%s %s %d %s %s", getText(kTextRequires).c_str(), getText(kTextLevel).c_str(), level,
                           getText(kTextToOpen).c_str(), getText(kTextRankings).c_str()));
    return false;
}

engine::Node* play::openListed(int tag) {
    closeViews();
    controlsOff();
    return addPopup(tag, 0, true);
}

void play::playMenuCallback(engine::Ref*) {
    if (leaving_ || openViewTags_.contains(tags::kButtonView)) return;
    closeViews();
    controlsOff();
    playClick();
    addPopup(tags::kButtonView, 0, true);
}

void play::playKTCCallback(engine::Ref*) {
    if (leaving_) return;
    playClick();
    openShop(kPremiumShop);
}

void play::menuRankCallback(engine::Ref*) {
    if (leaving_) return;
    playClick();
    if (!meetsLevel(kRankingsLevel)) return;
    // Its first load asks through the screen, so it begins only once it is under its tag.
    if (auto* view = dynamic_cast<RankView*>(openListed(tags::kRankView))) view->beginRank();
}

void play::menuRankEventCallback(engine::Ref*) {
    if (leaving_) return;
    playClick();
    if (!meetsLevel(kRaceLevel)) return;
    if (character()->aid.get() == 0 || getPlayer()->accid.get() == 0) {
        openMessage(kNeedsAccount);
        return;
    }
    if (auto* view = dynamic_cast<RankViewEvent*>(openListed(tags::kRankViewEvent))) view->beginRank();
}

void play::playHoangkimCallback(engine::Ref*) {
    if (leaving_) return;
    if (!characterChecks()) {
        openMessage(getText(kTextNotReady));
        InterfaceJNI::showInterstitialAd();
        return;
    }
    playClick();
    openListed(tags::kHoangkimView);
}

}  // namespace game
