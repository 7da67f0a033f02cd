/*
 * Creates keyboard listeners and passes each released key to the stored callback, if any.
 */
#include "engine/KeyboardListener.h"

namespace engine {

KeyboardListener* KeyboardListener::create() { return createAutoreleased<KeyboardListener>(); }

void KeyboardListener::keyReleased(int keyCode) {
    // The copy keeps the running function alive while the member is replaced.
    if (const KeyCallback copy = onReleased_) copy(keyCode);
}

}  // namespace engine
