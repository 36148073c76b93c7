// However a request to the server fails, the player reads the game's own words, never a byte of what came back: a
// proxy's page, a server's line, garbage or a mebibyte of it. Each kind of request is made by a player's taps against a
// real server, with a proxy between that answers that kind alone with each status and each kind of body.

#include <random>
#include <set>

#include <fmt/format.h>

#include "online/Authenticate.h"
#include "online/TroubleText.h"
#include "support/AgainstServer.h"

namespace orvak {
namespace {

// Between the game and its server: the requests to one operation get the answer given, and the rest go on.
class Proxy final : public Link {
public:
    explicit Proxy(std::shared_ptr<Link> server) : server(std::move(server)) {}

    std::string Operation;
    std::optional<Result<HttpReply>> Given;
    int Answered = 0;

    void Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) override {
        if (!Given || !request.Url.ends_with(Operation)) return server->Send(std::move(request), std::move(done));
        ++Answered;
        waiting.emplace_back(std::move(done), *Given);
    }
    void Deliver() override {
        for (auto& [done, answer] : std::exchange(waiting, {})) done(std::move(answer));
        server->Deliver();
    }
    bool Busy() const override { return !waiting.empty() || server->Busy(); }
    void Settle(Seconds most) override { server->Settle(most); }

private:
    std::shared_ptr<Link> server;
    std::vector<std::pair<std::function<void(Result<HttpReply>)>, Result<HttpReply>>> waiting;
};

// What comes back, each with a mark of its own that no word of the game's holds.
struct Body {
    std::string_view Kind;
    std::string Text;
};

std::vector<Body> Bodies(int status, std::mt19937_64& dice) {
    const auto mark = [&] {
        std::string text;
        for (int i = 0; i < 12; ++i) text += "bcdfghjkmnpqrstvwxz0123456789"[dice() % 29];
        return text;
    };
    std::string garbage;
    for (int i = 0; i < 64; ++i) garbage += static_cast<char>(dice() % 256);
    std::string huge;
    for (const std::string token = mark() + ' '; huge.size() < (1 << 20);) huge += token;
    return {
        {"a proxy's page",
         fmt::format("<html>\r\n<head><title>{0} Bad Gateway</title></head>\r\n<body>\r\n<center><h1>{0} Bad "
                     "Gateway</h1></center>\r\n<hr><center>{1}</center>\r\n</body>\r\n</html>\r\n",
                     status, mark())},
        {"a JSON error", fmt::format(R"({{"error":"{}","code":{}}})", mark(), status)},
        {"nothing", ""},
        {"garbage", garbage + mark()},
        {"a mebibyte", huge},
        {"a line in another language", fmt::format("Anfrage abgelehnt: {} (bitte sp\u00e4ter)", mark())},
    };
}

// Every label of the scene, shown or not: one hidden now may be shown later as it is.
void LabelsUnder(const Node& node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->Text().empty())
        texts.push_back(label->Text());
    for (const auto& child : node.Children()) LabelsUnder(*child, texts);
}

// The labels that hold eight bytes in a row of the body, or anything of its end, where the mark is.
std::vector<std::string> LabelsHolding(Scene& scene, std::string_view body) {
    constexpr std::size_t Run = 8, Looked = 4096;
    std::set<std::string_view> runs;
    for (const std::string_view part :
         {body.substr(0, Looked), body.substr(body.size() - std::min(body.size(), Looked))})
        for (std::size_t at = 0; at + Run <= part.size(); ++at) runs.insert(part.substr(at, Run));
    std::vector<std::string> texts, holding;
    LabelsUnder(scene.Shown().Root(), texts);
    for (const std::string& text : texts) {
        for (std::size_t at = 0; at + Run <= text.size(); ++at) {
            if (runs.contains(std::string_view(text).substr(at, Run))) {
                holding.push_back(text);
                break;
            }
        }
    }
    return holding;
}

struct TroubleWords : AgainstServer {
    void SetUp() override {
        AgainstServer::SetUp();
        game.SkipToLevel(21);
        proxy = std::make_shared<Proxy>(game.platform.Online);
        game.platform.Online = proxy;
        SignIn(game, Email);
    }

    void OpenAccountPanel() {
        while (!game.Shows("cloud-account")) {
            if (game.Shows("player")) game.Tap("player/close");
            game.Tap(game.Shows("settings") ? "settings/cloud" : "main/settings");
        }
    }
    // Back to the main screen, as Back or Escape takes a player there, and the banners gone.
    void CloseAll() {
        for (int tries = 0; tries < 8 && !game.CanTap("main/settings"); ++tries) {
            game.Back();
            game.Run(0.2s);
        }
    }
    void Submit(bool newAccount) {
        OpenAccountPanel();
        SignOut();
        if ((game.Text("cloud-account/form/title") == "New account") != newAccount)
            game.Tap("cloud-account/form/switch");
        game.Type("cloud-account/form/email", newAccount ? std::string("new@example.org") : Email);
        game.Type("cloud-account/form/password", "correct horse");
        if (newAccount) game.Type("cloud-account/form/again", "correct horse");
        game.Tap("cloud-account/form/submit");
        Settle();
    }
    // The answers, and a few frames for what waits on them to end.
    void Settle() {
        game.AwaitServer();
        game.Run(0.1s);
    }
    void SignOut() {
        OpenAccountPanel();
        if (game.mm.Auth->session) game.Tap("cloud-account/signed-in/sign-out");
        Settle();
    }
    void SignedInAgain() {
        if (!game.mm.Auth->session) SignIn(game, Email);
    }

    const std::string Email = "ada@example.org";
    TestGame game{Machine()};
    std::shared_ptr<Proxy> proxy;
};

