#pragma once

// When the X server goes away under the game (killed, restarted, or closed by a logout before
// the game), Xlib calls its IO error handler, whose default prints two lines of its own and
// ends the process from inside whatever SDL call found out. The game takes that handler over to
// end in its own words instead.

// What the game does when its display is gone; it must end the process and never return.
using DisplaylostEnding = void (*)();

// Watches the X display, when the game shows on one. Called before SDL starts: the classic SDL
// 1.2 puts a handler of its own in front, which lets go of the display and then calls this one.
void displaylostWatch(DisplaylostEnding ending);
