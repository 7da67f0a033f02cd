#include "app/ScreenFactory.h"

#include <array>

#include "engine/Log.h"
#include "screens/battle/play.h"
#include "screens/city/city.h"
#include "screens/start/createchar.h"
#include "screens/start/loading.h"
#include "screens/start/menu.h"
#include "screens/start/mychar.h"

namespace game {
namespace {

/// Construction and init, the tag, then the services each screen takes, in this order:
/// the root's services, the request interface, the player record, the view to open.
template <typename Screen>
GameLayer* build(int model, const ScreenServices& services) {
    Screen* screen = Screen::create();
    if (!screen) {
        engine::logTagged("game", "screen %d could not be initialised", model);
        return nullptr;
    }
    screen->setTag(model);
    screen->setDelegate(services.delegate);
    if constexpr (requires { screen->setCaseDelegate(services.cases); }) screen->setCaseDelegate(services.cases);
    screen->setPlayer(services.player);
    if constexpr (requires { screen->setOpenView(services.argument); }) screen->setOpenView(services.argument);
    return screen;
}

struct ScreenRow {
    int model;
    GameLayer* (*make)(int, const ScreenServices&);
};

constexpr std::array<ScreenRow, 6> kScreens{{
    {0, &build<loading>},
    {1, &build<menu>},
    {2, &build<city>},
    {3, &build<play>},
    {10, &build<mychar>},
    {11, &build<createchar>},
}};

}  // namespace

GameLayer* createScreen(int model, const ScreenServices& services) {
    for (const ScreenRow& row : kScreens)
        if (row.model == model) return row.make(model, services);
    return nullptr;
}

}  // namespace game
