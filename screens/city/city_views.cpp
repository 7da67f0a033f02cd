#include <algorithm>
#include <array>

#include "core/ControlChatPlay.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/MonterObject.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "screens/city/BuildingView.h"
#include "screens/city/CityPopupFactory.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "views/PlaceholderView.h"
#include "views/heroes/HeroView.h"
#include "views/items/HeroPopView.h"
#include "views/items/ItemOpenView.h"
#include "views/items/ItemView.h"
#include "views/items/ProgressView.h"
#include "views/items/SkillOpenView.h"
#include "views/items/SkillView.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kDialogZ = 2200;
constexpr int kSkillPopupZ = 2200;
constexpr int kOpenCode = 9999;

}  // namespace

// --- opening full views

void city::openView(int tag, bool feedOff) {
    const CityPopupRow* row = CityPopupFactory::find(tag);
    if (!row) return;
    engine::Sprite* view = CityPopupFactory::create(tag, this, getPlayer());
    if (!view) return;
    addChild(view, row->z, row->tag);
    openViews_.append(row->tag);
    if (feedOff && feed_) feed_->setEnable(false);
}

void city::closeView(int tag) {
    removeChildByTag(tag, true);
    dropDraggedIcon();
    if (openViews_.removeFirst(tag)) forgetMapTap();
}

bool city::removedByMode(int mode, int tag) const {
    static constexpr std::array<int, 11> kSmallViews{100, 2001, 2002, tags::kQuestView, tags::kArchiView, tags::kAutoView, tags::kGuideView, tags::kBatbaoView, 2033, tags::kButtonView, tags::kHoangkimView};
    const bool small = std::find(kSmallViews.begin(), kSmallViews.end(), tag) != kSmallViews.end() ||
                       (tag == tags::kShopView && shownShop_ == 100);
    const bool bagPanel = tag == tags::kCardBagView || tag == 2018;
    switch (mode) {
        case 1: return !bagPanel;
        case 2: return small;
        case 3: return small || bagPanel;
        case 4: return tag != tags::kBuildingView;
        default: return true;
    }
}

void city::removeHeroForm(int mode) {
    actionDelegate(10000, 0, 0, 0);
    removeChildByTag(kHeroPopupTag, true);
    dropDraggedIcon();
    const std::vector<int> listed = openViews_.tags();
    for (const int tag : listed) {
        if (!removedByMode(mode, tag)) continue;
        removeChildByTag(tag, true);
        openViews_.removeFirst(tag);
    }
}

void city::openBuilding(int type) {
    engine::log("building open = %d", type);
    actionDelegate(10000, 0, 0, 0);
    removeChildByTag(OpenDialog::kTag, true);
    closeViews();
    lockCity();
    playClick();
    auto* view = static_cast<BuildingView*>(CityPopupFactory::create(BuildingView::kTag, this, getPlayer()));
    if (!view) return;
    view->openBuilding(type);
    addChild(view, BuildingView::kZ, BuildingView::kTag);
    openViews_.append(BuildingView::kTag);
}

void city::openHeroInfo(HeroObject* hero, bool, int ownerTag, int ownerArg) {
    if (openViews_.contains(tags::kHeroView)) return;
    closeViews();
    lockCity();
    playClick();
    const CityPopupRow* row = CityPopupFactory::find(tags::kHeroView);
    auto* view = dynamic_cast<HeroView*>(CityPopupFactory::create(tags::kHeroView, this, getPlayer()));
    if (!row || !view) return;
    view->setPlayer(getPlayer(), hero, HeroView::kCityMode, ownerTag, ownerArg);
    addChild(view, row->z, row->tag);
    openViews_.append(row->tag);
    if (feed_) feed_->setEnable(false);
}

// --- the confirmation dialog and the detail popups

void city::viewDialog(int code, int a, int b, const std::string& text, bool okShown, int neededItemId, int cost) {
    playClick();
    OpenDialog::replaceOn(*this, kDialogZ, this, getPlayer(), code, a, b, text, okShown, neededItemId, cost);
}

void city::addDetailPopup(int tag, int variant, DetailPopup flag) {
    const CityPopupRow* row = CityPopupFactory::find(tag, variant);
    engine::Sprite* popup = CityPopupFactory::create(tag, this, getPlayer(), variant);
    if (!row || !popup) return;
    detailPopups_[flag] = true;
    addChild(popup, row->z, row->tag);
}

