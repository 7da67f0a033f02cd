#pragma once

#include <cstdint>
#include <string>

#include "core/Cell.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class ControlObject;
class HeroObject;
class PlayerClass;
class RuneClass;

/// The hero screen's meridians tab: eight channels of ten acupoints, opened by
/// breakthroughs that spend true qi; true-qi pills (664) from the bag give true qi, one
/// per press. It talks only to the host.
class HeroViewTab7 : public engine::Sprite {
public:
    static constexpr int kPill = 664;
    static constexpr int kMeridianSkill = 41500;
    static constexpr int kButtonMenuTag = 222;
    static constexpr int kChannelMenuTag = 111;
    static constexpr int kMarkMenuTag = 112;
    static constexpr int kPillCountTag = 27;
    static constexpr int kTrueQiTag = 28;
    static constexpr int kCostTag = 29;
    static constexpr int kChanceTag = 30;
    static constexpr int kFirstEffectTag = 35;
    static constexpr int kSecondEffectTag = 36;
    static constexpr int kPillIconTag = 1;
    static constexpr int kSkillIconTag = 2;
    static constexpr int kUseTag = 3;
    static constexpr int kBreakTag = 4;
    static constexpr int kTrueQiLimit = 99998;

    static HeroViewTab7* create();
    bool init() override;
    ~HeroViewTab7() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player, HeroObject* hero);

    // --- what the tab shows
    void updateTab(int channel);
    void updateChankhi();
    void updateHieuqua();
    /// One pill from the bag when `use`; otherwise only the pill count.
    void updateItem664(bool use);

    // --- the presses
    void pressChannel(int channel);
    void pressUse();
    void breakthrough();
    void openPill();
    void openMeridianSkill();

    // --- the rules
    /// True qi a breakthrough costs at open count n of channel c.
    static int cost(int channel, int open);
    static int shownRate(int open);
    static int appliedChance(int open);
    /// The mark positions of a channel, mark 1 first.
    static engine::Vec2 markPosition(int channel, int mark);

    int selectedChannel() const { return selected_.get(); }
    int openCount() const { return open_.get(); }
    bool isReady() const { return ready_; }
    engine::MenuItemSprite* button(int tag) const;
    ControlObject* channelButton(int channel) const;
    ControlObject* mark(int number) const;
    RuneClass* bar(int number) const;
    engine::Label* label(int tag) const;

    std::string getDescription() const override { return "HeroViewTab7"; }

    HeroViewTab7() = default;

private:
    void addButtons();
    void addChannels();
    void addMarks();
    void addLabels();
    void setSelection(int channel, int open);
    bool selectionHolds() const;
    bool cachedQiHolds() const;
    void cacheQi(int trueQi);
    int readTrueQi(bool& verified) const;
    void say(const std::string& text);
    /// The icon's point in the host's space.
    engine::Vec2 hostPoint(const engine::Node& icon) const;

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
    Cell<int> selected_;
    Cell<int> open_;
    Cell<std::uint32_t> selectionWord_;
    Cell<int> salt_;
    Cell<int> cachedQi_;
    Cell<std::uint32_t> cachedQiWord_;
    bool ready_ = false;
    engine::RefVector<ControlObject> channels_;
    engine::RefVector<ControlObject> marks_;
    engine::RefVector<RuneClass> bars_;
};

}  // namespace game
