#include "screens/battle/ControlSkillPlay.h"

#include <vector>

#include "core/ControlObject.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace game {
namespace {

struct ButtonLook {
    const char* image;
    float size;
    const char* cover;
    float coverScale;
    const char* stencil;
};
constexpr ButtonLook kAttackLook{"btskillcontrol02.png", 70.0f, "skillicon0.png", 1.84f, "btskillcontrol02_non_ct.png"};
constexpr ButtonLook kSkillLook{"btskillcontrol12.png", 50.0f, "btskillcontrol1_non_ct.png", 1.38f,
                                "btskillcontrol12_non_ct.png"};
constexpr std::array<float, ControlSkillPlay::kButtonCount> kButtonX{237.0f, 301.0f, 356.0f, 411.0f,
                                                                     466.0f, 521.0f, 576.0f};
constexpr float kButtonY = 35.0f;
constexpr int kCooldownLabelTag = 10;

}  // namespace

ControlSkillPlay::~ControlSkillPlay() = default;

void ControlSkillPlay::addControl(engine::Node* screen) {
    engine::Label* clock = engine::Label::createWithBMFont("font_38.fnt", "-");
    clock->setScale(0.9f);
    clock->setPosition(50.0f, 440.0f);
    clock->setName("txttime");
    screen->addChild(clock, 20);

    std::vector<engine::MenuItem*> items;
    for (int index = 0; index < kButtonCount; ++index) {
        const ButtonLook& look = index == 0 ? kAttackLook : kSkillLook;
        ControlObject* button = ControlObject::create();
        button->setPro(index + 1, look.image, "", nullptr,
                       [this, button](engine::Ref*) { menuSkillCallback(button); }, kButtonX[index], kButtonY);
        button->setContentSize(engine::Size(look.size, look.size));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setEnabled(true);
        button->flag1.set(index == 0);  // the basic attack

        engine::Sprite* stencil = engine::Sprite::createWithSpriteFrameName(look.stencil);
        engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
        clipper->setInverted(false);
        clipper->setAlphaThreshold(0.0f);
        clipper->setPosition(look.size / 2.0f, look.size / 2.0f);
        engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName(look.cover);
        cover->setScale(look.coverScale);
        clipper->addChild(cover);
        button->addChild(clipper, -5);

        engine::Label* cooldown = engine::Label::createWithBMFont("blood_number_bold.fnt", "");
        cooldown->setPosition(look.size / 2.0f, look.size / 2.0f - 3.0f);
        button->addChild(cooldown, 20, kCooldownLabelTag);

        button->setPositionY(kHiddenY);
        buttons_[static_cast<std::size_t>(index)] = button;
        items.push_back(button);
    }
    engine::Menu* bar = engine::Menu::createWithArray(items);
    bar->setPosition(0.0f, 0.0f);
    screen->addChild(bar, 100, kMenuTag);
}

void ControlSkillPlay::disableAllControl() {
    for (const engine::RefPtr<ControlObject>& button : buttons_) {
        if (!button) continue;
        button->stopAllActions();
        button->flag2.set(false);  // not usable
        button->value1.set(0);     // no skill
        button->setPositionY(kHiddenY);
    }
    active_ = false;
    unit_ = nullptr;
}

void ControlSkillPlay::menuSkillCallback(ControlObject* button) {
    engine::logTagged("play", "skill button %d pressed with no turn to take", button->getTag());
}

}  // namespace game
