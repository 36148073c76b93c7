#pragma once

#include <string>
#include <string_view>

#include "core/Manager.h"
#include "engine/Result.h"
#include "engine/Routine.h"

namespace orvak {

// The account's exclusion record on the server, which keeps an excluded player off the Cash board. The server makes
// the record with the account and is the only one that changes it; the game reads it after each sign-in and at each
// refresh of the board, and takes an excluded player's record off the board once a launch.
class Bans : public Manager {
public:
    using Manager::Manager;

    static constexpr std::string_view collectionBan = "ban", keyExclusion = "exclusion";
    static constexpr std::string_view DefaultBanReason = "Manual Ban";

    bool Excluded = false;             // the record said "True" at the last read
    bool LeaderboardDeletion = false;  // this launch has taken the account's record off the board
    bool isBackup = false;             // the developer loader reads the backup injector

    // {"IsExcluded":"True"} or "False".
    struct ExclusionObject {
        std::string IsExcluded;
    };
    // The payloads of the administrators' procedures.
    struct BanObject {
        std::string userId, reason;
    };
    struct LeaderboardObject {
        std::string leaderboardId, ownerId;
    };

    static ExclusionObject GetExclusionJsonObject(std::string isExcluded) { return {std::move(isExcluded)}; }
    static std::string ToJson(const ExclusionObject& record);
    static std::string ToJson(const BanObject& payload);
    static std::string ToJson(const LeaderboardObject& payload);
    // "True" or "False" in any letter case, with blanks around it; anything else is no record of ours.
    static Result<bool> ReadExclusion(std::string_view json);

    // Reads the record into `Excluded`, takes an excluded player off the board, and writes a missing record as the
    // flag stands. Fails without a sign-in, and on any answer it can't take: its caller then stops.
    Routine CheckExclusion(Result<>& outcome);

    // For the administrators: the game itself never calls them. Each logs how it went.
    Routine banPlayer(std::string userID, std::string reason);
    Routine markBanned(std::string userID, std::string reason);
    Routine deleteLeaderboard(std::string userID);

    // A developer's way in and out of a plain save text, through bare file names of the game's data folder. They are in
    // DeveloperFiles.cpp, which the tests link and the game doesn't: no control calls them.
    void ClickLoadByDeSerialization();
    void SaveJsonFile();
    void CreateNewFile(std::string_view content, std::string_view fileName);
    static constexpr std::string_view InjectorFile = "Injector.text", BackupInjectorFile = "BackupInjector.text",
                                      OutputFile = "Output.text";
};

}  // namespace orvak
