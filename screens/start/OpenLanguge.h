#pragma once

#include <string>

#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

class GameplayDelegate;
class NaptheDelegate;
class PlayerClass;

/// The settings popup of the title menu and character select: music and sound-effect
/// switches and, for a pending account hand-over, its button. A switch takes effect at
/// once and asks the owner to save the config; the popup writes nothing itself. The
/// node is the full-screen mask; the controls sit on its form.
class OpenLanguge : public engine::Sprite {
public:
    static constexpr int kFormTag = 552;
    static constexpr int kMenuTag = 110;
    static constexpr int kMusicLabelTag = 10;
    static constexpr int kEffectsLabelTag = 11;
    /// Reports to the owner.
    static constexpr int kSaveConfigCode = 66667;
    static constexpr int kHandOverCode = 66666;
    static constexpr int kHandOverValue = 8867;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kEffectsVolume = 0.7f;
    static constexpr const char* kMusicFile = "sound/bg.mp3";

    static OpenLanguge* create();
    bool init() override;
    ~OpenLanguge() override;

    void setDelegate(NaptheDelegate* delegate) { delegate_ = delegate; }
    void setGDelegate(GameplayDelegate* delegate) { services_ = delegate; }
    /// Builds the controls (with the hand-over button when `handOverOption` is 1) and opens.
    void setPlayer(PlayerClass* player, int handOverOption);

    engine::Sprite* getForm() const { return form_.get(); }
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItemSprite* getMusicToggle() const { return musicToggle_.get(); }
    engine::MenuItemSprite* getEffectsToggle() const { return effectsToggle_.get(); }

    std::string getDescription() const override { return "OpenLanguge"; }

    OpenLanguge() = default;

private:
    void menuMusicCallback();
    void menuEffectsCallback();
    void menuHandOverCallback();
    void menuCloseCallback();
    void closefinish();
    const std::string& text(int id) const;
    static const char* toggleFrame(bool on);

    NaptheDelegate* delegate_ = nullptr;
    GameplayDelegate* services_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<engine::Sprite> form_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::MenuItemSprite> musicToggle_;
    engine::RefPtr<engine::MenuItemSprite> effectsToggle_;
};

}  // namespace game
