// Play keeps every level, count, index and double within the bound that the save's reader reads it within, so that a
// game saves as it stands and loads as it was saved.

#include <limits>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bot/Limits.h"
#include "bot/Monkey.h"
#include "bot/Session.h"
#include "harness/Saves.h"
#include "harness/TestGame.h"
#include "save/Cipher.h"
#include "save/SaveFiles.h"
#include "save/SaveSystem.h"
#include "save/document/Bindings.h"

namespace orvak {
namespace {

using namespace document;
using testing::IsEmpty;

constexpr int MostCounted = 16'777'215;  // 2^24 - 1

// The bounded fields in which the running game and its main file differ, each as "slot: running, loaded", and whatever
// the reader had to bring within its bounds, which play should have kept there: "H0.f held …, read as …".
std::vector<std::string> DifferencesFromTheMainFile(const GameState& running, Platform& platform) {
    const GameState base;
    const Result<SaveFiles::Save> saved = SaveFiles(platform, base).Read(MainFile);
    if (!saved) return {"the main file doesn't load: " + saved.Failure().Message};
    GameState live = running, loaded = saved->Document.State;
    const Bindings here(live), there(loaded);
    std::vector<std::string> differences = saved->Document.Repairs.Lines;
    const auto differ = [&](std::string_view where, const auto& a, const auto& b) {
        if (a != b) differences.push_back(fmt::format("{}: {}, {}", where, a, b));
    };
    for (std::size_t row = 0; row < here.InRecords.size(); ++row) {
        const Binding &a = here.InRecords[row], &b = there.InRecords[row];
        switch (a.How) {
            case Coding::Section:
            case Coding::Integer: differ(a.Where.Name(), a.As<int>(), b.As<int>()); break;
            case Coding::Count:
            case Coding::Seconds: differ(a.Where.Name(), a.As<std::int64_t>(), b.As<std::int64_t>()); break;
            case Coding::Real: differ(a.Where.Name(), a.As<double>(), b.As<double>()); break;
            default: break;
        }
    }
    for (std::size_t row = 0; row < here.Named.size(); ++row) {
        const NamedBinding &a = here.Named[row], &b = there.Named[row];
        if (const auto* value = std::get_if<int*>(&a.Field)) differ(a.Key, **value, *std::get<int*>(b.Field));
        if (const auto* value = std::get_if<double*>(&a.Field)) differ(a.Key, **value, *std::get<double*>(b.Field));
    }
    return differences;
}

// The issue's own case: three conversions of the Gamma Corporation from one under the bound of their counts stop at
// it, and the next launch reads what the last one showed: 16,777,215, not 16,777,217 read back as 16,777,215.
TEST(PlayWithinBounds, GPointConversionsStopAtTheBoundOfTheirCountAndLoadAsPlayed) {
    TestGame game = TestGame::AtLevel(30, true);
    MM& mm = game.mm;
    mm.Unlocked[Particle::Gamma] = true;
    mm.Amt[Particle::Gamma] = 1e6;
    mm.GCorpP = mm.GCorpPAT = true;
    mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = 1;
    mm.GpConversionsThisSR = mm.GpConversionsThisSE = mm.AllTimeGpConversions = MostCounted - 1;
    mm.GPConversionsLastSR = 5;
    game.Refresh();
    game.Run(95s);  // three intervals of 29.999 s, and more than a second after the last
    EXPECT_GE(mm.GPnts, 3 * 2 * 1.01 * 1.5 * 0.999) << "three conversions paid";
    for (const int* count : {&mm.GpConversionsThisSR, &mm.GpConversionsThisSE, &mm.AllTimeGpConversions})
        EXPECT_EQ(*count, MostCounted) << "as play left it";

    ASSERT_EQ(mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_THAT(DifferencesFromTheMainFile(mm, game.platform), IsEmpty());
    TestGame again = game.Restart();
    EXPECT_EQ(again.mm.GpConversionsThisSR, MostCounted);
    EXPECT_EQ(again.mm.AllTimeGpConversions, MostCounted);
    EXPECT_EQ(again.mm.GPConversionsLastSR, 5) << "a count within its bound is left alone";
}

// The seconds played, at the last that a save holds, as a save that stood there loads: a minute of play doesn't take
// them past it, to be read back a minute lower at the next launch.
TEST(PlayWithinBounds, SecondsPlayedAtTheirBoundStayThereThroughAMinuteOfPlayAndLoadAsPlayed) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.TicksAllTime = LastSecond;
    game.Run(60s);
    ASSERT_EQ(mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_EQ(mm.TicksAllTime, LastSecond);
    EXPECT_THAT(DifferencesFromTheMainFile(mm, game.platform), IsEmpty());
    EXPECT_EQ(game.Restart().mm.TicksAllTime, LastSecond);
}

// Every row of the document that bounds its field: the field taken past its bound, as play might leave it, is saved at
// the bound, the running game holds the bound too, and the file loads as the game stands. The rows are the reader's
// own, so a row added later is tested with the rest.
TEST(PlayWithinBounds, EveryBoundedFieldPastItsBoundIsSavedAtItAndLoadsAsTheGameStands) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    struct Pushed {
        std::string Where;
        std::int64_t Bound;
        std::function<std::int64_t()> Now;
    };
    std::vector<Pushed> pushed;
    {
        const Bindings rows(mm.State());
        for (const Binding& field : rows.InRecords) {
            const std::int64_t most = field.Bounds.Max;
            const std::string where = field.Where.Name() + fmt::format(" bit {}", field.Bits.Shift());
            if ((field.How == Coding::Section || field.How == Coding::Integer) && most < INT32_MAX) {
                int* value = std::get<int*>(field.Field);
                *value = static_cast<int>(most + 1);
                pushed.push_back({where, most, [value] { return *value; }});
            } else if (field.How == Coding::Count && most < INT64_MAX) {
                std::int64_t* value = std::get<std::int64_t*>(field.Field);
                *value = most * 3;
                pushed.push_back({where, most, [value] { return *value; }});
            } else if (field.How == Coding::Seconds) {
                // A minute past the last second before the year 10000.
                std::int64_t* value = std::get<std::int64_t*>(field.Field);
                *value = most + 60;
                pushed.push_back({where, most, [value] { return *value; }});
            } else if (field.How == Coding::Real) {
                double* value = std::get<double*>(field.Field);
                *value = static_cast<double>(most) * 2;
                pushed.push_back({where, most, [value] { return static_cast<std::int64_t>(*value); }});
            } else if (field.How == Coding::CrystalPeak || field.How == Coding::TokenPeak) {
                // Kept a little under the bound, which the powers of the save would take it past.
                double* value = std::get<double*>(field.Field);
                *value = static_cast<double>(most) * 2;
                const auto kept = static_cast<std::int64_t>(MostKeptPeak(field.How, static_cast<double>(most)));
                EXPECT_GT(kept, most - most / 1'000'000) << where;
                pushed.push_back({where, kept, [value] { return static_cast<std::int64_t>(*value); }});
            }
        }
        for (const NamedBinding& named : rows.Named) {
            if (int* const* value = std::get_if<int*>(&named.Field); value && named.Bounds.Max < INT32_MAX) {
                **value = static_cast<int>(named.Bounds.Max + 1);
                pushed.push_back({std::string(named.Key), named.Bounds.Max, [v = *value] { return *v; }});
            }
        }
    }
    ASSERT_GT(pushed.size(), 500u) << "the rows' bounded fields";

    ASSERT_EQ(mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    // The lanes index lists, which the reader bounds by the longest list, 4,096, as well.
    const std::set<std::string, std::less<>> lanes = {"haulerMineLanesUnlocked", "atnasRewardLaneProgress",
                                                      "keptAtnasRewardLaneProgress"};
    for (const Pushed& field : pushed)
        EXPECT_EQ(field.Now(), lanes.contains(field.Where) ? 4096 : field.Bound) << field.Where;
    EXPECT_THAT(DifferencesFromTheMainFile(mm, game.platform), IsEmpty());
}

// The monkey plays a veteran's game whose every count stands a little under its bound, and taps, holds, buys and stays
// away at random for minutes of game time: whatever it raised is within its bound, and the save loads as the game
// stood when it was written.
TEST(PlayWithinBounds, AMonkeysPlayNearEveryCountsBoundSavesWithinThemAll) {
    constexpr DateTime Saved{std::chrono::seconds(1'760'000'000)};
    for (const std::uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        GameState state = DecodeDocument(*Decipher(OpenGameSave(Saved), DefaultPassPhrase), {})->State;
        const Bindings rows(state);
        std::vector<std::size_t> nearTheirBound;
        for (std::size_t row = 0; row < rows.InRecords.size(); ++row) {
            const Binding& field = rows.InRecords[row];
            if (field.How == Coding::Integer && field.Bounds.Max == MostCounted && field.Bounds.Min >= 0) {
                *std::get<int*>(field.Field) = MostCounted - 2;
                nearTheirBound.push_back(row);
            }
            if (field.How == Coding::Section && field.Bits.Width >= 8 && field.Bounds.Max == field.Bits.Max()
                && *std::get<int*>(field.Field) > 0) {
                *std::get<int*>(field.Field) = field.Bits.Max() - 1;
                nearTheirBound.push_back(row);
            }
        }
        ASSERT_GT(nearTheirBound.size(), 30u);
        std::unique_ptr<FakePlatform> machine = MachineFor(seed, std::nullopt);
        machine->Clock = Saved;
        machine->Files[std::string(MainFile)] = *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
        Session session(*machine);

        Monkey monkey(session, seed, /*keepsItsGame=*/true, /*report=*/nullptr);
        EXPECT_TRUE(monkey.Play(20min));
        MM& mm = session.mm();
        ASSERT_EQ(mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
        EXPECT_THAT(Runaways(static_cast<const GameState&>(mm)), IsEmpty());
        EXPECT_THAT(DifferencesFromTheMainFile(mm, *machine), IsEmpty());

        // Play did take some of them to their bound, and no further.
        GameState played = mm;
        const Bindings after(played);
        const auto atTheBound = std::ranges::count_if(nearTheirBound, [&](std::size_t row) {
            return *std::get<int*>(after.InRecords[row].Field) == after.InRecords[row].Bounds.Max;
        });
        EXPECT_GT(atTheBound, 0);
        std::printf("seed %llu: %zu counts near their bound, %td at it after the play\n",
                    static_cast<unsigned long long>(seed), nearTheirBound.size(), atTheBound);
    }
}

}  // namespace
}  // namespace orvak
