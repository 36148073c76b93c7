#include "Monkey.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include <fmt/format.h>
#include <pthread.h>
#include <time.h>

#include "events/SceneManager_Events.h"
#include "events/summer/Cruise.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "save/document/Bindings.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// How often, in game time, the monkey stops to check that the way home is open and every amount is sound.
constexpr Seconds CheckEvery = 60s;

// A frame that takes this long of the playing thread's time on a core is a hang, as is one that takes the longer time
// of the clock on the wall: a machine busy with others takes the thread's turns, not its work, so the first never
// counts a busy machine against the game, and the second finds a game stuck waiting for something.
constexpr auto HangAfter = std::chrono::seconds(30);
constexpr auto StuckAfter = std::chrono::minutes(10);

// What leads out of whatever is in the way, besides Back, and how long it is held. Aboard the summer cruise, the
// welcome back and the way home lead back to the station.
constexpr struct {
    std::string_view Path;
    Seconds Hold{};
} WaysOut[] = {
    {"news/continue"},
    {"warning/continue"},
    {"welcome/continue"},
    {"gains/continue"},
    {"tutorial/sell"},
    {"tutorial/continue"},
    {"level-up/close"},
    {"post-reset/continue"},
    {"post-singularity/continue"},
    {"camera/leave"},
    {"screen-saver/exit", 3s},
    {"damaged-save/continue"},
    {"restart/restart"},
    {"hauler-offline/continue"},
    {"hauler-starting-dirt/continue"},
    {"offline/collect"},
    {"back"},
};

constexpr std::string_view Texts[] = {"",   "7",       "Mira Castell", "   ",          "1e309",
                                      "-1", "ÆØÅ名前", "<b>x</b>",     "0000000000000"};

