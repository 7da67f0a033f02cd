#include "views/smithy/ForgeMode.h"

#include <array>

#include "views/smithy/ForgeBoxMelt.h"
#include "views/smithy/ForgeDestroyPack.h"
#include "views/smithy/ForgeGoldRecipe.h"
#include "views/smithy/ForgeModeTable.h"

namespace game {
namespace {

// The handlers keep no state of their own: one of each serves every forge.
ForgeBoxMelt boxMelt;
ForgeDestroyPack destroyPack;
ForgeGoldRecipe goldRecipe;

struct HandlerRow {
    int mode;
    ForgeMode* handler;
};
const std::array<HandlerRow, 6> kHandlers{{
    {1, &boxMelt},
    {2, &boxMelt},
    {3, &goldRecipe},
    {4, &goldRecipe},
    {ForgeModeTable::kDestroyMode, &destroyPack},
    {ForgeModeTable::kPackMode, &destroyPack},
}};

}  // namespace

ForgeMode* ForgeMode::handlerFor(int mode) {
    for (const HandlerRow& row : kHandlers)
        if (row.mode == mode) return row.handler;
    return nullptr;
}

}  // namespace game
