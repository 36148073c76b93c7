// What the save has to say comes and goes over pages full of words: the banner that a save failed, the notice that
// stands while saves fail, the word that one went through again. None of them may lie over another text, or over part
// of one, whatever else is out: the December hunt's presents, a particle's sheet, the settings with their tip and the
// bar's hint at the station; the deck's tabs aboard. In a phone, a short and a tall one, and a landscape window.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/CruiseAboard.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "harness/TestGame.h"
#include "save/SaveSystem.h"
#include "shots/Flaws.h"
#include "tuning/PresentHunt.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

constexpr QSize Sizes[] = {{360, 640}, {450, 736}, {450, 950}, {1280, 800}};

// The save's news, in the order a run of failures brings it: nothing yet, the banner of the first failure, the notice
// once the banner has gone, and the word of the save that goes through again. One banner stands at a time, so the
// first failure's and the last success's never stand together.
enum class News { None, Failed, Unsaved, SavedAgain };
constexpr std::string_view NewsNames[] = {"nothing", "the failure's banner", "the notice", "\"Saved again.\""};

void Bring(TestGame& game, News news) {
    switch (news) {
        case News::None: break;
        case News::Failed:
            game.platform.FailsToWrite = [](std::string_view) { return true; };
            ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Failed);
            break;
        case News::Unsaved: game.Run(9s); break;
        case News::SavedAgain:
            game.platform.FailsToWrite = {};
            ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
            break;
    }
}

std::vector<std::string> FlawsSeen(TestGame& game, Viewer& viewer) {
    viewer.Run(0.4s);  // as the screenshots wait for what slides and fades in
    Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
    return FindFlaws(geometry, game.scene.Shown().Root(), geometry.CanvasSize(), {.PartlyCovered = true});
}

std::vector<int>& Today(MM& mm, PresentKind kind) {
    return kind == PresentKind::Crystal ? mm.todaysCrystalPresents
           : kind == PresentKind::Token ? mm.todaysTokenPresents
                                        : mm.todaysTimeskipPresents;
}

// At level 30 in the hunt, with every particle's resource listed, and with the presents of the main screen and of the
// settings out, or none.
void AtTheStation(TestGame& game, bool presents) {
    for (const Particle particle : EveryParticle) game.mm.Unlocked[particle] = true;
    game.SkipToLevel(30, true);
    for (const PresentKind kind : EveryPresentKind) Today(game.mm, kind).clear();
    for (const PresentSpot& spot : tuning::PresentHunt().Spots) {
        const bool here = spot.Host == HostPage{TheMainScreen{}} || spot.Host == HostPage{Menu::Settings};
        if (presents && here) Today(game.mm, spot.Kind).push_back(spot.Index);
    }
    game.mm.ALC->Initialize();
    game.Run(1s);
}

std::string At(QSize size) {
    return fmt::format("at {}x{}", size.width(), size.height());
}

TEST(NoticesWindow, AtTheStationTheyLieOverNoOtherText) {
    for (const QSize size : Sizes) {
        for (int out = 0; out < 8; ++out) {
            const bool presents = out & 1, sheet = out & 2, tip = out & 4;
            FakePlatform machine;
            machine.Settings["event"] = "december";
            TestGame game(machine);
            Viewer viewer(game, size);
            AtTheStation(game, presents);
            if (sheet) game.Tap("main/bar/alpha/open");
            if (tip) game.Tap("main/settings");
            ASSERT_EQ(game.Shows("settings/tip"), tip);
            for (const News news : {News::None, News::Failed, News::Unsaved, News::SavedAgain}) {
                Bring(game, news);
                EXPECT_THAT(FlawsSeen(game, viewer), testing::IsEmpty()) << fmt::format(
                    "{}, with {}{}{}{}", At(size), NewsNames[static_cast<int>(news)], presents ? ", the presents" : "",
                    sheet ? ", Alpha's sheet" : "", tip ? ", the settings' tip" : "");
            }
        }
    }
}

// Below the level of the reset, the bar's hint says what opens it, at the foot of the stage where the save's news
// stands too.
TEST(NoticesWindow, TheBarsHintAndTheSavesNewsStandOneOverTheOther) {
    for (const QSize size : Sizes) {
        for (const bool sheet : {false, true}) {
            TestGame game = TestGame::AtLevel(3);
            Viewer viewer(game, size);
            if (sheet) game.Tap("main/bar/alpha/open");
            for (const News news : {News::None, News::Failed, News::Unsaved, News::SavedAgain}) {
                Bring(game, news);
                game.Tap("main/bar/reset/lock");
                EXPECT_THAT(FlawsSeen(game, viewer), testing::IsEmpty()) << fmt::format(
                    "{}, with {}{}", At(size), NewsNames[static_cast<int>(news)], sheet ? ", Alpha's sheet" : "");
            }
        }
    }
}

TEST(NoticesWindow, AboardTheyLieOverNoOtherText) {
    for (const QSize size : Sizes) {
        TestGame game = TestGame::AtLevel(3);
        Viewer viewer(game, size);
        game.mm.mainUpgradeLevel_SummerEvent = 60;
        for (int step = 0; step < TutorialStepCount; ++step)
            game.mm.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
        Board(game);
        for (const News news : {News::None, News::Failed, News::Unsaved, News::SavedAgain}) {
            Bring(game, news);
            for (const std::string_view tab : {"sun", "shop", "reviews", "lane", "missions", "deck"}) {
                game.Tap(fmt::format("bar/{}/open", tab));
                EXPECT_THAT(FlawsSeen(game, viewer), testing::IsEmpty()) << fmt::format(
                    "at {}x{}, with {}, on {}", size.width(), size.height(), NewsNames[static_cast<int>(news)], tab);
            }
        }
    }
}

}  // namespace
}  // namespace orvak
