/*
 * Catches SIGINT and SIGTERM with a handler that does nothing but set a flag, which isRequested()
 * reads.
 */
#include "host/StopSignal.h"

namespace host {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int) { stopRequested = 1; }

}  // namespace

StopSignal::StopSignal() {
    // Cleared before the handlers go in; done afterwards, it could wipe out a signal that had just
    // arrived.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool StopSignal::isRequested() const { return stopRequested != 0; }

}  // namespace host
