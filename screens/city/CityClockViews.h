#pragma once

#include "views/items/ItemClockViews.h"
#include "views/summon/SummonClockView.h"

// What the city's one-second clock drives in the small popups that show time. Each popup
// view takes the part that belongs to it; the clock finds it under its tag.
