#pragma once

#include <string>

#include "engine/RefPtr.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class CharObject;
class PlayerClass;
class RuneClass;

/// The city's top strip: the character's name, level, experience bar and four
/// currencies, all added as children of the city. A plain object owned by the city;
/// the city refreshes the labels by tag afterwards (city::setModel).
class ControlHeroPlay {
public:
    // --- tags of the labels the city refreshes
    static constexpr int kNameTag = 68;
    static constexpr int kLevelTag = 69;
    static constexpr int kPremiumTag = 70;
    static constexpr int kSilverTag = 71;
    static constexpr int kHonourTag = 72;
    static constexpr int kSecondHonourTag = 73;
    static constexpr float kNameScale = 0.55f;
    static constexpr float kNameLeft = 55.0f;

    ControlHeroPlay();
    ~ControlHeroPlay();
    ControlHeroPlay(const ControlHeroPlay&) = delete;
    ControlHeroPlay& operator=(const ControlHeroPlay&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }

    /// Builds the strip on the parent. Check words that disagree build nothing; a failed
    /// level check or a refused experience maximum stops part-way, keeping what was added.
    void addControl(engine::Node* parent);
    engine::Sprite* getSprite(int tag, const std::string& frameName, float x, float y) const;

    // --- experience; both skip what was never built
    /// A new bar maximum after a level-up; the bar shows the stored experience again.
    void updateMaxExp(int maximum);
    void updateExp(int gained);

    /// The text of currency label 70-73 from the guarded values; "" for another tag.
    std::string currencyText(int labelTag) const;

    RuneClass* getExpBar() const { return expBar_.get(); }
    engine::Label* getExpText() const { return expText_.get(); }

    /// x of the name label: its left edge stays at 55 whatever the name's width.
    static float nameX(const engine::Label& label);

private:
    int readStat(int code) const;
    bool verifyStat(int code, int value) const;
    void writeExperience(int value) const;
    void addCurrencies(engine::Node* parent) const;
    void refreshExpText(int level) const;

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<RuneClass> expBar_;
    engine::RefPtr<engine::Label> expText_;
};

}  // namespace game
