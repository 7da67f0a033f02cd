#pragma once

namespace game {

class CaseDelegate;
class GameLayer;
class GameplayDelegate;
class PlayerClass;

/// What the root hands a new screen.
struct ScreenServices {
    GameplayDelegate* delegate = nullptr;
    CaseDelegate* cases = nullptr;
    PlayerClass* player = nullptr;
    int argument = 0;  ///< second argument of addModel; only the city and the battle screen receive it
};

/// Creates the screen of a model number (0 loading, 1 title menu, 2 city, 3 battle screen,
/// 10 character select, 11 character creation), tagged with the number and given its
/// services in its own order, so that it is fully built. Null for any other number or
/// when the screen cannot be initialised. The caller adds it.
GameLayer* createScreen(int model, const ScreenServices& services);

}  // namespace game
