/*
 * Builds the rows, chips and tiles that lists and menus are filled with. Most rows pass a surface
 * through AsRowCard and then override some of its spacing, so the order of those calls matters.
 * The labels and buttons that change later are bound to the caller's widget structs, which have to
 * outlive neither the call nor the row, as they hold plain pointers. States are mostly swapped
 * within room that is already set aside, so that the rows around them do not move.
 */
#include "kit/Rows.h"

#include "engine/RichText.h"

namespace orvak {

// Changes the surface it is given and returns it. Spacing set before this call is lost, so a row
// that wants its own sets it afterwards. The height is a minimum, which lets a long note make the
// row taller.
View AsRowCard(const View& surface) {
    return surface.Arranged(Flow::Row).Padding(theme::Inset, 24).Gap(theme::Margin).MinHeight(theme::Touch);
}

// An empty note adds no child at all, so no gap is left under the title.
View TitleAndNote(std::string_view title, std::string_view note) {
    const View column = Column({Strong(title).Named("title")}).Gap(4);
    return note.empty() ? column : column.With({Note(note).Named("note")});
}

// A particle's chip leaves its amount and rate 310 wide between them. At these sizes the widest of each, "999.99Qu"
// and "99,999.99/s", fit side by side, so that no figure shrinks as it ticks over to more digits.
namespace {

constexpr float ChipAmountSize = 33, ChipRateSize = 25;

}  // namespace

// The icon and the short text are both made, each 36 wide, with the text hidden, so the owner can
// swap one for the other without moving the figures. The amount takes the width that the rate, at
// most 166, leaves it.
View ResourceChip(std::string name, std::string_view text, const Motif& resource, ChipWidgets& widgets) {
    return Box(OutlinedSurface(theme::Glass, 24),
               {
                   Icon(resource, 36).Bind(widgets.Icon),
                   Small(text)
                       .Ink(theme::Legible(resource.Accent))
                       .TextAlign(Align::Center)
                       .Width(36)
                       .Hidden()
                       .Bind(widgets.Name),
                   View::Of<Label>(TextStyle{.Heft = Weight::SemiBold, .Size = ChipAmountSize, .Ink = theme::Text})
                       .Named("amount")
                       .Grow()
                       .Bind(widgets.Amount),
                   View::Of<Label>(TextStyle{.Size = ChipRateSize, .Ink = theme::QuietText})
                       .Named("rate")
                       .TextAlign(Align::End)
                       .Padding({theme::SmallGap, 0, 0, 0})
                       .MaxWidth(166)
                       .Bind(widgets.Rate),
               })
        .Named(std::move(name))
        .Arranged(Flow::Row)
        .Padding({theme::SmallGap, 0, 12, 0})
        .Gap(6)
        .AlignX(Align::Start)
        .Width(455)
        .Height(70)
        .Bind(widgets.Chip);
}

View AmountChip(std::string_view text, const Motif& resource, Label*& amount) {
    return Box(OutlinedSurface(), {Icon(resource), Column({Strong().Named("amount").Bind(amount), Small(text)}).Grow()})
        .Arranged(Flow::Row)
        .Padding(theme::Gap, 0)
        .Gap(theme::Gap)
        .MaxWidth(340)
        .Grow()
        .Height(theme::Touch);
}

// The tiles hold references to the caller's pointers, which are filled before this returns; the
// list itself is not kept. Each tile grows alike, so they share the width.
View Wallet(std::initializer_list<WalletTile> tiles) {
    const View wallet = Row().Gap(theme::SmallGap);
    for (const WalletTile& tile : tiles) {
        const View figure = Row({Icon(tile.Resource, theme::SmallIcon), Strong().Named("amount").Bind(tile.Amount)});
        const View name = Small(tile.Text).TextAlign(Align::Center);
        const View box = Box(OutlinedSurface(), {figure.Justify(Align::Center).Gap(4), name})
                             .Named(NodeName(tile.Text))
                             .Justify(Align::Center)
                             .Padding(theme::SmallGap, 0)
                             .Height(theme::Touch)
                             .Grow();
        // Only a tile that its owner wants to show and hide has somewhere to put its node.
        if (tile.Tile) box.Bind(*tile.Tile);
        wallet.With({box});
    }
    return wallet;
}

View UpgradeRow(std::string name, std::string_view title, const Motif& motif, const Motif& currency,
                UpgradeWidgets& widgets) {
    const View facts = Column({
        Row({Small(title).Grow(), Small().Named("level").Bind(widgets.Level)}).Gap(theme::Gap),
        Value().Named("value").Bind(widgets.Value),
        Spacer(),
        ProgressBar(motif.Accent, widgets.Progress).Height(theme::SmallGap),
    });
    const View buy = BuyButton("buy", currency, motif.Accent).Bind(widgets.Buy);
    // With no height of their own, both parts stretch to the row and stop at the height of a
    // touch, so they get lower with it when SharingHeight squeezes the row.
    for (const View& part : {facts, buy}) part.Height(0).MaxHeight(theme::Touch).AlignY(Align::Stretch);
    return AsRowCard(Card({Icon(motif), facts.Grow(), buy}))
        .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
        .Height(theme::RowHeight)
        .Named(std::move(name));
}

// The label must be in the stack before KeepRoomFor is called, which finds the room as the label's
// parent.
View InRoomOf(const View& label, const std::vector<std::string>& texts) {
    const View room = Stack({label.AlignY(Align::Start)});
    KeepRoomFor(label.As<Label>(), texts);
    return room;
}

// Lays an unseen copy of the label for each text into the same stack. Copies go in at index 0, so
// the label stays last: texts A and B give B, A, label. The next call removes from the front until
// one child is left, which is the label, so nothing else may be put in this stack.
void KeepRoomFor(Label& label, const std::vector<std::string>& texts) {
    Node& room = *label.Parent();
    while (room.Children().size() > 1) room.Remove(*room.Children().front());
    for (const std::string& text : texts) {
        // Alpha 0 keeps the copy in the layout, where a hidden node would give no room. It takes
        // the label's style as it is now, so after a change of size the room has to be made again.
        const View unseen = View::Of<Label>(label.Style()).Posed({.Alpha = 0});
        unseen.As<Label>().SetText(text);
        room.Move(room.Add(unseen), 0);
    }
}

void UseInPlace(Node& part, bool used) {
    part.SetAlpha(used ? 1 : theme::Faded);
    part.SetInteractable(used);
}

// Rows treated this way start from nothing and grow alike up to RowHeight. It replaces the height
// a row was built with, so it is called on the finished row.
View SharingHeight(const View& row) {
    return row.Height(0).MaxHeight(theme::RowHeight).Grow();
}

// The button and the tick lie in one stack and just one of them is active. It needs the pointers
// that PurchaseRow fills.
void PurchaseWidgets::SetOwned(bool owned) const {
    Row->SetColor(owned ? theme::Owned : theme::Card);
    Buy->SetActive(!owned);
    Tick->SetActive(owned);
}

// `button` has to be a SolidButton, the type of the pointer it is bound to. The stack around it
// has a fixed size, so the row stays the same when the tick takes over. It starts as not owned.
View PurchaseRow(std::string name, std::string_view title, const View& button, PurchaseWidgets& widgets) {
    return AsRowCard(
               Card({
                   Column({Strong(title).Named("title").Bind(widgets.Title),
                           Note().Named("description").Bind(widgets.Description)})
                       .Gap(4)
                       .Grow(),
                   Stack({button.Bind(widgets.Buy),
                          Column({Icon("check", theme::Good, theme::SmallIcon),
                                  Small().Named("now").Ink(theme::Good).TextAlign(Align::Center).Bind(widgets.Now)})
                              .Named("owned")
                              .Justify(Align::Center)
                              .Hidden()
                              .Bind(widgets.Tick)})
                       .Width(theme::BuyWidth)
                       .Height(theme::Touch),
               }))
        .Named(std::move(name))
        .Bind(widgets.Row);
}

// The result carries the colour as rich text, so it is meant for a label and not for comparing.
// For 7 it is a quiet "7", two spaces and the title.
std::string NumberedTitle(int number, std::string_view title) {
    return Colored(theme::QuietText, std::to_string(number)) + "  " + std::string(title);
}

// The title starts empty, and the caller fills it through the widgets.
View ClaimRow(std::string name, const View& badge, Color accent, PurchaseWidgets& widgets) {
    const View row = PurchaseRow(std::move(name), {}, SmallButton("claim", "Claim", accent), widgets);
    // Add puts the badge last, and Move then brings it before the words.
    row.As().Move(row.As().Add(badge), 0);
    // The stack is not among the widgets, so it is reached as the button's parent; the button must
    // stay its direct child in PurchaseRow.
    widgets.Buy->Parent()->SetSize({theme::NarrowBuyWidth, theme::Touch});
    return row.Padding(theme::Gap).Gap(theme::Gap);
}

// The whole row is one button, and the arrow at its end is only a picture.
View LinkRow(std::string name, std::string_view title, std::string_view note, const Motif& motif) {
    return AsRowCard(
        Tappable(std::move(name), CardSurface(),
                 {Icon(motif), TitleAndNote(title, note).Grow(), Icon("chevron_right", theme::QuietText)}));
}

// The name goes to the value's label, not to the row. Long words wrap and may make the row taller
// than 92.
View Fact(std::string name, std::string_view text, Label*& value) {
    return Row({Quiet(text).Wrapping().Grow(), Strong().Named(std::move(name)).TextAlign(Align::End).Bind(value)})
        .Gap(theme::Gap)
        .MinHeight(92);
}

View NamedFact(std::string name, Label*& words, Label*& value) {
    const View fact = Fact(std::move(name), {}, value);
    // Relies on Fact putting its words first. The cast is not checked, so another order there
    // would compile and give the wrong node.
    words = static_cast<Label*>(fact.As().Children().front().get());
    return fact;
}

// No gap is needed between facts, as each has a minimum height of its own.
View FactList(const Views& facts) {
    return Card(facts).Padding(theme::Inset, theme::Gap).Gap(0);
}

View EmptyNote(std::string_view icon, std::string_view text) {
    return Column({Icon(icon, theme::Line, theme::HeroIcon), Quiet(text).Wrapping().TextAlign(Align::Center)})
        .Padding(theme::Touch)
        .Gap(theme::Margin);
}

}  // namespace orvak
