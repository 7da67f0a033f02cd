#pragma once

#include <string>

#include "engine/MenuItemSprite.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/summon/SummonClockView.h"

namespace engine {
class Label;
}

namespace game {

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
    /// False only when too few prepared results are held for `count` summons.
    bool beginRut(int kind, int count, int check, bool reveal);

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
    void report(int a, int b);
    engine::Label* line(int tag) const;

    engine::MenuItemSprite* single_ = nullptr;
    engine::MenuItemSprite* tenFold_ = nullptr;
    engine::MenuItemSprite* tokenScreen_ = nullptr;
    engine::MenuItemSprite* tokenInfo_ = nullptr;
    engine::MenuItemSprite* free_ = nullptr;
    engine::MenuItemSprite* guarantee_ = nullptr;
    std::string tokenName_;
};

}  // namespace game
