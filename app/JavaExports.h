#pragma once

// The three functions the Java side calls, on its own thread. Each hands its work to the
// engine's main thread, where it runs between frames, never while a frame changes the
// records the work reads and writes.
extern "C" {
void Java_com_qelvo_korathune_mirek_korathunemirek_addSaveCppFunction();
void Java_com_qelvo_korathune_mirek_korathunemirek_addFacebookCppFunction(int result);
void Java_com_qelvo_korathune_mirek_korathunemirek_addFacebookLoginCppFunction(int result, const char* first,
                                                                               const char* second);
}

namespace game {

/// Registers what the three functions do once on the main thread: stop and restart the
/// frame loop, then reach the root (the running scene's child with tag 0) if there is one.
/// Called on the main thread at start-up.
void registerJavaEntryPoints();

}  // namespace game
