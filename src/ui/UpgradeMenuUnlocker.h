#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "kit/Buttons.h"
#include "ui/Menu.h"

namespace orvak {

enum class Tints;
struct Quote;
struct TintRow;

// The menus, and the panels in them, that start locked.
enum class Unlock {
    Laboratory,
    Equipment,
    Morale,
    Egetuarium,
    EgeDCTrades,
    Archive,
    Trinkets,
    Outpost,
    CoT,
    Institute,
    Infuse,
    Foundations,
    GCorp,
    Corvus,
    Beacon,
    Tiberius,
    Ouroboros,
    IUDC,
    Singularity,
};

template <class T>
using PerUnlock = Numbered<T, Unlock::Laboratory, Unlock::Singularity>;

struct Facility {
    Menu Leads;
    std::optional<Unlock> Lock;
};

// In the order of the upgrade selection, and of the ring that steps through them.
inline constexpr Facility Facilities[] = {
    {Menu::Research, {}},
    {Menu::Lab, Unlock::Laboratory},
    {Menu::Ege, Unlock::Egetuarium},
    {Menu::Archive, Unlock::Archive},
    {Menu::CoT, Unlock::CoT},
    {Menu::Inst, Unlock::Institute},
    {Menu::GCorp, Unlock::GCorp},
    {Menu::Corvus, Unlock::Corvus},
    {Menu::Tiberius, Unlock::Tiberius},
    {Menu::Ouroboros, Unlock::Ouroboros},
};

// A cover that carries the button that takes it away.
struct UnlockCover {
    Unlock Opens;
    Node* Overlay = nullptr;
    SolidButton* Buy = nullptr;  // none on a cover that only follows the flag
};

enum class TileLayout { Normal, Compact, Mini };

struct UpgradeSelectionWidgets {
    struct Tile {
        Menu Leads;
        Button* Open = nullptr;
        Node* Title = nullptr;
        Node* Dot = nullptr;  // news inside the menu, in every layout

        // While it is locked: its title or its icon, and its price. Research is never locked.
        Node* LockedTitle = nullptr;
        Node* LockedIcon = nullptr;
        Node* Price = nullptr;
    };
    Node* Grid = nullptr;
    std::vector<Tile> Tiles;
    std::vector<UnlockCover> Covers;

    void LayOut(TileLayout layout) const;
};

View UpgradeSelectionSheet(UpgradeSelectionWidgets& widgets);

// The currency that an unlock is paid in, for its button; Experience for one that a level opens.
Motif CurrencyOf(Unlock unlock);

// Unlocks the station's facilities, each for a particle's resource or from a level, and keeps their covers in step.
class UpgradeMenuUnlocker : public Manager {
public:
    UpgradeMenuUnlocker(MM& mm, const UpgradeSelectionWidgets& widgets, const PerUnlock<BD>& costs);

    // Other menus add their own covers when they start. A cover with a button can be tinted with the buttons of its
    // menu: bright while it could be bought, and left alone once it has been.
    void AddCover(const UnlockCover& cover);
    void AddCover(const UnlockCover& cover, Tints group);

    BD Cost(Unlock unlock) const { return costs[unlock]; }
    std::string WhatOpens(Unlock unlock) const;  // "Level 8", or the price in the player's notation
    bool IsUnlocked(Unlock unlock) const;
    bool CanBuy(Unlock unlock) const;
    void Buy(Unlock unlock);

    void CheckEverything() { CheckAllUpgradeMenuUnlocks(); }
    void CheckAllUpgradeMenuUnlocks();
    void CheckOuroborosUnlocks() { CheckAllUpgradeMenuUnlocks(); }
    void UpgradeMenuUnlockUpdateTick();
    void LayOutSelection(TileLayout layout) const { widgets.LayOut(layout); }
    // The dot on the menu's tile, which the menu itself keeps.
    void SetTileDot(Menu menu, bool shown) const;

private:
    void Start() override;
    Quote QuoteFor(Unlock unlock) const;
    void Show(const UnlockCover& cover) const;
    TintRow TintOf(const UnlockCover& cover, std::function<bool()> gate) const;

    const UpgradeSelectionWidgets widgets;
    const PerUnlock<BD> costs;
    std::vector<UnlockCover> covers;
};

}  // namespace orvak
