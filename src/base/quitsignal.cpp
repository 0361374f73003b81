#include "base/quitsignal.h"

#include <cstdio>
#include <signal.h>

namespace {
volatile sig_atomic_t caughtSignal = 0;

const int QUIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

void noteSignal(int signalNumber) {
    caughtSignal = signalNumber;
}
} // namespace

void quitsignalInstall() {
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    // A second Ctrl+C, should shutting down hang, ends the game at once.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : QUIT_SIGNALS)
        sigaction(signalNumber, &action, nullptr);
}

int quitsignalCaught() {
    return caughtSignal;
}

void quitsignalEndProcess() {
    int signalNumber = caughtSignal;
    if (signalNumber == 0)
        return;
    // The trace so far goes out first: the signal's default ends the process without it.
    fflush(nullptr);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}
