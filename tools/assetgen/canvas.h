#pragma once

#include "palette.h"

#include <string>
#include <vector>

// A picture being painted: a grid of ink codes, KEY where nothing is drawn. Shapes clip at
// the edges, so a sprite can be drawn partly outside its canvas.
class Canvas {
  public:
    Canvas(int width, int height, char fill = KEY);

    int width() const { return w; }
    int height() const { return h; }
    char at(int x, int y) const;
    void set(int x, int y, char ink);

    void fill(int x, int y, int width, int height, char ink);
    void frame(int x, int y, int width, int height, char ink);
    // A filled rectangle with its corners cut round by radius.
    void roundRect(int x, int y, int width, int height, int radius, char ink);
    void line(int x0, int y0, int x1, int y1, char ink);
    // Filled ellipse around a centre given in pixel-edge units: (8, 8, 4, 4) covers 4..11.
    void ellipse(double cx, double cy, double rx, double ry, char ink);
    // An ellipse lit from the top left: base body, a dark rim to the bottom right, a spot of light.
    void ball(double cx, double cy, double rx, double ry, char base, char shade, char light);
    // Filled polygon through pixel-edge points.
    void polygon(const std::vector<std::pair<double, double>>& points, char ink);
    // A vertical blend through a ramp of inks, ordered-dithered between neighbours.
    void gradient(int x, int y, int width, int height, const std::string& ramp);
    // A blend from the first ink of the ramp at the centre to the last at the ellipse's rim,
    // ordered-dithered; pixels outside the ellipse are left alone.
    void radial(double cx, double cy, double rx, double ry, const std::string& ramp);
    // Every other pixel, like a half-tone screen; phase 0 or 1 picks the squares.
    void checker(int x, int y, int width, int height, char ink, int phase = 0);

    // A pixel map: rows of ink codes, KEY ('.') leaves the canvas as it is.
    void stamp(const std::vector<std::string>& rows, int x, int y);
    void paste(const Canvas& other, int x, int y);
    // KEY pixels that touch a drawn pixel (4-neighbours) take the ink: a one-pixel outline.
    void outline(char ink);
    void recolour(char from, char to);
    Canvas mirrored() const;
    // Every pixel blown up to a square of factor by factor.
    Canvas scaled(int factor) const;
    // The smallest canvas holding every drawn pixel.
    Canvas trimmed() const;
    // The silhouette in one ink with every enclosed gap filled: what lies inside the outline.
    Canvas solid(char ink) const;
    // A silhouette of the drawn pixels, grown by radius and painted in one ink.
    Canvas glow(int radius, char ink) const;

  private:
    int w, h;
    std::string pixels;
};
