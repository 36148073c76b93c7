#include "Api.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "Secrets.h"
#include "wire/Wire.h"

namespace orvak::server {
namespace {

using nlohmann::json;
using namespace std::string_literals;

constexpr std::int64_t minute = 60LL * 1000000;

enum class Type { String, Integer, Number, Array, Object };

struct Member {
    const char* name;
    Type type;
    bool required = true;
};

bool HasType(const json& value, Type type) {
    switch (type) {
        case Type::String: return value.is_string();
        case Type::Integer: return value.is_number_integer();
        case Type::Number: return value.is_number();
        case Type::Array: return value.is_array();
        case Type::Object: return value.is_object();
    }
    return false;
}

// Checks that `value` is an object of just these members, each of its type, the required ones present.
void Expect(const json& value, std::initializer_list<Member> members, const std::string& what = "The request") {
    if (!value.is_object()) throw Refusal{400, what + " must be a JSON object"};
    for (const auto& [name, member] : value.items()) {
        auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
        if (found == members.end()) throw Refusal{400, what + " has an unknown member " + json(name).dump()};
        if (!HasType(member, found->type)) throw Refusal{400, what + "'s member " + name + " has the wrong type"};
    }
    for (const Member& member : members)
        if (member.required && !value.contains(member.name))
            throw Refusal{400, what + " lacks the member " + member.name};
}

// Checks a global variable as a procedure's payload carries it: its address, its value as text and its permissions.
void ExpectVariable(const json& payload) {
    Expect(payload,
           {{"collection", Type::String},
            {"key", Type::String},
            {"value", Type::String},
            {"readPermission", Type::Integer},
            {"writePermission", Type::Integer}},
           "The payload");
}

template <typename T>
T Get(const json& value, const char* name, T otherwise) {
    return value.contains(name) ? value[name].get<T>() : otherwise;
}

json Parse(const std::string& body) {
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) throw Refusal{400, "The body isn't JSON"};
    return value;
}

// Collections and keys: 1 to 64 letters, digits, '_' and '-'.
void CheckName(const std::string& name, const char* what) {
    bool fits = !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (!fits) throw Refusal{400, "A "s + what + " is 1 to 64 letters, digits, '_' and '-'"};
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void CheckDisplayName(const std::string& name) {
    bool fits = !name.empty() && name.size() <= 64
                && std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == 127; });
    if (!fits) throw Refusal{400, "A display name is 1 to 64 bytes, with no control characters"};
}

// A version as the wire carries it: a decimal integer in a string, 0 for an object that doesn't exist yet.
std::int64_t VersionOf(const json& text) {
    const std::string& digits = text.get_ref<const std::string&>();
    bool fits = !digits.empty() && digits.size() <= 18
                && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!fits) throw Refusal{400, "A version is a decimal integer in a string"};
    return std::stoll(digits);
}

std::string Seconds(std::int64_t micros) {
    return std::to_string((micros + 999999) / 1000000);
}

}  // namespace

Api::Api(const Config& config, Store& store, Passwords& passwords, ServiceVerifier* verifier)
    : now(NowMicros),
      config(config),
      store(store),
      passwords(passwords),
      verifier(verifier),
      sessions(config.signingKey) {}