void city::viewHero(int code, HeroObject* hero, bool check, engine::RefVector<HeroObject>* list) {
    removeChildByTag(kHeroPopupTag, true);
    if (code == 0) return;
    removeChildByTag(kSkillPopupTag, true);
    if (code != 9999) return;
    const CityPopupRow* row = CityPopupFactory::find(kHeroPopupTag);
    // Held: without a hero the popup asks the city to close it while it is being built.
    const engine::RefPtr<HeroPopView> popup(dynamic_cast<HeroPopView*>(CityPopupFactory::create(kHeroPopupTag, this, getPlayer())));
    if (!row || !popup) return;
    addChild(popup.get(), row->z, row->tag);
    popup->setHero(hero, check, code, list);
}

void city::viewSkill(int code, SkillObject* skill, bool check, engine::Vec2 position,
                     engine::RefVector<SkillObject>* list, HeroObject* owner) {
    removeChildByTag(kSkillPopupTag, true);
    if (code == 0) detailPopups_[kSkillPopup] = false;
    if (code != kOpenCode) return;
    detailPopups_[kSkillPopup] = true;
    SkillView* popup = PopupView::make<SkillView>(this, getPlayer());
    if (!popup) return;
    popup->setSkill(skill, check, kOpenCode, position, list, owner);
    // A popup that found nothing to show has asked to close: it is not added.
    if (!detailPopups_[kSkillPopup]) return;
    popup->setScaleY(getPlayer()->uiScale.get());
    addChild(popup, kSkillPopupZ, kSkillPopupTag);
}

void city::viewItem(int code, ItemObject* item, bool check, engine::Vec2 position, engine::RefVector<ItemObject>* list,
                    HeroObject* hero) {
    removeChildByTag(tags::kDetailView, true);
    if (code == 0) detailPopups_[kItemPopup] = false;
    if (code != 9999) return;
    // The flag goes up even when the item is refused; the next touch clears it.
    detailPopups_[kItemPopup] = true;
    ItemView* view = PopupView::make<ItemView>(this, getPlayer());
    if (!view || !view->setItem(item, check, code, position, list, hero)) return;
    view->setScaleY(getPlayer()->uiScale.get());
    addChild(view, kDialogZ, tags::kDetailView);
}

void city::viewItemOpen(int code, ItemObjectOpen* definition, engine::Vec2 position, int mode) {
    removeChildByTag(tags::kDetailView, true);
    if (code == 0) detailPopups_[kItemTemplatePopup] = false;
    if (code != 9999) return;
    detailPopups_[kItemTemplatePopup] = true;
    ItemOpenView* view = PopupView::make<ItemOpenView>(this, getPlayer());
    // A refused definition has closed the popup through viewItemOpen (0); nothing is shown.
    if (!view || !view->setItem(definition, position, mode)) return;
    view->setScaleY(getPlayer()->uiScale.get());
    addChild(view, kDialogZ, tags::kDetailView);
}

void city::viewSkillOpen(int code, SkillObjectOpen* definition, engine::Vec2 position, int mode) {
    removeChildByTag(CityPopupFactory::kDetailTag, true);
    if (code == 0) detailPopups_[kSkillTemplatePopup] = false;
    if (code != kOpenCode) return;
    detailPopups_[kSkillTemplatePopup] = true;
    SkillOpenView* popup = PopupView::make<SkillOpenView>(this, getPlayer());
    if (!popup) return;
    popup->setItem(definition, position, mode);
    if (!detailPopups_[kSkillTemplatePopup]) return;
    popup->setScaleY(getPlayer()->uiScale.get());
    addChild(popup, kSkillPopupZ, CityPopupFactory::kDetailTag);
}

void city::viewProgressOpen(int kind, int value, int) {
    removeChildByTag(CityPopupFactory::kDetailTag, true);
    // Whatever held tag 10000 is gone; a new bar sets its own flag again.
    detailPopups_[kProgressPopup] = false;
    detailPopups_[kQuickUsePopup] = false;
    if (kind == 0) return;
    addDetailPopup(CityPopupFactory::kDetailTag, CityPopupFactory::kProgressBar, kProgressPopup);
    if (auto* bar = dynamic_cast<ProgressView*>(getChildByTag(CityPopupFactory::kDetailTag))) bar->openProgress(kind, value);
}

