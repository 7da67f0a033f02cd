#pragma once

#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/GuardedAccess.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"

namespace game {

class HeroObject;

/// The guarded values and check words the item and hero views read through their host,
/// each with the check argument its code and value require. A read that must be trusted
/// comes with its verification (`verified`).
class ViewReads {
public:
    ViewReads(ActionDelegate* delegate, PlayerClass* player) : delegate_(delegate), player_(player) {}

    bool isValid() const { return delegate_ && player_ && player_->character; }

    int hero(int code, HeroObject* hero) const {
        return delegate_->hsxxxxxxxxxxxxt(code, hero, player_->character.get(), kGuardedReadPlaceholder,
                                          accessorCheck(code, kGuardedReadPlaceholder), nullptr);
    }
    /// The value and whether it agrees with its stored cell.
    bool verified(int code, HeroObject* hero, int& value) const {
        value = this->hero(code, hero);
        return delegate_->hsxxxxxxxxxxxxtck(code, hero, player_->character.get(), value, accessorCheck(code, value),
                                            nullptr);
    }
    int stat(int code) const {
        return delegate_->gsxxxxxxxxxxxxt(code, player_->character.get(), kGuardedReadPlaceholder,
                                          accessorCheck(code, kGuardedReadPlaceholder));
    }

    /// Both check words of the item agree with its values.
    bool itemWordsHold(ItemObject* item) const {
        return item->ck.get() == static_cast<std::uint32_t>(delegate_->getItemCk2(item)) &&
               item->ck4.get() == static_cast<std::uint32_t>(delegate_->getItemCk4(item));
    }
    /// The definition's stored check word agrees with its values.
    bool definitionHolds(ItemObjectOpen* definition) const {
        return definition && definition->staticCheck.get() == delegate_->getStaticCk(kStaticItem, definition, nullptr,
                                                                                       nullptr, nullptr, nullptr, nullptr);
    }

private:
    static constexpr int kStaticItem = 1;

    ActionDelegate* delegate_;
    PlayerClass* player_;
};

}  // namespace game
