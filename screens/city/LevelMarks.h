#pragma once

// The level achievements are shared with the battle screen.
#include "screens/common/LevelMarks.h"