Response Api::Handle(const Request& request) {
    const Limits& limits = config.limits;
    const std::int64_t at = now(), seconds = at / 1000000;

    // The client's address: the peer's own, or the one that a proxy we trust says it saw.
    std::string address = request.peer;
    if (request.forwardedFor
        && std::find(config.proxies.begin(), config.proxies.end(), request.peer) != config.proxies.end()) {
        std::string forwarded = *request.forwardedFor;
        std::size_t comma = forwarded.rfind(',');
        address = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
        address.erase(0, address.find_first_not_of(' '));
    }

    auto sessionOf = [&](const std::string& token) { return sessions.Verify(token, TokenKind::Session, seconds); };
    std::optional<TokenClaims> caller;
    if (request.authorization) {
        const std::string bearer = "Bearer ";
        if (request.authorization->rfind(bearer, 0) != 0
            || !(caller = sessionOf(request.authorization->substr(bearer.size()))))
            return {401, "The session is invalid or has expired"};
    }
    auto signedIn = [&]() -> const TokenClaims& {
        if (!caller) throw Refusal{401, "Sign in first"};
        return *caller;
    };
    auto answerSession = [&](const Account& account) {
        std::string token = sessions.Sign({account.id, TokenKind::Session, seconds + Sessions::SessionSeconds});
        std::string refresh = sessions.Sign({account.id, TokenKind::Refresh, seconds + Sessions::RefreshSeconds});
        return Response{200, json{{"token", token},
                                  {"refreshToken", refresh},
                                  {"userId", account.id},
                                  {"displayName", account.displayName},
                                  {"expiresIn", Sessions::SessionSeconds}}
                                 .dump()};
    };
    auto limited = [&](const char* kind, const std::string& subject, std::int64_t window, int most) {
        Store::Attempts attempts = store.CountAttempts(kind, subject, at - window);
        if (attempts.count < most) return std::optional<Response>();
        std::int64_t wait = attempts.earliest + window - at;
        return std::optional<Response>(Response{429, "Too many attempts: try again in " + Seconds(wait) + " s",
                                                static_cast<int>((wait + 999999) / 1000000)});
    };
    auto board = [&](const json& body) {
        std::string name = body["board"].get<std::string>();
        if (std::find(config.boards.begin(), config.boards.end(), name) == config.boards.end())
            throw Refusal{404, "There is no board " + json(name).dump()};
        return name;
    };

    try {
        if (!request.serverKey || !SameSecret(*request.serverKey, config.serverKey))
            return {401, "The server key is missing or wrong"};
        if (request.body.size() > limits.bodyBytes) return {413, "The request is too large"};
        const std::string& path = request.path;
        json body = Parse(request.body);

        if (path == wire::SignInService) {
            Expect(body, {{"code", Type::String}, {"username", Type::String}});
            if (!verifier) return {403, "Games-service sign-in isn't available on this server"};
            std::string username = body["username"];
            CheckDisplayName(username);
            std::optional<std::string> player = verifier->Verify(body["code"]);
            if (!player) return {401, "The games service didn't accept the code"};
            return answerSession(store.ServiceAccount(*player, username));
        }

        if (path == wire::SignInEmail) {
            Expect(body, {{"email", Type::String}, {"password", Type::String}});
            std::string email = Lower(body["email"]), password = body["password"];
            if (auto refused = limited("failure-address", address, 15 * minute, limits.failuresPerAddress))
                return *refused;
            if (auto refused = limited("failure-account", email, 15 * minute, limits.failuresPerAccount))
                return *refused;
            std::optional<Account> account = store.AccountByEmail(email);
            // An unknown e-mail is checked against a decoy hash, so that it answers as a wrong password does, as late.
            if (passwords.Verify(account ? account->password : "", password)) return answerSession(*account);
            store.RecordAttempt("failure-address", address, at);
            store.RecordAttempt("failure-account", email, at);
            return {401, "The e-mail or the password is wrong"};
        }

        if (path == wire::CreateAccount) {
            Expect(body, {{"email", Type::String}, {"password", Type::String}, {"displayName", Type::String}});
            std::string email = Lower(body["email"]), password = body["password"], name = body["displayName"];
            std::size_t atSign = email.find('@');
            if (email.size() > 254 || atSign == std::string::npos || atSign == 0 || atSign + 1 == email.size())
                throw Refusal{400, "That isn't an e-mail address"};
            if (!AcceptablePassword(password)) throw Refusal{400, "A password is 10 characters to 128 bytes"};
            CheckDisplayName(name);
            if (auto refused = limited("creation", address, 60 * minute, limits.creationsPerAddress)) return *refused;
            std::optional<Account> account = store.CreateEmailAccount(email, passwords.Hash(password), name);
            if (!account) return {409, "That e-mail has an account already"};
            store.RecordAttempt("creation", address, at);
            return answerSession(*account);
        }

        if (path == wire::Refresh) {
            Expect(body, {{"refreshToken", Type::String}});
            std::optional<TokenClaims> claims = sessions.Verify(body["refreshToken"], TokenKind::Refresh, seconds);
            std::optional<Account> account = claims ? store.AccountById(claims->userId) : std::nullopt;
            if (!account) return {401, "The refresh token is invalid or has expired"};
            return answerSession(*account);
        }

        if (path == wire::Users) {
            signedIn();
            Expect(body, {{"ids", Type::Array}});
            std::vector<std::string> ids;
            if (body["ids"].size() > limits.readIds)
                throw Refusal{400, "At most " + std::to_string(limits.readIds) + " ids a request"};
            for (const json& id : body["ids"]) {
                if (!id.is_string()) throw Refusal{400, "A user id is a string"};
                ids.push_back(id);
            }
            json users = json::array();
            for (const Account& account : store.Accounts(ids))
                users.push_back({{"id", account.id}, {"displayName", account.displayName}});
            return {200, json{{"users", users}}.dump()};
        }

        if (path == wire::ReadObjects) {
            Expect(body, {{"objects", Type::Array}});
            const json& wanted = body["objects"];
            if (wanted.empty() || wanted.size() > limits.readIds)
                throw Refusal{400, "A read names 1 to " + std::to_string(limits.readIds) + " objects"};
            std::vector<ObjectId> ids;
            for (const json& id : wanted) {
                Expect(id, {{"collection", Type::String}, {"key", Type::String}, {"owner", Type::String}}, "An id");
                ObjectId& object = ids.emplace_back(ObjectId{id["collection"], id["key"], id["owner"]});
                CheckName(object.collection, "collection");
                CheckName(object.key, "key");
                // Shared objects need only the server key; the caller's own need the session.
                if (!object.owner.empty() && object.owner != signedIn().userId)
                    throw Refusal{403, "A read names the caller's objects or shared ones"};
            }
            json objects = json::array();
            for (const StoredObject& object : store.ReadObjects(ids)) {
                int needed =
                    object.owner.empty() ? int(wire::ReadPermission::PublicRead) : int(wire::ReadPermission::OwnerRead);
                if (object.read < needed) continue;
                objects.push_back({{"collection", object.collection},
                                   {"key", object.key},
                                   {"owner", object.owner},
                                   {"value", object.value},
                                   {"readPermission", object.read},
                                   {"writePermission", object.write},
                                   {"version", std::to_string(object.version)}});
            }
            return {200, json{{"objects", objects}}.dump()};
        }

        if (path == wire::WriteObjects) {
            const std::string& owner = signedIn().userId;
            Expect(body, {{"objects", Type::Array}});
            const json& given = body["objects"];
            if (given.empty() || given.size() > limits.writeObjects)
                throw Refusal{400, "A write holds 1 to " + std::to_string(limits.writeObjects) + " objects"};
            std::vector<StoredObject> objects;
            for (const json& object : given) {
                Expect(object,
                       {{"collection", Type::String},
                        {"key", Type::String},
                        {"value", Type::String},
                        {"owner", Type::String, false},
                        {"readPermission", Type::Integer, false},
                        {"writePermission", Type::Integer, false},
                        {"version", Type::String, false}},
                       "An object");
                StoredObject& stored = objects.emplace_back(
                    StoredObject{.collection = object["collection"],
                                 .key = object["key"],
                                 .owner = owner,
                                 .value = object["value"],
                                 .read = Get(object, "readPermission", int(wire::ReadPermission::OwnerRead)),
                                 .write = Get(object, "writePermission", int(wire::WritePermission::OwnerWrite))});
                CheckName(stored.collection, "collection");
                CheckName(stored.key, "key");
                if (Get<std::string>(object, "owner", owner) != owner)
                    throw Refusal{403, "A write stores the caller's own objects only"};
                if (stored.read < 0 || stored.read > 1 || stored.write < 0 || stored.write > 1)
                    throw Refusal{400, "A client writes read permission 0 or 1, and write permission 0 or 1"};
                if (stored.value.size() > limits.valueBytes)
                    throw Refusal{413, "A stored value is at most " + std::to_string(limits.valueBytes) + " bytes"};
                if (object.contains("version")) stored.expected = VersionOf(object["version"]);
            }
            std::vector<std::int64_t> versions = store.WriteObjects(objects, false);
            json acks = json::array();
            for (std::size_t i = 0; i < objects.size(); ++i)
                acks.push_back({{"collection", objects[i].collection},
                                {"key", objects[i].key},
                                {"owner", objects[i].owner},
                                {"version", std::to_string(versions[i])}});
            return {200, json{{"acks", acks}}.dump()};
        }

        if (path == wire::WriteRecord) {
            const std::string& owner = signedIn().userId;
            Expect(body, {{"board", Type::String},
                          {"score", Type::Integer},
                          {"subscore", Type::Integer, false},
                          {"metadata", Type::String, false}});
            std::string name = board(body);
            BoardRecord record{.owner = owner,
                               .score = body["score"].get<std::int64_t>(),
                               .subscore = Get<std::int64_t>(body, "subscore", 0),
                               .metadata = Get<std::string>(body, "metadata", "{}")};
            if (record.metadata.size() > limits.metadataBytes)
                throw Refusal{413, "A record's metadata is at most " + std::to_string(limits.metadataBytes) + " bytes"};
            BoardRecord kept = store.WriteRecord(name, record, at);
            return {200, json{{"owner", kept.owner},
                              {"score", kept.score},
                              {"subscore", kept.subscore},
                              {"metadata", kept.metadata}}
                             .dump()};
        }

        if (path == wire::ListAround) {
            signedIn();
            Expect(body, {{"board", Type::String}, {"owner", Type::String}, {"limit", Type::Integer, false}});
            std::string name = board(body);
            int limit = Get(body, "limit", 1);
            if (limit < 1 || limit > 100) throw Refusal{400, "A limit is 1 to 100"};
            Around around = store.ListAround(name, body["owner"], limit);
            json records = json::array();
            for (const BoardRecord& record : around.records)
                records.push_back({{"owner", record.owner},
                                   {"score", record.score},
                                   {"subscore", record.subscore},
                                   {"metadata", record.metadata},
                                   {"rank", std::to_string(record.rank)}});
            return {200, json{{"count", std::to_string(around.count)}, {"records", records}}.dump()};
        }

        if (path == wire::DeleteRecord) {
            const std::string& owner = signedIn().userId;
            Expect(body, {{"board", Type::String}});
            return {200, json{{"deleted", store.DeleteRecord(board(body), owner)}}.dump()};
        }

        if (path == wire::Procedure) {
            const std::string& administrator = signedIn().userId;
            Expect(body, {{"id", Type::String}, {"payload", Type::String}});
            if (std::find(config.administrators.begin(), config.administrators.end(), administrator)
                == config.administrators.end())
                throw Refusal{403, "Only administrators call procedures"};
            std::string id = body["id"];
            json payload = Parse(body["payload"]);
            json answer;
            if (id == "setGlobalVariable") {
                ExpectVariable(payload);
                StoredObject object{.collection = payload["collection"],
                                    .key = payload["key"],
                                    .owner = "",
                                    .value = payload["value"],
                                    .read = payload["readPermission"],
                                    .write = payload["writePermission"]};
                if (object.collection != "global")
                    throw Refusal{400, "Global variables live in the collection \"global\""};
                CheckName(object.key, "key");
                if (object.read < 0 || object.read > 2 || object.write < 0 || object.write > 1)
                    throw Refusal{400, "Read permission is 0 to 2, write permission 0 or 1"};
                if (object.value.size() > limits.valueBytes)
                    throw Refusal{413, "A stored value is at most " + std::to_string(limits.valueBytes) + " bytes"};
                store.WriteObjects({object}, true);
                answer = {{"collection", object.collection}, {"key", object.key}};
            } else if (id == "updateCommunityGoals") {
                // The game sends the amounts as it sends a variable to publish: inside the envelope's value.
                if (payload.contains("value")) {
                    ExpectVariable(payload);
                    json inner = Parse(payload["value"]);
                    if (!inner.is_object() || inner.value("collection", json()) != payload["collection"]
                        || inner.value("key", json()) != payload["key"])
                        throw Refusal{400, "The amounts name another variable than the payload"};
                    payload = std::move(inner);
                }
                Expect(payload, {{"collection", Type::String}, {"key", Type::String}, {"communityGoals", Type::Object}},
                       "The payload");
                ObjectId object{payload["collection"], payload["key"], ""};
                if (object.collection != "global")
                    throw Refusal{400, "Global variables live in the collection \"global\""};
                CheckName(object.key, "key");
                std::vector<std::pair<std::string, double>> amounts;
                for (const auto& [goal, amount] : payload["communityGoals"].items()) {
                    if (!amount.is_number() || !std::isfinite(amount.get<double>()))
                        throw Refusal{400, "The amount of " + goal + " isn't a finite number"};
                    amounts.emplace_back(goal, amount.get<double>());
                }
                store.AddProgress(object, amounts);
                answer = {{"collection", object.collection}, {"key", object.key}};
            } else if (id == "banUser") {
                Expect(payload, {{"userId", Type::String}, {"reason", Type::String}}, "The payload");
                if (!store.Exclude(payload["userId"], payload["reason"], administrator, at))
                    throw Refusal{404, "There is no such account"};
                answer = {{"userId", payload["userId"]}, {"excluded", true}};
            } else if (id == "deleteLeaderboard") {
                Expect(payload, {{"leaderboardId", Type::String}, {"ownerId", Type::String}}, "The payload");
                json named{{"board", payload["leaderboardId"]}};
                answer = {{"deleted", store.DeleteRecord(board(named), payload["ownerId"])}};
            } else {
                throw Refusal{404, "There is no procedure " + json(id).dump()};
            }
            return {200, json{{"payload", answer.dump()}}.dump()};
        }

        return {404, "There is no operation " + json(path).dump()};
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.message};
    } catch (const json::exception&) {
        return {400, "The request doesn't fit the operation"};
    }
}

}  // namespace orvak::server