// Stops the process if the game stops moving. Made on the thread that plays.
class Watchdog {
public:
    Watchdog() : playing(ThisThreadsClock()), thread([this] { Watch(); }) {}
    ~Watchdog() {
        done = true;
        thread.join();
    }
    void Moved() { ++moves; }

private:
    static clockid_t ThisThreadsClock() {
        clockid_t clock{};
        if (pthread_getcpuclockid(pthread_self(), &clock) != 0) return CLOCK_MONOTONIC;
        return clock;
    }
    std::chrono::nanoseconds Worked() const {
        timespec now{};
        clock_gettime(playing, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    void Watch() {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        auto worked = Worked();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (const long now = moves; now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
                worked = Worked();
            } else if (Worked() - worked > HangAfter) {
                fmt::print(stderr, "The game hangs: no frame in {} s of its thread's time\n", HangAfter.count());
                std::_Exit(EXIT_FAILURE);
            } else if (std::chrono::steady_clock::now() - since > StuckAfter) {
                fmt::print(stderr, "The game is stuck: no frame in {} min\n", StuckAfter.count());
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const clockid_t playing;
    std::atomic<long> moves = 0;
    std::atomic<bool> done = false;
    std::thread thread;
};

}  // namespace

Monkey::Monkey(Session& session, std::uint64_t seed, bool keepsItsGame, std::FILE* report)
    : session(session), dice(seed), seed(seed), keepsItsGame(keepsItsGame), report(report) {}

bool Monkey::Play(Seconds length) {
    Watchdog watchdog;
    const Seconds end = session.Played() + length;
    Seconds nextCheck = session.Played() + CheckEvery;
    while (session.Played() < end) {
        Act();
        ++actions;
        NoteMenus();
        watchdog.Moved();
        if (session.Played() < nextCheck) continue;
        nextCheck = session.Played() + CheckEvery;
        for (const auto check : {&Monkey::CheckAmounts, &Monkey::CheckWayHome, &Monkey::CheckWayIntoTheHunt}) {
            if (const std::string fault = (this->*check)(); !fault.empty()) return Fail(fault);
        }
    }
    // The last stretch is looked at too, however short.
    for (const auto check : {&Monkey::CheckAmounts, &Monkey::CheckSaveLoads}) {
        if (const std::string fault = (this->*check)(); !fault.empty()) return Fail(fault);
    }
    if (!report) return true;
    fmt::print(report, "{} actions in {:.0f} s, nothing wrong; at level {}\n", actions, session.Played().count(),
               session.mm().PlayerLevel);
    fmt::print(report, "{}\n", MenusVisited());
    if (actionsAboard > 0) fmt::print(report, "{} actions aboard an event\n", actionsAboard);
    return true;
}

void Monkey::NoteMenus() {
    if (session.mm().EventSwitch && session.mm().EventSwitch->Aboard()) ++actionsAboard;
    for (const MenuRow& row : MenuRows()) visited[row.Id] = visited[row.Id] || session.mm().MN->IsOpen(row.Id);
}

// How many of the menus it saw open, and which it never did.
std::string Monkey::MenusVisited() const {
    std::string never;
    int seen = 0;
    for (const MenuRow& row : MenuRows()) {
        if (visited[row.Id])
            ++seen;
        else
            never += fmt::format("{}{}", never.empty() ? "; never " : ", ", row.Title);
    }
    return fmt::format("{} of {} menus visited{}", seen, MenuRows().size(), never);
}

// On the main screen, the hunt's button opens its menu. Among a late game's many controls, a run of random taps can
// end without ever taking it, so a monkey that hasn't seen the hunt's menu yet takes the button itself.
std::string Monkey::CheckWayIntoTheHunt() {
    if (visited[Menu::Starmas] || !session.CanTap("main/starmas")) return {};
    session.Tap("main/starmas");
    session.Pass(Session::Step);
    NoteMenus();
    return visited[Menu::Starmas] ? "" : "the hunt's button on the main screen doesn't open the hunt";
}

bool Monkey::Fail(const std::string& what) const {
    fmt::print(stderr, "Seed {}, after {} actions at {:.1f} s of game time: {}\n", seed, actions,
               session.Played().count(), what);
    return false;
}

// Mostly taps, now and then something else.
void Monkey::Act() {
    const int roll = Below(1000);
    if (roll < 800) {
        TapSomething();
        session.Pass(Session::Step);
    } else if (roll < 850) {
        session.GetInput().Back();
        session.Pass(Session::Step);
    } else if (roll < 900) {
        // A hold, of a button or of nothing in particular.
        const auto controls = session.GetInput().ReachableControls();
        Node* control = controls.empty() ? nullptr : controls[Below(int(controls.size()))];
        auto* button = control && !Skips(*control) ? dynamic_cast<Button*>(control) : nullptr;
        if (button) session.GetInput().Press(*button);
        for (int frames = 1 + Below(240); frames > 0; --frames) session.Frame(Driver::FrameLength);
        session.GetInput().Release();
    } else if (roll < 990) {
        // A pause: a few seconds, or long enough to count as time away.
        session.Frame(Below(10) == 0 ? Seconds(60 + Below(600)) : Seconds(1 + Below(30)));
    } else {
        const std::string fault = CheckSaveLoads();
        if (!fault.empty()) {
            Fail(fault);
            std::exit(EXIT_FAILURE);
        }
        session.Restart(Seconds(Below(4) == 0 ? Below(24 * 3600) : Below(120)));
        session.Pass(Session::Step);
    }
}

void Monkey::TapSomething() {
    const auto controls = session.GetInput().ReachableControls();
    if (controls.empty()) return;
    Node& control = *controls[Below(int(controls.size()))];
    if (Skips(control)) return;
    Input& input = session.GetInput();
    if (auto* field = dynamic_cast<TextField*>(&control)) {
        input.Type(*field, Texts[Below(int(std::size(Texts)))]);
        if (Below(2)) input.Submit(*field);
    } else if (auto* slider = dynamic_cast<Slider*>(&control)) {
        const auto& range = slider->GetRange();
        input.Slide(*slider, range.Min + (range.Max - range.Min) * Below(101) / 100.0);
    } else if (auto* pad = dynamic_cast<TouchPad*>(&control)) {
        Below(2) ? input.Drag(*pad, {float(Below(200) - 100), float(Below(200) - 100)})
                 : input.Zoom(*pad, 0.5f + Below(100) / 100.0f);
    } else if (auto* button = dynamic_cast<Button*>(&control)) {
        input.Tap(*button);
    }
}

// A new game now and then, but not so often that no game grows old; and never for a monkey that keeps its game. A
// press that is held goes by the same rule as a tap, since a held wipe wipes too.
bool Monkey::Skips(const Node& control) {
    return control.Name() == "wipe" && (keepsItsGame || Below(20) != 0);
}

// No amount of the state is NaN or below zero.
std::string Monkey::CheckAmounts() {
    GameState state = session.mm().State();
    const document::Bindings bindings(state);
    for (const document::Binding& field : bindings.InRecords) {
        const auto amount = std::get_if<BD*>(&field.Field);
        if (!amount) continue;
        const BD value = **amount;
        if (std::isnan(value.m)) return field.Where.Name() + " is not a number";
        if (value.m < 0) return fmt::format("{} is below zero: {}e{}", field.Where.Name(), value.m, value.e);
    }
    return {};
}

// Whatever is open, Back and the buttons that close what is in the way lead to the main screen within two minutes.
std::string Monkey::CheckWayHome() {
    for (int step = 0; step < 240; ++step) {
        session.Pass(Session::Step);
        if (session.CanTap("main/sell")) return {};
        bool tapped = false;
        for (const auto& [path, hold] : WaysOut) {
            if (!session.CanTap(path)) continue;
            if (hold > 0s) {
                session.GetInput().Press(session.Player().Find<Button>(path));
                session.Pass(hold);
                session.GetInput().Release();
                tapped = true;
            } else {
                tapped = session.Tap(path);
            }
            break;
        }
        // An older save's fix-ups each have a notice of their own, closed by its "GOT IT" or led through by its
        // buttons (the crystal refund's search, what it found and its collect), and so do the notices; a notice that
        // asks the player to sign for something opens its button once each of its switches is on.
        const auto controls = session.GetInput().ReachableControls();
        for (Node* control : controls) {
            if (tapped) break;
            const std::string path = control->Path();
            if (path.starts_with("fix-ups/") || (path.starts_with("notices/") && path.ends_with("/ok")))
                tapped = session.Tap(path);
        }
        for (Node* control : controls) {
            if (tapped) break;
            const auto* toggle = dynamic_cast<const Toggle*>(control);
            if (toggle && !toggle->IsOn() && control->Path().starts_with("notices/"))
                tapped = session.Tap(control->Path());
        }
        // Aboard the cruise, a tutorial's message that waits for a button of the cruise lifts it over the panel, whose
        // own chat box and veil stay in reach but do nothing until it is tapped: what the message lifted is tapped,
        // each in turn where it lifted several.
        const Cruise* cruise = session.Aboard();
        if (!tapped && cruise && cruise->Tutorial && cruise->Tutorial->tutorialOnGoing) {
            std::vector<Node*> lifted;
            for (Node* control : controls)
                if (const std::string path = control->Path(); path != "tutorial" && !path.starts_with("tutorial/"))
                    lifted.push_back(control);
            if (!lifted.empty()) tapped = session.Tap(lifted[static_cast<std::size_t>(step) % lifted.size()]->Path());
        }
        if (!tapped) session.GetInput().Back();
    }
    std::string reachable;
    for (const Node* control : session.GetInput().ReachableControls()) reachable += " " + control->Path();
    return "the main screen can't be reached; what can is:" + reachable;
}

// The save on the machine, if there is one, loads.
std::string Monkey::CheckSaveLoads() {
    session.Player().Frame(0s);
    const auto text = session.Player().platform.ReadFile(MainFile);
    if (!text) return text.Failure().Missing ? std::string() : "the save can't be read: " + text.Failure().Message;
    const auto json = Decipher(*text, DefaultPassPhrase);
    if (!json) return "the save can't be deciphered: " + json.Failure().Message;
    const auto loaded = DecodeDocument(*json, {});
    if (!loaded) return "the save doesn't load: " + loaded.Failure().Message;
    return {};
}

}  // namespace orvak
