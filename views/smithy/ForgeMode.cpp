/*
 * Maps a forge mode number to the object that handles it, by a linear search through a fixed
 * table. Several modes share one handler, which then tells them apart by the forge's current mode,
 * as the recipe and family handlers do.
 */
#include "views/smithy/ForgeMode.h"

#include <array>

#include "views/smithy/ForgeBeastBook.h"
#include "views/smithy/ForgeBoxMelt.h"
#include "views/smithy/ForgeDestroyPack.h"
#include "views/smithy/ForgeExperience.h"
#include "views/smithy/ForgeFamily.h"
#include "views/smithy/ForgeGoldRecipe.h"
#include "views/smithy/ForgeInlay.h"
#include "views/smithy/ForgeModeTable.h"
#include "views/smithy/ForgePerfectLine.h"
#include "views/smithy/ForgePointUpgrade.h"
#include "views/smithy/ForgePurple.h"
#include "views/smithy/ForgeSeal.h"
#include "views/smithy/ForgeSplit.h"
#include "views/smithy/ForgeThienTu.h"

namespace game {
namespace {

// The handlers keep no state of their own: one of each serves every forge.
ForgeBoxMelt boxMelt;
ForgeDestroyPack destroyPack;
ForgeGoldRecipe goldRecipe;
ForgePointUpgrade pointUpgrade;
ForgePurple purple;
ForgeSplit split;
ForgeInlay inlay;
ForgePerfectLine perfectLine;
ForgeThienTu thienTu;
ForgeSeal seal;
ForgeExperience experience;
ForgeFamily family;
ForgeBeastBook beastBook;

struct HandlerRow {
    int mode;
    ForgeMode* handler;
};
// The size is spelled out and must grow with the rows. A size larger than the list would leave
// rows of mode 0 with a null handler.
const std::array<HandlerRow, 17> kHandlers{{
    {1, &boxMelt},
    {2, &boxMelt},
    {3, &goldRecipe},
    {4, &goldRecipe},
    {5, &purple},
    {6, &split},
    {7, &inlay},
    {8, &perfectLine},
    {9, &thienTu},
    {10, &seal},
    {11, &pointUpgrade},
    {13, &experience},
    {14, &family},
    {15, &family},
    {18, &beastBook},
    {ForgeModeTable::kDestroyMode, &destroyPack},
    {ForgeModeTable::kPackMode, &destroyPack},
}};

}  // namespace

// Returns null for a mode without a row, 12 for instance unless a named constant covers it, so
// callers have to test the result.
ForgeMode* ForgeMode::handlerFor(int mode) {
    for (const HandlerRow& row : kHandlers)
        if (row.mode == mode) return row.handler;
    return nullptr;
}

}  // namespace game
