#include "Api.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <ostream>
#include <streambuf>
#include <utility>

#include <nlohmann/json.hpp>
#include <utf8proc.h>

#include "JsonReader.h"
#include "Log.h"
#include "Secrets.h"
#include "Who.h"
#include "wire/Wire.h"

namespace orvak::server {
namespace {

using nlohmann::json;
using namespace std::string_literals;

constexpr std::int64_t minute = 60LL * 1000000;
constexpr std::int64_t failureWindow = 15 * minute, slowFailureWindow = 60 * minute, creationWindow = 60 * minute;
// The sign-ins from one address that go first, from its accounts' own, in 15 minutes: a household's players.
constexpr int firstSignInsPerAddress = 30;
constexpr std::size_t longestEmail = 254;
constexpr const char* ended = "The session has ended: sign in again";
constexpr const char* excluded = "This account is excluded from the online features";

// A refusal of what a client asked, with the status and the plain message it gets.
struct Refusal {
    int status;
    std::string message;
    int retryAfter = 0;  // seconds, for a 429
};

enum class Type { String, Integer, Number, Array, Object };

struct Member {
    const char* name;
    Type type;
    bool required = true;
};

bool HasType(const json& value, Type type) {
    switch (type) {
        case Type::String: return value.is_string();
        // A number past the signed 64-bit range is no integer of ours, however it is written.
        case Type::Integer:
            return value.is_number_integer()
                   && !(value.is_number_unsigned()
                        && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()));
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

// No text of the wire format has a use for control characters, but a stored value's and a record's metadata may
// hold line breaks and tabs (they are JSON), and a password may hold any bytes, since it is only hashed. The rest,
// NUL above all, is refused: PostgreSQL would keep a text only up to its NUL, and answer as if it kept it whole.
void CheckText(const json& value, bool jsonText = false) {
    if (value.is_string()) {
        for (unsigned char c : value.get_ref<const std::string&>())
            if ((c < 32 && !(jsonText && (c == '\t' || c == '\n' || c == '\r'))) || c == 127)
                throw Refusal{400, "A text of the request holds a control character"};
    } else if (value.is_array()) {
        for (const json& item : value) CheckText(item);
    } else if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            CheckText(json(name));
            if (name != "password") CheckText(member, name == "value" || name == "metadata" || name == "payload");
        }
    }
}

// A payload of a procedure, JSON of its own inside the body, and read as strictly as a body.
json Parse(const std::string& body) {
    bool controls = false, twice = false;
    std::optional<json> value = ReadJson(body, &controls, &twice);
    if (twice) throw Refusal{400, "An object of the payload names a member twice"};
    if (!value) throw Refusal{400, "The body isn't JSON"};
    if (controls) CheckText(*value);
    return std::move(*value);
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

// An e-mail in lower case, refused before it is looked up or kept when it can't be one.
std::string Email(const json& body) {
    std::string email = Lower(body["email"]);
    std::size_t atSign = email.find('@');
    if (email.size() > longestEmail || atSign == std::string::npos || atSign == 0 || atSign + 1 == email.size())
        throw Refusal{400, "That isn't an e-mail address"};
    return email;
}

// An e-mail that a new account may take: no white space, control or format character anywhere in it, by Unicode's
// categories. None of them is seen, so " lead@e.co", "lead@e.co" and "lead\u200B@e.co" would look alike and be three
// accounts. A sign-in doesn't look: an account that holds such an e-mail already signs in with it as before.
void CheckNewEmail(const std::string& email) {
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(email.data());
    for (utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(email.size()); left > 0;) {
        utf8proc_int32_t c = 0;
        utf8proc_ssize_t length = utf8proc_iterate(at, left, &c);
        if (length <= 0) throw Refusal{400, "That isn't an e-mail address"};
        switch (utf8proc_category(c)) {
            case UTF8PROC_CATEGORY_ZS:
            case UTF8PROC_CATEGORY_ZL:
            case UTF8PROC_CATEGORY_ZP:
            case UTF8PROC_CATEGORY_CC:
            case UTF8PROC_CATEGORY_CF:
                throw Refusal{400, "An e-mail address holds no blanks, line breaks or other unseen characters"};
            default: break;
        }
        at += length;
        left -= length;
    }
}

// What the limits count an account by: a digest of its e-mail, so that the attempts keep no address.
std::string AccountSubject(const std::string& email) {
    return Hex(Sha256(email));
}

void CheckDisplayName(const std::string& name) {
    if (name.empty() || name.size() > 64) throw Refusal{400, "A display name is 1 to 64 bytes"};
}

// A version as the wire carries it: a decimal integer in a string, 0 for an object that doesn't exist yet.
std::int64_t VersionOf(const json& text) {
    const std::string& digits = text.get_ref<const std::string&>();
    bool fits = !digits.empty() && digits.size() <= 18
                && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!fits) throw Refusal{400, "A version is a decimal integer in a string"};
    return std::stoll(digits);
}

// A permission as the wire's enum has it, from 0 to `highest`: checked as the 64-bit integer it was sent as, before it
// is narrowed, so that 4294967297 is refused rather than kept as 1.
int Permission(const json& object, const char* name, int otherwise, int highest, const char* refusal) {
    std::int64_t given = Get<std::int64_t>(object, name, otherwise);
    if (given < 0 || given > highest) throw Refusal{400, refusal};
    return static_cast<int>(given);
}

void CheckValueSize(const std::string& value, std::size_t most) {
    if (value.size() > most)
        throw Refusal{wire::TooMuch, "A stored value is at most " + std::to_string(most) + " bytes"};
}

// An account's id as the server makes them (NewUserId), a UUID: a longer one names no account, and isn't looked up.
constexpr std::size_t longestAccountId = 36;
void CheckAccountId(const std::string& id) {
    if (id.size() > longestAccountId)
        throw Refusal{400, "An account id is at most " + std::to_string(longestAccountId) + " characters"};
}

// A refusal for a limit, with the wait in seconds rounded up.
Refusal TooMany(std::int64_t waitMicros) {
    auto seconds = static_cast<int>((waitMicros + 999999) / 1000000);
    return {429, "Too many attempts: try again in " + std::to_string(seconds) + " s", seconds};
}

// Hashing is bounded: past its queue the request is refused at once, to be tried again in a second.
const Refusal busyHashing{429, "The server is busy: try again in 1 s", 1};

Passwords::Turn QueueForHashing(Passwords& passwords, Passwords::Purpose purpose, const std::string& who,
                                const std::string& account = "") {
    std::optional<Passwords::Turn> turn = passwords.Queue(purpose, who, account);
    if (!turn) throw busyHashing;
    return std::move(*turn);
}

// The answer to a write of objects: each one's new version, or which one refused, and why. The store has checked
// what the database answered against the write before its commit, so that it fits.
Response Acknowledge(const std::vector<StoredObject>& objects, const Store::Written& written,
                     std::size_t accountBytes) {
    if (written.outcome == Store::Written::Outcome::Ended) return {401, ended};
    if (written.outcome == Store::Written::Outcome::Excluded) return {403, excluded};
    if (written.outcome == Store::Written::Outcome::Full)
        return {wire::TooMuch, "This account's objects would take " + std::to_string(written.stored)
                                   + " bytes, past the " + std::to_string(accountBytes)
                                   + " that an account keeps: nothing of the write was stored"};
    if (written.outcome != Store::Written::Outcome::Written) {
        const StoredObject& refused = objects.at(written.which);
        std::string name = refused.collection + "/" + refused.key;
        if (written.outcome == Store::Written::Outcome::ReadOnly)
            return {403, "The object " + name + " can't be written"};
        return {409, "The object " + name + " is at version " + std::to_string(written.stored) + ", not "
                         + std::to_string(refused.expected.value_or(0))};
    }
    json acks = json::array();
    for (std::size_t i = 0; i < objects.size(); ++i)
        acks.push_back({{"collection", objects[i].collection},
                        {"key", objects[i].key},
                        {"owner", objects[i].owner},
                        {"version", std::to_string(written.versions.at(i))}});
    return {200, json{{"acks", acks}}.dump()};
}

// The bodies of the request kinds, as the wire format has them.
using enum Shape::Type;
const Shape signInService{"The request", {{"code", Text}, {"username", Text}}};
const Shape signInEmail{"The request", {{"email", Text}, {"password", Secret}}};
const Shape createAccount{"The request", {{"email", Text}, {"password", Secret}, {"displayName", Text}}};
const Shape refreshToken{"The request", {{"refreshToken", Text}}};  // a renewal's and a sign-out's
const Shape users{"The request", {{.name = "ids", .type = Texts, .most = &Limits::readIds}}};
const Shape objectId{"An id", {{"collection", Text}, {"key", Text}, {"owner", Text}}};
const Shape readObjects{"The request",
                        {{.name = "objects", .type = Objects, .items = &objectId, .most = &Limits::readIds}}};
const Shape objectWritten{"An object",
                          {{"collection", Text},
                           {"key", Text},
                           {"value", JsonText},
                           {"owner", Text, false},
                           {"readPermission", Integer, false},
                           {"writePermission", Integer, false},
                           {"version", Text, false}}};
const Shape writeObjects{
    "The request", {{.name = "objects", .type = Objects, .items = &objectWritten, .most = &Limits::writeObjects}}};
const Shape writeRecord{
    "The request", {{"board", Text}, {"score", Integer}, {"subscore", Integer, false}, {"metadata", JsonText, false}}};
const Shape listAround{"The request", {{"board", Text}, {"owner", Text}, {"limit", Integer, false}}};
const Shape deleteRecord{"The request", {{"board", Text}}};
// A procedure's payload is JSON of its own, of the procedure's shape: only administrators call them.
const Shape procedure{"The request", {{"id", Text}, {"payload", JsonText}}};

}  // namespace