// Each kind of request, and the taps that make it and show what became of it.
struct Request {
    std::string_view Operation;
    std::function<void(TroubleWords&)> Taps;
};

std::vector<Request> EveryKindOfRequest() {
    return {
        {"/v1/account/sign-in/email", [](TroubleWords& t) { t.Submit(false); }},
        {"/v1/account/create", [](TroubleWords& t) { t.Submit(true); }},
        {"/v1/account/sign-out",
         [](TroubleWords& t) {
             t.OpenAccountPanel();
             t.game.Tap("cloud-account/signed-in/sign-out");
             t.Settle();
         }},
        {"/v1/users",
         [](TroubleWords& t) {
             t.OpenAccountPanel();
             t.Settle();
         }},
        // A session near its end is renewed.
        {"/v1/account/refresh",
         [](TroubleWords& t) {
             t.game.mm.Auth->session->Expiry = t.game.platform.DeviceTime() + 1min;
             t.game.scene.Pause();
             t.game.scene.Resume();
             t.game.Run(0.1s);
             t.Settle();
         }},
        // As on a phone, whose launch found its games service.
        {"/v1/account/sign-in/service",
         [](TroubleWords& t) {
             t.SignOut();
             t.game.platform.HasGames = true;
             t.game.platform.Gaming.SignedIn = true;
             t.game.mm.Auth->isGoogle = true;
             t.CloseAll();
             t.OpenAccountPanel();
             t.game.Tap("cloud-account/games/games-sign-in");
             t.game.platform.Gaming.AnswerCodes("a code");
             t.game.Frame();
             t.Settle();
             t.game.platform.HasGames = false;
         }},
        // The cloud's summary, as the dialog opens, and the six slots.
        {"/v1/objects/read",
         [](TroubleWords& t) {
             t.OpenAccountPanel();
             t.game.Tap("cloud-account/cloud/cloud-save");
             t.Settle();
             t.CloseAll();
             t.game.Tap("main/settings");
             t.game.Tap("settings/slots");
             t.Settle();
         }},
        {"/v1/objects/write",
         [](TroubleWords& t) {
             t.game.Tap("main/settings");
             t.game.Tap("settings/slots");
             t.Settle();
             t.game.Tap("save-slots/cloud/cloud-3/save");
             t.game.Tap("overwrite-cloud-slot/yes");
             t.Settle();
             t.CloseAll();
             t.SignedInAgain();  // after a refusal of the session
             t.OpenAccountPanel();
             t.game.Tap("cloud-account/cloud/cloud-save");
             t.Settle();
             t.game.Tap("confirm-cloud/confirm");
             t.game.Tap("confirm-cloud/save");
             t.Settle();
         }},
        // The board is posted to and read as the player menu opens.
        {"/v1/board/write",
         [](TroubleWords& t) {
             t.game.Tap("main/player");
             t.Settle();
         }},
        {"/v1/board/around",
         [](TroubleWords& t) {
             t.game.Tap("main/player");
             t.Settle();
         }},
    };
}

// Every kind of request meets every status, each with a kind of body that turns with the request and the status, so
// that each status meets every kind of body on some requests, and each request every kind of body.
TEST_F(TroubleWords, NoWordOfAFailedAnswerReachesThePlayerWhateverTheRequestTheStatusAndTheBody) {
    const std::uint64_t seed = GTEST_FLAG_GET(random_seed) != 0 ? GTEST_FLAG_GET(random_seed) : 95;
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    std::mt19937_64 dice(seed);
    // 0 is no answer at all, with the network's words.
    constexpr int Statuses[] = {0, 200, 400, 401, 403, 404, 409, 413, 429, 500, 502, 503};
    const std::vector<Request> requests = EveryKindOfRequest();
    for (std::size_t kind = 0; kind < requests.size(); ++kind) {
        const Request& request = requests[kind];
        for (std::size_t turn = 0; turn < std::size(Statuses); ++turn) {
            const int status = Statuses[turn];
            const std::vector<Body> bodies = Bodies(status, dice);
            // An answer of 200 is spoiled only when it isn't the JSON asked for.
            std::size_t which = (kind + turn) % bodies.size();
            if (status == 200 && bodies[which].Kind == "a JSON error") which = (which + 1) % bodies.size();
            const Body& body = bodies[which];
            SCOPED_TRACE(fmt::format("{} answered {} with {}", request.Operation, status, body.Kind));
            proxy->Operation = request.Operation;
            proxy->Given = status == 0 ? Result<HttpReply>(Error{body.Text, Failing::Unanswered})
                                       : Result<HttpReply>(HttpReply{status, body.Text});
            proxy->Answered = 0;
            game.platform.LogLines.clear();
            const std::size_t sentBefore = game.platform.SentUrls.size();
            request.Taps(*this);
            // Each is tried once for each tap: a failure is told, and not asked again and again of the server.
            EXPECT_LT(game.platform.SentUrls.size() - sentBefore, 40u);
            proxy->Given.reset();

            EXPECT_GT(proxy->Answered, 0) << "the taps made no such request";
            EXPECT_THAT(LabelsHolding(game.scene, body.Text), testing::IsEmpty());
            const std::string logged = status == 0 ? fmt::format("No answer to {}: ", request.Operation)
                                       : status == 200
                                           ? fmt::format("The server's answer to {} isn't", request.Operation)
                                           : fmt::format("The server answered {} to {}", status, request.Operation);
            EXPECT_TRUE(std::ranges::any_of(game.platform.LogLines,
                                            [&](const std::string& line) { return line.starts_with(logged); }))
                << "the log has what came back: " << logged;
            CloseAll();
            SignedInAgain();
        }
    }
}

}  // namespace
}  // namespace orvak
