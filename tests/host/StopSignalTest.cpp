/*
 * Raises real signals in the test process to check that host::StopSignal catches them while it
 * exists and then gives them back to the handler that was there before.
 */
#include "host/StopSignal.h"

#include <gtest/gtest.h>

namespace {

// A type that a signal handler may write.
volatile std::sig_atomic_t earlierHandlerCalls = 0;
void earlierHandler(int) { earlierHandlerCalls = earlierHandlerCalls + 1; }

TEST(StopSignal, EitherSignalRequestsAStopAndTheEarlierHandlersReturn) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        struct sigaction earlier {};
        earlier.sa_handler = earlierHandler;
        sigemptyset(&earlier.sa_mask);
        struct sigaction saved {};
        ASSERT_EQ(sigaction(signal, &earlier, &saved), 0);
        earlierHandlerCalls = 0;
        {
            const host::StopSignal stop;
            EXPECT_FALSE(stop.isRequested());
            std::raise(signal);
            EXPECT_TRUE(stop.isRequested());
            EXPECT_EQ(earlierHandlerCalls, 0);
        }
        std::raise(signal);
        EXPECT_EQ(earlierHandlerCalls, 1);
        {
            // A new object must start clear, although the earlier one had seen a signal.
            const host::StopSignal fresh;
            EXPECT_FALSE(fresh.isRequested());
        }
        // Puts back the handler found before the test, so later tests are unaffected.
        sigaction(signal, &saved, nullptr);
    }
}

}  // namespace
