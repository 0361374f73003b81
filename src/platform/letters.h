#pragma once

#include <SDL/SDL.h>
#include <string>

// The game's own lettering for its small texts, cut from the generated sheet
// "assets/osd/letters.bmp": capitals, digits and signs on a grid of 5 by 7, outlined in the dark
// ink, that read at the screen's own size. Small letters draw as capitals.
enum LetterInk {
    LETTER_INK_WHITE = 0,
    LETTER_INK_GOLD = 1,
    LETTER_INK_ICE = 2,
    LETTER_INK_ORANGE = 3,
};

enum LetterSize {
    LETTER_SIZE_SMALL = 1, // 7 pixels high
    LETTER_SIZE_LARGE = 2, // 14 pixels high
};

// How wide the text draws, without its outline.
int lettersWidth(const std::string& text, LetterSize size);
// How high a line of the size draws, without its outline.
int lettersHeight(LetterSize size);
// Draws the text with its top-left corner at (x, y); the outline lies one pixel around it.
// Nothing is drawn when the sheet is missing.
void lettersDraw(SDL_Surface* dst, const std::string& text, int x, int y, LetterSize size,
                 LetterInk ink);
// The same, centred on x.
void lettersDrawCentred(SDL_Surface* dst, const std::string& text, int centreX, int y,
                        LetterSize size, LetterInk ink);
