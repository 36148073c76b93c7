#include "engine/Widgets.h"
#include "online/Authenticate.h"
#include "online/BackendCloud.h"
#include "online/CloudRecords.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

FakePlatform WithServer() {
    FakePlatform machine;
    machine.Settings = {{"server/host", "game.example"}, {"server/port", "7350"}};
    return machine;
}

void Open(TestGame& game) {
    game.SkipToLevel(12);
    game.Tap("main/settings");
    game.Tap("settings/cloud");
}

void Send(TestGame& game, std::string_view email, std::string_view password) {
    Open(game);
    game.Type("cloud-account/form/email", email);
    game.Type("cloud-account/form/password", password);
    game.Tap("cloud-account/form/submit");
}

void Answer(TestGame& game, int status, std::string body) {
    for (const auto& request : game.platform.Requests) request.Answer(status, body);
    game.platform.Requests.clear();
    game.Run(0.5s);
}

// Signed in to an account whose save has been posted before, so that the sign-in leaves auto-cloud as it was.
void SignedIn(TestGame& game) {
    game.mm.InitialScorePost = true;
    Send(game, "mira.castell@example.org", "correct horse");
    Answer(game, 200,
           R"({"token":"t","refreshToken":"r","userId":"5f0c2a9e-3d41-4b8e-9a6f-1c2d3e4f5a6b",)"
           R"("displayName":"Mira Castell","expiresIn":3600})");
}

void Fail(TestGame& game, Error why) {
    for (const auto& request : game.platform.Requests) request.Reply(why);
    game.platform.Requests.clear();
    game.Run(0.5s);
}

// The cloud's summary as a read answers it, at a version of its own.
std::string SummaryAnswer() {
    std::string value = ToJson(SaveInfo{.Timestamp = "2026-03-14 - 21:40",
                                        .PlayerLevel = "63",
                                        .SECount = "14",
                                        .SETimer = "123d : 23h : 59m",
                                        .CurrentAlpha = "4.12e1,873",
                                        .CurrentDC = "7.31e57"});
    std::string quoted;
    for (char c : value) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return R"({"objects":[{"collection":"saves","key":"save_info","owner":"5f0c2a9e-3d41-4b8e-9a6f-1c2d3e4f5a6b",)"
           R"("value":")"
           + quoted + R"(","readPermission":1,"writePermission":1,"version":"7"}]})";
}

// A game of this account whose automatic save found the cloud at another version than its own.
void FoundNewer(TestGame& game) {
    SignedIn(game);
    game.mm.CloudAccount = game.mm.Auth->session->UserId;
    game.mm.CloudVersion = "5";
    game.Tap("cloud-account/cloud/auto-cloud");
    game.mm.SaveLoad->OnCloudSaveClick(true);
    Answer(game, 409, "An object has moved on from the version the write expected");
    Answer(game, 200, SummaryAnswer());
}

// What a write of the cloud save answers once it is stored.
constexpr std::string_view SavedAnswer =
    R"({"acks":[{"collection":"saves","key":"save_now","owner":"5f0c2a9e-3d41-4b8e-9a6f-1c2d3e4f5a6b","version":"8"},)"
    R"({"collection":"saves","key":"save_info","owner":"5f0c2a9e-3d41-4b8e-9a6f-1c2d3e4f5a6b","version":"8"}]})";

// The slots opened while the server can't be reached, by a game that has read none of them yet.
void SlotsUnreachable(TestGame& game) {
    SignedIn(game);
    game.Tap("cloud-account/close");
    game.Tap("settings/slots");
    Fail(game, Error{"Could not establish connection"});
    Node* list = &game.Find("save-slots/cloud");
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(game.Find("save-slots/cloud"));
    game.Run(0.5s);
}

// The requests for the slots alone.
void AnswerSlots(TestGame& game, int status, std::string body) {
    std::erase_if(game.platform.Requests, [&](const FakePlatform::PendingRequest& request) {
        if (request.Request.Body.find("\"slot") == std::string::npos) return false;
        request.Answer(status, body);
        return true;
    });
    game.Run(0.5s);
}

// A save into an empty slot that the server refuses: the row keeps what it had, and the note says why.
void SlotNotSaved(TestGame& game) {
    SignedIn(game);
    game.Tap("cloud-account/close");
    game.Tap("settings/slots");
    AnswerSlots(game, 200, R"({"objects":[]})");
    game.Tap("save-slots/cloud/cloud-3/save");
    game.Tap("overwrite-cloud-slot/yes");
    AnswerSlots(game, 409, R"({"error":"conflict"})");
    Node* list = &game.Find("save-slots/cloud");
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(game.Find("save-slots/cloud"));
    game.Run(0.5s);
}

