#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/ListApp.h"
#include "engine/Label.h"
#include "items/BagGrid.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "support/GuardedRecords.h"
#include "support/TouchInput.h"
#include "views/ViewTags.h"
#include "views/items/ItemOpenView.h"
#include "views/items/ItemView.h"

namespace itemtest {

/// One row as the player reads it: its labels joined by a space, and the colour of the
/// last one (the value of a two-label row).
struct ShownRow {
    std::string text;
    engine::Color3B colour;
    bool operator==(const ShownRow&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ShownRow& row) {
    return out << '"' << row.text << "\" (" << int(row.colour.r) << ", " << int(row.colour.g) << ", "
               << int(row.colour.b) << ")";
}

inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kGreen{0, 255, 0};
inline constexpr engine::Color3B kRed{255, 0, 0};
inline constexpr engine::Color3B kDim{97, 97, 97};
inline constexpr engine::Color3B kYellow{255, 255, 0};
inline constexpr engine::Color3B kGoldDim{112, 112, 85};
inline constexpr engine::Color3B kPlatinum{211, 249, 255};

/// An owned item as a test wants it: tier, option lines (1-based in the rules, 0-based
/// here), where it lies, its element and acquisition mark.
struct ItemSpec {
    int id = 1;
    int tier = 2;
    std::array<int, 7> codes{};
    std::array<int, 7> values{};
    int state = 0;
    int cell = 0;
    int element = 1;
    int mark = 0;
};

/// The real city entered with a character of level 150 (Vietnamese texts), items made by
/// the real factory and given their values through the guarded accessors, and the item
/// popups opened through the city as the openers open them.
class ItemPopupFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
        player().l.set(1);
        enterCity();
    }
    game::city& city() { return *shownCity(); }

    /// Made in the bag, then moved where the spec says (out of the bag unless state 0).
    game::ItemObject* make(const ItemSpec& spec) {
        game::ItemObject* item = giveItem(spec.id);
        if (!item) return nullptr;
        game::CharObject* c = &character();
        testsupport::writeItem(*item, c, game::ItemCode::Tier, spec.tier);
        for (int k = 0; k < 7; ++k) {
            testsupport::writeItem(*item, c, game::ItemCode::FirstOptionCode + k, spec.codes[static_cast<std::size_t>(k)]);
            testsupport::writeItem(*item, c, game::ItemCode::FirstOptionValue + k, spec.values[static_cast<std::size_t>(k)]);
        }
        item->d.set(spec.element);
        item->m.set(spec.mark);
        if (spec.state != 0) {
            const engine::RefPtr<game::ItemObject> held(item);
            game::BagGrid(player()).updateBox(item, false);
            player().bag.eraseObject(item);
            item->e.set(spec.state);
            item->f.set(spec.cell);
            worn_.pushBack(item);
        }
        game::storeCheckWords(*item);
        return item;
    }

    /// The owned-item popup as the city shows it for `item` judged against `list`.
    game::ItemView* show(game::ItemObject* item, engine::RefVector<game::ItemObject>* list, game::HeroObject* hero = nullptr,
                         engine::Vec2 at = {400, 240}, bool checked = true) {
        city().viewItem(9999, item, checked, at, list, hero);
        return dynamic_cast<game::ItemView*>(city().getChildByTag(game::tags::kDetailView));
    }
    game::ItemView* showWorn(game::ItemObject* item, game::HeroObject* hero = nullptr) { return show(item, &worn_, hero); }
    game::ItemOpenView* showDefinition(int id, engine::Vec2 at = {400, 240}) {
        city().viewItemOpen(9999, player().itemDefs.objectForKey(id), at, 0);
        return dynamic_cast<game::ItemOpenView*>(city().getChildByTag(game::tags::kDetailView));
    }

    static std::vector<ShownRow> rowsOf(const game::ListApp* list) {
        std::vector<ShownRow> rows;
        if (!list) return rows;
        for (const game::AppObject* row : const_cast<game::ListApp*>(list)->getRows()) {
            ShownRow shown{"", kWhite};
            for (const engine::Node* child : row->getChildren()) {
                const auto* label = dynamic_cast<const engine::Label*>(child);
                if (!label) continue;
                shown.text += (shown.text.empty() ? "" : " ") + label->getString();
                shown.colour = label->getColor();
            }
            rows.push_back(shown);
        }
        return rows;
    }
    template <class View>
    static std::vector<ShownRow> rowsOf(const View* view) {
        return view ? rowsOf(view->rowList()) : std::vector<ShownRow>{};
    }
    /// The rows from the first whose text starts with `from`, `count` of them.
    static std::vector<ShownRow> rowsFrom(const std::vector<ShownRow>& rows, const std::string& from, std::size_t count) {
        for (std::size_t n = 0; n < rows.size(); ++n) {
            if (rows[n].text.rfind(from, 0) != 0) continue;
            return {rows.begin() + static_cast<std::ptrdiff_t>(n),
                    rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), n + count))};
        }
        return {};
    }
    static bool hasRow(const std::vector<ShownRow>& rows, const std::string& text) {
        for (const ShownRow& row : rows)
            if (row.text == text) return true;
        return false;
    }
    const std::string& vi(int id) const { return text(id); }

    engine::RefVector<game::ItemObject> worn_;
};

}  // namespace itemtest
