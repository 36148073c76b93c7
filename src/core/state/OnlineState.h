#pragma once

#include <string>

namespace orvak {

// The online account. Its sign-in token is never part of the state.
struct OnlineState {
    std::string googleUserName;
    std::string googleID;
    bool AutoCloud = false;         // Saves to the cloud by itself.
    bool InitialScorePost = false;  // This save has been posted to the leaderboard.
    // The account whose cloud save this game has taken over or put there, by a save or a load the player ticked, or
    // as the first cloud save of an account that had none. Until then nothing is written to that account by itself.
    std::string CloudAccount;
    // The version of that account's cloud summary that this game last wrote or loaded, "" for none. The cloud save
    // writes only over it: another version there is a game played elsewhere, and the player chooses.
    std::string CloudVersion;
    // The summary of a cloud save that went out and whose answer hasn't come, "" for none. The next read of the
    // summary tells whether it is in the cloud: the same text there is this game, at the version found.
    std::string CloudSent;

    bool operator==(const OnlineState&) const = default;
};

}  // namespace orvak