namespace {

// An answer to a read of objects: room for a read whose values take this many bytes at most, beside the ids and
// figures around them, is taken before the rows are read. The values are held once, then a row's own as it comes,
// and the answer's text as it is made, measured first.
constexpr std::size_t SmallAnswerValues = 32 << 10;  // a save's pair is about 19 KB
constexpr std::size_t AnswerOverhead = 16 << 10;
// A board's record beside its metadata: an owner's id and three figures, read and answered.
constexpr std::size_t RecordBytes = 256;
constexpr std::size_t AnswerReadingCost(std::size_t valueBytes) {
    return 2 * valueBytes + AnswerOverhead;
}
// Room that large answers leave to small ones: some 100 at once, more than the threads that read them.
constexpr std::size_t SmallAnswers = 8 << 20;
// Room for the largest read whose text is no longer than its values again and a quarter, and the small ones.
std::size_t AnswersRoom(const Limits& limits) {
    return std::max(limits.readIds * limits.valueBytes / 2 * 5, 2 * SmallAnswers);
}

// Where an answer's text goes as the JSON library writes it: counted alone, so that an answer is measured without
// being made, or counted into a string made for it.
class TextSink : public std::streambuf {
public:
    explicit TextSink(std::string* text = nullptr) : text(text) {}
    std::size_t bytes = 0;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        ++bytes;
        if (text) text->push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* from, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        if (text) text->append(from, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string* text;
};

std::size_t DumpedBytes(const json& value) {
    TextSink counted;
    std::ostream out(&counted);
    out << value;
    return counted.bytes;
}

// The text of the value, as long as DumpedBytes says, made in one allocation.
std::string Dump(const json& value, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    TextSink made(&text);
    std::ostream out(&made);
    out << value;
    return text;
}

Response Busy() {
    return {503, "The server is busy: try again in 1 s", 1};
}

// The answer, made only if its place can grow to hold what was read for it (`readBytes`) and its text at once; it
// then keeps the text's room alone until it has been written. Busy while the room is full.
Response AnswerWithin(ReadingRoom::Place&& place, json answer, std::size_t readBytes) {
    const std::size_t textBytes = DumpedBytes(answer);
    if (!place.Grow(readBytes + textBytes + AnswerOverhead)) return Busy();
    Response response{200, Dump(answer, textBytes)};
    answer = json();
    place.Shrink(textBytes + AnswerOverhead);
    response.hold = std::make_shared<ReadingRoom::Place>(std::move(place));
    return response;
}

}  // namespace

const Api::Kind Api::kinds[] = {
    {"/health", &Api::Health},
    {wire::SignInService, Access::Anyone, signInService, &Api::SignInService},
    {wire::SignInEmail, Access::Anyone, signInEmail, &Api::SignInEmail},
    {wire::CreateAccount, Access::Anyone, createAccount, &Api::CreateAccount},
    {wire::Refresh, Access::RefreshToken, refreshToken, &Api::Refresh},
    {wire::SignOut, Access::RefreshToken, refreshToken, &Api::SignOut},
    {wire::Users, Access::Player, users, &Api::Users},
    // Shared objects need only the server key; the caller's own need the session, which the read checks.
    {wire::ReadObjects, Access::Anyone, readObjects, &Api::ReadObjects},
    {wire::WriteObjects, Access::Player, writeObjects, &Api::WriteObjects},
    {wire::WriteRecord, Access::Player, writeRecord, &Api::WriteRecord},
    {wire::ListAround, Access::Player, listAround, &Api::ListAround},
    {wire::DeleteRecord, Access::Player, deleteRecord, &Api::DeleteRecord},
    {wire::Procedure, Access::Administrator, procedure, &Api::Procedure},
};

Api::Reply::~Reply() {
    if (!to) return;
    LogFailure("a request's answer was lost on its way, and answered 503");
    try {
        to({503, "The server can't answer that now: try again"});
    } catch (const std::exception&) {
        // Nowhere left to answer: the connection closes.
    }
}

void Api::Reply::operator()(Response response) {
    if (std::function<void(Response)> answer = std::exchange(to, nullptr)) answer(std::move(response));
}

Api::Api(const Config& config, Store& store, Passwords& passwords, ServiceVerifier* verifier)
    : now(NowMicros),
      config(config),
      store(store),
      passwords(passwords),
      verifier(verifier),
      sessions(config.signingKey),
      // Half the bodies' cap, and room for two of the largest body at least.
      readings(std::max(config.limits.bodiesBytes / 2, 2 * ReadingCost(config.limits.bodyBytes))),
      answers(AnswersRoom(config.limits), AnswersRoom(config.limits) - SmallAnswers) {}

const Api::Kind* Api::Find(std::string_view path) {
    for (const Kind& kind : kinds)
        if (kind.path == path) return &kind;
    return nullptr;
}

Response Api::Handle(const Request& request) {
    if (const Kind* kind = Find(request.path)) return Handle(*kind, request);
    return {404, "There is no operation " + json(request.path).dump()};
}

Response Api::Handle(const Kind& kind, const Request& request) {
    auto answer = std::make_shared<std::promise<Response>>();
    std::future<Response> answered = answer->get_future();
    Handle(kind, request, [answer](Response response) { answer->set_value(std::move(response)); });
    return answered.get();
}

bool Api::Waits(const Kind& kind) const {
    return !(kind.serveLater && store.QueuesWrites());
}

void Api::Handle(const Kind& kind, const Request& request, Reply reply) {
    const std::int64_t at = now();
    if (kind.access == Access::Probe) {
        const json none;
        return reply((this->*kind.serve)({.body = none, .caller = std::nullopt, .address = request.peer, .now = at}));
    }
    if (!request.serverKey || !SameSecret(*request.serverKey, config.serverKey))
        return reply({401, std::string(wire::WrongKey)});
    std::optional<TokenClaims> caller;
    if (request.authorization && kind.access != Access::RefreshToken) {
        const std::string bearer = "Bearer ";
        if (request.authorization->rfind(bearer, 0) == 0)
            caller = sessions.Verify(request.authorization->substr(bearer.size()), TokenKind::Session, at / 1000000);
        if (!caller) return reply({401, "The session is invalid or has expired"});
    }
    if ((kind.access == Access::Player || kind.access == Access::Administrator) && !caller)
        return reply({401, "Sign in first"});
    if (kind.access == Access::Administrator
        && std::find(config.administrators.begin(), config.administrators.end(), caller->userId)
               == config.administrators.end())
        return reply({403, "Only administrators call procedures"});
    if (request.body.size() > config.limits.bodyBytes) return reply({413, "The request is too large"});
    // Its reading and what it makes take room of their own, beside the body's, until the operation has the values it
    // keeps (a write queued for its batch keeps its objects, no larger than its body).
    std::optional<ReadingRoom::Place> reading = readings.Take(request.body.size());
    if (!reading) return reply(Busy());
    Response response;
    try {
        json body = ReadBody(request.body, *kind.body, config.limits);
        Call call{.body = body,
                  .caller = caller,
                  .address = Who(ClientAddress(request), config.limits.ipv6PrefixBits),
                  .now = at};
        // A signature can't say that its session has ended since: the database can. A write checks it in its own
        // transaction, so that waiting for it here costs a write nothing.
        if (caller && !kind.serveLater && !store.SessionLasts(caller->session)) throw Refusal{401, ended};
        if (kind.serveLater) return (this->*kind.serveLater)(call, reply);
        response = (this->*kind.serve)(call);
    } catch (...) {
        response = Failed(kind.path, std::current_exception());
    }
    if (reply) reply(std::move(response));
}

// What a failed operation answers: a refusal as it says, a body that doesn't fit as 400, and anything else, the
// database's failure most likely, as 503, not acknowledged, so the client may try again. The log names no value.
Response Api::Failed(std::string_view path, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.message, refusal.retryAfter};
    } catch (const Misfit& misfit) {
        return {400, misfit.message};
    } catch (const json::exception&) {
        return {400, "The request doesn't fit the operation"};
    } catch (const Overloaded&) {
        return Busy();
    } catch (const std::exception& error) {
        LogFailure(std::string(path) + ": " + error.what());
    } catch (...) {
        LogFailure(std::string(path) + ": an unknown failure");
    }
    return {503, "The server can't store that now: try again"};
}

