/*
 * Keeps the signed-in account's exclusion flag in step with its record on the server, and sends
 * the procedure calls that ban a player. CheckExclusion reads the record into Excluded, deletes an
 * excluded account's own leaderboard record, and writes an exclusion record when the read found
 * none. LeaderboardDeletion keeps later checks from repeating a deletion that succeeded. banPlayer
 * runs markBanned and then deleteLeaderboard, both through Procedure; they log failures and return
 * none to the caller.
 */
#include "online/Bans.h"

#include <nlohmann/json.hpp>

#include "engine/Platform.h"
#include "online/Authenticate.h"
#include "online/BackendUtil.h"
#include "online/CloudRecords.h"
#include "save/SaveSystem.h"

namespace orvak {
namespace {

using ordered = nlohmann::ordered_json;

// Letter case and the blanks around it aside, as a boolean's text reads.
std::optional<bool> BooleanText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, and a char may be negative,
    // hence the cast to unsigned first. " True" with a line break after it ends up as "true".
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

// Only an administrator's session gets through.
Reply<std::string> Procedure(Authenticate& auth, std::string id, std::string payload) {
    // The refusal is wrapped in a Reply, so callers await it and a server's answer in the same
    // way.
    if (!auth.client || !auth.session)
        return Reply<std::string>(Error{auth.client ? "Not signed in" : auth.NoClientReason});
    return auth.client->CallProcedure(*auth.session, std::move(id), std::move(payload));
}

}  // namespace

std::string Bans::ToJson(const ExclusionObject& record) {
    return ordered{{"IsExcluded", record.IsExcluded}}.dump();
}

std::string Bans::ToJson(const BanObject& payload) {
    // ordered_json keeps the members as listed, userId first; plain json would sort them and put
    // reason first.
    return ordered{{"userId", payload.userId}, {"reason", payload.reason}}.dump();
}

std::string Bans::ToJson(const LeaderboardObject& payload) {
    return ordered{{"leaderboardId", payload.leaderboardId}, {"ownerId", payload.ownerId}}.dump();
}

Result<bool> Bans::ReadExclusion(std::string_view json) {
    // With exceptions turned off, malformed text parses to a discarded value, which isn't an
    // object and so takes the error path below.
    const nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
    // The flag must be a JSON string: "True" in quotes is read, while a bare true is refused.
    if (!value.is_object() || !value.contains("IsExcluded") || !value["IsExcluded"].is_string())
        return Error{"The exclusion record isn't one"};
    if (const std::optional<bool> excluded = BooleanText(value["IsExcluded"].get<std::string>())) return *excluded;
    return Error{"The exclusion record's flag isn't true or false"};
}

Routine Bans::CheckExclusion(Result<>& outcome) {
    Authenticate& auth = *mm.Auth;
    if (!auth.client || !auth.session) {
        outcome = Error{auth.client ? "Not signed in" : auth.NoClientReason};
        co_return;
    }
    const Result<StorageObjectId> id =
        CreateReadStorageObject(auth.session, std::string(collectionBan), std::string(keyExclusion));
    // The session was checked above and nothing has been awaited since, so the id is there to
    // take.
    std::vector<StorageObjectId> ids{*id};
    Result<std::vector<StorageObject>> read = co_await auth.client->ReadObjects(*auth.session, std::move(ids));
    if (!read) {
        outcome = read.Failure();
        co_return;
    }
    for (const StorageObject& object : *read) {
        const Result<bool> excluded = ReadExclusion(object.Value);
        if (!excluded) {
            // Leaving here keeps Excluded at its earlier value: a record that can't be read
            // neither excludes the player nor lifts an exclusion.
            outcome = excluded.Failure();
            co_return;
        }
        Excluded = *excluded;
        if (!Excluded || LeaderboardDeletion) continue;
        // The session is looked at again because the read was awaited, and a sign-out may have
        // come in the meantime.
        if (!mm.Auth->session) {
            outcome = Error{"Not signed in"};
            co_return;
        }
        Result<bool> deleted =
            co_await mm.Auth->client->DeleteRecord(*mm.Auth->session, mm.Auth->config.CashLeaderboard);
        if (!deleted) {
            outcome = deleted.Failure();
            co_return;
        }
        // Set only after a deletion that didn't fail; a failure returns above with the flag still
        // false, so the next check tries again.
        LeaderboardDeletion = true;
    }
    // The outcome is settled before the write below, whose failure is only logged and doesn't fail
    // the check.
    outcome = {};
    if (!read->empty() || !auth.session) co_return;

    // The server makes the record with the account; an account without one gets it written as the flag stands, and
    // a server that keeps the record its own refuses that, which costs nothing but the line.
    std::vector<StorageObjectWrite> writes{
        CreateWriteStorageObject(std::string(collectionBan), std::string(keyExclusion),
                                 ToJson(GetExclusionJsonObject(Excluded ? "True" : "False")))};
    Result<std::vector<StorageObjectAck>> written =
        co_await auth.client->WriteObjects(*auth.session, std::move(writes));
    if (!written) {
        platform.Log("Could not save to cloud");
        platform.Log("Error: " + written.Failure().Message);
    }
}

Routine Bans::markBanned(std::string userID, std::string reason) {
    const std::string payload = ToJson(BanObject{userID, reason.empty() ? std::string(DefaultBanReason) : reason});
    Result<std::string> answer = co_await Procedure(*mm.Auth, "banUser", payload);
    if (answer)
        platform.Log("User banned successfully: " + *answer);
    else
        platform.Log("Failed to ban user: " + userID + " with reason " + answer.Failure().Message);
}

Routine Bans::deleteLeaderboard(std::string userID) {
    // The payload names the owner, so this reaches another player's record, where CheckExclusion
    // deletes with the account's own session.
    const std::string payload = ToJson(LeaderboardObject{mm.Auth->config.CashLeaderboard, userID});
    Result<std::string> answer = co_await Procedure(*mm.Auth, "deleteLeaderboard", payload);
    if (answer)
        platform.Log("Leaderboard record deleted successfully: " + *answer);
    else
        platform.Log("Failed to delete leaderboard for user: " + userID + " with reason " + answer.Failure().Message);
}

Routine Bans::banPlayer(std::string userID, std::string reason) {
    // markBanned returns normally even when the ban was refused, so the leaderboard deletion is
    // sent either way. The id is copied here because the second call still needs it.
    co_await markBanned(userID, std::move(reason));
    co_await deleteLeaderboard(std::move(userID));
}

}  // namespace orvak
