/*
 * Turns bytes into a scene play and a play back into bytes. Decoding gathers events into one frame
 * until a byte with the top bit set closes it; encoding writes the same format and splits long
 * waits over several frame ends. Both directions share the key list and the constants, so they
 * must change together. A decoded play may encode to other bytes, since a click goes out as its
 * three events.
 */
#include "scenebytes.h"

#include "platform/bindings.h"
#include "rules/leveldata.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The keys a player of the stand reaches for: the handheld's key of each binding but the switch
// to fullscreen, in the binding table's order, as scene.dict names them.
const std::vector<SDLKey>& keys() {
    // Built once, on the first call. Bytes name a key by its place here, so reordering the binding
    // table changes what stored inputs mean.
    static const std::vector<SDLKey> all = [] {
        std::vector<SDLKey> first;
        for (const BindingRow& row : bindingsTable())
            if (row.action != BINDING_ACTION_FULLSCREEN)
                first.push_back(static_cast<SDLKey>(row.keys.front().code));
        return first;
    }();
    return all;
}
constexpr int SCREEN_MARGIN_WIDTH = 340;  // the screen and 20 pixels beside it
constexpr int SCREEN_MARGIN_HEIGHT = 260; // and below it
constexpr uint16_t FAR_OFF = 0x8000;
constexpr uint8_t FRAME_END = 0x80;
constexpr uint8_t SHORT_WAIT_MASK = 7;
constexpr uint8_t LONG_WAIT = 0xff;
constexpr long LONG_WAIT_STEP = 32;
constexpr long MOST_LONG_WAIT_STEPS = 255;

enum EventKind { KEY_DOWN = 0, KEY_UP = 2, MOVE = 3, PRESS = 5, RELEASE = 6, CLICK = 7 };

// Walks borrowed bytes, which must outlive it. Reading past the end gives zeros, but peek has no
// such guard and needs more() to be true.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data(data), size(size) {}
    bool more() const { return at < size; }
    uint8_t peek() const { return data[at]; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    uint16_t word() {
        // Read in its own statement, because the operands of | have no fixed order of evaluation
        // and the high byte comes first.
        uint16_t high = byte();
        return static_cast<uint16_t>(high << 8 | byte());
    }

  private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

SDL_Event keyEvent(Uint8 type, SDLKey key) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event moveEvent(uint16_t x, uint16_t y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event buttonEvent(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event readMove(Reader& in) {
    uint16_t x = in.word();
    uint16_t y = in.word();
    // With the top bit clear, the point 700, 300 folds to 20, 40. With it set, y stays as read
    // too.
    if (!(x & FAR_OFF)) {
        x %= SCREEN_MARGIN_WIDTH;
        y %= SCREEN_MARGIN_HEIGHT;
    }
    return moveEvent(x, y);
}

void readEvent(Reader& in, std::vector<SDL_Event>& events) {
    uint8_t code = in.byte();
    // Frame ends never get here, so code >> 3 is 0 to 15 before it wraps at the key count.
    SDLKey key = keys()[(code >> 3) % keys().size()];
    switch (code & 7) {
    case 0:
    case 1:
        events.push_back(keyEvent(SDL_KEYDOWN, key));
        break;
    case KEY_UP:
        events.push_back(keyEvent(SDL_KEYUP, key));
        break;
    case 3:
    case 4:
        events.push_back(readMove(in));
        break;
    case PRESS:
        events.push_back(buttonEvent(SDL_MOUSEBUTTONDOWN));
        break;
    case RELEASE:
        events.push_back(buttonEvent(SDL_MOUSEBUTTONUP));
        break;
    case CLICK:
        events.push_back(readMove(in));
        events.push_back(buttonEvent(SDL_MOUSEBUTTONDOWN));
        events.push_back(buttonEvent(SDL_MOUSEBUTTONUP));
        break;
    }
}

void putWord(std::string& bytes, uint16_t value) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xff);
}

// The event's byte and arguments; events of other kinds are left out.
void encodeEvent(const SDL_Event& event, std::string& bytes) {
    auto keyIndex = [](SDLKey key) {
        for (size_t i = 0; i < keys().size(); i++)
            if (keys()[i] == key)
                return static_cast<int>(i);
        return -1;
    };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int index = keyIndex(event.key.keysym.sym);
        // Keys outside the list are dropped. An index of 16 or more would set the top bit and read
        // back as a frame end.
        if (index >= 0)
            bytes +=
                static_cast<char>(index << 3 | (event.type == SDL_KEYDOWN ? KEY_DOWN : KEY_UP));
        break;
    }
    case SDL_MOUSEMOTION:
        // Far-off points keep their top bit; points on the screen never have it.
        bytes += static_cast<char>(MOVE);
        // An x of 400 goes out as 0x8190 and comes back as 33168; without the top bit it would
        // fold to 60, on the screen.
        putWord(bytes,
                event.motion.x < SCREEN_MARGIN_WIDTH ? event.motion.x : (event.motion.x | FAR_OFF));
        putWord(bytes, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        bytes += static_cast<char>(PRESS);
        break;
    case SDL_MOUSEBUTTONUP:
        bytes += static_cast<char>(RELEASE);
        return;
    default:
        break;
    }
}

} // namespace

ScenePlay scenebytesDecode(const uint8_t* data, size_t size) {
    Reader in(data, size);
    ScenePlay play;
    play.startLevel = in.byte() % LEVEL_COUNT;
    SceneFrame frame;
    while (in.more()) {
        uint8_t code = in.peek();
        if (!(code & FRAME_END)) {
            readEvent(in, frame.events);
            continue;
        }
        in.byte();
        // Only 0xff takes a second byte, for up to 32 * 255 = 8160 frames; if the input ends
        // before it, the wait is 0.
        frame.emptyFramesAfter =
            code == LONG_WAIT ? LONG_WAIT_STEP * in.byte() : code & SHORT_WAIT_MASK;
        play.frames.push_back(std::move(frame));
        frame = SceneFrame();
    }
    // Events after the last frame end still make a frame, with no wait behind it.
    if (!frame.events.empty())
        play.frames.push_back(std::move(frame));
    return play;
}

std::string scenebytesEncode(const ScenePlay& play) {
    std::string bytes(1, static_cast<char>(play.startLevel));
    for (const SceneFrame& frame : play.frames) {
        for (const SDL_Event& event : frame.events)
            encodeEvent(event, bytes);
        // The wait goes out in the largest steps a frame end can carry, each after an empty
        // frame.
        long left = frame.emptyFramesAfter;
        // Each frame end after the first closes a frame without events, which itself uses up one
        // frame of the wait. A wait of 100 becomes 0xff 3 for 96 frames, then 0x83 for one empty
        // frame and 3 more.
        long emptyFrame = 0; // the frame a further frame end closes
        // The body runs at least once, since a frame with no wait still needs its end, 0x80.
        do {
            long wait = left - emptyFrame;
            if (wait >= LONG_WAIT_STEP) {
                long steps = std::min(MOST_LONG_WAIT_STEPS, wait / LONG_WAIT_STEP);
                bytes += static_cast<char>(LONG_WAIT);
                bytes += static_cast<char>(steps);
                wait = steps * LONG_WAIT_STEP;
            } else {
                wait = std::min<long>(SHORT_WAIT_MASK, wait);
                bytes += static_cast<char>(FRAME_END | wait);
            }
            left -= emptyFrame + wait;
            emptyFrame = 1;
        } while (left > 0);
    }
    return bytes;
}
