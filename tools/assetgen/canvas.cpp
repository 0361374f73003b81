/*
 * Paints shapes, dithered blends, pixel maps and other canvases into one string of ink codes,
 * stored row by row. Apart from the initial fill and recolour, every write ends in set, which
 * drops pixels off the canvas, so the shapes need no edge checks of their own. Reads go through
 * at, where everything off the canvas counts as KEY. Later painting overwrites earlier painting,
 * so the order of calls is the stacking order. The const methods at the end build a new canvas and
 * leave this one alone, while outline and recolour change it in place.
 */
#include "canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

Canvas::Canvas(int width, int height, char fill)
    : w(width), h(height), pixels(std::size_t(width * height), fill) {
    assert(width > 0 && height > 0);
    inkOf(fill);
}

char Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return KEY;
    return pixels[std::size_t(y * w + x)];
}

void Canvas::set(int x, int y, char ink) {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    inkOf(ink);
    pixels[std::size_t(y * w + x)] = ink;
}

void Canvas::fill(int x, int y, int width, int height, char ink) {
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            set(i, j, ink);
}

// The far strips sit at y + height - 1 and x + width - 1, so the frame stays inside its rectangle:
// x 2 and width 5 give columns 2 and 6.
void Canvas::frame(int x, int y, int width, int height, char ink) {
    fill(x, y, width, 1, ink);
    fill(x, y + height - 1, width, 1, ink);
    fill(x, y, 1, height, ink);
    fill(x + width - 1, y, 1, height, ink);
}

// Two crossing bars leave the four corners open, and an ellipse centred radius in from each corner
// rounds them. Width 10 and radius 3 at x 0 put the centres at 3 and 7, covering columns 0 to 5
// and 4 to 9.
void Canvas::roundRect(int x, int y, int width, int height, int radius, char ink) {
    fill(x + radius, y, width - 2 * radius, height, ink);
    fill(x, y + radius, width, height - 2 * radius, ink);
    for (int cy : {y + radius, y + height - radius})
        for (int cx : {x + radius, x + width - radius})
            ellipse(cx, cy, radius, radius, ink);
}

// Bresenham's line with both ends drawn. dy is kept negative so that one error term serves both
// axes and all slopes. From (0, 0) to (3, 1), err starts at 2 and the pixels are (0, 0), (1, 0),
// (2, 1) and (3, 1).
void Canvas::line(int x0, int y0, int x1, int y1, char ink) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, ink);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use the same e2, taken before err changes, so one round can step in x and y
        // together and move diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, char ink) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // The test is made at the pixel's centre, hence the 0.5, with offsets scaled so that
            // the rim lies at distance 1.
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0)
                set(x, y, ink);
        }
}

void Canvas::ball(double cx, double cy, double rx, double ry, char base, char shade, char light) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny > 1.0)
                continue;
            char ink = base;
            // The spot of light is a disc of radius 0.3 (0.09 squared) centred at (-0.35, -0.4) in
            // units of the radii. It lies wholly up and left of the centre, so it never meets the
            // shaded rim.
            double sx = nx + 0.35, sy = ny + 0.4;
            if (sx * sx + sy * sy < 0.09)
                ink = light;
            else if (nx * 0.55 + ny * 0.85 > 0.55)
                ink = shade;
            set(x, y, ink);
        }
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& points, char ink) {
    assert(points.size() >= 3);
    double top = points[0].second, bottom = top;
    for (const auto& p : points) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    // Each row is sampled along the line through its pixel centres, and the spans between pairs of
    // sorted crossings are filled. Where a polygon overlaps itself, this even-odd pairing leaves a
    // hole.
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        double sy = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto a = points[i], b = points[(i + 1) % points.size()];
            // An end exactly on the line counts as above it, so a corner shared by two edges is
            // not counted twice where the outline passes through. Horizontal edges never qualify,
            // which also keeps the division below from being by zero.
            if ((a.second <= sy) != (b.second <= sy))
                crossings.push_back(a.first +
                                    (sy - a.second) / (b.second - a.second) * (b.first - a.first));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x)
                set(x, y, ink);
    }
}

