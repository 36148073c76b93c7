#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/BD.h"
#include "core/Manager.h"
#include "engine/Result.h"
#include "online/PlayerProfilePanel.h"

namespace orvak {

// The online Cash board: at each opening of the player menu the game posts its all-time Cash there and reads back
// where it stands, as the profile's line "Top 7.50%". An excluded account posts nothing and reads "Banned"; a game
// older than the server's minimum version, or a Cash past the board's range, has its record taken off instead.
class Leaderboards : public Manager {
public:
    using Manager::Manager;

    // An all-time Cash whose exponent is above this isn't posted.
    static constexpr std::int64_t AlltimeExponentLimit = 4000;
    // Cash above this goes into the record's words in the number's own text.
    static constexpr double OwnTextAbove = 1e36;

    PercentText percentTextType = PercentText::Empty;  // the line the last refresh chose
    std::string percentText;                           // the last percentile read, "2.50": kept when a read fails
    bool isVersionCurrentEnough = false;               // the last version test

    bool isAlltimeLimitExceeded() const;

    // The refresh: posts and reads the rank, as the player's standing allows. It returns at its first wait; two may
    // run at once, and the last to finish sets the line. Only an initial post marks the save as posted.
    void OnGetScoreClick(bool isInitPost);

    Routine PostScore(bool isInitPost);
    // `read` says whether the rank came.
    Routine GetScore(bool& read);
    // Fails when either version isn't one the game can compare.
    Routine CheckCurrentGameVersion(Result<>& outcome);

    // The score: the exponent in thousands, and the mantissa to two decimals, rounded half to even.
    static std::int64_t Score(BD cash);
    // The percentile to show: two decimals under 10, one under 100, none from there.
    static std::string PercentileOf(float rank, float count);

    // Five pieces, each padded on the right to three digits, read as one number: 1.9 is 100 900 000 000 000, above
    // 1.10. A piece that isn't digits, or a number past 64 bits, isn't a version.
    static Result<std::int64_t> ProcessVersionNumber(std::string_view VersionString);
    static std::string AssessSegment(const std::vector<std::string_view>& parts, int segment);
    static std::string PadSegment(std::string_view numberSegment);

    // The record's words: {"Cash":"1.50qa"}.
    static std::string getMetaData(BD bdValue);
    static std::string SerializeMetadata(std::string_view name, std::string_view metadata);

private:
    Routine Refresh(bool isInitPost);
    void Logged(std::string_view title, std::string_view message) const;
};

}  // namespace orvak
