// The pieces of the kit, with made-up content, laid over whatever the game shows.

#include "kit/Kit.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// Views add up under the scene's root: a second call leaves the first view in place, which is how
// ShowDialog layers its pieces.
void Open(TestGame& game, const View& view) {
    game.scene.Root().Add(view).Show();
}

// ResourceChip fills the struct with pointers to the labels inside the view. The struct may go out
// of scope on return because the texts are set before that and the caller needs only the view.
View Chip(std::string_view text, const Motif& resource, std::string_view amount, std::string_view rate) {
    ChipWidgets chip;
    const View view = ResourceChip("", text, resource, chip);
    chip.Amount->SetText(amount);
    chip.Rate->SetText(rate);
    return view;
}

// The level and the bar are the same for each row; what differs is the title, icon, value, price
// and tint of the button.
View Upgrade(std::string_view title, std::string_view icon, std::string_view value, std::string_view price,
             Color tint) {
    UpgradeWidgets row;
    const View view = UpgradeRow("", title, {theme::Particles[0].Accent, icon}, theme::Cash, row);
    row.Value->SetText(value);
    row.Level->SetText("lvl. 64");
    row.Progress->SetFill(0.64f);
    row.Buy->SetCaption(price);
    row.Buy->SetTint(tint);
    return view;
}

// The caption and tint are set for owned rows too, and SetOwned comes last, so a row is fully
// filled in before it is marked as owned or not.
View Purchase(std::string_view description, bool owned, Color tint) {
    PurchaseWidgets row;
    const View view = PurchaseRow("", "Milestone", BuyButton("buy", theme::DataCubes, theme::Good), row);
    row.Description->SetText(description);
    row.Buy->SetCaption("12.50k");
    row.Buy->SetTint(tint);
    row.SetOwned(owned);
    return view;
}

// The tint of a buy button whose price is out of reach, where White stands for full colour. 0x73
// is 115 of 255, a grey of about 45 %.
constexpr Color Dim = Color::Rgb(0x737373);

void ShowSheet(TestGame& game) {
    // Each BarSlot is empty until BarButton fills it, so the bar has to be built before the loop
    // below reads alpha.Close and reset.Lock.
    BarSlot alpha, market, reset;
    const View dot = Dot();
    const View sheet = Sheet("", "ALPHA", theme::Particles[0].Accent,
                             {Upgrade("Spawn rate", "grain", "48.5/s", "1.92m", White),
                              Upgrade("Lifetime", "timer", "9.99e9999 s", "9.99e9999", Dim)});
    const View chips = Column({Chip("Cash", theme::Cash, "2.48m", "18.30k/s"),
                               Chip("Energy", theme::Particles[0], "9.99e9999", "9.99e9999/s")});
    const View icons = Column({IconButton("", "settings"), IconButton("", "person").With({dot})});
    const View bar = BottomBar({BarButton("", "Alpha", theme::Particles[0], "", alpha),
                                BarButton("", "Market", {theme::Cash.Accent, "storefront"}, "Level 1", market),
                                BarButton("", "Reset", theme::DataCubes, "Level 6", reset)});
    // These parts are shown by hand: the dot, the sheet, the close mark on Alpha's slot and the
    // lock on Reset's. A braced list in a range-for needs one element type, hence the casts to
    // Node*.
    for (Node* node : {&dot.As(), &sheet.As(), static_cast<Node*>(alpha.Close), static_cast<Node*>(reset.Lock)})
        node->Show();
    // The spacer takes up the free width and parts the chips from the icons; the one in the column
    // below does the same with the height, keeping the sheet and bar at the bottom.
    const View top = Row({chips.Gap(theme::SmallGap).AlignY(Align::Start), Spacer(), icons.Gap(theme::Gap)});
    Open(game, Backdrop().With({Column({top.Padding(theme::Margin), Spacer(), sheet, bar})}));
}

void ShowList(TestGame& game) {
    PanelWidgets menu;
    Label* amount = nullptr;
    // The closed group has no rows at all; its summary is plain text and isn't counted from
    // anything.
    const View closed = FoldGroup("", "TIER 1", theme::Accent, {});
    closed.As<Fold>().SetOpen(false);
    closed.As<Fold>().SetSummary("3 / 3");
    // One row for each case: owned, affordable, too dear with a description that wraps, and
    // covered by a lock.
    const View open =
        FoldGroup("", "TIER 2", theme::Accent,
                  {Purchase("What it does, with its bonus <color=green>+120%</color>", true, White),
                   Purchase("Affordable: the button is at full colour", false, White),
                   Purchase("A long description wraps on to a second line, and the row grows", false, Dim),
                   Purchase("", false, Dim).With({LockCover("Opens at level 12")})});
    Open(game, FullMenu("",
                        {.Title = "DATA CUBES",
                         .Header = {AmountChip("Data Cubes", theme::DataCubes, amount)},
                         .Body = {Tabs({{"", "Milestones"}, {"", "Infinity"}, {"", "Multipliers"}}),
                                  List({closed, open, EmptyNote("inbox", "More tiers open as you buy.")}).Grow()}},
                        menu));
    // AmountChip sets this pointer while the menu is being built, so it is null until the call
    // above has run.
    amount->SetText("1.24k");
}

void ShowOptions(TestGame& game) {
    PanelWidgets menu;
    Segments* notation = nullptr;
    Slider* slider = nullptr;
    TextField* field = nullptr;
    Label *delay = nullptr, *energy = nullptr, *total = nullptr;
    // Built ahead of the list so that its Toggle can be reached and switched on; the other switch
    // row keeps the state it is built with.
    const View on = SwitchRow("", "Tick bar", "Shows the time to the next tick.");
    on.As<Toggle>().SetOn(true);
    const View list = List({
        FactList({Fact("", "Energy this simulation", energy), Fact("", "Total multiplier", total)}),
        LinkRow("", "Data Cube upgrades", "1.24k on hand", theme::DataCubes),
        OptionRow("", "Notation", "How large numbers are written.", {{"", "Standard"}, {"", "Scientific"}}, notation),
        on,
        SwitchRow("", "Frame rate", ""),
        SliderRow("", "Hold delay", {.Min = 0.2, .Max = 1}, slider, delay),
        TextBox("", {.Placeholder = "Your name"}, field),
    });
    Open(game, FullMenu("", {.Title = "OPTIONS", .Body = {list.Grow(), ActionButton("", "RESET SIMULATION")}}, menu));
    energy->SetText("18.42m");
    total->SetText("x 9.00");
    // The builders have filled these pointers by now. The value lies within the slider's range of
    // 0.2 to 1, and the delay label is written to agree with it.
    slider->SetValue(0.5);
    delay->SetText("0.50 s");
}

// The list goes in first to give the dialog something to lie over, and the timed message is added
// last.
void ShowDialog(TestGame& game) {
    ShowList(game);
    Open(game, Dialog("", {.Title = "ARE YOU SURE?",
                           .Body = {Paragraph("This replaces the game in slot 2. There is no way back.")},
                           .Buttons = {CancelButton(), ActionButton("", "SAVE")}}));
    Label* text = nullptr;
    Open(game, TimedMessage("", {theme::Good, "check_circle"}, text));
    text->SetText("Copied to the clipboard");
}

const Shots shots{
    {"kit-sheet", ShowSheet},
    {"kit-list", ShowList},
    {"kit-options", ShowOptions},
    {"kit-dialog", ShowDialog},
};

}  // namespace
}  // namespace orvak