// The client's address: the peer's own, or the one that the proxies we trust say they saw. Each proxy appends the
// address it took the request from to X-Forwarded-For, so the list is read from the right: past the proxies of ours,
// the first address is the client's, and anything to its left is what the client itself wrote.
std::string Api::ClientAddress(const Request& request) const {
    auto trusted = [&](const std::string& address) {
        return std::find(config.proxies.begin(), config.proxies.end(), address) != config.proxies.end();
    };
    std::string address = request.peer;
    if (!request.forwardedFor) return address;
    std::string_view rest = *request.forwardedFor;
    while (trusted(address) && !rest.empty()) {
        std::size_t comma = rest.rfind(',');
        std::string_view item = rest.substr(comma == std::string_view::npos ? 0 : comma + 1);
        rest = rest.substr(0, comma == std::string_view::npos ? 0 : comma);
        std::size_t first = item.find_first_not_of(" \t"), last = item.find_last_not_of(" \t");
        if (first != std::string_view::npos) address = std::string(item.substr(first, last - first + 1));
    }
    return address;
}

Response Api::AnswerSession(const Account& account, std::int64_t now) {
    std::optional<std::string> session = store.StartSession(account.id, now);
    if (!session) return {403, excluded};
    return AnswerTokens(account, *session, 1, now);
}

