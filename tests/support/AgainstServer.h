#pragma once

#include <gmock/gmock.h>

#include "harness/LocalServer.h"
#include "harness/TestGame.h"
#include "online/Authenticate.h"
#include "online/BackendUtil.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/GlobalVariable.h"
#include "save/SaveDocument.h"
#include "support/Outcome.h"

// A game signed in to a real server of its own, for the tests of the online services.

namespace orvak {

// A game that a level of its own tells apart, as the cloud keeps it.
inline std::string GameAtLevel(int level) {
    GameState state;
    state.IsNotNewPlayer = true;
    state.PlayerLevel = level;
    return EncodeDocument(state).Json;
}

class AgainstServer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Running()) << server.Trouble(); }

    FakePlatform Machine() const {
        FakePlatform machine;
        server.Serve(machine);
        return machine;
    }

    // Makes the account when it is new, and signs in to it as the account panel would.
    static void SignIn(TestGame& game, const std::string& email) {
        Authenticate& auth = *game.mm.Auth;
        ASSERT_TRUE(auth.client) << auth.NoClientReason;
        Result<ServerSession> session = Outcome(game, auth.client->CreateAccount(email, "correct horse", "Ada"));
        if (!session) session = Outcome(game, auth.client->SignInWithEmail(email, "correct horse"));
        ASSERT_TRUE(session) << session.Failure().Message;
        auth.session = std::move(*session);
        game.mm.CloudPanel->CheckLogInOverlay();
    }

    // The signed-in account's object, as the server holds it.
    static std::optional<std::string> Stored(TestGame& game, std::string collection, std::string key) {
        Authenticate& auth = *game.mm.Auth;
        Result<std::vector<StorageObject>> read = Outcome(
            game, auth.client->ReadObjects(*auth.session, {*CreateReadStorageObject(auth.session, collection, key)}));
        if (!read || read->empty()) return std::nullopt;
        return read->front().Value;
    }

    static void Store(TestGame& game, std::string collection, std::string key, std::string value) {
        Authenticate& auth = *game.mm.Auth;
        ASSERT_TRUE(Outcome(game, auth.client->WriteObjects(
                                      *auth.session, {CreateWriteStorageObject(collection, key, std::move(value))})));
    }

    // An administrator of the same server, in a game of their own.
    TestGame& Administrator() {
        if (!admin) {
            admin.emplace(Machine());
            SignIn(*admin, "root@example.org");
            server.Administer({admin->mm.Auth->session->UserId});
        }
        return *admin;
    }
    // Runs what `run` makes of the administrator's game to its end.
    template <class Run>
    void AsAdministrator(Run run) {
        TestGame& root = Administrator();
        Component owner(root.scene);
        owner.Run(run(root.mm));
        root.AwaitServer();
        root.Frame();
    }
    void PublishVersion(bool active, std::string version) {
        AsAdministrator([active, version](MM& root) -> Routine {
            GameVersion published(root);
            published.isActive = active;
            published.GameVersionBenchmark = version;
            co_await published.OnCreateGameVersionClick();
        });
    }

    LocalServer server;
    std::optional<TestGame> admin;
};

}  // namespace orvak
