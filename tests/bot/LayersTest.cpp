#include <cstdio>
#include <string>

#include <gmock/gmock.h>

#include "bot/Layers.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr Seconds Day = 24h;

// What the layers printed, as one text.
std::string Printed(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

// An event takes Juno away with its universe within the visit it opened in: unused, it counts as open from the day
// the next universe reaches it; once used, its opening stands whatever comes after. Gamma, left unused for a visit
// before an event takes it, stays open from its first day.
TEST(Layers, ALayerTakenAwayInItsVisitBeforeItsFirstUseOpensWhenItIsNextOpen) {
    TestGame game = TestGame::AtLevel(12);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Layers layers(file);
    MM& mm = game.mm;

    mm.Unlocked[Particle::Gamma] = mm.Unlocked[Particle::Juno] = true;
    layers.Notice(mm, 1 * Day, 1 * Day);
    mm.Unlocked[Particle::Juno] = false;
    layers.Notice(mm, 1 * Day + 1s, 1 * Day + 1s);
    mm.Unlocked[Particle::Gamma] = false;
    layers.Notice(mm, 2 * Day, 2 * Day);
    mm.Unlocked[Particle::Gamma] = mm.Unlocked[Particle::Juno] = true;
    layers.Notice(mm, 3 * Day, 3 * Day);
    const auto juno = layers.FirstUse("main/juno/spawn-rate/buy");
    ASSERT_TRUE(juno);
    layers.Used(*juno, 3 * Day + 10s, {1}, {2});
    mm.Unlocked[Particle::Juno] = false;
    layers.Notice(mm, 4 * Day, 4 * Day);
    layers.Summary();

    const std::string text = Printed(file);
    std::fclose(file);
    EXPECT_THAT(text, HasSubstr("86400\topens Juno\n86401\tcloses Juno\n"));
    EXPECT_THAT(text, HasSubstr("259200\topens Juno\n"));
    EXPECT_THAT(text, Not(HasSubstr("345600\tcloses Juno")));
    EXPECT_THAT(text, HasSubstr("\nJuno\tJuno\t4.00\t4.00\tStones a second x2\n"));
    EXPECT_THAT(text, Not(HasSubstr("closes Gamma")));
    EXPECT_THAT(text, HasSubstr("\nGamma\tGamma\t2.00\t-\t-\n"));
}

// Opened a minute before a visit ends and taken by an event a minute into the next, hours later: the player had two
// minutes of play to use it.
TEST(Layers, TheTimeAwayBetweenVisitsIsNotTimeToUseALayerIn) {
    TestGame game = TestGame::AtLevel(12);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Layers layers(file);
    MM& mm = game.mm;

    mm.Unlocked[Particle::Ixion] = true;
    layers.Notice(mm, 1 * Day, 1h);
    mm.Unlocked[Particle::Ixion] = false;
    layers.Notice(mm, 1 * Day + 5h, 1h + 2min);

    const std::string text = Printed(file);
    std::fclose(file);
    EXPECT_THAT(text, HasSubstr("86400\topens Ixion\n104400\tcloses Ixion\n"));
}

// A talent raises outputs of its own: its first level is weighed by whichever figure it moved most, here Gamma's Cores
// by a quarter while the Cash a second rose by a hundredth.
TEST(Layers, ALayerWeighedByWhatMovedMostNamesThatFigure) {
    TestGame game = TestGame::AtLevel(50);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Layers layers(file);
    const auto talents = layers.FirstUse("talents/pp1");
    ASSERT_TRUE(talents);
    const std::optional<Layers::Reading> reading = layers.Watched(*talents, game.mm);
    ASSERT_TRUE(reading);
    ASSERT_EQ(reading->size(), 1 + EveryParticle.size());

    Layers::Reading before(reading->size(), 0.0), after(reading->size(), 0.0);
    before[0] = 100, after[0] = 101;
    const std::size_t gamma = 1 + IndexOf(Particle::Gamma);
    before[gamma] = 4, after[gamma] = 5;
    layers.Used(*talents, 10s, before, after);
    layers.Summary();

    const std::string text = Printed(file);
    std::fclose(file);
    EXPECT_THAT(text, HasSubstr("\nthe talents\tlevel 50\t-\t1.00\tCores a second x1.25\n"));
}

}  // namespace
}  // namespace orvak
