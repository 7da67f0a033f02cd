#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace game {

class NaptheDelegate;

/// The information popup of one guide entry (the guide's child 2000): its icon and name,
/// the required level against the character's, its guide NPC and where that NPC stands,
/// ten slots of what it can give and, for some, the upgrade line. It only informs, and
/// closes back into the guide (CancelNap).
class GuideViewGo : public PopupView {
public:
    static constexpr int kMenuTag = 222;
    static constexpr int kSlotMenuTag = 111;
    static constexpr int kSlots = 10;

    /// The icon of an activity, by its entry id and guide NPC; the guide's grid uses it too.
    static std::string activityIcon(int entryId, int npcId);

    static GuideViewGo* create();
    bool init() override;
    ~GuideViewGo() override;

    void setNaptheDelegate(NaptheDelegate* owner) { owner_ = owner; }
    /// Fills the popup for one entry of the guide's grid.
    void openWorld(int entryId, int requiredLevel, int npcId, const std::string& name);

    void menuItemCallback(ControlObject* slot);
    void menuCloseCallback();

    const engine::RefVector<ControlObject>& getSlots() const { return slots_; }

    std::string getDescription() const override { return "GuideViewGo"; }

    GuideViewGo() = default;

protected:
    /// The two close buttons.
    void buildContent() override;

private:
    void addNpcLines(int npcId);
    void addSlots(int entryId);
    void addUpgradeLine(int entryId);
    void addCentred(const std::string& text, float y, int z = 0);

    NaptheDelegate* owner_ = nullptr;
    engine::RefVector<ControlObject> slots_;
};

}  // namespace game
