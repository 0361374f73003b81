#pragma once

// Gives the game's window its icon in the taskbar and the window switcher. SDL takes the icon
// only before the first video mode is set.
void windowiconSet();