void Canvas::gradient(int x, int y, int width, int height, const std::string& ramp) {
    assert(!ramp.empty());
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    int steps = int(ramp.size()) - 1;
    for (int j = 0; j < height; ++j) {
        // With three inks and height 5, t runs 0, 0.5, 1, 1.5, 2. The band is capped at 1 so that
        // band + 1 stays in the ramp; the last row then has frac 1 and takes the last ink
        // throughout.
        double t = height > 1 ? double(j) / (height - 1) * steps : 0.0;
        int band = std::min(int(t), std::max(steps - 1, 0));
        double frac = steps > 0 ? t - band : 0.0;
        for (int i = 0; i < width; ++i) {
            // Thresholds run from 1/32 to 31/32, so frac 0 never takes the next ink and frac 1
            // always does. Indexing by canvas position keeps the dither pattern continuous across
            // neighbouring areas.
            double threshold = (bayer[(y + j) & 3][(x + i) & 3] + 0.5) / 16.0;
            char ink = frac > threshold ? ramp[std::size_t(band + 1)] : ramp[std::size_t(band)];
            set(x + i, y + j, ink);
        }
    }
}

void Canvas::radial(double cx, double cy, double rx, double ry, const std::string& ramp) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    int steps = int(ramp.size()) - 1;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            double d = std::sqrt(nx * nx + ny * ny);
            if (d > 1.0)
                continue;
            // At d 0.75 in a three-ink ramp, t is 1.5: band 1, with half of the thresholds passed,
            // so the second and third inks mix evenly.
            double t = d * steps;
            int band = std::min(int(t), std::max(steps - 1, 0));
            double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
            set(x, y,
                (t - band) > threshold && steps > 0 ? ramp[std::size_t(band + 1)]
                                                    : ramp[std::size_t(band)]);
        }
}

void Canvas::checker(int x, int y, int width, int height, char ink, int phase) {
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            if (((i + j + phase) & 1) == 0)
                set(i, j, ink);
}

// A space is skipped just like KEY, and rows may differ in length because each is walked to its
// own end.
void Canvas::stamp(const std::vector<std::string>& rows, int x, int y) {
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i)
            if (rows[j][i] != KEY && rows[j][i] != ' ')
                set(x + int(i), y + int(j), rows[j][i]);
}

void Canvas::paste(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.h; ++j)
        for (int i = 0; i < other.w; ++i)
            if (other.at(i, j) != KEY)
                set(x + i, y + j, other.at(i, j));
}

void Canvas::outline(char ink) {
    // Neighbours are read from a copy; otherwise freshly inked pixels would count as drawn and the
    // outline would spread on to the right and down. A shape touching the canvas edge gets no
    // outline on that side.
    Canvas before = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (before.at(x, y) == KEY &&
                (before.at(x - 1, y) != KEY || before.at(x + 1, y) != KEY ||
                 before.at(x, y - 1) != KEY || before.at(x, y + 1) != KEY))
                set(x, y, ink);
}

void Canvas::recolour(char from, char to) {
    inkOf(to);
    std::replace(pixels.begin(), pixels.end(), from, to);
}

Canvas Canvas::mirrored() const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.set(w - 1 - x, y, at(x, y));
    return out;
}

Canvas Canvas::glow(int radius, char ink) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool near = false;
            // The extra radius in the limit fattens the disc: radius 1 allows 2 and so includes
            // the diagonals, while radius 2 allows 6, taking (2, 1) but not (2, 2).
            for (int j = -radius; j <= radius && !near; ++j)
                for (int i = -radius; i <= radius && !near; ++i)
                    near = i * i + j * j <= radius * radius + radius && at(x + i, y + j) != KEY;
            if (near)
                out.set(x, y, ink);
        }
    return out;
}

Canvas Canvas::trimmed() const {
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) != KEY) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right is still -1 when nothing was drawn. A canvas needs a positive size, so the result is
    // then a single KEY pixel.
    if (right < 0)
        return Canvas(1, 1);
    Canvas out(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            out.set(x - left, y - top, at(x, y));
    return out;
}

Canvas Canvas::solid(char ink) const {
    // Flood the see-through pixels reachable from the border; the rest is inside.
    std::vector<bool> outside(std::size_t(w * h), false);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {{0, y}, {w - 1, y}});
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        // The range test must come first, since it guards the index. Pixels may be queued several
        // times; the outside mark makes the repeats harmless and ends the flood.
        if (x < 0 || y < 0 || x >= w || y >= h || outside[std::size_t(y * w + x)] ||
            at(x, y) != KEY)
            continue;
        outside[std::size_t(y * w + x)] = true;
        // Only the four direct neighbours are followed, so an outline joined just at its corners
        // still holds the flood out.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!outside[std::size_t(y * w + x)])
                out.set(x, y, ink);
    return out;
}

Canvas Canvas::scaled(int factor) const {
    Canvas out(w * factor, h * factor);
    // Integer division picks the source pixel: with factor 3, columns 0 to 2 read column 0. The
    // factor must be at least 1 for the new canvas to have a size.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.set(x, y, at(x / factor, y / factor));
    return out;
}
