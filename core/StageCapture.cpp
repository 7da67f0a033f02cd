/*
 * Advances the siege progress for a stage, provided that the hero's check words and the campaign's
 * progress check hold. Each stat is read and confirmed before it is rewritten, and the check words
 * are stored again after the writes. The save is reported even when an already beaten stage
 * changed nothing.
 */
#include "core/StageCapture.h"

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/WorldObject.h"

namespace game {
namespace {

constexpr int kSiegeWrap = 495;
constexpr int kSiegeStagesPerMap = 15;

}  // namespace

bool StageCapture::updateChiemthanh(ActionDelegate& host, PlayerClass& player) {
    CharObject* hero = player.character.get();
    WorldObject* campaign = player.worldDefs.objectForKey(player.stageParam.get());
    if (!hero || !checkWordsHold(*hero) || !campaign || campaign->progressCheck.get() != host.getWorldCk(campaign))
        return false;
    const GuardedReads reads(host, hero);
    const int progress = reads.stat(CharacterRead::SiegeFirst);
    if (!reads.statIs(CharacterRead::SiegeFirst, progress)) return false;
    // Only the first unbeaten stage moves the campaign on.
    if (progress == player.viewToReopen.get() + kSiegeStagesPerMap * campaign->z.get()) {
        // At 494 the progress just becomes 495; at 495 it returns to 0 and the second stat goes up
        // by one.
        if (progress >= kSiegeWrap) {
            reads.writeStat(CharacterWrite::SiegeFirst, 0);
            const int cycle = reads.stat(CharacterRead::SiegeSecond);
            if (!reads.statIs(CharacterRead::SiegeSecond, cycle)) return false;
            reads.writeStat(CharacterWrite::SiegeSecond, cycle + 1);
        } else {
            reads.writeStat(CharacterWrite::SiegeFirst, progress + 1);
            if (reads.stat(CharacterRead::SiegeFirst) != progress + 1) return false;
        }
        storeCheckWords(*hero);
    }
    host.actionDelegate(kSaveAll, 0, 0, 0);
    return true;
}

}  // namespace game
