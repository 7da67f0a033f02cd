#pragma once

#include <string>

#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/summon/SummonClockView.h"
#include "views/summon/SummonReveal.h"

namespace engine {
class Label;
}

namespace game {

class ControlObject;
class SummonObject;

/// The city's summon popup (tag 2098): a single or ten-fold summon paid with summon
/// tokens (coins make up for missing ones) and the free summon when its time has come.
/// It never talks to the server: it asks the city for prepared results and confirms
/// every summon through the city's dialog.
class SummonTime : public PopupView, public SummonClockView {
public:
    static constexpr int kTag = tags::kSummonTime;
    static constexpr int kMenuTag = 222;
    static constexpr int kTokenLabelTag = 81;
    static constexpr int kTokenIconTag = 82;
    static constexpr int kFreeLineTag = 78;
    static constexpr int kNoteLineTag = 79;
    static constexpr int kTokenId = 926;
    static constexpr int kCoinsPerToken = 150;
    static constexpr int kOpenAllCaptionTag = 10;
    // the reveal's card kinds
    static constexpr int kHeroCard = 1;
    static constexpr int kItemCard = 2;

    // dialog actions, answered through buttonDelegate
    static constexpr int kSingle = 1;
    static constexpr int kTenFold = 10;
    static constexpr int kFree = 3;

    // the a of the (2098, a, b) reports
    static constexpr int kReportClose = 0;
    static constexpr int kReportNeedResults = 1;
    static constexpr int kReportTokenScreen = 3;
    static constexpr int kReportGuarantee = 5;
    static constexpr int kReportFreeCheck = 11;

    static SummonTime* create();
    bool init() override;
    ~SummonTime() override;

    void setEnable(bool enabled) override;
    void buttonDelegate(int answer) override;
    void updateTime() override;
    void updateItem();
    /// The check argument a caller of beginRut passes for a kind and count.
    static int rutCheck(int kind, int count) { return kind * 7919 + count * 104729 + 31; }
    /// False only when too few prepared results are held for `count` summons. Pays
    /// (coins first, then tokens), builds the results from the front of the list, saves
    /// and, with `reveal`, shows the cards 0.33 s later.
    bool beginRut(int kind, int count, int check, bool reveal);

    // --- the card reveal
    /// Locks the buttons and lays the cards out 0.33 s later.
    void getSummonOkView();
    void addSumView(float dt);
    void menuHeroCallback(ControlObject* card);
    void menuHeroCloseCallback();

    const engine::RefVector<HeroObject>& summonedHeroes() const { return heroes_; }
    const engine::RefVector<ItemObject>& summonedItems() const { return items_; }
    /// The cards in creation order, the open-all button last.
    const engine::RefVector<engine::MenuItem>& cards() const { return reveal_.cards(); }

    void menuNap1Callback();
    void menuNap2Callback();
    void menuNap3Callback();
    void cityGuideCallback();
    void cityGuide2Callback();
    void cityGuide3Callback();
    void menuCloseCallback();

    int tokensHeld() const;

    std::string getDescription() const override { return "SummonTime"; }

    SummonTime() = default;

protected:
    void buildContent() override;

private:
    void iniView();
    void addButtons();
    void addCostLabel(const char* text, float iconX, float textX, bool enough);
    engine::MenuItemSprite* addButton(const std::string& frame, const std::string& disabled, engine::Vec2 at,
                                      void (SummonTime::*callback)());
    /// Asks for a summon of `tokens` tokens; `action` names the confirmation.
    void askSummon(int action, int tokens);
    /// The hero cap and free-cell refusals; false when one was shown.
    bool roomFor(int results);
    bool accountHolds() const;
    /// The character is not saved to the logged-in account: offer the way back to it.
    void askToSave();
    /// The coins held; -1 when the guarded read fails its check.
    int readCoins() const;
    std::string pick(const std::string& vietnamese, const std::string& english) const;
    /// Coins for the missing tokens, then the tokens; false when nothing may be built.
    bool pay(int kind, int tokens);
    /// The text of a shortage of `missing` tokens for a single (1) or ten-fold summon.
    std::string shortageText(int tokens, int missing) const;
    bool takeCoins(int price);
    void consume(int count);
    /// Race points for a summon that built something: 30 after a ten-fold, else 3.
    void addRacePoints(int kind);
    void report(int a, int b);
    engine::Label* line(int tag) const;

    engine::MenuItemSprite* single_ = nullptr;
    engine::MenuItemSprite* tenFold_ = nullptr;
    engine::MenuItemSprite* tokenScreen_ = nullptr;
    engine::MenuItemSprite* tokenInfo_ = nullptr;
    engine::MenuItemSprite* free_ = nullptr;
    engine::MenuItemSprite* guarantee_ = nullptr;
    std::string tokenName_;
    engine::RefVector<HeroObject> heroes_;
    engine::RefVector<ItemObject> items_;
    SummonReveal reveal_{*this, heroes_, items_, [this] { setEnable(true); }};
};

}  // namespace game
