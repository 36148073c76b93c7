#pragma once

#include <array>
#include <cstddef>

#include "core/Manager.h"

namespace orvak {

// The panels that the game opens by itself, in the order they come when several are due: the welcome back pays the
// time away before anything else is said and its gains follow from its button; then an old save's notices and what its
// fix-ups gave back, and a level reached on that income is announced last. (The notices are put up at start-up, under
// the title, so they stand before a welcome is due, which then waits for them.)
enum class OwnPanel { Welcome, OfflineGains, Notices, FixUps, LevelUp };
inline constexpr std::size_t OwnPanelCount = 5;

// Puts up those panels one at a time, and only while the player's hands are free, no menu and no tutorial is open: a
// panel due
// during a press or a drag waits for the release, so that it neither lands under the finger nor swallows the drag, one
// due while the player reads or buys in a menu waits for the menus to close, and one due while another stands, or a
// tutorial's box, waits for that one to close: a prompt waits for the one before it. The welcome back and its gains
// alone come over a menu: they answer the player's return, when nothing was being done in it.
class PanelQueue : public Manager {
public:
    explicit PanelQueue(MM& mm) : Manager(mm) {}

    // Shows the panel now if it may, or as soon as it may. One that already stands stays as it is. The owner shows its
    // panel only this way, so the queue knows every panel that can stand.
    void Open(OwnPanel which, Node& panel);

    // Hides the panel, or takes it from the queue if it is still waiting.
    void Close(OwnPanel which);

    // It stands, or waits to.
    bool IsDue(OwnPanel which) const;
    // It waits to stand.
    bool Waits(OwnPanel which) const { return waiting[Index(which)]; }
    // One of them stands: a tutorial that comes meanwhile waits for it.
    bool AnyStands() const;

    void Frame(Seconds elapsed) override;

private:
    static std::size_t Index(OwnPanel which) { return static_cast<std::size_t>(which); }
    void ShowNext();
    bool MayShow(OwnPanel which) const;

    std::array<Node*, OwnPanelCount> panels{};
    std::array<bool, OwnPanelCount> waiting{};
};

}  // namespace orvak
