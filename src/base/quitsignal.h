#pragma once

// Ctrl+C in a terminal, a logout and `kill` end the game at once, without the credits that the
// window's close button shows. The handlers only note the signal; the main loop sees it within a
// frame, shuts the window and the sound down, and then ends the process by the same signal, so
// that a shell or a session manager learns how the game ended.

// Takes over SIGINT, SIGTERM and SIGHUP. Called after SDL has started, which on both SDL 1.2
// libraries turns SIGINT and SIGTERM into the window's close request.
void quitsignalInstall();

// The signal that asked the game to end, or 0 while none has.
int quitsignalCaught();

// Ends the process by the signal that was caught, with the system's default handling; returns
// only when none was caught.
void quitsignalEndProcess();
