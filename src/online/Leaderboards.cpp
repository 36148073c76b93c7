/*
 * Posts the all-time Cash to the board as one integer and turns the rank read back into a
 * percentile. Refresh drives it: it fetches the save info, checks the exclusion, then the version,
 * and only then posts and reads, or deletes the record when the version or the amount isn't
 * allowed. Both checks come before the post because they decide whether it may run. The steps
 * share their findings through isVersionCurrentEnough and percentText, and each early return
 * leaves the player a note.
 */
#include "online/Leaderboards.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/BDText.h"
#include "core/CompactText.h"
#include "engine/Platform.h"
#include "loop/StartGameSetter.h"
#include "online/Authenticate.h"
#include "online/BackendCloud.h"
#include "online/Bans.h"
#include "online/GlobalVariable.h"
#include "online/TroubleText.h"

namespace orvak {
namespace {

constexpr std::size_t VersionSegments = 5, SegmentDigits = 3;

std::optional<float> FloatText(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" passes, while "12 of 40" stops at the blank and is
    // refused.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The card's word when the board couldn't be read: what went wrong, and when it is tried again.
std::string NotRead(const Error& why) {
    return CloudTroubleText(why) + " Your standing is read again when this menu opens.";
}

}  // namespace

bool Leaderboards::isAlltimeLimitExceeded() const {
    return mm.Cash_Gained.AllTime.e > AlltimeExponentLimit;
}

// Cash of 1.50e36 scores 36 * 1000 + 150 = 36150. A mantissa below 10 adds at most 1000, less than
// the 1100 that 1.00 at the next exponent stands above this one's base, so scores keep the order
// of the amounts.
std::int64_t Leaderboards::Score(BD cash) {
    // nearbyint rounds as the machine's default mode does: to the nearest, ties to even.
    return cash.e * 1000 + static_cast<std::int64_t>(std::nearbyint(cash.m * 100));
}

std::string Leaderboards::PercentileOf(float rank, float count) {
    // Rank 3 of 40 gives 7.5, printed as 7.50; rank 20 gives 50.0 and rank 40 gives 100. The
    // decimals are chosen before rounding, so 9.996 prints as 10.00.
    const float p = rank / count * 100.0f;
    const int decimals = p < 10 ? 2 : p < 100 ? 1 : 0;
    return fmt::format("{:.{}f}", p, decimals);
}

std::string Leaderboards::PadSegment(std::string_view numberSegment) {
    std::string padded(numberSegment);
    if (padded.size() < SegmentDigits) padded.append(SegmentDigits - padded.size(), '0');
    return padded;
}

std::string Leaderboards::AssessSegment(const std::vector<std::string_view>& parts, int segment) {
    // Segments count from 1. A piece that the version doesn't have reads as 000, so 1.9 and 1.9.0
    // compare equal.
    if (parts.size() < static_cast<std::size_t>(segment)) return std::string(SegmentDigits, '0');
    return PadSegment(parts[static_cast<std::size_t>(segment) - 1]);
}

Result<std::int64_t> Leaderboards::ProcessVersionNumber(std::string_view VersionString) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t dot = VersionString.find('.', from);
        parts.push_back(VersionString.substr(from, dot == std::string_view::npos ? dot : dot - from));
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    std::string digits;
    for (std::size_t segment = 1; segment <= VersionSegments; ++segment)
        digits += AssessSegment(parts, static_cast<int>(segment));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range)
        return Error{"The version " + std::string(VersionString) + " is too long"};
    // The digit test is needed beside the parse because from_chars takes a leading minus: -1 is
    // padded to -10 and would otherwise pass as a number.
    if (error != std::errc{} || end != digits.data() + digits.size()
        || digits.find_first_not_of("0123456789") != std::string::npos)
        return Error{"The version " + std::string(VersionString) + " isn't digits and dots"};
    return number;
}

std::string Leaderboards::SerializeMetadata(std::string_view name, std::string_view metadata) {
    return nlohmann::json{{name, metadata}}.dump();
}

std::string Leaderboards::getMetaData(BD bdValue) {
    const std::string text =
        bdValue > BD(OwnTextAbove) ? ToString(bdValue) : GetNumberIntoString(bdValue.ToDouble(), true);
    return SerializeMetadata("Cash", text);
}

void Leaderboards::Logged(std::string_view title, std::string_view message) const {
    platform.Log(fmt::format("{} Message: {}", title, message));
}

void Leaderboards::OnGetScoreClick(bool isInitPost) {
    Run(Refresh(isInitPost));
}

