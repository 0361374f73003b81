#pragma once

#include <string>
#include <vector>

// What the banner at the start of a night says, all of it taken from the level table: its
// number, its goal, its hours and what it brings that the nights before it did not.
struct NightBanner {
    std::string title; // "NIGHT 5"
    std::string goal;  // "GOAL: 20 PALMS"
    std::string hours; // "16:00 TO 18:00"
    // One line for each new machine, each machine that gains a choice and each order size first
    // asked for this night, as "NEW: SAUCE DISPENSER"; none on the first night.
    std::vector<std::string> news;
};

// The banner of a level, 0 to LAST_LEVEL.
NightBanner nightbannerFor(int level);

// "NIGHT 5" for level 4.
std::string nightbannerNightName(int level);
