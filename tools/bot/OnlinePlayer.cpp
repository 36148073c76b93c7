/*
 * Plays the game's account panel, save slots and player menu by tapping control paths through the
 * session, and judges each step by the text on screen, the game's state or what the machine sent.
 * A visit is a chain: the sign-in leaves the account panel open for the cloud save, which leaves
 * it open for the slot save, which leaves the slots open for the load. Each step therefore relies
 * on the screen the one before it ended on, and a failed one cuts the chain short. The results go
 * to the log and into the counters that the summary prints at the end.
 */
#include "OnlinePlayer.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "engine/Component.h"
#include "online/Authenticate.h"
#include "save/SaveDocument.h"
#include "wire/Wire.h"

namespace orvak {
namespace {

constexpr std::string_view Email = "bot@example.org", Password = "a bot's long password";

}  // namespace

// A panel out of reach returns false so that the caller can come again, and counts as a failure
// only on the last chance. Once the panel is reached the visit counts as made, even if a save then
// fails.
bool OnlinePlayer::Visit(bool lastChance) {
    const std::optional<bool> signedIn = SignIn();
    if (!signedIn) {
        if (lastChance) Fail("can't reach the account panel in the whole visit");
        return false;
    }
    // SignIn prints its own reason without going through Fail, so its failure is counted here.
    if (!*signedIn) ++failures;
    // The flag is set only when both saves went through, and before the load is tried, so the slot
    // is loaded back at most once, whether or not that works.
    if (*signedIn && SaveToTheCloud() && SaveToASlot() && !std::exchange(loadedBack, true)) LoadTheSlotBack();
    BackToMainScreen();
    return true;
}

// Returns false whatever happens, so that a step can log, count and give up in one return
// statement.
bool OnlinePlayer::Fail(std::string_view what) {
    fmt::print(out, "{:.0f}	{}\n", session.Clock().count(), what);
    ++failures;
    return false;
}

// From the account panel, which the sign-in leaves open.
bool OnlinePlayer::SaveToTheCloud() {
    Driver& player = session.Player();
    player.Tap("cloud-account/cloud/cloud-save");
    player.AwaitServer();
    player.Tap("confirm-cloud/confirm");
    player.Tap("confirm-cloud/save");
    player.AwaitServer();
    // The status belongs to the dialog, so it is read before cancel is tapped.
    const std::string status = player.Text("confirm-cloud/status");
    player.Tap("confirm-cloud/cancel");
    if (status != "SUCCESS!") return Fail("cloud save failed: " + status);
    fmt::print(out, "{:.0f}\tsaved to the cloud\n", session.Clock().count());
    ++cloudSaves;
    return true;
}

// Starts on the account panel: one Back leads to the settings, which hold the button to the slots.
bool OnlinePlayer::SaveToASlot() {
    Driver& player = session.Player();
    session.GetInput().Back();
    session.Pass(Session::Step);
    if (!session.Tap("settings/slots")) return Fail("can't reach the save slots");
    player.AwaitServer();
    session.Pass(Session::Step);
    player.Tap("save-slots/cloud/cloud-1/save");
    player.Tap("overwrite-cloud-slot/yes");
    player.AwaitServer();
    session.Pass(Session::Step);
    if (player.Text("save-slots/cloud/cloud-1/date") == "EMPTY") return Fail("slot save failed");
    fmt::print(out, "{:.0f}\tsaved to cloud slot 1\n", session.Clock().count());
    ++slotSaves;
    return true;
}

// Needs the slots still open from SaveToASlot. The slot was filled from this very game moments
// ago, so a level of 40 before the load has to be 40 after it.
bool OnlinePlayer::LoadTheSlotBack() {
    Driver& player = session.Player();
    const int level = session.mm().PlayerLevel;
    player.Tap("save-slots/cloud/cloud-1/load");
    player.Tap("load-cloud-slot/yes");
    session.Pass(2s);
    if (session.mm().PlayerLevel != level) return Fail("the slot loaded another game");
    fmt::print(out, "{:.0f}\tloaded cloud slot 1 back\n", session.Clock().count());
    ++slotLoads;
    return true;
}

// Saves and loads through the panel, then fetches the stored object straight from the server and
// compares it with the running game. The account has to be signed in already.
bool OnlinePlayer::CloudCopyIsTheGame() {
    BackToMainScreen();
    if (!session.Tap("main/settings") || !session.Tap("settings/cloud")) return Fail("can't reach the account panel");
    if (!SaveToTheCloud()) return false;
    Driver& player = session.Player();
    player.Tap("cloud-account/cloud/cloud-load");
    player.AwaitServer();
    player.Tap("confirm-cloud/confirm");
    player.Tap("confirm-cloud/load");
    player.AwaitServer();
    Authenticate& auth = *session.mm().Auth;
    std::optional<std::string> copy;
    // The lambda captures nothing: a coroutine's parameters are kept in its own frame, while
    // captures would go with the lambda object. The reply is moved in, and the result goes out
    // through a reference, so the caller's variable must outlive the routine.
    const auto read = [](Reply<std::vector<StorageObject>> reply, std::optional<std::string>& copy) -> Routine {
        Result<std::vector<StorageObject>> objects = co_await std::move(reply);
        if (objects && !objects->empty()) copy = objects->front().Value;
    };
    // Declared after the copy it fills, so it is destroyed first.
    Component reader(player.scene);
    reader.Run(read(auth.client->ReadObjects(*auth.session, {{"saves", "save_now", auth.session->UserId}}), copy));
    player.AwaitServer();
    player.Frame();
    // Empty both when the request failed and when the server answered with no objects.
    if (!copy) return Fail("the cloud holds no save");
    // What the load works out again from these, such as the outputs, may come out a little apart.
    const GameState& game = session.mm();
    const Result<DecodedDocument> cloud = DecodeDocument(*copy, game);
    if (!cloud) return Fail("the cloud's copy doesn't load: " + cloud.Failure().Message);
    const GameState& kept = cloud->State;
    if (kept.PlayerLevel != game.PlayerLevel || kept.SENumber != game.SENumber || kept.Cash_Amt != game.Cash_Amt
        || kept.DC_Amt != game.DC_Amt || kept.Amt != game.Amt || kept.TimeOfSave != game.TimeOfSave
        || kept.CloudAccount != game.CloudAccount) {
        return Fail("the cloud's copy differs from the game");
    }
    fmt::print(out, "{:.0f}\tthe cloud's copy is the game\n", session.Clock().count());
    return true;
}

// The post is proved by counting the sent addresses that end in the record call before and after
// the menu: 3 before and 3 after means nothing was posted.
bool OnlinePlayer::ReadTheProfile() {
    BackToMainScreen();
    // A reference, not a copy, so the second count sees what was sent in between.
    const std::vector<std::string>& sent = session.Machine().SentUrls;
    const auto posts = [&sent] {
        return std::ranges::count_if(sent, [](const std::string& url) { return url.ends_with(wire::WriteRecord); });
    };
    const auto postsBefore = posts();
    if (!session.Tap("main/player")) return Fail("can't reach the player menu");
    Driver& player = session.Player();
    player.AwaitServer();
    session.Pass(Session::Step);
    const std::string line = player.Text("player/profile/percentile");
    BackToMainScreen();
    // Judged before the text, so a score that was posted is counted even if the line turns out not
    // to be a percentile.
    if (posts() == postsBefore) return Fail("the player menu posted no score");
    ++scorePosts;
    // The whole line has to match: "Top 5%" and "Top 0.25%" do, "Top .5%" and "Top 5% of players"
    // don't.
    static const std::regex percentile(R"(Top \d+(\.\d+)?%)");
    if (!std::regex_match(line, percentile)) return Fail("the profile reads \"" + line + "\", no percentile");
    fmt::print(out, "{:.0f}\tthe profile reads {}\n", session.Clock().count(), line);
    ++percentileReads;
    lastPercentile = line;
    return true;
}

// Leaves the account panel open for the cloud save. The form is filled in only while no account
// has been made; after that, a missing sign-in is reported as lost and no second account is tried.
std::optional<bool> OnlinePlayer::SignIn() {
    BackToMainScreen();
    if (!session.Tap("main/settings") || !session.Tap("settings/cloud")) return std::nullopt;
    Driver& player = session.Player();
    player.AwaitServer();
    session.Pass(Session::Step);
    // A sign-in lasts: the one of an earlier visit is still there, renewed by the server.
    if (session.mm().Auth->session) {
        fmt::print(out, "{:.0f}\tstill signed in as {}\n", session.Clock().count(),
                   player.Text("cloud-account/signed-in/id"));
        ++signIns;
        return true;
    }
    if (hasAccount) {
        fmt::print(out, "{:.0f}\tthe sign-in of an earlier visit didn't last: {}\n", session.Clock().count(),
                   player.Text("cloud-account/form/error"));
        return false;
    }
    player.Tap("cloud-account/form/switch");
    player.Type("cloud-account/form/email", Email);
    player.Type("cloud-account/form/password", Password);
    player.Type("cloud-account/form/again", Password);
    player.Tap("cloud-account/form/submit");
    player.AwaitServer();
    session.Pass(Session::Step);

    if (!session.mm().Auth->session) {
        fmt::print(out, "{:.0f}\tsign-in failed: {}\n", session.Clock().count(),
                   player.Text("cloud-account/form/error"));
        return false;
    }
    fmt::print(out, "{:.0f}\tmade an account as {}\n", session.Clock().count(),
               player.Text("cloud-account/signed-in/name"));
    // Set only once the sign-in is there, so a form that failed is filled in again at the next
    // visit.
    hasAccount = true;
    ++signIns;
    return true;
}

void OnlinePlayer::Summary() const {
    fmt::print(out,
               "online: {} sign-ins, {} cloud saves, {} slot saves, {} slot loads, {} score posts, {} percentiles "
               "read, the last {}, {} failures\n",
               signIns, cloudSaves, slotSaves, slotLoads, scorePosts, percentileReads,
               lastPercentile.empty() ? "none" : lastPercentile, failures);
    // Pushes the line out of the buffer now, rather than when the file is closed.
    std::fflush(out);
}

// Gives up quietly after eight tries, so callers find out from whether their next tap lands.
void OnlinePlayer::BackToMainScreen() {
    for (int tries = 0; tries < 8; ++tries) {
        bot.ClearTheWay();
        if (session.CanTap("main/settings")) return;
        session.GetInput().Back();
        session.Pass(Session::Step);
    }
}

}  // namespace orvak
