/*
 * Puts up the character creation screen and turns a typed name into a new character. setPlayer
 * draws the fixed parts and the buttons, then iniView adds the name box and the preview texts. A
 * press on Create checks the name in the box: a valid one goes through createHero to
 * CharacterCreator and the screen gives way to character selection, an invalid one brings up a
 * message and the screen stays. createHero and saveItemIn work on the same cells_, which setPlayer
 * fills before the buttons exist.
 */
#include "screens/start/createchar.h"

#include "core/CharacterName.h"
#include "core/GameplayDelegate.h"
#include "core/TextFormat.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr int kCreateText = 305;
constexpr int kPlaceholderText = 3;
constexpr int kLevelWord = 16;
// Building names are consecutive texts: row n shows text 365 + n, so the five rows use 365 to 369.
constexpr int kFirstBuildingName = 365;
constexpr int kBuildings = 5;
constexpr int kCharacterSelectModel = 10;
constexpr int kCreationModel = 11;
constexpr float kTextScale = 0.6f;
constexpr float kPreviewLeft = 30.0f;
constexpr int kBoxFontSize = 18;
constexpr engine::Color3B kNameColour{255, 255, 0};
constexpr engine::Color3B kBuildingColour{0, 155, 255};

}  // namespace

createchar* createchar::create() { return engine::createAutoreleased<createchar>(); }

bool createchar::init() {
    if (!GameLayer::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

createchar::~createchar() {
    setKeyboardEnabled(false);
    removeAllChildrenWithCleanup(true);
    engine::log("remove createchar 1");
}

// Returns a reference, so the fallback for a missing delegate is a static string that outlives the
// call.
const std::string& createchar::text(int id) const {
    static const std::string kNone;
    return getDelegate() ? getDelegate()->getText(id) : kNone;
}

void createchar::click() {
    if (getDelegate()) getDelegate()->openSound("sound/click.ogg");
}

void createchar::setPlayer(PlayerClass* player) {
    setPlayerRecord(player);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("door.png");
    background->setPosition(400.0f, 240.0f);
    addChild(background, 0, kBackgroundTag);
    addChild(PopupWidgets::leftLabel(text(kCreateText), kTextScale, 65.0f, 450.0f), 100);

    // Filled before any button can be pressed, because createHero hands these cells to
    // CharacterCreator.
    cells_.fill();

    engine::MenuItemSprite* create =
        PopupWidgets::button("btsmall.png", {550.0f, 30.0f}, [this](engine::Ref*) { menuCreateCallback(); });
    PopupWidgets::addCaption(create, text(kCreateText), kTextScale);
    engine::MenuItemSprite* back = PopupWidgets::button("btformback.png", {30.0f, 450.0f},
                                                             [this](engine::Ref*) { createcharCloseCallback(); });
    engine::Menu* buttons = engine::Menu::create({create, back});
    buttons->setPosition(0.0f, 0.0f);
    addChild(buttons, 100, kButtonsTag);
    iniView();
}

void createchar::iniView() {
    engine::EditBox* box = engine::EditBox::create({273.0f, 43.0f}, engine::Scale9Sprite::createWithSpriteFrameName("mvtxt.png"));
    box->setScale(0.6f);
    box->setPosition(400.0f, 30.0f);
    box->setFont("arial", kBoxFontSize);
    box->setFontColor({0, 0, 0});
    box->setPlaceholder(text(kPlaceholderText));
    box->setPlaceholderFont("arial", kBoxFontSize);
    box->setInputMode(engine::EditBox::InputMode::SingleLine);
    box->setInputFlag(engine::EditBox::InputFlag::Sensitive);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    // Makes the box report to this screen, which is how the editBoxEditing methods below get
    // called.
    box->setDelegate(this);
    addChild(box, 300, kNameBoxTag);

    engine::Label* prompt = PopupWidgets::leftLabel("Điền tên nhân vật", kTextScale, kPreviewLeft, 350.0f);
    prompt->setColor(kNameColour);
    addChild(prompt, 100, kNameLabelTag);
    addChild(PopupWidgets::leftLabel(formatText("%s %d", text(kLevelWord).c_str(), 1), kTextScale, kPreviewLeft, 320.0f),
             100, kLevelLabelTag);
    // Only the first building is shown at level 1, the other four at 0. Rows go down by 30, from y
    // = 290 for n = 0 to y = 170 for n = 4.
    for (int n = 0; n < kBuildings; ++n) {
        const std::string line =
            formatText("%s (%s %d)", text(kFirstBuildingName + n).c_str(), text(kLevelWord).c_str(), n == 0 ? 1 : 0);
        engine::Label* building = PopupWidgets::leftLabel(line, kTextScale, kPreviewLeft, 290.0f - 30.0f * n);
        building->setColor(kBuildingColour);
        addChild(building, 100, kFirstBuildingTag + n);
    }
}

// Switches the back key and the button menu together, so neither can leave the screen while the
// other is locked. The name box is not covered.
void createchar::setControlsEnabled(bool enabled) {
    setKeyboardEnabled(enabled);
    setMenuChildEnabled(kButtonsTag, enabled);
}

// --- buttons and keys

void createchar::menuCreateCallback() {
    click();
    setControlsEnabled(false);
    auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(kNameBoxTag));
    // A missing box is read as an empty name and goes through the same check as a typed one.
    const std::string name = box ? box->getText() : "";
    if (!CharacterName::isValid(name)) {
        // The lock taken above must be undone on this path, or the player could neither correct
        // the name nor go back.
        getDelegate()->openMessage(kBadNameToast);
        setControlsEnabled(true);
        return;
    }
    createHero(name);
    backToSelect();
}

void createchar::createcharCloseCallback() {
    click();
    backToSelect();
}

void createchar::onKeyReleased(int keyCode) {
    if (keyCode == engine::kKeyCodeBack) createcharCloseCallback();
}

void createchar::backToSelect() {
    // The message is shown by the delegate and not by this screen, so it is closed explicitly
    // before the screens change.
    getDelegate()->closeMessage(kBadNameToast);
    getDelegate()->addModel(kCharacterSelectModel, 0);
    // Comes last because it takes this screen down; the selection screen has already been added by
    // then.
    getDelegate()->removeModel(kCreationModel, false, true);
}

void createchar::createHero(const std::string& name) {
    // Needs no existing character, unlike saveItemIn, which also requires one in the player
    // record.
    if (!getPlayer() || !getDelegate()) return;
    setControlsEnabled(false);
    click();
    CharacterCreator(*getPlayer(), *getDelegate(), cells_).createHero(name);
}

void createchar::saveItemIn() {
    if (getPlayer() && getPlayer()->character && getDelegate()) {
        CharacterCreator(*getPlayer(), *getDelegate(), cells_).saveItemIn();
    }
}

// --- the name box

void createchar::editBoxEditingDidBegin(engine::EditBox* box) {
    // Entering the box wipes what was there, so a refused name is typed again from the start.
    box->setText("");
    box->setPlaceholderFontSize(kBoxFontSize);
    box->setFontSize(kBoxFontSize);
}

void createchar::editBoxEditingDidEnd(engine::EditBox* box) {
    box->setPlaceholderFontSize(kBoxFontSize);
    box->setFontSize(kBoxFontSize);
}

}  // namespace game