Response Api::AnswerTokens(const Account& account, const std::string& session, std::int64_t generation,
                           std::int64_t now) const {
    const std::int64_t seconds = now / 1000000;
    std::string token =
        sessions.Sign({account.id, TokenKind::Session, seconds + Sessions::SessionSeconds, session, generation});
    std::string refresh =
        sessions.Sign({account.id, TokenKind::Refresh, seconds + Sessions::RefreshSeconds, session, generation});
    return {200, json{{"token", token},
                      {"refreshToken", refresh},
                      {"userId", account.id},
                      {"displayName", account.displayName},
                      {"expiresIn", Sessions::SessionSeconds}}
                     .dump()};
}

std::string Api::Board(const json& body) const {
    std::string name = body["board"].get<std::string>();
    if (std::find(config.boards.begin(), config.boards.end(), name) == config.boards.end())
        throw Refusal{404, "There is no board " + json(name).dump()};
    return name;
}

// GET /health: 200 while the database answers.
Response Api::Health(const Call&) {
    try {
        store.Db().Read([](Connection& connection) { connection.Exec("SELECT 1"); });
        return {200, "ok\n"};
    } catch (const std::exception&) {
        return {503, "the database doesn't answer\n"};
    }
}

Response Api::SignInService(const Call& call) {
    if (!verifier) return {403, "Games-service sign-in isn't available on this server"};
    std::string username = call.body["username"];
    CheckDisplayName(username);
    std::optional<std::string> player = verifier->Verify(call.body["code"]);
    if (!player) return {401, "The games service didn't accept the code"};
    return AnswerSession(store.ServiceAccount(*player, username, call.now), call.now);
}

