// The panels that tell an older save's player what was put right, and the boxes that wait for them on the main screen.

#include <fmt/format.h>

#include "kit/Kit.h"
#include "loop/FixUpWidgets.h"

namespace orvak {
namespace {

// The enum's value is the slot in Panel and Close, and EventHandler uses the same slots:
// LevelPoints is 5, so its card goes to Panel[5] and its button to Close[5]. Moving a value also
// changes the order in which waiting panels come up.
std::size_t Index(FixUpPanel panel) {
    return static_cast<std::size_t>(panel);
}

std::size_t Index(FixUpBox box) {
    return static_cast<std::size_t>(box);
}

// The texts are views, not copies, so what they point at must outlive the table; the literals
// below do.
struct NoticeText {
    FixUpPanel Panel;
    std::string_view Name, Title;
    Motif Look;
    std::string_view Body;
};

// The perk notices name no numbers: a pending one comes back after a restart, and the prisms are on hand to count.
constexpr NoticeText NoticeTexts[] = {
    {FixUpPanel::Perks, "perk-refund", "PERKS REFUNDED", theme::Prisms,
     "Some of your teal and white perks were bought before the perk that now comes before them. They have been "
     "taken back, with the levels of the first infinity perk, and every one of them is a charged prism again."},
    {FixUpPanel::TealPerks, "teal-perk-refund", "TEAL PERKS REFUNDED", theme::Prisms,
     "The teal path now asks for thirty Singularity Events more than its perks. Yours were taken back, and their "
     "prisms are charged again for when you get there."},
    {FixUpPanel::Tokens, "token-refund", "TOKENS REFUNDED", theme::Tokens,
     "Token upgrades that no longer exist were taken back, and what they cost was added to your tokens."},
    {FixUpPanel::WhitePerks, "white-perk-refund", "WHITE PERKS REFUNDED", theme::Prisms,
     "The white path's perks were bought out of their order. They, and the teal perks that stood on them, were "
     "taken back, and their prisms are charged again."},
    {FixUpPanel::YellowPerks, "yellow-perk-refund", "YELLOW PERKS REFUNDED", theme::Prisms,
     "Your yellow perks ask for more perks owned than you have now. They were taken back, and their prisms are "
     "charged again."},
    {FixUpPanel::LevelPoints, "level-point-refund", "LEVEL POINTS REFUNDED", theme::LevelPoints,
     "Talents and automations were reworked. Every level point is yours to spend again, and the automations start "
     "afresh."},
};

// The button gets no action here. HookUpNotices attaches HasSeen to its slot in Close, which
// clears the pending flag and lets the next panel up. Card and button must share one index, or the
// press would put away another panel.
View Notice(const NoticeText& notice, FixUpWidgets& widgets) {
    const std::size_t at = Index(notice.Panel);
    const View seen = ActionButton("seen", "GOT IT", notice.Look.Accent).Bind(widgets.Close[at]);
    return Dialog(std::string(notice.Name), {.Title = notice.Title,
                                             .Accent = notice.Look.Accent,
                                             .Body = {Badge(notice.Look), Paragraph(notice.Body)},
                                             .Buttons = {seen}})
        .Bind(widgets.Panel[at]);
}

// Three stages in one card: a search that takes a moment, what it found, and the crystals with the button that pays
// them.
View CrystalRefund(FixUpWidgets& widgets) {
    // The only stage that starts visible. LookAround disables its button and shows the "searching"
    // row; ShowCrystalSearch undoes both, so a search left halfway begins again from here at the
    // next start.
    const View search =
        Column({Paragraph("Some crystal-shop items were once sold at a higher price than they are "
                          "now. The station's accountant is going through your receipts."),
                ActionButton("search", "LOOK AROUND", theme::Crystals.Accent).Bind(widgets.CrystalSearchButton),
                Row({Icon("hourglass_top", theme::QuietText), Quiet("Searching the receipts...")})
                    .Named("searching")
                    .Gap(theme::SmallGap)
                    .Justify(Align::Center)
                    .Hidden()
                    .Bind(widgets.CrystalLoadingCircle)})
            .Named("look-around")
            .Gap(theme::Gap)
            .Bind(widgets.CrystalSearch);
    // Stays hidden during the search's four-second wait. Its button leads to FoundIt, which hides
    // this stage and the search together.
    const View found =
        Column({Paragraph("Found it! You paid more than you should have."),
                ActionButton("found-it", "SEE HOW MUCH", theme::Crystals.Accent).Bind(widgets.CrystalFoundItButton)})
            .Named("found")
            .Gap(theme::Gap)
            .Hidden()
            .Bind(widgets.CrystalFoundIt);
    // The amount has no text yet: V08207CrystalCostRefunderPt1 writes it before opening the panel.
    // Two special levels and one boost, for example, give 2 * 200 + 250 = 650 Crystals.
    const View refund = Column({Badge(theme::Crystals),
                                Value().Named("amount").TextAlign(Align::Center).Bind(widgets.CrystalRefundAmount)})
                            .Named("refund")
                            .AlignX(Align::Center)
                            .Gap(theme::Gap)
                            .Hidden()
                            .Bind(widgets.CrystalRefundBox);
    // This sits among the dialog's buttons, outside the stack, so hiding the refund stage does not
    // hide it. FoundIt and ShowCrystalSearch have to switch the two together.
    const View next =
        ActionButton("continue", "COLLECT", theme::Crystals.Accent).Hidden().Bind(widgets.CrystalRefundContinue);
    // The stages share one place, and their visibility alone decides which is seen. No button is
    // bound to this panel's slot in Close, which stays null, so code that walks that array must
    // leave it out as HookUpNotices does. COLLECT is the player's way out.
    return Dialog("crystal-refund", {.Title = "CRYSTAL REFUND",
                                     .Accent = theme::Crystals.Accent,
                                     .Body = {Stack({search, found, refund})},
                                     .Buttons = {next}})
        .Bind(widgets.Panel[Index(FixUpPanel::Crystals)]);
}

// The booster's panel has no row in the notices' table, so it has neither a pending flag nor a
// box, and its button only clears its place in the queue. The amount's label is bound here without
// a text.
View BoosterRefund(FixUpWidgets& widgets) {
    const std::size_t at = Index(FixUpPanel::Booster);
    return Dialog("booster-refund",
                  {.Title = "G-POINT BOOSTER",
                   .Accent = theme::Crystals.Accent,
                   .Body = {Paragraph("The G-Point Booster costs less than it did. The difference is yours, and "
                                      "your booster keeps its level."),
                            Value()
                                .Named("amount")
                                .TextAlign(Align::Center)
                                .AlignX(Align::Center)
                                .Bind(widgets.BoosterRefundAmount)},
                   .Buttons = {ActionButton("close", "THANKS", theme::Crystals.Accent).Bind(widgets.Close[at])}})
        .Bind(widgets.Panel[at]);
}

// This one has no flag or box either, and it passes no accent, so the dialog keeps its default.
View Rebalancing(FixUpWidgets& widgets) {
    const std::size_t at = Index(FixUpPanel::Rebalancing);
    return Dialog("rebalancing",
                  {.Title = "STAFF RECOUNTED",
                   .Body = {Paragraph("Scientists, Arch-Bots, Rebirthologists and artifacts were counted again from "
                                      "your levels, at today's amounts.")},
                   .Buttons = {ActionButton("close", "OK").Bind(widgets.Close[at])}})
        .Bind(widgets.Panel[at]);
}

struct BoxText {
    FixUpBox Box;
    std::string_view Name;
    Motif Look;
};

// The rows' order is the order in the column, while binding goes by the Box value, so rows can be
// moved freely. Each value still needs its row, because ShowBoxes dereferences every slot. The
// teal perks' box keeps the prisms' colour but has its own icon, to be told from the perks' box.
constexpr BoxText BoxTexts[] = {
    {FixUpBox::Perks, "perks", theme::Prisms},
    {FixUpBox::TealPerks, "teal-perks", {theme::Prisms.Accent, "change_circle"}},
    {FixUpBox::Tokens, "tokens", theme::Tokens},
    {FixUpBox::LevelPoints, "level-points", theme::LevelPoints},
    {FixUpBox::Crystals, "crystals", theme::Crystals},
    {FixUpBox::NewOptions, "new-options", {theme::Notice, "tune"}},
};

// A button with the look of what came back, and a dot, as the menus' buttons have for what waits in them.
View NoticeBox(const BoxText& box, FixUpWidgets& widgets) {
    // The dot is simply left on, since ShowBoxes hides and shows the box as a whole.
    const View dot = Dot();
    dot.As().SetActive(true);
    const View button = IconButton(std::string(box.Name), box.Look.Icon).With({dot});
    IconIn(button).SetColor(box.Look.Accent);
    return button.Hidden().Bind(widgets.Box[Index(box.Box)]);
}

}  // namespace

// Six notices and three special cards make up the nine of FixUpPanelCount. All must be built,
// because ShowPanels switches each of them on or off whichever is due. The stack itself starts
// hidden and is handed to the panel queue once a panel is asked for.
View FixUpPanelsScreen(FixUpWidgets& widgets) {
    Views panels;
    for (const NoticeText& notice : NoticeTexts) panels.push_back(Notice(notice, widgets));
    panels.push_back(CrystalRefund(widgets));
    panels.push_back(BoosterRefund(widgets));
    panels.push_back(Rebalancing(widgets));
    return Stack(panels).Named("fix-ups").Hidden().Bind(widgets.Panels);
}

// Down the left, clear of the bottom bar and the sell row: the resources' list runs down from the top, and the
// level-up boxes rise in the middle.
View FixUpBoxesScreen(FixUpWidgets& widgets) {
    Views boxes;
    for (const BoxText& box : BoxTexts) boxes.push_back(NoticeBox(box, widgets));
    const View column = Column(boxes).Gap(theme::SmallGap).AlignX(Align::Start).AlignY(Align::End);
    // Unlike the panels' stack, this one is not hidden: each box is, so with nothing waiting there
    // is nothing to see.
    return Stack({column}).Named("fix-up-boxes").Padding(theme::Margin, 2 * theme::BarHeight + theme::Touch);
}

}  // namespace orvak
