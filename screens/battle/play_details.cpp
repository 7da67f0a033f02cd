// The battle screen's detail popups (hero, skill, owned item, item and skill definitions),
// the hero screen, and the five-second bar that ends in the ancient chest.
#include "core/Checksums.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "screens/battle/BattleChest.h"
#include "screens/battle/BattlePopupFactory.h"
#include "screens/battle/play.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroView.h"
#include "views/items/HeroPopView.h"
#include "views/items/ItemOpenView.h"
#include "views/items/ItemView.h"
#include "views/items/ProgressView.h"
#include "views/items/SkillOpenView.h"
#include "views/items/SkillView.h"

namespace game {
namespace {

constexpr int kOpenCode = 9999;
constexpr int kCloseCode = 0;
constexpr int kAskCode = -9999;
constexpr int kCityPortalType = 1;

/// A new popup of the factory's row, with the row for where it goes; null when it has none.
template <class View>
View* makeDetail(play& screen, int tag, int variant, const BattlePopupRow*& row) {
    row = BattlePopupFactory::find(tag, variant);
    return row ? dynamic_cast<View*>(BattlePopupFactory::create(tag, &screen, screen.getPlayer(), variant)) : nullptr;
}

}  // namespace

// --- the hero popup and the hero screen

void play::viewHero(int code, HeroObject* hero, bool check, engine::RefVector<HeroObject>* list) {
    if (code == kAskCode) {
        if (auto* popup = dynamic_cast<HeroPopView*>(getChildByTag(tags::kHeroPopView))) popup->checkHero(hero);
        return;
    }
    removeChildByTag(tags::kHeroPopView, true);
    if (code == kCloseCode) return;
    removeChildByTag(tags::kSkillView, true);
    if (code != kOpenCode || leaving_) return;
    const BattlePopupRow* row = nullptr;
    // Held: a popup without a hero asks to be closed while it is being built.
    const engine::RefPtr<HeroPopView> popup(makeDetail<HeroPopView>(*this, tags::kHeroPopView, 0, row));
    if (!popup) return;
    addChild(popup.get(), row->z, row->tag);
    popup->setHero(hero, check, code, list);
}

void play::openHeroInfo(HeroObject* hero, bool, int a, int b) {
    if (leaving_ || openViewTags_.contains(tags::kHeroView)) return;
    closeViews();
    controlsOff();
    playClick();
    const BattlePopupRow* row = nullptr;
    auto* view = makeDetail<HeroView>(*this, tags::kHeroView, 0, row);
    if (!view) return;
    view->setPlayer(getPlayer(), hero, HeroView::kBattleMode, a, b);
    addChild(view, row->z, row->tag);
    openViewTags_.append(row->tag);
    setFeedEnabled(false);
}

// --- the skill and item popups

void play::viewSkill(int code, SkillObject* skill, bool check, engine::Vec2 position,
                     engine::RefVector<SkillObject>* list, HeroObject* owner) {
    removeChildByTag(tags::kSkillView, true);
    if (code == kCloseCode) setDetailOpen(Detail::Skill, false);
    if (code != kOpenCode || leaving_) return;
    setDetailOpen(Detail::Skill, true);
    const BattlePopupRow* row = nullptr;
    const engine::RefPtr<SkillView> popup(makeDetail<SkillView>(*this, tags::kSkillView, 0, row));
    if (!popup) return;
    popup->setSkill(skill, check, code, position, list, owner);
    // A skill it could not show has closed the popup again: it is not added.
    if (!isDetailOpen(Detail::Skill)) return;
    addChild(popup.get(), row->z, row->tag);
}

void play::viewItem(int code, ItemObject* item, bool check, engine::Vec2 position, engine::RefVector<ItemObject>* list,
                    HeroObject* owner) {
    engine::logDebug("play", "-------------1----a");
    if (!clearDetailTag(code, Detail::Item)) return;
    const BattlePopupRow* row = nullptr;
    const engine::RefPtr<ItemView> popup(makeDetail<ItemView>(*this, tags::kDetailView, BattlePopupFactory::kItemPopup, row));
    // With the check flag, an item whose check words fail is not shown.
    if (!popup || !popup->setItem(item, check, code, position, list, owner)) return;
    addChild(popup.get(), row->z, row->tag);
}

void play::viewItemOpen(int code, ItemObjectOpen* definition, engine::Vec2 position, int mode) {
    if (!clearDetailTag(code, Detail::ItemDefinition)) return;
    const BattlePopupRow* row = nullptr;
    const engine::RefPtr<ItemOpenView> popup(
        makeDetail<ItemOpenView>(*this, tags::kDetailView, BattlePopupFactory::kItemDefinitionPopup, row));
    // A definition that fails its check has closed the popup through code 0.
    if (!popup || !popup->setItem(definition, position, mode)) return;
    addChild(popup.get(), row->z, row->tag);
}

void play::viewSkillOpen(int code, SkillObjectOpen* definition, engine::Vec2 position, int mode) {
    if (!clearDetailTag(code, Detail::SkillDefinition)) return;
    const BattlePopupRow* row = nullptr;
    const engine::RefPtr<SkillOpenView> popup(
        makeDetail<SkillOpenView>(*this, tags::kDetailView, BattlePopupFactory::kSkillDefinitionPopup, row));
    if (!popup) return;
    popup->setItem(definition, position, mode);
    if (!isDetailOpen(Detail::SkillDefinition)) return;
    addChild(popup.get(), row->z, row->tag);
}

bool play::clearDetailTag(int code, Detail detail) {
    removeChildByTag(tags::kDetailView, true);
    // Whatever held the tag is gone, the quick-use panel too.
    quickUseOpen_ = false;
    if (code == kCloseCode) setDetailOpen(detail, false);
    if (code != kOpenCode || leaving_) return false;
    setDetailOpen(detail, true);
    return true;
}

void play::closeDetailPopups() {
    const engine::RefPtr<play> self(this);
    // Read first: a close at tag 10000 below may take the panel with it.
    const bool quickUse = quickUseOpen_;
    if (isDetailOpen(Detail::Item)) viewItem(kCloseCode, nullptr, false, {}, nullptr, nullptr);
    if (isDetailOpen(Detail::Skill)) viewSkill(kCloseCode, nullptr, false, {}, nullptr, nullptr);
    if (isDetailOpen(Detail::ItemDefinition)) viewItemOpen(kCloseCode, nullptr, {}, 0);
    if (isDetailOpen(Detail::SkillDefinition)) viewSkillOpen(kCloseCode, nullptr, {}, 0);
    if (isDetailOpen(Detail::Progress)) viewProgressOpen(kCloseCode, 0, 0);
    if (quickUse) viewUsingItem(0, 0);
}

// --- the five-second bar and the chest

void play::viewProgressOpen(int kind, int value, int) {
    removeChildByTag(tags::kDetailView, true);
    quickUseOpen_ = false;
    setDetailOpen(Detail::Progress, kind != 0 && !leaving_);
    if (!isDetailOpen(Detail::Progress)) return;
    const BattlePopupRow* row = nullptr;
    auto* bar = makeDetail<ProgressView>(*this, tags::kDetailView, BattlePopupFactory::kProgressBar, row);
    if (!bar) return;
    addChild(bar, row->z, row->tag);
    bar->openProgress(kind, value);
}

void play::tickProgress() {
    if (!isDetailOpen(Detail::Progress)) return;
    auto* bar = dynamic_cast<ProgressClockView*>(getChildByTag(tags::kDetailView));
    if (!bar || bar->getTickCount() < 1) return;
    bar->setTickCount(bar->getTickCount() - 1);
    if (bar->getTickCount() == 0) bar->endProgress();
}

void play::finishProgressOpen(int kind, int value, int) {
    removeChildByTag(tags::kDetailView, true);
    setDetailOpen(Detail::Progress, false);
    if (leaving_ || !mapClass_ || !characterChecks()) return;
    if (kind == BattleChest::kChestKind) BattleChest(*this).open(value);
    if (!leaving_) openPortToCity(kCityPortalType);
}

}  // namespace game