Response Api::SignInEmail(const Call& call) {
    std::string email = Email(call.body), password = call.body["password"];
    // No account has a longer one; it isn't worth a hash.
    if (password.size() > MostPasswordBytes) return {401, "The e-mail or the password is wrong"};
    // A player at an address of the account's own goes before the rest, of whom anyone may send any number: only the
    // right password makes an address the account's. An address goes first only so often, since an attacker's own
    // accounts make its addresses theirs: dozens of them, a few dozen times each in 15 minutes, fill the first
    // queue for seconds at most.
    const std::string subject = AccountSubject(email);
    const bool first = store.GoesFirst(subject, call.address, call.now, failureWindow, firstSignInsPerAddress);
    Passwords::Turn turn =
        QueueForHashing(passwords, first ? Passwords::Purpose::KnownSignIn : Passwords::Purpose::SignIn, call.address,
                        first ? subject : "");
    // The attempt counts as a failure from before its hash, in the transaction that checks the limits, so parallel
    // attempts can't pass a limit together; a right password takes it back.
    const SignInLimits limits{.window = failureWindow,
                              .perAccount = config.limits.failuresPerAccount,
                              .perAddress = config.limits.failuresPerAddress,
                              .slowWindow = slowFailureWindow,
                              .perAccountInAll = config.limits.failuresPerAccountAnHour};
    if (std::int64_t wait = store.RecordSignIn(subject, call.address, call.now, limits)) throw TooMany(wait);
    std::optional<Account> account = store.AccountByEmail(email);
    // An unknown e-mail is checked against a decoy hash, so that it answers as a wrong password does, as late.
    bool right = false;
    try {
        right = passwords.Verify(turn, account ? account->password : "", password);
    } catch (const Passwords::Busy&) {
        // Its place went to a client that had asked less: refused as a full queue is, and no failure.
        store.Withdraw(subject, call.address, call.now);
        throw busyHashing;
    }
    if (!right) return {401, "The e-mail or the password is wrong"};
    store.SignedIn(subject, call.address, call.now);
    return AnswerSession(*account, call.now);
}

