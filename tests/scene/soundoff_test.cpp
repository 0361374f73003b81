#include "checkedautoplayer.h"
#include "base/wallclock.h"
#include "platform/soundplayer.h"
#include "platform/surfaceptr.h"
#include "scenefixture.h"
#include "stand/player.h"
#include "testsupport.h"

#include <SDL/SDL_mixer.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Most players play with the sound off, and some cannot hear at all: nothing the game tells by
// a sound may go unseen. Whenever a shift plays an effect, the picture changes within two frames
// where it happened: at the customer for the customers' effects, else at the machine or the
// trash can worked at.
class SoundOff : public SceneTest {
  protected:
    static constexpr int FRAMES_TO_SHOW = 2;

    struct Heard {
        int effect;
        long frame;
        int place;
        std::vector<Rgb> before; // the place's area in the picture before the sound
    };

    // Where a place shows what happens there: a customer with its bubble above it; a machine
    // with the seller working at it and the product in the seller's hands.
    static SDL_Rect areaOf(const Place& place, int index) {
        if (index < CUSTOMER_PLACES)
            return {Sint16(place.actorX - 27), 0, 54, Uint16(place.actorY + 4)};
        int left = std::min(place.actorX - 24, place.playerX - 32);
        int top = std::min(place.actorY - 24, place.playerY - 70);
        int right = std::max(place.actorX + 24, place.playerX + 12);
        int bottom = std::max(place.actorY + 24, place.playerY);
        return {Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
    }

    std::vector<Rgb> pictureOf(SDL_Surface* picture, int place) {
        SDL_Rect area = areaOf(scene->places[place], place);
        std::vector<Rgb> pixels;
        for (int y = area.y; y < area.y + area.h; y++)
            for (int x = area.x; x < area.x + area.w; x++)
                pixels.push_back(pixelAt(picture, x, y));
        return pixels;
    }

    // A customer out of patience starts to leave in its own update, after the dispatch, and
    // is the one still to be locked; any other effect answers the place worked at.
    int placeOf(int effect) {
        if (effect == SFX_CUSTOMER_LEAVES) {
            for (int place = 0; place < CUSTOMER_PLACES; place++) {
                auto* customer = dynamic_cast<Customer*>(scene->places[place].pActor.get());
                if (customer && customer->state == CUSTOMER_TO_LEAVE)
                    return place;
            }
            return -1;
        }
        return int(scene->selectedPlace - &scene->places[0]);
    }

    // One frame, played by the autoplayer or by the test's own key; every effect it started
    // is written down with the picture its place showed before.
    GameState playFrame(Autoplayer& player, std::optional<GameKey> ownKey = std::nullopt) {
        SDL_BlitSurface(testScreen(), nullptr, before.get(), nullptr);
        GameState state = ownKey ? player.playFrame(*ownKey) : player.playFrame();
        long now = player.clockFrame - 1;
        if (Mix_Playing(-1) > 0) {
            for (int effect : playingEffects()) {
                int place = placeOf(effect);
                EXPECT_GE(place, 0) << "effect " << effect << " in frame " << now;
                if (place >= 0)
                    heard.push_back({effect, now, place, pictureOf(before.get(), place)});
            }
            clearPlaying();
        }
        checkPictures(now);
        return state;
    }

    // Every effect whose place changed is seen; one whose time is up without a change is not.
    void checkPictures(long now) {
        for (auto it = heard.begin(); it != heard.end();) {
            if (pictureOf(testScreen(), it->place) != it->before) {
                seen[it->effect]++;
                it = heard.erase(it);
            } else if (now - it->frame >= FRAMES_TO_SHOW) {
                unseen[it->effect]++;
                ADD_FAILURE() << "effect " << it->effect << " in frame " << it->frame
                              << " at place " << it->place << " left the picture as it was";
                it = heard.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A customer waiting for another order than the one in the seller's hands.
    int refusingCustomer() {
        const Product* held = scene->pPlayer->product.get();
        if (!held || scene->selectorActive)
            return -1;
        for (int place = 0; place < CUSTOMER_PLACES; place++) {
            auto* customer = dynamic_cast<Customer*>(scene->places[place].pActor.get());
            if (customer && !customer->locked && customer->HasOrdered() &&
                !held->Compare(customer->order.get()))
                return place;
        }
        return -1;
    }

    // Plays the night; now and then the seller first offers what it holds to the wrong
    // customer, as a hurried player does.
    void playNight(int level, int framesBetweenInputs, int framesBetweenMistakes) {
        startLevel(level, true);
        CheckedAutoplayer player(*engine, Autoplayer::STYLE_KEYS, framesBetweenInputs);
        engine->Show();
        int sinceMistake = 0;
        for (int frame = 0; frame < scene->totalFrames + 3000; frame++) {
            GameState state;
            int wrong = ++sinceMistake >= framesBetweenMistakes ? refusingCustomer() : -1;
            if (wrong >= 0) {
                // The cursor is on the customer a frame before the product is offered.
                select(wrong);
                playFrame(player, GAME_KEY_NONE);
                state = playFrame(player, GAME_KEY_ACTION);
                sinceMistake = 0;
            } else {
                state = playFrame(player);
            }
            if (state == GAME_STATE_LEVEL_COMPLETE || state == GAME_STATE_LEVEL_FAILED)
                break;
        }
        heard.clear();
    }

    std::vector<Heard> heard;
    std::map<int, int> seen, unseen;
    // The picture of the frame before, as the player saw it.
    SurfacePtr before{SDL_ConvertSurface(testScreen(), testScreen()->format, SDL_SWSURFACE)};
};

TEST_F(SoundOff, EveryEffectOfAShiftIsSeenWhereItHappens) {
    // Two nights played well but for a few mistakes, and a slow one that customers leave angry.
    playNight(0, 6, 200);
    playNight(6, 6, 150);
    playNight(3, 300, 300);
    playNight(1, 500, 300);

    std::string report;
    for (int effect = 0; effect < SFX__COUNT; effect++)
        if (seen[effect] + unseen[effect] > 0)
            report += "effect " + std::to_string(effect) + ": " + std::to_string(seen[effect]) +
                      " seen, " + std::to_string(unseen[effect]) + " unseen\n";
    fprintf(stderr, "%s", report.c_str());
    for (int effect : {SFX_CUSTOMER_LEAVES, SFX_SERVED_WRONG, SFX_SERVED_CORRECTLY,
                       SFX_TAKE_ORDER_SHORTER, SFX_MACHINE_ACTIVATED, SFX_PICKUP_PRODUCT})
        EXPECT_GT(seen[effect] + unseen[effect], 0) << "the run never played effect " << effect;
}

} // namespace
