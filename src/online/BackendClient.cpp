/*
 * Turns each operation on the game's server into one HTTP POST with a JSON body, and its answer
 * into a typed value or a failure. A public method builds the body and hands Call a parser; Call
 * lets Post send the request, then parses what Post passes on. Post sorts the answers by status,
 * logs what the player isn't shown, and reports a refused session to the handler in the shared
 * state before the waiting caller learns of the failure. The callbacks hold that state weakly and
 * never the client itself, but they do use the platform, which has to outlive them.
 */
#include "online/BackendClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Platform.h"
#include "online/TroubleText.h"
#include "wire/Wire.h"

namespace orvak {
namespace {

using json = nlohmann::json;

constexpr std::size_t LongestLogged = 200;

// The start of an answer, as one line of plain text for the log.
std::string LoggedLine(std::string_view body) {
    std::string line(body.substr(0, LongestLogged));
    // The parameter is unsigned because a plain char may be signed: the bytes of UTF-8 text above
    // 127 would then count as less than a space and be blanked.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c == 127; }, ' ');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // An empty body, or one of blanks and line breaks alone, still leaves a readable log line.
    return line.empty() ? "nothing" : line;
}

// A refusal's line, as the server writes it: a proxy's page or a longer text is none.
std::string_view LineOf(std::string_view body) {
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
    // The view points into the caller's text, so it is good only as long as that text: "full\r\n"
    // gives its first four bytes.
    return body;
}

// The server refuses a request with a status of 400 to 499, having done nothing. Any other, as a proxy's 502 or a
// server that failed after its commit, leaves it open whether the request was carried out.
Failing KindOf(int status) {
    // The statuses with a meaning of their own are tested before the range, which would otherwise
    // turn one lying within it into a plain refusal.
    if (status == wire::Outdated) return Failing::Outdated;
    if (status == wire::SignedOut) return Failing::SignedOut;
    if (status == wire::TooMuch) return Failing::TooMuch;
    return status >= 400 && status < 500 ? Failing::Plainly : Failing::Unanswered;
}

// A missing member or one of another type throws a json exception, which Call turns into a
// failure. The expiry counts from the device's time at the answer, so the server's clock doesn't
// matter: 3600 seconds received at 12:00 give 13:00. Email stays empty, for the caller to fill in.
ServerSession SessionOf(const json& answer, DateTime now) {
    return ServerSession{.Token = answer.at("token").get<std::string>(),
                         .RefreshToken = answer.at("refreshToken").get<std::string>(),
                         .UserId = answer.at("userId").get<std::string>(),
                         .DisplayName = answer.at("displayName").get<std::string>(),
                         .Expiry = now + std::chrono::seconds(answer.at("expiresIn").get<std::int64_t>())};
}

json IdsOf(const std::vector<StorageObjectId>& ids) {
    // Made an array at the start, so that no ids are sent as an empty list and not as null.
    json objects = json::array();
    for (const StorageObjectId& id : ids)
        objects.push_back({{"collection", id.Collection}, {"key", id.Key}, {"owner", id.Owner}});
    return {{"objects", objects}};
}

// One malformed object fails the whole answer. Only the version may be absent, and is then empty.
std::vector<StorageObject> ObjectsOf(const json& answer) {
    std::vector<StorageObject> objects;
    for (const json& object : answer.at("objects"))
        objects.push_back({.Collection = object.at("collection").get<std::string>(),
                           .Key = object.at("key").get<std::string>(),
                           .Owner = object.at("owner").get<std::string>(),
                           .Value = object.at("value").get<std::string>(),
                           .PermissionRead = object.at("readPermission").get<int>(),
                           .PermissionWrite = object.at("writePermission").get<int>(),
                           .Version = object.value("version", std::string())});
    return objects;
}

// Serves both a written record and the listed ones; a record that comes without a rank gets an
// empty one.
BoardRecord RecordOf(const json& record) {
    return {.Owner = record.at("owner").get<std::string>(),
            .Score = record.at("score").get<std::int64_t>(),
            .Subscore = record.at("subscore").get<std::int64_t>(),
            .Metadata = record.at("metadata").get<std::string>(),
            .Rank = record.contains("rank") ? record.at("rank").get<std::string>() : ""};
}

}  // namespace

BackendClient::BackendClient(Platform& platform, ServerAddress address)
    : platform(platform), address(std::move(address)) {}

// The session is read only before the request goes out, its token being copied into a header, so
// the pointer need not outlive the call. The path is copied for the callback for the same reason.
void BackendClient::Post(std::string_view path, std::string body, const ServerSession* session,
                         std::function<void(Result<std::string>)> done) {
    const bool bracketed = address.Host.find(':') != std::string::npos;  // an IPv6 address
    // An address with colons goes in brackets, or its end couldn't be told from the port: ::1 with
    // port 8080 becomes [::1]:8080. Nothing is put between port and path, so the path has to begin
    // with a slash.
    HttpRequest request{
        .Method = "POST",
        .Url = address.Scheme + "://" + (bracketed ? "[" + address.Host + "]" : address.Host) + ":"
               + std::to_string(address.Port) + std::string(path),
        .Headers = {{"Content-Type", "application/json"}, {std::string(wire::KeyHeader), address.Key}},
        .Body = std::move(body),
    };
    if (session) request.Headers.emplace_back("Authorization", "Bearer " + session->Token);
    // A refresh carries the account in its body.
    const bool renewal = path == wire::Refresh, ofAccount = session != nullptr || renewal;
    // What came back is written to the log here, and the request fails in the game's own words.
    platform.Send(
        std::move(request), [&platform = platform, done = std::move(done), path = std::string(path),
                             weak = std::weak_ptr<Shared>(shared), ofAccount, renewal](Result<HttpReply> reply) {
            if (!reply) {
                platform.Log(fmt::format("No answer to {}: {}", path, LoggedLine(reply.Failure().Message)));
                // The player's text replaces the platform's, but the kind of failure is passed on
                // as it came.
                return done(Error{std::string(UnreachableText), reply.Failure().Kind});
            }
            // Only 200 is a success; even a 204 is handled below as a failure.
            if (reply->Status == 200) return done(std::move(reply->Body));
            platform.Log(fmt::format("The server answered {} to {}: {}", reply->Status, path, LoggedLine(reply->Body)));
            // A sign-in passes no session, so its refusal leaves a session already held alone. The
            // handler runs before done, and Authenticate's RenewSession relies on that: when it
            // resumes after a refusal, the session is already dropped.
            if (reply->Status == wire::SignedOut && ofAccount)
                if (const auto alive = weak.lock(); alive && alive->Refused) alive->Refused(renewal);
            done(Error{AnswerText(path, reply->Status, LineOf(reply->Body)), KindOf(reply->Status)});
        });
}

// The parser gets a JSON object and may throw json exceptions for what it doesn't find. Each call
// ends in the reply, as a value or a failure, so callers have one place to look.
template <class T, class Parse>
Reply<T> BackendClient::Call(std::string_view path, std::string body, const ServerSession* session, Parse parse) {
    Reply<T> reply;
    Post(path, std::move(body), session,
         [&platform = platform, answer = reply.Answerer(), parse, path = std::string(path)](Result<std::string> text) {
             if (!text) return answer(text.Failure());
             // With exceptions turned off, text that isn't JSON gives a discarded value, which is
             // no object and so ends up with arrays and null as unreadable.
             const json parsed = json::parse(*text, nullptr, false);
             if (parsed.is_object()) {
                 try {
                     return answer(parse(parsed));
                 } catch (const json::exception&) {
                 }
             }
             // An answer of 200 that can't be read came from where the request was carried out, or a proxy spoiled it.
             platform.Log(
                 fmt::format("The server's answer to {} isn't what the game expects: {}", path, LoggedLine(*text)));
             const Error spoiled{std::string(UnreadableText), Failing::Unanswered};
             answer(spoiled);
         });
    return reply;
}

// The clock is read when the answer is parsed, not when the request is made, so a slow answer
// doesn't shorten the session's reckoned life.
Reply<ServerSession> BackendClient::SignInWithCode(std::string code, std::string username) {
    return Call<ServerSession>(
        wire::SignInService, json{{"code", code}, {"username", username}}.dump(), nullptr,
        [&platform = platform](const json& answer) { return SessionOf(answer, platform.DeviceTime()); });
}

Reply<ServerSession> BackendClient::SignInWithEmail(std::string email, std::string password) {
    return Call<ServerSession>(
        wire::SignInEmail, json{{"email", email}, {"password", password}}.dump(), nullptr,
        [&platform = platform](const json& answer) { return SessionOf(answer, platform.DeviceTime()); });
}

// The answer is read as a full session, though Authenticate uses only its success and then signs
// in by e-mail.
Reply<ServerSession> BackendClient::CreateAccount(std::string email, std::string password, std::string displayName) {
    return Call<ServerSession>(
        wire::CreateAccount, json{{"email", email}, {"password", password}, {"displayName", displayName}}.dump(),
        nullptr, [&platform = platform](const json& answer) { return SessionOf(answer, platform.DeviceTime()); });
}

// No session is passed, so the access token, perhaps expired, isn't sent. Post knows a renewal by
// its path instead, and reports its refusal as one.
Reply<ServerSession> BackendClient::Refresh(const ServerSession& session) {
    return Call<ServerSession>(
        wire::Refresh, json{{"refreshToken", session.RefreshToken}}.dump(), nullptr,
        [&platform = platform](const json& answer) { return SessionOf(answer, platform.DeviceTime()); });
}

// Sends both tokens, the access token as the header and the refresh token in the body. The
// answer's members are ignored, but it must still be a JSON object.
Reply<std::monostate> BackendClient::SignOut(const ServerSession& session) {
    return Call<std::monostate>(wire::SignOut, json{{"refreshToken", session.RefreshToken}}.dump(), &session,
                                [](const json&) { return std::monostate(); });
}

// An empty list is a success here; FetchUserDetails takes it to mean that the account wasn't
// found.
Reply<std::vector<User>> BackendClient::Users(const ServerSession& session, std::vector<std::string> ids) {
    return Call<std::vector<User>>(wire::Users, json{{"ids", ids}}.dump(), &session, [](const json& answer) {
        std::vector<User> users;
        for (const json& user : answer.at("users"))
            users.push_back({user.at("id").get<std::string>(), user.at("displayName").get<std::string>()});
        return users;
    });
}

Reply<std::vector<StorageObject>> BackendClient::ReadObjects(const ServerSession& session,
                                                             std::vector<StorageObjectId> ids) {
    return Call<std::vector<StorageObject>>(wire::ReadObjects, IdsOf(ids).dump(), &session, ObjectsOf);
}

// Without a session no Authorization header is sent, and a refusal can't cost the player a
// sign-in.
Reply<std::vector<StorageObject>> BackendClient::ReadObjects(std::vector<StorageObjectId> ids) {
    return Call<std::vector<StorageObject>>(wire::ReadObjects, IdsOf(ids).dump(), nullptr, ObjectsOf);
}

// All the objects go in one request. No owner is sent, since the session's token says whose they
// are.
Reply<std::vector<StorageObjectAck>> BackendClient::WriteObjects(const ServerSession& session,
                                                                 std::vector<StorageObjectWrite> objects) {
    json given = json::array();
    for (const StorageObjectWrite& object : objects) {
        json& one = given.emplace_back(json{{"collection", object.Collection},
                                            {"key", object.Key},
                                            {"value", object.Value},
                                            {"readPermission", object.PermissionRead},
                                            {"writePermission", object.PermissionWrite}});
        // Left out altogether when there is none, which differs from "0": the first overwrites
        // whatever is there, the second demands that nothing is.
        if (object.Version) one["version"] = *object.Version;
    }
    return Call<std::vector<StorageObjectAck>>(
        wire::WriteObjects, json{{"objects", given}}.dump(), &session, [](const json& answer) {
            std::vector<StorageObjectAck> acks;
            for (const json& ack : answer.at("acks"))
                acks.push_back({ack.at("collection").get<std::string>(), ack.at("key").get<std::string>(),
                                ack.at("owner").get<std::string>(), ack.value("version", std::string())});
            return acks;
        });
}

Reply<BoardRecord> BackendClient::WriteRecord(const ServerSession& session, std::string board, std::int64_t score,
                                              std::int64_t subscore, std::string metadata) {
    return Call<BoardRecord>(
        wire::WriteRecord,
        json{{"board", board}, {"score", score}, {"subscore", subscore}, {"metadata", metadata}}.dump(), &session,
        RecordOf);
}

Reply<BoardRecords> BackendClient::ListAround(const ServerSession& session, std::string board, std::string owner,
                                              int limit) {
    return Call<BoardRecords>(wire::ListAround, json{{"board", board}, {"owner", owner}, {"limit", limit}}.dump(),
                              &session, [](const json& answer) {
                                  BoardRecords around{.Count = answer.at("count").get<std::string>()};
                                  for (const json& record : answer.at("records"))
                                      around.Records.push_back(RecordOf(record));
                                  return around;
                              });
}

// False is a success too: the board held no record of the account.
Reply<bool> BackendClient::DeleteRecord(const ServerSession& session, std::string board) {
    return Call<bool>(wire::DeleteRecord, json{{"board", board}}.dump(), &session,
                      [](const json& answer) { return answer.at("deleted").get<bool>(); });
}

// The payload travels as a string inside the JSON body, so its quotes are escaped on the way. The
// answer's payload is likewise handed back as text, for the caller to parse.
Reply<std::string> BackendClient::CallProcedure(const ServerSession& session, std::string id, std::string payload) {
    return Call<std::string>(wire::Procedure, json{{"id", id}, {"payload", payload}}.dump(), &session,
                             [](const json& answer) { return answer.at("payload").get<std::string>(); });
}

}  // namespace orvak
