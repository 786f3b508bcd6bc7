#pragma once
// Bursts of zero-hold clicks that reach the game in one poll, as a frame that
// took long on a busy machine is handed everything that came meanwhile: the
// game is stopped, the burst is sent, and the game goes on. The clicks land by
// turns on the shop's two restock buttons, two on one and one on the other with
// a move between, and an Esc after the last closes the shop. A save then shows
// each stock grown by one restock per click on its button, which holds only
// when every press was seen once, in order and where it happened.

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_driver.h"

namespace tap_bursts {

// The burst sizes, in taps.
inline constexpr int burstSizes[] = {33, 64, 100, 1000};

inline constexpr CanvasPoint shopPill = {1167, 23};
inline constexpr CanvasPoint gourmetRestock = {794, 352};
inline constexpr CanvasPoint catnipRestock = {794, 416};
inline constexpr CanvasPoint saveGameButton = {503, 509};
inline constexpr Rectangle shopPanel = {420, 195, 440, 330};
inline constexpr long long cansPerRestock = 3;

// A burst's frames on a machine loaded many times over: two for each tap.
inline double secondsForBurst(int taps)
{
    return generousSeconds + 0.5 * taps;
}

// The stock the save records; -1 where it holds no such number.
struct Stock {
    long long gourmet = -1;
    long long catnip = -1;
};

// A whole-number member of the save's JSON; -1 when it is missing.
inline long long savedNumber(const std::string& save, const std::string& key)
{
    const std::string member = "\"" + key + "\":";
    const size_t at = save.find(member);
    return at == std::string::npos ? -1 : std::atoll(save.c_str() + at + member.size());
}

// The suite: the shared driver, the game started by a command of the platform's.
class TapBursts : public PlayingTheGame {
protected:
    // Two clicks of every three restock the gourmet cans, the third the catnip.
    static bool onGourmet(int tap) { return tap % 3 != 2; }

    // Saves through the settings window and reads the stock from the save.
    void saveAndRead(Stock& stock)
    {
        const std::filesystem::path file = std::filesystem::path(game.directory) / "tamsel-save.json";
        std::filesystem::remove(file);
        ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
        ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameButton.x, saveGameButton.y));
        const std::string save = waitForFile(file);
        ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
        stock = {savedNumber(save, "gourmetCans"), savedNumber(save, "catnipTreats")};
        ASSERT_GE(stock.gourmet, 0) << save;
        ASSERT_GE(stock.catnip, 0) << save;
    }

    // Opens the shop from its pill, held until the panel is there; the shop hides the
    // action bar, so the release is left to be read before the burst that follows it.
    void openTheShop()
    {
        moveTo(shopPill.x, shopPill.y);
        Image before = windowPicture();
        ASSERT_NE(before.data, nullptr);
        xdo({"mousedown", "1"});
        const bool opened = waitForChange(before, shopPanel, 0.3);
        UnloadImage(before);
        xdo({"mouseup", "1"});
        ASSERT_TRUE(opened) << "the shop did not open";
    }

    // The burst's xdotool words: the clicks, a move before each that changes button, then Esc.
    std::vector<std::string> burstWords(int taps) const
    {
        std::vector<std::string> words;
        for (int tap = 0; tap < taps; ++tap) {
            if (tap == 0 || onGourmet(tap) != onGourmet(tap - 1)) {
                const CanvasPoint to = onGourmet(tap) ? gourmetRestock : catnipRestock;
                words.insert(words.end(),
                             {"mousemove", "--window", game.window, std::to_string(to.x), std::to_string(to.y)});
            }
            words.insert(words.end(), {"mousedown", "1", "mouseup", "1"});
        }
        words.insert(words.end(), {"keydown", "Escape", "keyup", "Escape"});
        return words;
    }

    // Sends the words while the game's processes are stopped, so that the next poll finds them all.
    bool sentInOnePoll(const std::vector<std::string>& words)
    {
        kill(-game.pid, SIGSTOP);
        const bool sent = xdo(words).exitStatus == 0;
        kill(-game.pid, SIGCONT);
        return sent;
    }

    // Each burst in turn, each counted by the save after it.
    void runBursts(const std::vector<std::string>& command, const std::vector<int>& sizes)
    {
        ASSERT_NO_FATAL_FAILURE(launchCommand(makeScratchDirectory("tap-bursts"), command));
        Stock before;
        ASSERT_NO_FATAL_FAILURE(saveAndRead(before));
        for (int taps : sizes) {
            SCOPED_TRACE(std::to_string(taps) + " taps in one poll");
            ASSERT_NO_FATAL_FAILURE(openTheShop());
            ASSERT_TRUE(sentInOnePoll(burstWords(taps)));
            // The Esc behind the last click closes the shop, and the action bar is back.
            ASSERT_TRUE(waitForPicture([&](const Image& now) { return showsTheActionBar(now); }, secondsForBurst(taps)))
                << "the shop is still open";
            Stock after;
            ASSERT_NO_FATAL_FAILURE(saveAndRead(after));
            long long gourmetTaps = 0;
            for (int tap = 0; tap < taps; ++tap) gourmetTaps += onGourmet(tap);
            EXPECT_EQ(after.gourmet - before.gourmet, cansPerRestock * gourmetTaps)
                << "gourmet restocks counted: " << (after.gourmet - before.gourmet) / cansPerRestock << " of "
                << gourmetTaps;
            EXPECT_EQ(after.catnip - before.catnip, cansPerRestock * (taps - gourmetTaps))
                << "catnip restocks counted: " << (after.catnip - before.catnip) / cansPerRestock << " of "
                << taps - gourmetTaps;
            before = after;
        }
        EXPECT_TRUE(stillRunning(game));
    }
};

}   // namespace tap_bursts
