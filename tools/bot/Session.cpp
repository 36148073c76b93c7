/*
 * Owns one running game together with the driver and routes built on it, and replaces all three at
 * each launch while the machine, with its files and clock, stays. Taps and lookups go to whichever
 * scene is shown, through a cache of paths that is dropped when the scene or the launch changes.
 * Time moves in frames, which add to the time played, or in a restart, which adds to the time
 * away.
 */
#include "Session.h"

#include <chrono>

#include <fmt/format.h>

#include "core/MM.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "events/summer/Tutorial_SummerEvent.h"

#ifdef ORVAK_BOT_FOLDERS
#include "frontend/FileStore.h"
#endif

namespace orvak {
namespace {

#ifdef ORVAK_BOT_FOLDERS

// A fake machine, but for its files, which are those of a real folder.
class FolderMachine : public FakePlatform {
public:
    explicit FolderMachine(const std::string& folder) : store(QString::fromStdString(folder)) {
        // A folder that already exists is fine, and its files are kept.
        if (!QDir().mkpath(QString::fromStdString(folder))) throw std::runtime_error("can't make the folder " + folder);
        Clock = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    }

    Result<std::string, FileError> ReadFile(std::string_view name) override { return store.Read(name); }
    Result<> WriteFile(std::string_view name, std::string_view content) override { return store.Write(name, content); }
    Result<> RenameFile(std::string_view from, std::string_view to) override { return store.Rename(from, to); }
    bool FileExists(std::string_view name) override { return store.Exists(name); }
    std::optional<std::uintmax_t> FileSize(std::string_view name) override { return store.Size(name); }

private:
    FileStore store;
};
#endif

}  // namespace

// The seed goes into the machine's dice whichever kind of machine is made.
std::unique_ptr<FakePlatform> MachineFor(std::uint64_t seed, const std::optional<std::string>& folder) {
    std::unique_ptr<FakePlatform> machine;
#ifdef ORVAK_BOT_FOLDERS
    if (folder) machine = std::make_unique<FolderMachine>(*folder);
#else
    // The file store is the desktop's, which comes with Qt.
    if (folder) throw std::runtime_error("built without the window, it can't keep its files in a folder");
#endif
    if (!machine) machine = std::make_unique<FakePlatform>();
    machine->Dice.seed(seed);
    return machine;
}

Session::Session(FakePlatform& machine) : machine(machine) {
    Launch();
}

Session::~Session() {
    game->GetScene().Quit();
}

// The routes and the driver refer to the game's scene, so they go before the game is replaced and
// are built after it.
void Session::Launch() {
    found.clear();
    foundIn = nullptr;
    routes.reset();
    driver.reset();
    game = std::make_unique<Game>(machine);
    driver = std::make_unique<Driver>(machine, game->GetScene());
    routes = std::make_unique<Routes>(game->GetScene().Root(), *game->GetMM().MN);
}

// An event counts only while its stage is the scene shown; before and after that the answer is
// null.
Cruise* Session::Aboard() {
    EventScene* event = mm().EventSwitch->Aboard();
    return event && &Shown() == &event->Stage ? CruiseOf(event) : nullptr;
}

// While the tree's version stands, the remembered answer holds, even if it was none: a path
// missing at version 7 isn't searched for again until version 8. After a change, a node that is
// still alive and still at its path is kept under the new version, and only otherwise is the tree
// searched from its root.
Node* Session::Find(std::string_view path) {
    // The station's paths and an event's may name different nodes alike.
    if (foundIn != &Shown()) found.clear(), foundIn = &Shown();
    const std::uint64_t version = Shown().TreeVersion();
    const auto known = found.find(path);
    if (known != found.end()) {
        const std::shared_ptr<Node> node = known->second.At.lock();
        if (known->second.Version == version) return node.get();
        if (node && node->IsAt(path)) {
            known->second.Version = version;
            return node.get();
        }
    }
    Node* node = Shown().Root().Find(path);
    found.insert_or_assign(std::string(path), Found{node ? node->weak_from_this() : std::weak_ptr<Node>(), version});
    return node;
}

bool Session::CanTap(std::string_view path) {
    const auto* button = dynamic_cast<const Button*>(Find(path));
    return button && GetInput().CanReach(*button);
}

bool Session::Tap(std::string_view path) {
    auto* button = dynamic_cast<Button*>(Find(path));
    return button && GetInput().Tap(*button);
}

void Session::Frame(Seconds length) {
    driver->Frame(length);
    played += length;
}

void Session::Pass(Seconds length) {
    const Seconds end = played + length;
    // The margin absorbs the rounding of summed fractions, which could otherwise leave a sliver of
    // a frame to run.
    while (end - played > 1e-9s) {
        const Node* tutorial = Find("tutorial");
        const Cruise* cruise = Aboard();
        // Asked anew before each frame, as a tutorial may begin or end partway. A typing frame
        // isn't cut to the time left, so the pass may run over by a part of one.
        const bool typing =
            (tutorial && tutorial->IsVisible()) || (cruise && cruise->Tutorial && cruise->Tutorial->tutorialOnGoing);
        Frame(typing ? Driver::FrameLength : std::min(LongestFrame, end - played));
    }
}

void Session::Restart(Seconds away) {
    driver->Frame(0s);  // a quit in the very frame of a save writes nothing
    game->GetScene().Quit();
    routes.reset();
    driver.reset();
    game.reset();
    // The clock moves while no game exists, so the next launch finds the time already gone by.
    machine.Clock += std::chrono::round<DateTime::duration>(away);
    timeAway += away;
    // The machine outlives the game, so what the old game left on it is cleared before the new one
    // starts.
    machine.Requests.clear();
    machine.WantsToQuit = false;
    Launch();
}

}  // namespace orvak