Response Api::CreateAccount(const Call& call) {
    std::string email = Email(call.body), password = call.body["password"], name = call.body["displayName"];
    CheckNewEmail(email);
    if (!AcceptablePassword(password)) throw Refusal{400, "A password is 10 characters to 128 bytes"};
    CheckDisplayName(name);
    Passwords::Turn turn = QueueForHashing(passwords, Passwords::Purpose::Creation, call.address);
    // Counted whatever the answer, so that the e-mails taken can't be listed faster than accounts made.
    const CreationLimits limits{.window = creationWindow,
                                .perAddress = config.limits.creationsPerAddress,
                                .allWindow = minute,
                                .inAll = config.limits.creationsAMinute,
                                .asked = Passwords::Weight(turn),
                                .blockAsked = Passwords::BlockWeight(turn)};
    if (std::int64_t wait = store.RecordCreation(call.address, call.now, limits)) throw TooMany(wait);
    if (store.AccountByEmail(email)) return {409, "That e-mail has an account already"};
    std::string hash;
    try {
        hash = passwords.Hash(turn, password);
    } catch (const Passwords::Busy&) {
        // Its place went to a client that had asked less: refused as a full queue is, and not counted.
        store.WithdrawCreation(call.address, call.now, limits);
        throw busyHashing;
    }
    std::optional<Account> account = store.CreateEmailAccount(email, hash, name, call.now);
    if (!account) return {409, "That e-mail has an account already"};
    // The address it was made from is the owner's, as one it signs in from is.
    store.SignedIn(AccountSubject(email), call.address, call.now);
    return AnswerSession(*account, call.now);
}

Response Api::Refresh(const Call& call) {
    std::optional<TokenClaims> claims =
        sessions.Verify(call.body["refreshToken"], TokenKind::Refresh, call.now / 1000000);
    if (!claims) return {401, "The refresh token is invalid or has expired"};
    Store::Renewal renewal = store.RenewSession(claims->session, claims->userId, claims->generation, call.now);
    switch (renewal.outcome) {
        case Store::Renewal::Outcome::Renewed: break;
        case Store::Renewal::Outcome::Ended: return {401, ended};
        // Refused as an ended session is, so that the game leaves it; a sign-in then says why.
        case Store::Renewal::Outcome::Excluded: return {401, excluded};
        case Store::Renewal::Outcome::Reused:
            return {401, "The refresh token was used already, so its session has ended: sign in again"};
    }
    return AnswerTokens(renewal.account, claims->session, renewal.generation, call.now);
}

// Ends the session of a refresh token of ours, whatever its generation or expiry, and answers the same whether it
// lasted until now or had ended already: either way it has ended.
Response Api::SignOut(const Call& call) {
    std::optional<TokenClaims> claims =
        sessions.Verify(call.body["refreshToken"], TokenKind::Refresh, Sessions::AnyTime);
    if (!claims) return {401, "The refresh token is invalid"};
    store.EndSession(claims->session, call.now);
    return {200, "{}"};
}

Response Api::Users(const Call& call) {
    const std::size_t most = config.limits.readIds;
    if (call.body["ids"].size() > most) throw Refusal{400, "At most " + std::to_string(most) + " ids a request"};
    std::vector<std::string> ids;
    for (const json& id : call.body["ids"]) CheckAccountId(ids.emplace_back(id));
    json users = json::array();
    for (const Account& account : store.Accounts(ids))
        users.push_back({{"id", account.id}, {"displayName", account.displayName}});
    return {200, json{{"users", users}}.dump()};
}

Response Api::ReadObjects(const Call& call) {
    const json& wanted = call.body["objects"];
    const std::size_t most = config.limits.readIds;
    if (wanted.empty() || wanted.size() > most)
        throw Refusal{400, "A read names 1 to " + std::to_string(most) + " objects"};
    std::vector<ObjectId> ids;
    for (const json& id : wanted) {
        ObjectId& object = ids.emplace_back(ObjectId{id["collection"], id["key"], id["owner"]});
        CheckName(object.collection, "collection");
        CheckName(object.key, "key");
        if (object.owner.empty()) continue;
        if (!call.caller) throw Refusal{401, "Sign in first"};
        if (object.owner != call.caller->userId) throw Refusal{403, "A read names the caller's objects or shared ones"};
    }
    // Room for a small answer first, then, when its values don't fit, for what they take; the answer keeps what it
    // is, made, until it has been written.
    std::size_t valueBytes = SmallAnswerValues;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const bool large = valueBytes > SmallAnswerValues;
        std::optional<ReadingRoom::Place> place = answers.TakeBytes(AnswerReadingCost(valueBytes), large);
        if (!place) break;
        Store::ObjectsRead read = store.ReadObjects(ids, valueBytes);
        if (!read.whole) {
            valueBytes = read.bytes;
            continue;
        }
        json objects = json::array();
        for (StoredObject& object : read.objects) {
            int needed =
                object.owner.empty() ? int(wire::ReadPermission::PublicRead) : int(wire::ReadPermission::OwnerRead);
            if (object.read < needed) continue;
            objects.push_back({{"collection", object.collection},
                               {"key", object.key},
                               {"owner", object.owner},
                               {"value", std::move(object.value)},
                               {"readPermission", object.read},
                               {"writePermission", object.write},
                               {"version", std::to_string(object.version)}});
        }
        read.objects.clear();
        // The values are held once, in the answer; its text, escaped, is measured before it is made.
        return AnswerWithin(std::move(*place), json{{"objects", std::move(objects)}}, valueBytes);
    }
    return Busy();
}