Routine Leaderboards::Refresh(bool isInitPost) {
    Result<> step;
    // A failed fetch doesn't stop the refresh: step isn't tested before CheckExclusion gets it.
    co_await mm.Cloud->FetchSaveInfo(step);
    // Cleared before the next waits, so that an old percentile doesn't stand beside a new note
    // when a later step stops.
    percentTextType = PercentText::Empty;
    mm.Profile->SetPercentileText(PercentText::Empty, "");
    mm.Profile->SetStandingNote("Reading the board…");

    co_await mm.Bans->CheckExclusion(step);
    if (!step) {
        platform.Log("The board's refresh stopped at the exclusion record: " + step.Failure().Message);
        // Asking for a sign-in helps only when there is a client but no session; otherwise the
        // note gives the failure itself.
        mm.Profile->SetStandingNote(mm.Auth->session || !mm.Auth->client
                                        ? NotRead(step.Failure())
                                        : "Sign in to your cloud account in the settings to be ranked.");
        co_return;
    }
    PercentText line = PercentText::Empty;
    if (mm.Bans->Excluded) {
        line = PercentText::Ban;
    } else {
        co_await CheckCurrentGameVersion(step);
        if (!step) {
            platform.Log("The board's refresh stopped at the version test: " + step.Failure().Message);
            // Those words quote the server's record, which is for the log.
            mm.Profile->SetStandingNote(NotRead(Error{"The version that the board asks for couldn't be read"}));
            co_return;
        }
        if (isVersionCurrentEnough && !isAlltimeLimitExceeded()) {
            // A failed post is only logged: GetScore still runs and can show the rank of an
            // earlier record.
            co_await PostScore(isInitPost);
            bool read = false;
            co_await GetScore(read);
            if (!read) co_return;  // the line says "N/A", and the note why
            line = PercentText::Percent;
        } else {
            mm.Profile->SetStandingNote(isAlltimeLimitExceeded()
                                            ? "An all-time Cash beyond e4,000 isn't ranked."
                                            : "This version of the game is older than the board takes: update it "
                                              "to be ranked.");
            Authenticate& auth = *mm.Auth;
            // Nothing can be deleted without a session. The note set above stays on this return,
            // after a failed delete and, as line is still Empty, after a good one.
            if (!auth.session) co_return;
            const Result<bool> deleted = co_await auth.client->DeleteRecord(*auth.session, auth.config.CashLeaderboard);
            if (!deleted) {
                platform.Log("The board's refresh could not take the record off: " + deleted.Failure().Message);
                co_return;
            }
        }
    }
    if (line != PercentText::Empty) mm.Profile->SetStandingNote("");
    percentTextType = line;
    mm.Profile->SetPercentileText(percentTextType, percentText);
}

Routine Leaderboards::CheckCurrentGameVersion(Result<>& outcome) {
    GameVersion version(mm);
    co_await version.GetGameVersionBenchmark();
    // When no minimum could be read the benchmark is 0.0.0.0.0, which becomes 0, so the comparison
    // below lets any version through.
    const Result<std::int64_t> minimum = ProcessVersionNumber(version.GameVersionBenchmark);
    std::string label = mm.SGS->VersionText();
    std::erase(label, 'v');
    const Result<std::int64_t> own = ProcessVersionNumber(label);
    // On failure isVersionCurrentEnough keeps its earlier value, and Refresh returns before
    // reading it.
    if (!minimum || !own) {
        outcome = !minimum ? minimum.Failure() : own.Failure();
        co_return;
    }
    isVersionCurrentEnough = *own >= *minimum;
    outcome = {};
}

Routine Leaderboards::PostScore(bool isInitPost) {
    Authenticate& auth = *mm.Auth;
    // Copied once, so the score and the record's text come from the same amount.
    const BD cash = mm.Cash_Gained.AllTime;
    const std::int64_t score = Score(cash);
    if (!auth.client || !auth.session) {
        Logged("Score post failed!", auth.client ? "Not signed in" : auth.NoClientReason);
        co_return;
    }
    const Result<BoardRecord> written =
        co_await auth.client->WriteRecord(*auth.session, auth.config.CashLeaderboard, score, 0, getMetaData(cash));
    if (!written) {
        Logged("Score post failed!", written.Failure().Message);
        co_return;
    }
    Logged("Score posted! Score: " + std::to_string(score), "");
    if (isInitPost) mm.InitialScorePost = true;
}

Routine Leaderboards::GetScore(bool& read) {
    read = false;
    Authenticate& auth = *mm.Auth;
    // Starts as a failure, so that a missing client or session, a failed request and an unusable
    // answer all end in the one branch below.
    Result<BoardRecords> around = Error{auth.client ? "Not signed in" : auth.NoClientReason};
    if (auth.client && auth.session)
        around = co_await auth.client->ListAround(*auth.session, auth.config.CashLeaderboard, auth.session->UserId, 1);
    std::optional<float> count, rank;
    // Tested before front() is called, which an empty list doesn't allow.
    if (around && around->Records.empty()) around = Error{"The board holds no record of this account"};
    if (around) {
        count = FloatText(around->Count);
        rank = FloatText(around->Records.front().Rank);
        if (!count || !rank) around = Error{"The board's count or rank isn't a number"};
    }
    if (!around) {
        const std::string why = around.Failure().Message;
        platform.Log("Unable to retrieve leaderboard count: " + why);
        Logged("Getting score failed!", why);
        mm.Profile->SetPercentileText(PercentText::Error, "");
        mm.Profile->SetStandingNote(NotRead(around.Failure()));
        co_return;
    }
    percentText = PercentileOf(*rank, *count);
    Logged("Score retrieved ", "");
    read = true;
}

}  // namespace orvak
