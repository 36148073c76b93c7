// orvak-save-sweep [--save FILE] [--every N [--from K] | --sample COUNT --seed S | --field POINTER] [--play SECONDS]
//                  [--jobs J] [--limit SECONDS]
//
// Takes one late save and, for every number in its document, one at a time, puts each of twelve values where it stood:
// -1, 0, the edges of 32- and 64-bit integers, 1e308, NaN, both infinities, a 400-digit number and a text of 100,000
// characters. Each damaged save is the main file of a machine of its own: the game launches on it, and it is refused
// with a reason, or it loads, every menu that a player could reach is opened by the taps of its route, and the monkey
// plays it for a few minutes of game time. A fault is an amount or a double that turns NaN, infinite or below zero
// (or that the game's own check of its amounts finds so, and zeroes), a main screen that can't be got back to, a save
// that doesn't load again or that the reader changes, or a program that stops: an assertion, a crash, or, in the
// `sanitize` build, undefined behaviour such as a double converted to an int too small for it. Each case runs in a
// process of its own, so that one that stops is counted and the sweep goes on.
//
// It prints its figures, cases, refused, loaded and faults, and fails if there was any fault. A fault names its number
// by its JSON pointer, such as /Y0/c, which --field sweeps alone.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bot/Monkey.h"
#include "bot/Session.h"
#include "harness/Routes.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "save/SaveSystem.h"
#include "save/document/Bindings.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using Json = nlohmann::json;

// What a case's process says by its exit status, and, once loaded, how many menus it opened.
constexpr int Loaded = 0, Refused = 10, Faulty = 11;
constexpr std::string_view MenusOpened = "menus opened: ";

// The values put in each place, as the text that stands there in the document.
struct Value {
    std::string_view Name;
    std::string Text;
};

