#pragma once

#include <string>
#include <vector>

#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/WorldObject.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/city/CityServicesFixture.h"
#include "support/RecordingHost.h"
#include "views/PopupView.h"

namespace worldtest {

/// The loaded game with a character of ours and a recording host for the popup under test.
class WorldViewFixture : public citytest::CityServicesFixture {
protected:
    // The base has to run first, since the character, player() and root() used here come from the
    // loaded game. The host is made last because it takes both root and player.
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(1);
        player().l.set(1);
        host_ = testsupport::RecordingHost::create(root(), &player());
        root()->addChild(host_, 1, 77);
    }

    template <class View>
    View* show(int tag, int z) {
        // View appears in no parameter, so callers have to name it: show<TrainView>(tag, z). The
        // tag is also what tests use to remove the view again.
        View* view = game::PopupView::make<View>(host_, &player());
        host_->addChild(view, z, tag);
        return view;
    }

    // Counts stages over the whole campaign at fifteen to a map, so 15 completes the maps of order
    // 0 and makes those of order 1 current.
    void setProgress(int stagesCleared) { setStat(111, stagesCleared); }

    /// A world map of the test's own, genuine.
    game::WorldObject* addMap(int id, int type, int level, int order, int x, int y, int link1 = 0, int link2 = 0) {
        // An id already in use gets the new map in place of the old one, which lets a loop define
        // the same ids afresh. The static word is computed after the fields are set, because a
        // later change would leave it out of date.
        game::WorldObject* map = game::WorldObject::create();
        map->i.set(id);
        map->name.set("M" + std::to_string(id));
        map->t.set(type);
        map->l.set(level);
        map->z.set(order);
        map->x.set(x);
        map->y.set(y);
        map->c1.set(link1);
        map->c2.set(link2);
        reseal(*map);
        player().worldDefs.setObject(id, map);
        return map;
    }
    // Also brings a map back to a matching word after a test has changed the word on purpose.
    void reseal(game::WorldObject& map) {
        map.staticCheck.set(root()->getStaticCk(game::kStaticWorld, nullptr, nullptr, nullptr, nullptr, &map, nullptr));
    }

    static std::string frameOf(const game::ControlObject* node) {
        const auto* image = node ? dynamic_cast<const engine::Sprite*>(node->getNormalImage()) : nullptr;
        return image ? image->getFrameName() : "<none>";
    }
    static std::string labelOf(const engine::Node* node, int tag) {
        const auto* label = node ? dynamic_cast<const engine::Label*>(node->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Looks at direct children only and needs both type and tag to match. The result keeps child
    // order, which tests rely on to pair halos with markers.
    static std::vector<const engine::Armature*> halos(const engine::Node& view, int tag) {
        std::vector<const engine::Armature*> found;
        for (const engine::Node* child : view.getChildren())
            if (const auto* halo = dynamic_cast<const engine::Armature*>(child); halo && child->getTag() == tag)
                found.push_back(halo);
        return found;
    }
    /// Every label text below `node`, depth first.
    static std::vector<std::string> texts(const engine::Node& node) {
        std::vector<std::string> found;
        for (const engine::Node* child : node.getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) found.push_back(label->getString());
            for (std::string& inner : texts(*child)) found.push_back(std::move(inner));
        }
        return found;
    }

    testsupport::RecordingHost* host_ = nullptr;
};

}  // namespace worldtest
