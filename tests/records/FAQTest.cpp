/*
 * Tests the help pages as a player pages through them, and one reset of an NPC's state. The FAQ
 * tests unfold sections and check which entries show, and hold the answer about numbers against
 * the converter's real output. The SingularityFAQ fixture drives a paged book whose length depends
 * on SENumber, and watches the page label, the two text halves, the buttons and BannerIndex move
 * together. Several tests close and reopen a menu, because state left from the last visit must not
 * carry over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "kit/Choices.h"
#include "records/NPCs.h"
#include "records/SnekFAQ.h"
#include "reset/ResetSimulation.h"

namespace orvak {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// ShownParticles walks this list from the front, so the ElementsAre checks below expect the same
// order.
constexpr const char* Entries[] = {"alpha", "beta", "ceti", "delta", "epsilon", "fenix", "gamma", "helion", "ixion"};

std::vector<std::string> ShownParticles(const TestGame& game) {
    std::vector<std::string> shown;
    for (const char* entry : Entries) {
        if (game.Shows(std::string("faq/particles/") + entry)) shown.emplace_back(entry);
    }
    return shown;
}

void OpenFAQ(TestGame& game) {
    game.Tap("main/settings");
    game.Tap("settings/faq");
}

TEST(FAQ, TheParticlesSectionExplainsOnlyTheParticlesUnlocked) {
    TestGame game = TestGame::AtLevel(10);
    // Only Beta is unlocked by hand; alpha, which is also expected below, shows in this game
    // without help.
    game.mm.Unlocked[Particle::Beta] = true;
    OpenFAQ(game);
    EXPECT_THAT(ShownParticles(game), testing::IsEmpty());

    game.Tap("faq/particles/fold");
    EXPECT_THAT(ShownParticles(game), testing::ElementsAre("alpha", "beta"));

    game.Tap("faq/particles/fold");
    // Unlocked while the section is folded, so the next unfolding has to pick up the new entries.
    game.mm.Unlocked[Particle::Gamma] = game.mm.Unlocked[Particle::Ixion] = true;
    game.Tap("faq/particles/fold");
    EXPECT_THAT(ShownParticles(game), testing::ElementsAre("alpha", "beta", "gamma", "ixion"));
}

TEST(FAQ, ItOpensAgainWithEverySectionFolded) {
    TestGame game = TestGame::AtLevel(10);
    OpenFAQ(game);
    for (const char* section : {"faq/general/fold", "faq/particles/fold", "faq/market/fold"}) game.Tap(section);
    EXPECT_TRUE(game.Find<Fold>("faq/market").IsOpen());
    game.Back();
    game.Tap("settings/faq");
    for (const char* section : {"faq/general", "faq/particles", "faq/market"})
        EXPECT_FALSE(game.Find<Fold>(section).IsOpen()) << section;
}

// The help's list of the letters is the converter's, in its order: 1e6 is 1.00m, 1e9 1.00b, and so on to 1e33.
TEST(FAQ, TheNumbersAnswerListsTheConvertersLettersInOrder) {
    TestGame game = TestGame::AtLevel(10);
    OpenFAQ(game);
    game.Tap("faq/general/fold");
    const std::string answer = game.Text("faq/general/numbers/answer");
    std::size_t at = 0;
    for (int power = 6; power <= 33; power += 3) {
        // BD(1, 6) reads 1.00m, and dropping the four characters of 1.00 leaves the letter m.
        const std::string letters = game.mm.Numbers.NumberToString(BD(1, power)).substr(4);
        SCOPED_TRACE(letters);
        ASSERT_THAT(letters, testing::MatchesRegex("[a-zA-Z]+"));
        // Each search starts behind the last hit, which is what enforces the order. A hit counts
        // only if no letter follows it, so a search for m passes over a word that merely begins
        // with m. For a hit at the very end the index equals size(), where a std::string yields a
        // null character, which ends the loop. The cast is needed because isalpha is undefined for
        // negative char values.
        std::size_t found = at;
        do found = answer.find(" " + letters, found + 1);  // a whole word
        while (found != std::string::npos
               && std::isalpha(static_cast<unsigned char>(answer[found + 1 + letters.size()])));
        ASSERT_NE(found, std::string::npos) << answer;
        at = found;
    }
    EXPECT_THAT(answer, HasSubstr("Options, Numbers"));
}

class SingularityFAQ : public ::testing::Test {
protected:
    void Open() {
        game.Tap("main/settings");
        game.Tap("settings/faq");
        game.Tap("faq/singularity");
    }

    std::string Page() const { return game.Text("singularity-faq/page"); }
    std::string Top() const { return game.Text("singularity-faq/top"); }
    std::string Bottom() const { return game.Text("singularity-faq/bottom"); }
    int Banner() const { return game.mm.SingularityFaq->BannerIndex; }

    TestGame game = TestGame::AtLevel(30);
};

// The book ends where the first locked chapter would start, and "next" stops on the page before it.
TEST_F(SingularityFAQ, ALockedChapterEndsTheBook) {
    Open();
    EXPECT_EQ(Page(), "Page 1/2");
    EXPECT_FALSE(game.CanTap("singularity-faq/prev"));
    EXPECT_FALSE(game.CanTap("singularity-faq/banner-2"));

    game.Tap("singularity-faq/next");
    EXPECT_EQ(Page(), "Page 2/2");
    EXPECT_THAT(Top(), StartsWith("Recommended Perks"));
    EXPECT_FALSE(game.CanTap("singularity-faq/next"));

    EXPECT_THAT(game.Text("singularity-faq/next-chapter"),
                HasSubstr("Items chapter opens after your first Singularity Event"));

    game.mm.SingularityFaq->PageChange("next");  // as if it could be pressed
    EXPECT_EQ(Page(), "Page 2/2");
    // CurrentPageIndex counts from 0, so page 2 of 2 is index 1; the refused turn must leave the
    // index as well as the label alone.
    EXPECT_EQ(game.mm.SingularityFaq->CurrentPageIndex, 1);
    EXPECT_THAT(Top(), StartsWith("Recommended Perks"));
}

TEST_F(SingularityFAQ, ClosedOnTheLastPageItOpensAgainWithNextWorking) {
    Open();
    game.Tap("singularity-faq/next");
    // The book is closed while next is switched off, so opening it has to reset the buttons and
    // the notice about the next chapter along with the page.
    game.Back();
    game.Tap("faq/singularity");
    EXPECT_EQ(Page(), "Page 1/2");
    EXPECT_TRUE(game.CanTap("singularity-faq/next"));
    EXPECT_FALSE(game.CanTap("singularity-faq/prev"));
    EXPECT_THAT(Top(), StartsWith("Singularity Perks"));
    EXPECT_FALSE(game.Shows("singularity-faq/next-chapter"));
}

TEST_F(SingularityFAQ, PagingAcrossAChapterMovesTheBanner) {
    game.mm.SENumber = 1;  // the items' chapter opens
    Open();
    // The open chapter adds one page: banner 0 covers pages 1 and 2, banner 1 covers page 3.
    // BannerIndex counts from 0, the button names from 1.
    EXPECT_EQ(Page(), "Page 1/3");
    EXPECT_THAT(Bottom(), StartsWith("Perk Respecs"));

    game.Tap("singularity-faq/next");
    game.Tap("singularity-faq/next");
    EXPECT_EQ(Page(), "Page 3/3");
    EXPECT_EQ(Banner(), 1);
    EXPECT_THAT(Top(), StartsWith("Singularity Items | Passive bonuses"));
    EXPECT_THAT(Bottom(), StartsWith("Singularity Items | Passive items"));
    EXPECT_FALSE(game.CanTap("singularity-faq/next"));

    game.Tap("singularity-faq/prev");
    // Paging back enters the earlier chapter at its last page, page 2, and not at its start.
    EXPECT_EQ(Banner(), 0);
    EXPECT_EQ(Page(), "Page 2/3");
    EXPECT_THAT(Bottom(), StartsWith("Perk Details"));
}

TEST_F(SingularityFAQ, ABannerTurnsToItsChapterAndTheActiveOneDoesNothing) {
    game.mm.SENumber = 1;
    Open();
    game.Tap("singularity-faq/banner-2");
    EXPECT_EQ(Page(), "Page 3/3");
    EXPECT_EQ(Banner(), 1);
    EXPECT_FALSE(game.CanTap("singularity-faq/next"));
    EXPECT_TRUE(game.CanTap("singularity-faq/prev"));

    game.Tap("singularity-faq/banner-2");
    EXPECT_EQ(Page(), "Page 3/3");

    // Unlike prev, a banner goes to the first page of its chapter, so this jumps from page 3 to
    // page 1.
    game.Tap("singularity-faq/banner-1");
    EXPECT_EQ(Page(), "Page 1/3");
    EXPECT_EQ(Banner(), 0);
    EXPECT_THAT(Top(), StartsWith("Singularity Perks"));
    EXPECT_TRUE(game.CanTap("singularity-faq/next"));
    EXPECT_FALSE(game.CanTap("singularity-faq/prev"));
}

TEST_F(SingularityFAQ, TheRouteIsCoveredAgainEachTimeTheBookOpens) {
    Open();
    game.Tap("singularity-faq/next");
    game.Tap("singularity-faq/top/route/spoiler");
    EXPECT_FALSE(game.Shows("singularity-faq/top/route/spoiler"));
    game.Back();
    game.Tap("faq/singularity");
    game.Tap("singularity-faq/next");
    EXPECT_TRUE(game.Shows("singularity-faq/top/route/spoiler"));
}

TEST(NPCs, ANewGameStartsLoZekkAfresh) {
    TestGame game = TestGame::AtLevel(10);
    // The count lives on NPC and the flag on mm, so HardReset has to clear both.
    game.mm.NPC->pesterLoZekk = 4;
    game.mm.NPC_pesterLoZekk = true;
    game.mm.RS->HardReset();
    EXPECT_EQ(game.mm.NPC->pesterLoZekk, 0);
    EXPECT_FALSE(game.mm.NPC_pesterLoZekk);
}

}  // namespace
}  // namespace orvak
