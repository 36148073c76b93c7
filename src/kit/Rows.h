#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "kit/Buttons.h"

// The rows that lists and panels are made of.

namespace orvak {

// Lays a surface or a button out as a row of a list.
View AsRowCard(const View& surface);
View TitleAndNote(std::string_view title, std::string_view note);

// A resource on the main screen: its icon or its initial, the amount and the rate.
struct ChipWidgets {
    Node* Chip = nullptr;
    Node* Icon = nullptr;
    Node* Name = nullptr;
    Label* Amount = nullptr;
    Label* Rate = nullptr;
};
View ResourceChip(std::string name, std::string_view text, const Motif& resource, ChipWidgets& widgets);

// What a menu spends, for its header.
View AmountChip(std::string_view text, const Motif& resource, Label*& amount);

// The amounts a menu is about, side by side at its top, each with its name under it.
struct WalletTile {
    std::string_view Text;
    const Motif& Resource;
    Label*& Amount;
    Node** Tile = nullptr;  // for a tile that is there only at times
};
View Wallet(std::initializer_list<WalletTile> tiles);

// A line of levels: what it is now, how far it is to the next hundred, and the price of more.
struct UpgradeWidgets {
    Label* Value = nullptr;
    Label* Level = nullptr;
    Image* Progress = nullptr;
    SolidButton* Buy = nullptr;
};
View UpgradeRow(std::string name, std::string_view title, const Motif& motif, const Motif& currency,
                UpgradeWidgets& widgets);

// A label laid out in the room of the tallest of the texts that it shows in turn, so that nothing around it moves as
// its text changes. `KeepRoomFor` gives it other texts to make room for.
View InRoomOf(const View& label, const std::vector<std::string>& texts);
void KeepRoomFor(Label& label, const std::vector<std::string>& texts);

// A part of a row that only some of its states use, such as the settings of what is not bought yet. Unused, it keeps
// its room, dimmed and out of reach, so that the row keeps its height whatever state it is in.
void UseInPlace(Node& part, bool used);

// For a row in a sheet: it gets tighter before the sheet has to scroll.
View SharingHeight(const View& row);

// A thing to buy or claim once. Owned, it is calm: no button is left to press, and a tick with what it gives now
// (`Now`, empty if it says nothing) stands in the button's place, so the row keeps its height and nothing below moves.
struct PurchaseWidgets {
    Image* Row = nullptr;
    Label* Title = nullptr;
    Label* Description = nullptr;
    SolidButton* Buy = nullptr;
    Node* Tick = nullptr;
    Label* Now = nullptr;

    void SetOwned(bool owned) const;
};
View PurchaseRow(std::string name, std::string_view title, const View& button, PurchaseWidgets& widgets);
// The title of a numbered row: its number, quiet, and what it does. Players and the records go by the number.
std::string NumberedTitle(int number, std::string_view title);

// A purchase row that starts with a badge and ends in "Claim".
View ClaimRow(std::string name, const View& badge, Color accent, PurchaseWidgets& widgets);

// Leads to another screen.
View LinkRow(std::string name, std::string_view title, std::string_view note, const Motif& motif);

View Fact(std::string name, std::string_view text, Label*& value);
View NamedFact(std::string name, Label*& words, Label*& value);  // a fact whose name changes too
View FactList(const Views& facts);

// Says what will fill an empty list.
View EmptyNote(std::string_view icon, std::string_view text);

}  // namespace orvak
