#pragma once

#include <string>

namespace orvak {

// The online account. Its sign-in token is never part of the state.
struct OnlineState {
    std::string googleUserName;
    std::string googleID;
    bool AutoCloud = false;         // Saves to the cloud by itself.
    bool InitialScorePost = false;  // This save has been posted to the leaderboard.

    bool operator==(const OnlineState&) const = default;
};

}  // namespace orvak
