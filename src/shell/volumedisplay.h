#pragma once

#include "platform/sprite.h"
#include "platform/surfaceptr.h"

#include <SDL/SDL.h>

// How many of the bar's eight steps a volume of 0..128 lights: none only at silence, so the
// lowest level still shows that something plays.
int volumedisplaySteps(int volume);

// The volume as the player sees it for a moment after each change, in the top right corner over
// whatever screen shows: a bar of steps, and a crossed-out speaker at silence.
class Volumedisplay {
  public:
    Volumedisplay();
    virtual ~Volumedisplay();
    Volumedisplay(const Volumedisplay&) = delete;
    Volumedisplay& operator=(const Volumedisplay&) = delete;

    // Starts showing the level, or shows the new one for the whole time again.
    void Show(int volume);
    // Gives back what the display covered in the last frame: a popup lies over the frozen game
    // picture, which nobody draws again. Call before the frame's drawing.
    void Erase(SDL_Surface* screen);
    // Draws the display over the frame's picture while its time lasts, and counts the frame.
    void Draw(SDL_Surface* screen);

    int framesLeft = 0;

  private:
    Sprite sprite;
    SurfacePtr covered; // what the display was last drawn over; null when nothing is covered
};
