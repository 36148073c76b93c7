#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "Bot.h"
#include "Session.h"

namespace orvak {

// The bot's account on a server of its own: made through the account panel's form at the first visit, and signed in
// to through it at every later one, since nothing of a sign-in outlives a launch.
class OnlinePlayer {
public:
    // The bot clears the way to the main screen for it, as a visit or a day may end in the middle of a tutorial.
    OnlinePlayer(Session& session, Bot& bot, std::FILE* out) : session(session), bot(bot), out(out) {}

    // From wherever the bot left the game, and back to the main screen. Whether it reached the account panel, which a
    // screen that only its own button leaves may cover: the visit tries again later, and its last chance missed counts
    // as a failure.
    bool Visit(bool lastChance);

    int Failures() const { return failures; }

    // Prints how often each thing the account does was done over the run, with the last percentile read.
    void Summary() const;

    // Saves the game to the cloud by hand and loads it back: whether the cloud's copy is then the game, to the byte.
    bool CloudCopyIsTheGame();

    // Opens the player menu, which posts the all-time Cash, and prints the profile's line: whether it is a percentile.
    bool ReadTheProfile();

private:
    // Whether it signed in; nullopt when the account panel is out of reach.
    std::optional<bool> SignIn();
    // Each says what went wrong, and counts it.
    bool Fail(std::string_view what);
    bool SaveToTheCloud();
    bool SaveToASlot();
    bool LoadTheSlotBack();
    void BackToMainScreen();

    Session& session;
    Bot& bot;
    std::FILE* out;
    bool hasAccount = false;
    bool loadedBack = false;
    int failures = 0;
    // What went through, counted over the run: a score post is a record written while the player menu opened.
    int signIns = 0, cloudSaves = 0, slotSaves = 0, slotLoads = 0, scorePosts = 0, percentileReads = 0;
    std::string lastPercentile;
};

}  // namespace orvak