void Api::WriteObjects(const Call& call, Reply& reply) {
    static constexpr const char* clientPermissions =
        "A client writes read permission 0 or 1, and write permission 0 or 1";
    const std::string& owner = call.caller->userId;
    const json& given = call.body["objects"];
    const std::size_t most = config.limits.writeObjects;
    if (given.empty() || given.size() > most)
        throw Refusal{400, "A write holds 1 to " + std::to_string(most) + " objects"};
    std::vector<StoredObject> objects;
    for (const json& object : given) {
        StoredObject& stored = objects.emplace_back(
            StoredObject{.collection = object["collection"],
                         .key = object["key"],
                         .owner = owner,
                         .value = object["value"],
                         .read = Permission(object, "readPermission", int(wire::ReadPermission::OwnerRead),
                                            int(wire::ReadPermission::OwnerRead), clientPermissions),
                         .write = Permission(object, "writePermission", int(wire::WritePermission::OwnerWrite),
                                             int(wire::WritePermission::OwnerWrite), clientPermissions)});
        CheckName(stored.collection, "collection");
        CheckName(stored.key, "key");
        if (Get<std::string>(object, "owner", owner) != owner)
            throw Refusal{403, "A write stores the caller's own objects only"};
        CheckValueSize(stored.value, config.limits.valueBytes);
        if (object.contains("version")) stored.expected = VersionOf(object["version"]);
    }
    auto writing = std::make_shared<const std::vector<StoredObject>>(std::move(objects));
    // Held by the store's callback alone: should the store throw, or drop the callback uncalled, the reply goes with
    // it and answers.
    auto answer = std::make_shared<Reply>(std::move(reply));
    store.WriteObjects(
        writing, call.caller->session, call.now,
        [writing, answer, most = config.limits.accountBytes](Store::Written written, std::exception_ptr failure) {
            if (failure) return (*answer)(Failed(wire::WriteObjects, failure));
            (*answer)(Acknowledge(*writing, written, most));
        });
}

Response Api::WriteRecord(const Call& call) {
    std::string name = Board(call.body);
    BoardRecord record{.owner = call.caller->userId,
                       .score = call.body["score"].get<std::int64_t>(),
                       .subscore = Get<std::int64_t>(call.body, "subscore", 0),
                       .metadata = Get<std::string>(call.body, "metadata", "{}")};
    const std::size_t most = config.limits.metadataBytes;
    if (record.metadata.size() > most)
        throw Refusal{413, "A record's metadata is at most " + std::to_string(most) + " bytes"};
    std::optional<BoardRecord> kept = store.WriteRecord(name, record, call.now);
    if (!kept) return {403, "This account may not post to boards"};
    return {
        200,
        json{{"owner", kept->owner}, {"score", kept->score}, {"subscore", kept->subscore}, {"metadata", kept->metadata}}
            .dump()};
}

Response Api::ListAround(const Call& call) {
    std::string name = Board(call.body);
    std::int64_t limit = Get<std::int64_t>(call.body, "limit", 1);
    if (limit < 1 || limit > 100) throw Refusal{400, "A limit is 1 to 100"};
    CheckAccountId(call.body["owner"]);
    // Room for the most that the records can hold, before they are read, as a read of objects takes it.
    const std::size_t readBytes = static_cast<std::size_t>(limit) * (config.limits.metadataBytes + RecordBytes);
    std::optional<ReadingRoom::Place> place =
        answers.TakeBytes(AnswerReadingCost(readBytes), readBytes > SmallAnswerValues);
    if (!place) return Busy();
    Around around = store.ListAround(name, call.body["owner"], static_cast<int>(limit));
    json records = json::array();
    for (BoardRecord& record : around.records)
        records.push_back({{"owner", record.owner},
                           {"score", record.score},
                           {"subscore", record.subscore},
                           {"metadata", std::move(record.metadata)},
                           {"rank", std::to_string(record.rank)}});
    around.records.clear();
    return AnswerWithin(std::move(*place),
                        json{{"count", std::to_string(around.count)}, {"records", std::move(records)}}, readBytes);
}

