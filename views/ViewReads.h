#pragma once

#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"

namespace game {

/// What the item and hero views read and verify through their host: the guarded values
/// of the player's character, heroes and items, and the check words of items and item
/// definitions. A value that must be trusted comes with its verification.
class ViewReads {
public:
    ViewReads(ActionDelegate* delegate, PlayerClass* player) : delegate_(delegate), player_(player) {}

    bool isValid() const { return delegate_ && player_ && player_->character; }

    int stat(int code) const { return reads().stat(code); }
    int hero(int code, HeroObject* hero) const { return reads().hero(code, hero); }
    /// The value, and whether it agrees with its stored cell.
    bool verified(int code, HeroObject* hero, int& value) const {
        value = reads().hero(code, hero);
        return reads().heroIs(code, hero, value);
    }
    /// A character value and whether it agrees with its stored cell.
    bool verifiedStat(int code, int& value) const {
        value = reads().stat(code);
        return reads().statIs(code, value);
    }
    /// `code` is the hero stat's write code; the new cell, or the accessors' refusal.
    int writeHero(int code, HeroObject* hero, int value) const {
        return delegate_->hsxxxxxxxxxxxxt(code, hero, player_->character.get(), value, accessorCheck(code, value), nullptr);
    }
    /// Both check words of the character, asked of the host.
    bool characterWordsHold() const { return reads().hostChecksHold(); }
    bool heroWordsHold(HeroObject* hero) const;
    /// The stored cell behind a character or hero read code has the guarded form.
    bool statCellWellFormed(int readCode) const;
    bool heroCellWellFormed(int readCode, HeroObject* hero) const;
    void resealHero(HeroObject* hero) const;
    void resealCharacter() const;
    bool verified(int code, ItemObject* item, int& value) const {
        value = reads().item(code, item);
        return delegate_->gxxxxxxxxxxxxtck(code, value, item, itemVerifyCheck(code, value, item->a.get()));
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

    /// The skill definition's stored check word agrees with its values.
    bool skillHolds(SkillObjectOpen* definition) const {
        return definition && definition->staticCheck.get() == delegate_->getStaticCk(kStaticSkill, nullptr, nullptr,
                                                                                      nullptr, definition, nullptr, nullptr);
    }

    // --- the few writes views make
    /// Writes an item field by its code through the host's accessor.
    void writeItem(int code, ItemObject* item, int value) const {
        const int scaled = code * kItemScale;
        delegate_->sxxxxxxxxxxxxt(code, scaled, item, wrapMul(value, kItemScale),
                                  itemWriteCheck(code, scaled, value, item->a.get()));
    }
    void storeItemWords(ItemObject* item) const {
        item->ck.set(static_cast<std::uint32_t>(delegate_->getItemCk2(item)));
        item->ck4.set(static_cast<std::uint32_t>(delegate_->getItemCk4(item)));
    }

private:
    static constexpr int kStaticItem = 1;
    static constexpr int kStaticSkill = 4;

    GuardedReads reads() const { return GuardedReads(*delegate_, player_->character.get()); }

    ActionDelegate* delegate_;
    PlayerClass* player_;
};

}  // namespace game