void city::closeDetailPopups() {
    const auto closeIfUp = [this](DetailPopup flag, auto close) {
        if (detailPopups_[flag]) close();
    };
    closeIfUp(kItemPopup, [this] { viewItem(0, nullptr, false, {}, nullptr, nullptr); });
    closeIfUp(kSkillPopup, [this] { viewSkill(0, nullptr, false, {}, nullptr, nullptr); });
    closeIfUp(kItemTemplatePopup, [this] { viewItemOpen(0, nullptr, {}, 0); });
    closeIfUp(kSkillTemplatePopup, [this] { viewSkillOpen(0, nullptr, {}, 0); });
    closeIfUp(kProgressPopup, [this] { viewProgressOpen(0, 0, 0); });
    closeIfUp(kQuickUsePopup, [this] {
        removeChildByTag(CityPopupFactory::kDetailTag, true);
        detailPopups_[kQuickUsePopup] = false;
    });
}

// --- services of the city's own

engine::SkeletonAnimation* city::changeMountDelegate(HeroObject* hero, int, engine::SkeletonAnimation*, int, bool, bool,
                                                     MonterObject*) {
    if (hero) hero->riding.set(false);
    return nullptr;
}

int city::updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                        engine::RefVector<HotroObject>* buffs, MonterObject* unit, int heroClass) {
    if (!hero) return 0;
    const int weapon1 = hero->weaponLookId.get();
    const int weapon2 = hero->weaponLookVariant.get();
    const int mount = hero->mountLookId.get();
    const int result = getDelegate()->updateHeroUpc(hero, squad, buildSkills, buffs, heroClass);
    auto* figure = unit ? dynamic_cast<engine::SkeletonAnimation*>(unit->skeletonAnimation) : nullptr;
    if (unit && (weapon1 != hero->weaponLookId.get() || weapon2 != hero->weaponLookVariant.get()))
        changeWepornDelegate(hero, hero->a.get(), figure, hero->weaponLookId.get(), hero->weaponLookVariant.get(), false);
    if (unit && mount != hero->mountLookId.get()) {
        getDelegate()->openSound("sound/mount.ogg");
        changeMountDelegate(hero, hero->a.get(), figure, hero->mountLookId.get(), false, false, unit);
    }
    if (auto* heroView = dynamic_cast<HeroView*>(getChildByTag(tags::kHeroView))) {
        heroView->updateHeroUpcView(hero->a.get(), hero->b.get());
        if (weapon1 != hero->weaponLookId.get() || weapon2 != hero->weaponLookVariant.get())
            heroView->updateHeroWepornView();
    }
    if (hero->i.get() >= 1) updateLucchien();
    return result;
}

int city::beginAtk(MonterObject*, SkillObjectOpen*, int, int, MonterObject*) { return 0; }

void city::openChat(int kind, ItemObject* item, SkillObject* skill) {
    if (!feed_) return;
    if (kind == 20) feed_->addSkill(20, skill);
    if (kind == 10) feed_->addItem(10, item);
}

void city::updateTranView(HeroObject* hero) {
    if (!hero || !map_) return;
    if (hero->ck.get() != static_cast<unsigned>(getHeroCk2(hero)) ||
        hero->ck4.get() != static_cast<unsigned>(getHeroCk4(hero)))
        return;
    updateViewUpAtt(0);
    const engine::RefVector<MonterObject>& figures = map_->getFigures();
    if (hero->i.get() != 0) {
        for (const MonterObject* figure : figures)
            if (figure->hero && figure->hero->b.get() == hero->b.get()) return;
        if (figures.size() >= MapClassCity::kMaxFigures) return;
        hero->battleRole.set(MapClassCity::kFigureCode);
        MonterObject* figure =
            map_->addHeroEp(nullptr, hero, engine::Vec2(static_cast<float>(figures.size()) * 100.0f + 50.0f, 100.0f));
        if (!figure) return;
        addFigureBuffs(figure, hero);
        engine::log("m5bx1");
        engine::log("m5bx2");
        engine::log("m5bx3");
        return;
    }
    // Collected first: removing a figure changes the list being walked.
    std::vector<engine::RefPtr<MonterObject>> leaving;
    for (MonterObject* figure : figures)
        if (figure->hero && figure->hero->b.get() == hero->b.get()) leaving.emplace_back(figure);
    for (const engine::RefPtr<MonterObject>& figure : leaving) {
        engine::log("died 2");
        map_->removeHeroEp(figure.get(), false);
    }
    updateLucchien();
}

}  // namespace game
