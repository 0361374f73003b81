/*
 * Draws a line of text from a kept picture, re-rendering when the request no longer matches the
 * values stored with it.
 */
#include "platform/drawntext.h"

void DrawnText::draw(SDL_Surface* dst, const char* newText, int x, int y, SDL_Color newColour) {
    if (!newText)
        return;
    bool same = generation == fontGeneration() && text == newText && colour.r == newColour.r &&
                colour.g == newColour.g && colour.b == newColour.b;
    if (!same) {
        // A failed render is remembered as null too, so it is not retried until something compared
        // above changes.
        picture.reset(renderText(newText, newColour));
        text = newText;
        colour = newColour;
        generation = fontGeneration();
        renderCount++;
    }
    drawPicture(picture.get(), dst, x, y);
}
