// The screenshots' layout check finds each kind of fault a player would frown at, and passes a sound screen: a check
// that can't fail would let them all through.

#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "kit/Kit.h"
#include "shots/Flaws.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A layer over the whole game, holding nothing but `content`, laid out in a phone's window.
std::vector<std::string> FlawsOf(const View& content, StricterFlaws stricter = {}) {
    TestGame game = TestGame::AfterTutorial();
    const View layer = Column({content}).Named("flawed").Padding(theme::Margin).Blocking(Blocks::Everything);
    game.scene.Root().Add(layer);
    Viewer viewer(game, {360, 640});
    viewer.Run(0.1s);
    Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
    std::vector<std::string> flaws = FindFlaws(geometry, layer.As<Node>(), geometry.CanvasSize(), stricter);
    return flaws;
}

TEST(LayoutFlaws, ASoundScreenHasNone) {
    EXPECT_THAT(FlawsOf(Column({Strong("Sell Energy"), Note("Turns Energy into Cash.")}).Gap(theme::Gap)), IsEmpty());
}

TEST(LayoutFlaws, ATextTooLongForItsBoxIsCutShort) {
    const View box = Strong("A name far too long to fit into a box this narrow, however it shrinks").Width(200);
    EXPECT_THAT(FlawsOf(Row({box})), Contains(HasSubstr("is cut short")));
}

TEST(LayoutFlaws, AWidgetOffTheScreenIsFound) {
    EXPECT_THAT(FlawsOf(Row({Box(OutlinedSurface(), {}).Width(1400).Height(theme::Touch)})),
                Contains(HasSubstr("off the screen")));
}

TEST(LayoutFlaws, TwoTextsOverOneAnotherAreFound) {
    const View stack = Stack({Strong("Data Cubes for a reset now"), Strong("x1.25 Data Cubes, for good")});
    EXPECT_THAT(FlawsOf(stack), Contains(HasSubstr("overlaps")));
}

TEST(LayoutFlaws, ATextUnderAnOpaqueCoverIsNotAnOverlap) {
    const View cover = Box({.Base = theme::Card}, {Strong("Level 6")}).Floating();
    EXPECT_THAT(FlawsOf(Stack({Strong("Data Cubes for a reset now"), cover})), IsEmpty());
}

// A card lying over the half of a text, the rest of it showing below, is found where it is asked for; a card over the
// whole of it hides it, and one beside it covers nothing.
TEST(LayoutFlaws, ACardOverPartOfATextIsFoundWhenAskedFor) {
    const auto text = [] { return Paragraph("Not saved since 21:07. The disk may be full."); };
    const auto card = [](float height) {
        return Box({.Base = theme::Card}).Height(height).AlignY(Align::Start).Floating();
    };
    const StricterFlaws strict{.PartlyCovered = true};
    EXPECT_THAT(FlawsOf(Stack({text(), card(theme::Gap)}), strict), Contains(HasSubstr("lies partly under")));
    EXPECT_THAT(FlawsOf(Stack({text(), card(theme::Gap)})), IsEmpty()) << "unless asked";
    EXPECT_THAT(FlawsOf(Stack({text(), card(theme::Touch)}), strict), IsEmpty()) << "hidden whole";
    EXPECT_THAT(FlawsOf(Column({text(), Box({.Base = theme::Card}).Height(theme::Touch)}), strict), IsEmpty())
        << "beside it";
}

// A present of the December hunt lies in free room on its host: over or under a control, over its words or partly
// under a bar, it is found; beside them, it isn't.
TEST(LayoutFlaws, APresentOverAControlOrUnderABarIsFound) {
    const auto present = [] {
        return Tappable("present-crystal-1", {}, {Icon("redeem", theme::Notice, theme::Touch)}).Size(theme::Touch);
    };
    const auto bar = [] { return Box({.Base = theme::Card}).Height(theme::Touch / 2); };
    const struct {
        const char* What;
        View Screen;
        const char* Flaw;
    } cases[] = {
        {"over a button", Stack({SmallButton("claim", "Claim"), present()}), "lies over"},
        {"under a button", Stack({present(), SmallButton("claim", "Claim")}), "lies under"},
        {"over words", Stack({Strong("Level points").TextAlign(Align::Center), present()}),
         "lies over \"Level points\""},
        {"partly under a bar", Stack({present(), bar().Floating()}), "lies partly under"},
        {"beside them", Column({SmallButton("claim", "Claim"), Strong("Level points"), present(), bar()}), nullptr},
    };
    for (const auto& [what, screen, flaw] : cases) {
        const std::vector<std::string> flaws = FlawsOf(screen);
        if (flaw) {
            EXPECT_THAT(flaws, Contains(HasSubstr(flaw))) << what;
        } else {
            EXPECT_THAT(flaws, IsEmpty()) << what;
        }
    }
}

}  // namespace
}  // namespace orvak
