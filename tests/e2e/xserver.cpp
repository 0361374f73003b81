/*
 * Starts Xvfb as a child process, learns its display number through a pipe and ends the child by
 * signal.
 */
#include "xserver.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

XServer::XServer(const std::string& screen) {
    int displayNumber[2];
    if (pipe(displayNumber) != 0)
        return;
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(displayNumber[1], STDOUT_FILENO);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", screen.c_str(), "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its own write end: if Xvfb fails to start, the read below then meets
    // the end of the pipe and returns 0 instead of waiting for ever.
    close(displayNumber[1]);
    // Xvfb writes its display number once it takes connections.
    char number[16] = {};
    if (server > 0 && read(displayNumber[0], number, sizeof number - 1) > 0)
        displaySetting = "DISPLAY=:" + std::string(number, strcspn(number, "\n"));
    close(displayNumber[0]);
}

XServer::~XServer() {
    if (server > 0) {
        ::kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

void XServer::kill() {
    if (server <= 0)
        return;
    ::kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    // Keeps the destructor from signalling a process that has already been reaped.
    server = -1;
}
