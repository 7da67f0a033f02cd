#pragma once

#include <initializer_list>

namespace engine {
class Node;
}

namespace game {

/// The small popup a popup opens over itself (the campaign map's stage entry, the shop's
/// and the guide's), as its child under one tag while the opener's menus are off. The
/// small popup answers through NaptheDelegate; on each answer the opener removes it, and
/// on a cancel takes its menus back.
class SubPopup {
public:
    static constexpr int kTag = 2000;
    static constexpr int kZ = 500;

    /// Switches the opener's menus off and adds `popup` under kTag.
    static void open(engine::Node& opener, engine::Node* popup, std::initializer_list<int> openerMenus);
    static void remove(engine::Node& opener);
    /// Removes it and switches the opener's menus on again.
    static void cancel(engine::Node& opener, std::initializer_list<int> openerMenus);
    static engine::Node* shown(const engine::Node& opener);
};

}  // namespace game