std::vector<Value> TheValues() {
    return {
        {"-1", "-1"},
        {"0", "0"},
        {"2^31-1", "2147483647"},
        {"2^31", "2147483648"},
        {"-2^31", "-2147483648"},
        {"2^63-1", "9223372036854775807"},
        {"1e308", "1e308"},
        {"NaN", "\"NaN\""},
        {"+Infinity", "\"Infinity\""},
        {"-Infinity", "\"-Infinity\""},
        {"a 400-digit number", std::string(400, '9')},
        {"a 100,000-character text", fmt::format("\"{}\"", std::string(100'000, '7'))},
    };
}

// A number of the document: where it stands, as a JSON pointer.
using Field = Json::json_pointer;

// Every number, and every double written as a text because it isn't finite.
void FindNumbers(const Json& json, const Field& at, std::vector<Field>& found) {
    if (json.is_number() || json == "NaN" || json == "Infinity" || json == "-Infinity") found.push_back(at);
    if (json.is_object())
        for (const auto& [key, value] : json.items()) FindNumbers(value, at / key, found);
    if (json.is_array())
        for (std::size_t i = 0; i < json.size(); ++i) FindNumbers(json[i], at / i, found);
}

// The document with one value put in the place: a marker goes there first, and the value's text replaces it.
std::string Damaged(const Json& document, const Field& field, const Value& value) {
    Json copy = document;
    copy[field] = "\x01";
    std::string json = copy.dump();
    const std::string marker = "\"\\u0001\"";
    json.replace(json.find(marker), marker.size(), value.Text);
    return json;
}

struct Options {
    std::optional<std::string> Save;
    long Every = 1, From = 0;
    std::optional<long> Sample;
    std::optional<std::string> Field;  // one number alone, by its JSON pointer
    std::uint64_t Seed = 1;
    Seconds Play = 120s;
    int Jobs = 1;
    std::chrono::seconds Limit{600};  // of real time, for one case
};

// No amount or double of the state is NaN, infinite or below zero.
std::string CheckNumbers(GameState state) {
    const document::Bindings bindings(state);
    for (const document::Binding& field : bindings.InRecords) {
        if (const auto amount = std::get_if<BD*>(&field.Field)) {
            const BD value = **amount;
            if (!IsFinite(value) || value.m < 0)
                return fmt::format("{} is {}e{}", field.Where.Name(), value.m, value.e);
        }
        if (const auto real = std::get_if<double*>(&field.Field); real && !(std::isfinite(**real) && **real >= 0))
            return fmt::format("{} is {}", field.Where.Name(), **real);
    }
    return {};
}

// What the game's own check of its amounts logs as it zeroes one that turned NaN, negative or too large in play; the
// reader lets in none of those.
std::string CheckLog(const FakePlatform& machine) {
    for (const std::string& line : machine.LogLines)
        for (const std::string_view broken : {" was NaN", " was > NaN", " was < 0", " was > 1e9999"})
            if (line.ends_with(broken)) return "the game's check of its amounts found that " + line;
    return {};
}

// What play left saves as it stands: the reader finds nothing in it to bring within its bounds, as it would an amount
// that play took to 1e9999, which it reads as 0, or a peak that the save's powers took past its bound.
std::string CheckSavedAsPlayed(Session& session, FakePlatform& machine) {
    if (session.mm().SS->SaveGame(true) != SaveSystem::Outcome::Saved) return "the game as played doesn't save";
    const auto json = Decipher(machine.Files.at(std::string(MainFile)), DefaultPassPhrase);
    const Result<DecodedDocument> saved = json ? DecodeDocument(*json, {}) : Result<DecodedDocument>(json.Failure());
    if (!saved) return "the game as played saves what doesn't load: " + saved.Failure().Message;
    if (saved->Repairs.Count > 0) return "the game as played saves what the reader changes: " + saved->Repairs.Lines[0];
    return {};
}

// Opens every menu whose route a player could tap, each from the main screen, and comes back; counts those it opened.
std::string OpenEveryMenu(Session& session, Monkey& monkey, int& opened) {
    for (const MenuRow& row : MenuRows()) {
        const Node* panel = session.mm().MN->PanelOf(row.Id);
        if (!panel) continue;
        std::vector<Routes::Route> ways;
        try {
            ways = session.Ways().To(panel->Path());
        } catch (const BrokenRoute&) {
            continue;  // its door is in a menu not built yet
        }
        if (ways.empty()) continue;
        // A step whose next can be tapped already is open, and a tap on it could close it again, as the upgrade
        // selection's does.
        const Routes::Route& way = ways.front();
        for (std::size_t step = 0; step < way.size(); ++step) {
            if (step + 1 < way.size() && session.CanTap(way[step + 1])) continue;
            if (!session.Tap(way[step])) break;
            session.Pass(Session::Step);
        }
        opened += session.mm().MN->IsOpen(row.Id);
        if (std::string fault = CheckNumbers(session.mm().State()); !fault.empty())
            return fmt::format("with the menu {} open, {}", row.Title, fault);
        if (std::string fault = monkey.CheckWayHome(); !fault.empty()) return fault;
    }
    return {};
}

// One case, in a process of its own: the game launched on the damaged save, its menus opened, and played.
int RunCase(const std::string& json, DateTime savedAt, std::uint64_t seed, Seconds play) {
    const Result<DecodedDocument> decoded = DecodeDocument(json, {});
    if (!decoded) return decoded.Failure().Message.empty() ? Faulty : Refused;

    std::unique_ptr<FakePlatform> machine = MachineFor(seed, std::nullopt);
    // A quarter of an hour after the save, so that a little time away is paid.
    machine->Clock = savedAt + 15min;
    machine->Files[std::string(MainFile)] = *Encipher(json, DefaultPassPhrase);
    Session session(*machine);
    Monkey monkey(session, seed, /*keepsItsGame=*/true, /*report=*/nullptr);
    const auto fail = [](const std::string& what) {
        fmt::print(stderr, "{}\n", what);
        return Faulty;
    };
    if (std::string fault = monkey.CheckWayHome(); !fault.empty()) return fail(fault);
    if (std::string fault = CheckNumbers(session.mm().State()); !fault.empty()) return fail("as loaded, " + fault);
    int opened = 0;
    if (std::string fault = OpenEveryMenu(session, monkey, opened); !fault.empty()) return fail(fault);
    if (!monkey.Play(play)) return Faulty;
    if (std::string fault = CheckNumbers(session.mm().State()); !fault.empty()) return fail("after play, " + fault);
    if (std::string fault = CheckLog(*machine); !fault.empty()) return fail(fault);
    if (std::string fault = CheckSavedAsPlayed(session, *machine); !fault.empty()) return fail(fault);
    fmt::print("{}{}\n", MenusOpened, opened);
    return Loaded;
}

struct Case {
    std::size_t Field;
    std::size_t Value;
};

// A case's process while it runs, and where its words go.
struct Running {
    pid_t Process;
    Case Of;
    std::FILE* Words;
    std::chrono::steady_clock::time_point Began;
};

std::string WordsOf(std::FILE* file) {
    std::string words;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) words.append(buffer, read);
    std::fclose(file);
    return words;
}

// The lines of a fault's words that say the most, at most a few.
std::string Gist(const std::string& words) {
    std::istringstream lines(words);
    std::string gist;
    int kept = 0;
    for (std::string line; std::getline(lines, line) && kept < 4;) {
        if (line.empty() || line.starts_with("    #")) continue;
        gist += "    " + line + "\n";
        ++kept;
    }
    return gist;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--save" && hasValue)
            options.Save = argv[++i];
        else if (arg == "--every" && hasValue)
            options.Every = std::max(1L, std::atol(argv[++i]));
        else if (arg == "--from" && hasValue)
            options.From = std::max(0L, std::atol(argv[++i]));
        else if (arg == "--sample" && hasValue)
            options.Sample = std::max(0L, std::atol(argv[++i]));
        else if (arg == "--field" && hasValue)
            options.Field = argv[++i];
        else if (arg == "--seed" && hasValue)
            options.Seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--play" && hasValue)
            options.Play = Seconds(std::atof(argv[++i]));
        else if (arg == "--jobs" && hasValue)
            options.Jobs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--limit" && hasValue)
            options.Limit = std::chrono::seconds(std::max(1, std::atoi(argv[++i])));
        else
            return std::nullopt;
    }
    return options;
}

Result<std::string> SaveText(const Options& options) {
    if (!options.Save) return OpenGameSave(DateTime{std::chrono::seconds(1'760'000'000)});
    std::ifstream file(*options.Save, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) return Error{*options.Save + " can't be read"};
    return text.str();
}

int Sweep(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const Result<std::string> text = SaveText(options);
    if (!text) return fmt::print(stderr, "{}\n", text.Failure().Message), EXIT_FAILURE;
    const Result<std::string> json = Decipher(*text, DefaultPassPhrase);
    if (!json) return fmt::print(stderr, "The save doesn't decipher: {}\n", json.Failure().Message), EXIT_FAILURE;
    const Result<DecodedDocument> untouched = DecodeDocument(*json, {});
    if (!untouched) return fmt::print(stderr, "The save doesn't load: {}\n", untouched.Failure().Message), EXIT_FAILURE;
    const DateTime savedAt = untouched->State.TimeOfSave;
    const Json document = Json::parse(*json);

    std::vector<Field> all;
    FindNumbers(document, Field(), all);
    std::vector<std::size_t> chosen;
    if (options.Field) {
        const auto found = std::ranges::find(all, Field(*options.Field));
        if (found == all.end()) return fmt::print(stderr, "The save has no number at {}\n", *options.Field), 2;
        chosen = {static_cast<std::size_t>(found - all.begin())};
    } else if (options.Sample) {
        std::vector<std::size_t> every(all.size());
        std::iota(every.begin(), every.end(), 0);
        std::ranges::shuffle(every, std::mt19937_64(options.Seed));
        every.resize(std::min<std::size_t>(*options.Sample, every.size()));
        std::ranges::sort(every);
        chosen = std::move(every);
    } else {
        for (std::size_t field = options.From; field < all.size(); field += options.Every) chosen.push_back(field);
    }
    const std::vector<Value> values = TheValues();
    std::vector<Case> cases;
    for (std::size_t field : chosen)
        for (std::size_t value = 0; value < values.size(); ++value) cases.push_back({field, value});
    fmt::print("{} numbers in the save, {} of them swept: {} cases, {:.0f} s of play each\n", all.size(), chosen.size(),
               cases.size(), options.Play.count());
    std::fflush(stdout);

    long refused = 0, loaded = 0, faults = 0, fewestMenus = std::numeric_limits<long>::max(), mostMenus = 0;
    std::vector<Running> running;
    std::size_t next = 0;
    const auto describe = [&](const Case& c) {
        return fmt::format("{} = {}", all[c.Field].to_string(), values[c.Value].Name);
    };
    const auto finish = [&](const Running& done, int status) {
        const std::string words = WordsOf(done.Words);
        if (WIFEXITED(status) && WEXITSTATUS(status) == Loaded) {
            const std::size_t at = words.rfind(MenusOpened);
            const long menus = at == std::string::npos ? 0 : std::atol(words.c_str() + at + MenusOpened.size());
            fewestMenus = std::min(fewestMenus, menus);
            mostMenus = std::max(mostMenus, menus);
            return void(++loaded);
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == Refused) return void(++refused);
        ++faults;
        const std::string how = WIFSIGNALED(status) ? fmt::format("stopped by signal {}", WTERMSIG(status))
                                                    : fmt::format("exit status {}", WEXITSTATUS(status));
        fmt::print("Fault at {} ({}):\n{}", describe(done.Of), how, Gist(words));
        std::fflush(stdout);
    };
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && std::ssize(running) < options.Jobs) {
            const Case c = cases[next];
            const std::string damaged = Damaged(document, all[c.Field], values[c.Value]);
            std::FILE* words = std::tmpfile();
            if (!words) return fmt::print(stderr, "No file for a case's words\n"), EXIT_FAILURE;
            std::fflush(stdout);
            const pid_t child = fork();
            if (child < 0) return fmt::print(stderr, "No process for a case\n"), EXIT_FAILURE;
            if (child == 0) {
                dup2(fileno(words), STDOUT_FILENO);
                dup2(fileno(words), STDERR_FILENO);
                const int outcome = RunCase(damaged, savedAt, options.Seed * 1'000'003 + next, options.Play);
                std::fflush(nullptr);
                std::_Exit(outcome);
            }
            running.push_back({child, c, words, std::chrono::steady_clock::now()});
            ++next;
        }
        poll(nullptr, 0, 20);
        for (auto at = running.begin(); at != running.end();) {
            int status = 0;
            const pid_t ended = waitpid(at->Process, &status, WNOHANG);
            if (ended == 0 && std::chrono::steady_clock::now() - at->Began > options.Limit) {
                kill(at->Process, SIGKILL);
                waitpid(at->Process, &status, 0);
                std::fputs("the case took longer than its limit\n", at->Words);
            } else if (ended == 0) {
                ++at;
                continue;
            }
            finish(*at, status);
            at = running.erase(at);
            if (const long done = refused + loaded + faults; done % 1000 == 0)
                fmt::print("{} of {} cases, {} faults so far\n", done, cases.size(), faults), std::fflush(stdout);
        }
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} cases: {} refused, {} loaded, {} faults, in {:.0f} s\n", cases.size(), refused, loaded, faults,
               took);
    if (loaded > 0) fmt::print("Each that loaded had {} to {} menus opened\n", fewestMenus, mostMenus);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvak

int main(int argc, char** argv) {
    const auto options = orvak::Parse(argc, argv);
    if (!options) {
        fmt::print(
            stderr,
            "Usage: orvak-save-sweep [--save FILE] [--every N [--from K] | --sample COUNT --seed S | --field POINTER]\n"
            "                        [--play SECONDS] [--jobs J] [--limit SECONDS]\n"
            "Without --save, it sweeps the veteran's game that the monkey starts from with --open.\n");
        return 2;
    }
    return orvak::Sweep(*options);
}
