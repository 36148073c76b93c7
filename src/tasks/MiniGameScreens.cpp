/*
 * Builds the node trees of the mini-games and binds the nodes that game code needs into the widget
 * structs. Five of the screens go through Page, which puts a shared header over their content and
 * binds the panel; the auto-battle lays out its own page. Nodes that come and go during play are
 * mostly built here once and hidden, so the games only show, hide or rewrite them. A struct's
 * pointers are null until its screen function has run, so that has to happen before a game copies
 * or uses them.
 */
#include "tasks/MiniGameScreens.h"

#include <fmt/format.h>

#include "kit/Kit.h"

namespace orvak {
namespace {

constexpr Color TaskInk = Color::Rgb(0x7FD4A8);

// Each board of tiles counts in its own way; the tiles go from the first to the ninth.
struct TileBoard {
    std::string_view Rule;
    std::array<std::string_view, 9> Faces;
};
// A board's place here is its index in AllGroups and Tiles, while its node name counts from 1.
// Doubling has index 4, so its node is board-5, and its tile-4 reads 16.
constexpr std::array<TileBoard, 10> TileBoards{{
    {"Count up", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"Count up, the old way", {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"}},
    {"The station's particles, in order of discovery",
     {"Alpha", "Beta", "Ceti", "Delta", "Epsilon", "Fenix", "Gamma", "Helion", "Ixion"}},
    {"From the letter A", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
    {"Doubling", {"1", "2", "4", "8", "16", "32", "64", "128", "256"}},
    {"Squares", {"1", "4", "9", "16", "25", "36", "49", "64", "81"}},
    {"The Greek alphabet", {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι"}},
    {"Count down", {"9", "8", "7", "6", "5", "4", "3", "2", "1"}},
    {"Tens", {"10", "20", "30", "40", "50", "60", "70", "80", "90"}},
    {"Odd numbers", {"1", "3", "5", "7", "9", "11", "13", "15", "17"}},
}};

// Six faces, one a pair; the boards use the first three, four and six.
constexpr std::array<std::string_view, 6> CardFaces{"science", "bolt", "rocket_launch", "biotech", "public", "flare"};
// Read with the same index as CardFaces, so both need an entry for each pair of the largest board:
// 12 cards make 6 pairs.
constexpr std::array<Color, 6> CardInks{Color::Rgb(0x6FE3F0), Color::Rgb(0xF2C14E), Color::Rgb(0xF28BD9),
                                        Color::Rgb(0x95DDAB), Color::Rgb(0x7FB8FF), Color::Rgb(0xFF8A5C)};

// The parts with a Bind call store themselves in the panel struct. The bar's fill comes back
// through the fill argument instead, so it can be copied to game.Fill only once the column has
// been built.
View Header(std::string_view title, MiniGamePanel& game) {
    Image* fill = nullptr;
    const View header = Column({
        Row({Icon("task_alt", TaskInk).Bind(game.TaskIcon), Title(title).Grow(),
             TextButton("decline", "Decline", "close").AnswersBack().Bind(game.Decline)})
            .Gap(theme::Gap),
        Row({Strong().Named("stage").Bind(game.StageText), ProgressBar(TaskInk, fill).Grow()}).Gap(theme::Gap),
    });
    game.Fill = fill;
    return header.Gap(theme::Gap);
}

// Puts the header first and then the content in the order given. Binding game.Panel here gives
// MiniGame the node it is attached to and hides after a win, so a mini-game's screen has to pass
// through here or bind a panel itself.
View Page(std::string name, MiniGamePanel& game, std::string_view title, const Views& content) {
    Views all{Header(title, game)};
    all.insert(all.end(), content.begin(), content.end());
    // Room at the foot for the tickets' bar.
    return FullPage(std::move(name),
                    {Column(all)
                         .Gap(theme::Inset)
                         .Padding({theme::Margin, theme::Margin, theme::Margin, theme::BarHeight + theme::Margin})
                         .Grow()})
        .Bind(game.Panel);
}

}  // namespace

View TileOrderScreen(TileOrderWidgets& widgets) {
    const View groups = Grid(2).Named("boards").Gap(theme::Gap);
    // The grids are const Views and the results of With are dropped: a View acts as a handle, and
    // the children land in the grid it stands for.
    for (int board = 0; board < 10; ++board) {
        const View tiles = Grid(3).Named("tiles").Gap(theme::SmallGap);
        // Tiles are added in number order, so a fresh board lies sorted. Tiles[board][tile] keeps
        // pointing to the same numbered tile when the children are moved: Tiles[3][4] is the one
        // that reads E, wherever it lies.
        for (int tile = 0; tile < 9; ++tile) {
            tiles.With({Tappable(fmt::format("tile-{}", tile), CardSurface(theme::Raised),
                                 {Strong(TileBoards[board].Faces[tile]).TextAlign(Align::Center)})
                            .Justify(Align::Center)
                            .Height(theme::SmallTouch)
                            .Bind(widgets.Tiles[board][tile])});
        }
        // Each board starts hidden, and nothing here shows one; the game has to pick its boards
        // through Groups and AllGroups.
        groups.With({Card({Small(TileBoards[board].Rule).Wrapping().TextAlign(Align::Center), tiles})
                         .Named(fmt::format("board-{}", board + 1))
                         .Gap(theme::SmallGap)
                         .Padding(theme::Gap)
                         .Hidden()
                         .Bind(widgets.AllGroups[board])});
    }
    return Page("tile-order", widgets.Game, "TILE ORDER",
                {Note("Tap each board's tiles in order, the board on the bottom right first. Four boards make the "
                      "task: clear the first three within 20 seconds, and the fourth is spared.")
                     .Wrapping(),
                 List({groups.Bind(widgets.Groups)}).Grow()});
}

View DataInputScreen(DataInputWidgets& widgets) {
    const View target =
        Column({Quiet("ENTER"), Hero().Named("target").Bind(widgets.NumberToMatchText)}).Justify(Align::Center).Grow();
    // Inked in the task's color to set the player's number apart from the target beside it.
    const View current =
        Column({Quiet("ENTERED"), Hero().Named("current").Ink(TaskInk).Bind(widgets.CurrentNumberText)})
            .Justify(Align::Center)
            .Grow();
    const View random = ActionButton("random", "TAP", theme::Raised).Bind(widgets.InputData2ndButton);
    // The label inside the button has no Bind of its own, so it is fetched as the button's first
    // child. The cast is unchecked: it holds only while ActionButton puts its Label first, and a
    // change there has to be matched here.
    widgets.Button2Text = static_cast<Label*>(random.As().Children().front().get());
    // The random button and its show button share one Stack and so one place in the row. Neither
    // is hidden here, which leaves it to the game to set which of the two is up.
    return Page(
        "data-input", widgets.Game, "DATA INPUT",
        {Note("Build the number from 0, then send it. Too far, and it starts again.").Wrapping(),
         Row({target, current}).Gap(theme::Gap), Spacer(),
         Row({ActionButton("plus-one", "+1", TaskInk).Bind(widgets.Button1).Grow(),
              Stack(
                  {random, TextButton("show-random", "Show the other button").Bind(widgets.InputData2ndButtonToggleOn)})
                  .Grow()})
             .Gap(theme::Gap),
         Row({Spacer(), TextButton("hide-random", "Hide it").Bind(widgets.InputData2ndButtonToggleOff)}),
         ActionButton("continue", "SEND", TaskInk).Bind(widgets.Continue)});
}

View MemoryCardScreen(MemoryCardWidgets& widgets) {
    Views boards;
    for (int board = 0; board < 3; ++board) {
        // The grid sizes divide the card counts evenly, so no line is left part filled: 6 by 3, 8
        // by 4 and 12 by 4.
        const View cards = Grid(board == 2 ? 4 : board == 1 ? 4 : 3).Named("cards").Gap(theme::Gap);
        for (int card = 0; card < CardsOnBoard[board]; ++card) {
            // Cards 0 and 1 are pair 0, and cards 4 and 5 pair 2, the rocket.
            // MemoryCardTask::SelectCard pairs cards by the same division, so the two have to
            // change together or matching faces would no longer count as a pair.
            const int pair = card / 2;
            // The back is stacked after the face and covers it; hiding the back is what turns the
            // card. The game also reads whether the back is active to tell if a card can be
            // tapped.
            const View back = Box(CardSurface(theme::Raised), {Icon("help", theme::QuietText)})
                                  .Named("back")
                                  .Justify(Align::Center)
                                  .Bind(widgets.Backs[board][card]);
            cards.With(
                {Tappable(fmt::format("card-{}", card + 1), CardSurface(),
                          {Stack({Icon(CardFaces[pair], CardInks[pair], theme::HeroIcon).AlignX(Align::Center), back})
                               .Grow()})
                     .Height(260)
                     .Bind(widgets.Cards[board][card])});
        }
        // The three boards are stacked in one place and start hidden. The game shows Level[0] as
        // it opens and then swaps one board for the next.
        boards.push_back(Column({cards}).Named(fmt::format("board-{}", board + 1)).Hidden().Bind(widgets.Level[board]));
    }
    return Page("memory-cards", widgets.Game, "MEMORY CARDS",
                {Note("Turn two cards at a time and find every pair.").Wrapping(), Stack(boards).Grow()});
}

}  // namespace orvak

namespace orvak {

View QuizScreen(QuizWidgets& widgets) {
    // Three lamps, and two more out of sight that a harder quiz would light.
    Views strikes{Quiet("STRIKES")};
    // Counts from 1 because StrikeOn is numbered 1 to 5 here, unlike the zero-based array of Simon
    // Says.
    for (int strike = 1; strike <= 5; ++strike) {
        // A dim cross with a red one over it: showing the bound node lights the lamp, and hiding
        // it lets the dim one through.
        const View lamp =
            Stack({Icon("close", theme::Line), Icon("close", theme::Danger).Hidden().Bind(widgets.StrikeOn[strike])});
        // The last two lamps are hidden as a whole but still built and bound, since
        // QuizShowTask::ShowStrikes sets all five and would meet null pointers without them.
        strikes.push_back(strike <= 3 ? lamp : lamp.Hidden());
    }
    // The minimum height keeps the card from shrinking around a short fact.
    const View fact = Card({Paragraph().Named("fact").TextAlign(Align::Center).Bind(widgets.FactText)})
                          .Padding(theme::Inset)
                          .MinHeight(360)
                          .Justify(Align::Center);
    // The blocker comes last in the Stack, over both answer buttons. It shares that Stack with
    // them alone, so the header's Decline isn't under it.
    const View answers = Stack(
        {Row({ActionButton("true", "TRUE", theme::Good).Bind(widgets.True).Grow(),
              ActionButton("false", "FALSE", theme::Danger).Bind(widgets.False).Grow()})
             .Gap(theme::Gap),
         Box({.Base = theme::Scrim}).Named("blocker").Blocking(Blocks::Siblings).Hidden().Bind(widgets.ButtonBlocker)});
    // LEAVE and the header's Decline both have AnswersBack. QuizShowTask::Failure hides Decline
    // before it shows this column, so the two aren't up together.
    const View failed =
        Column({Heading("THREE STRIKES", theme::Danger).TextAlign(Align::Center),
                Note("That's the quiz lost. No reward this time.").TextAlign(Align::Center),
                ActionButton("leave", "LEAVE", theme::Danger).AnswersBack().Bind(widgets.FailedExitButton)})
            .Named("failed")
            .Gap(theme::Gap)
            .Hidden()
            .Bind(widgets.FailedExit);
    // The red tint lies over the fact card at a quarter of full strength, so the fact can still be
    // read through it, and it blocks nothing.
    return Page("quiz", widgets.Game, "QUIZ",
                {Note("True or false? Five right answers win; the third wrong one loses.").Wrapping(),
                 Row(strikes).Gap(theme::SmallGap).Justify(Align::Center),
                 Stack({fact, Box({.Base = theme::Danger.WithAlpha(0.25f), .Corner = theme::Corner})
                                  .Named("wrong")
                                  .Blocking(Blocks::Nothing)
                                  .Hidden()
                                  .Bind(widgets.WrongHighlight)}),
                 Spacer(), answers, failed});
}

}  // namespace orvak

namespace orvak {

// Binds what a round of Simon Says needs: six buttons with their flashes, the strike lamps, the
// two reds behind the grid, the status lines and the signs of defeat. What belongs to one moment
// of the game starts hidden.
View SimonSaysScreen(SimonSaysWidgets& widgets) {
    constexpr std::array<Color, 6> Inks{Color::Rgb(0x6FE3F0), Color::Rgb(0xF2C14E), Color::Rgb(0xF28BD9),
                                        Color::Rgb(0x95DDAB), Color::Rgb(0x7FB8FF), Color::Rgb(0xFF8A5C)};
    const View grid = Grid(3).Named("buttons").Gap(theme::Gap);
    // Buttons and Flashes share the zero-based index, while node names count from 1: index 0 is
    // button-1.
    for (int button = 0; button < 6; ++button) {
        // A white layer inside the button, so lighting it needs no change to the button's own
        // color. It blocks nothing, and a press reaches the button even while it is lit.
        const View flash = Box({.Base = White.WithAlpha(0.6f), .Corner = theme::Corner})
                               .Named("lit")
                               .Blocking(Blocks::Nothing)
                               .Hidden()
                               .Bind(widgets.Flashes[button]);
        grid.With({SolidButton::Make(fmt::format("button-{}", button + 1), Inks[button].WithAlpha(0.8f), theme::Corner,
                                     {flash})
                       .Height(240)
                       .Bind(widgets.Buttons[button])});
    }
    Views strikes{Quiet("STRIKES")};
    // Counts from 0, so the third strike is StrikeOn[2] and the test below is strike < 3, where
    // the quiz has strike <= 3.
    for (int strike = 0; strike < 5; ++strike) {
        const View lamp =
            Stack({Icon("close", theme::Line), Icon("close", theme::Danger).Hidden().Bind(widgets.StrikeOn[strike])});
        strikes.push_back(strike < 3 ? lamp : lamp.Hidden());
    }
    const View flames = Row({Icon("local_fire_department", theme::Danger, theme::IconSize * 2),
                             Icon("smart_toy", theme::Danger, theme::IconSize * 2),
                             Icon("local_fire_department", theme::Danger, theme::IconSize * 2)})
                            .Named("flames")
                            .Justify(Align::Center)
                            .Gap(theme::SmallGap)
                            .Hidden()
                            .Bind(widgets.FlamesOfDefeat);
    const View failed =
        Column({Heading("THREE STRIKES", theme::Danger).TextAlign(Align::Center),
                Note("The robot wins this one. A ticket still skips the task.").TextAlign(Align::Center),
                ActionButton("leave", "LEAVE", theme::Danger).AnswersBack().Bind(widgets.FailedExitButton)})
            .Named("failed")
            .Gap(theme::Gap)
            .Hidden()
            .Bind(widgets.FailedExit);
    // Behind the buttons: a red that deepens with each strike, and a flash as one is taken.
    const View cube = Box({.Base = theme::Danger.WithAlpha(0.f), .Corner = theme::Corner})
                          .Named("cube")
                          .Blocking(Blocks::Nothing)
                          .Bind(widgets.TheCube1);
    const View cubeFlash = Box({.Base = theme::Danger.WithAlpha(0.5f), .Corner = theme::Corner})
                               .Named("cube-flash")
                               .Blocking(Blocks::Nothing)
                               .Hidden()
                               .Bind(widgets.TheCube2);
    // Both lines start hidden and share one place, so the page needs room for only one of them.
    const View status = Stack(
        {Strong("YOUR TURN").Ink(theme::Good).Named("go").TextAlign(Align::Center).Hidden().Bind(widgets.GoButton),
         Strong("WELL DONE. NOW A LONGER ONE.")
             .Ink(theme::Accent)
             .Named("simbot")
             .TextAlign(Align::Center)
             .Hidden()
             .Bind(widgets.Simbot)});
    // The order in the Stack matters: the two reds come first and the grid last, which keeps the
    // buttons on top.
    return Page("simon-says", widgets.Game, "SIMON SAYS",
                {Note("Watch the robot's buttons light up, then press them in the same order.").Wrapping(),
                 Row(strikes).Gap(theme::SmallGap).Justify(Align::Center), status,
                 Stack({cube, cubeFlash, grid.Padding(theme::SmallGap).Bind(widgets.Grid)}),
                 ActionButton("start", "START", TaskInk).Bind(widgets.StartButton), flames, failed});
}

}  // namespace orvak

namespace orvak {

// Still without a battle, so nothing opens it.
View RPGScreen(RPGWidgets& widgets) {
    constexpr std::array<std::string_view, 3> Icons{"pets", "sports_mma", "bug_report"};
    Views icons;
    // Enemies count from 1 and Icons from 0: enemy 3 takes Icons[2], bug_report.
    for (int enemy = 1; enemy <= 3; ++enemy)
        icons.push_back(Icon(Icons[enemy - 1], theme::Danger, theme::HeroIcon).Hidden().Bind(widgets.EnemyIcon[enemy]));
    Image* fill = nullptr;
    // Looked up by Boon, so the names have to follow the enum's order: HealCD is the fourth value
    // and gets the fourth name, Faster heals.
    constexpr Numbered<std::string_view, Boon::Damage, Boon::HPRegen> BoonNames{
        {"+1 damage", "Faster attacks", "+1 heal", "Faster heals", "Faster blocks", "+20 health", "Regeneration"}};
    Views boons;
    // Runs up to and including HPRegen. A boon added after it needs this bound, BoonNames and the
    // range of RPGWidgets::Boons widened as well.
    for (int boon = 0; boon <= static_cast<int>(Boon::HPRegen); ++boon) {
        const Boon kind = static_cast<Boon>(boon);
        boons.push_back(TextButton(NodeName(BoonNames[kind]), BoonNames[kind]).Bind(widgets.Boons[kind]));
    }
    // Page isn't used because RPGWidgets has no MiniGamePanel: there is no task icon and no
    // decline button to bind.
    const View page =
        FullPage("auto-battle",
                 {Column({
                             Title("AUTO-BATTLE"),
                             Row({Strong().Named("stage").Bind(widgets.StageText), ProgressBar(TaskInk, fill).Grow()})
                                 .Gap(theme::Gap),
                             Stack(icons).AlignX(Align::Center),
                             Card({Paragraph().Named("enemy").Bind(widgets.EnemyText)}).Padding(theme::Gap),
                             Card({Paragraph().Named("player").Bind(widgets.PlayerText)}).Padding(theme::Gap),
                             Column(boons).Named("level-up").Gap(theme::SmallGap).Hidden().Bind(widgets.LevelUpPanel),
                         })
                      .Gap(theme::Inset)
                      .Padding(theme::Margin)
                      .Grow()});
    // Set after the page is built, since ProgressBar fills in the pointer while the tree is made.
    widgets.Fill = fill;
    return page.Bind(widgets.Panel);
}

}  // namespace orvak