Response Api::DeleteRecord(const Call& call) {
    return {200, json{{"deleted", store.DeleteRecord(Board(call.body), call.caller->userId)}}.dump()};
}

Response Api::Procedure(const Call& call) {
    using Serve = json (Api::*)(const Call&, const json&);
    static const std::pair<std::string_view, Serve> procedures[] = {
        {"setGlobalVariable", &Api::SetGlobalVariable},
        {"updateCommunityGoals", &Api::UpdateCommunityGoals},
        {"banUser", &Api::BanUser},
        {"deleteLeaderboard", &Api::DeleteLeaderboard},
    };
    std::string id = call.body["id"];
    auto found =
        std::find_if(std::begin(procedures), std::end(procedures), [&](const auto& p) { return p.first == id; });
    if (found == std::end(procedures)) throw Refusal{404, "There is no procedure " + json(id).dump()};
    json answer = (this->*found->second)(call, Parse(call.body["payload"]));
    return {200, json{{"payload", answer.dump()}}.dump()};
}

json Api::SetGlobalVariable(const Call& call, const json& payload) {
    static constexpr const char* variablePermissions = "Read permission is 0 to 2, write permission 0 or 1";
    ExpectVariable(payload);
    StoredObject object{
        .collection = payload["collection"],
        .key = payload["key"],
        .owner = "",
        .value = payload["value"],
        .read = Permission(payload, "readPermission", 0, int(wire::ReadPermission::PublicRead), variablePermissions),
        .write =
            Permission(payload, "writePermission", 0, int(wire::WritePermission::OwnerWrite), variablePermissions)};
    if (object.collection != "global") throw Refusal{400, "Global variables live in the collection \"global\""};
    CheckName(object.key, "key");
    CheckValueSize(object.value, config.limits.valueBytes);
    // The server reads a variable's value itself (a call of updateCommunityGoals adds to its goals), so a value that
    // is JSON names each member once, as a payload does. Any other text is kept as it stands, for the game alone.
    bool twice = false;
    ReadJson(object.value, nullptr, &twice);
    if (twice) throw Refusal{400, "An object of the variable's value names a member twice"};
    store.WriteObjects({object}, "", call.now);
    return {{"collection", object.collection}, {"key", object.key}};
}

json Api::UpdateCommunityGoals(const Call& call, const json& given) {
    json payload = given;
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
    if (object.collection != "global") throw Refusal{400, "Global variables live in the collection \"global\""};
    CheckName(object.key, "key");
    std::vector<std::pair<std::string, double>> amounts;
    for (const auto& [goal, amount] : payload["communityGoals"].items()) {
        if (!amount.is_number() || !std::isfinite(amount.get<double>()))
            throw Refusal{400, "The amount of " + goal + " isn't a finite number"};
        amounts.emplace_back(goal, amount.get<double>());
    }
    Store::Progress progress = store.AddProgress(object, amounts, call.now);
    const std::string name = object.collection + "/" + object.key;
    switch (progress.outcome) {
        case Store::Progress::Outcome::Added: break;
        case Store::Progress::Outcome::NoObject: throw Refusal{404, "There is no " + name};
        case Store::Progress::Outcome::NoGoals: throw Refusal{409, name + " has no community goals"};
        case Store::Progress::Outcome::NoGoal: throw Refusal{409, name + " has no goal " + progress.goal};
        case Store::Progress::Outcome::NotFinite:
            throw Refusal{400, "The progress of " + progress.goal + " would not be finite"};
    }
    return {{"collection", object.collection}, {"key", object.key}};
}

json Api::BanUser(const Call& call, const json& payload) {
    Expect(payload, {{"userId", Type::String}, {"reason", Type::String}}, "The payload");
    CheckAccountId(payload["userId"]);
    if (!store.Exclude(payload["userId"], payload["reason"], call.caller->userId, call.now))
        throw Refusal{404, "There is no such account"};
    return {{"userId", payload["userId"]}, {"excluded", true}};
}

json Api::DeleteLeaderboard(const Call&, const json& payload) {
    Expect(payload, {{"leaderboardId", Type::String}, {"ownerId", Type::String}}, "The payload");
    CheckAccountId(payload["ownerId"]);
    json named{{"board", payload["leaderboardId"]}};
    return {{"deleted", store.DeleteRecord(Board(named), payload["ownerId"])}};
}

}  // namespace orvak::server
