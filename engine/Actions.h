#pragma once

// Every action of the engine, for code that builds action chains.
#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