const Shots shots{
    {"cloud-slots-unreachable", SlotsUnreachable, WithServer()},
    {"cloud-slot-not-saved", SlotNotSaved, WithServer()},
    {"cloud-which-game", FoundNewer, WithServer()},
    {"cloud-stopped",
     [](TestGame& game) {
         FoundNewer(game);
         game.Tap("confirm-cloud/cancel");
     },
     WithServer()},
    {"cloud-save-unanswered",
     [](TestGame& game) {
         SignedIn(game);
         game.Tap("cloud-account/cloud/cloud-save");
         Answer(game, 200, SummaryAnswer());
         game.Tap("confirm-cloud/confirm");
         game.Tap("confirm-cloud/save");
         Fail(game, Error{"no answer came in time", Failing::Unanswered});
     },
     WithServer()},
    // The player kept this game: the question goes, and a line says what was done.
    {"cloud-kept-this-one",
     [](TestGame& game) {
         FoundNewer(game);
         game.Tap("confirm-cloud/confirm");
         game.Tap("confirm-cloud/save");
         Answer(game, 200, std::string(SavedAnswer));
     },
     WithServer()},
    // An account with no cloud save: nothing is overwritten, and the dialog says this game is its first.
    {"cloud-first-save",
     [](TestGame& game) {
         SignedIn(game);
         game.Tap("cloud-account/cloud/cloud-save");
         Answer(game, 200, R"({"objects":[]})");
         Answer(game, 200, std::string(SavedAnswer));
         game.Run(3.1s);
     },
     WithServer()},
    // The server ended the kept sign-in.
    {"cloud-signed-out-by-server",
     [](TestGame& game) {
         SignedIn(game);
         game.mm.Auth->DropSession();
         game.Run(0.5s);
     },
     WithServer()},
    // A sign-in kept at the last launch that can't be read back, told as the game starts.
    {"cloud-kept-unreadable", [](TestGame& game) { game.Run(1s); },
     [] {
         FakePlatform machine = WithServer();
         machine.UnreadableSecrets.insert("session");
         return machine;
     }()},
    {"cloud-no-server", [](TestGame& game) { Open(game); }},
    {"cloud-bad-port", [](TestGame& game) { Open(game); },
     [] {
         FakePlatform machine;
         machine.Settings = {{"server/host", "127.0.0.1"}, {"server/port", "80a"}};
         return machine;
     }()},
    {"cloud-form", [](TestGame& game) { Open(game); }, WithServer()},
    {"cloud-new-account",
     [](TestGame& game) {
         Open(game);
         game.Tap("cloud-account/form/switch");
         game.Type("cloud-account/form/email", "mira.castell@example.org");
         game.Type("cloud-account/form/password", "abc123");
         game.Type("cloud-account/form/again", "abc123");
         game.Tap("cloud-account/form/submit");
     },
     WithServer()},
    {"cloud-error",
     [](TestGame& game) {
         Send(game, "mira.castell@example.org", "not the password");
         Answer(game, 401, "The e-mail or the password is wrong");
     },
     WithServer()},
    // A proxy's page in place of the server's answer: the form says it in the game's words.
    {"cloud-error-proxy",
     [](TestGame& game) {
         Send(game, "mira.castell@example.org", "correct horse");
         Answer(game, 502,
                "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n<body>\r\n<center><h1>502 Bad "
                "Gateway</h1></center>\r\n</body>\r\n</html>\r\n");
     },
     WithServer()},
    {"cloud-busy", [](TestGame& game) { Send(game, "mira.castell@example.org", "correct horse"); }, WithServer()},
    {"cloud-signed-in", SignedIn, WithServer()},
    {"cloud-signed-in-auto",
     [](TestGame& game) {
         SignedIn(game);
         game.Tap("cloud-account/cloud/auto-cloud");
     },
     WithServer()},
    // Signed out by the player, Auto-cloud switched on before: off, with the account gone, and the sign-out said.
    {"cloud-signed-out",
     [](TestGame& game) {
         SignedIn(game);
         game.Tap("cloud-account/cloud/auto-cloud");
         game.Tap("cloud-account/signed-in/sign-out");
         Answer(game, 200, "{}");
     },
     WithServer()},
    // The countdown's save found no server.
    {"cloud-save-failed",
     [](TestGame& game) {
         SignedIn(game);
         game.Tap("cloud-account/cloud/auto-cloud");
         game.mm.Cloud->setFailSaveTimedMessage();
     },
     WithServer()},
};

}  // namespace
}  // namespace orvak
