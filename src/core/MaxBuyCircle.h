#pragma once

#include "core/HoldTimer.h"
#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct MaxBuyCircleWidgets {
    Node* MaxBuyCircleObj = nullptr;
    Image* MaxBuyCircleImage = nullptr;
};

View MaxBuyCircleScreen(MaxBuyCircleWidgets& widgets);

// The timers of every long press in the game, and the circle that fills while a buy button is held for buy-max.
class MaxBuyCircle : public Manager {
public:
    MaxBuyCircle(MM& mm, const MaxBuyCircleWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // Buy-max needs singularity item 15; its lengths are options. The fast-buy options need item 6, the presets item 5.
    HoldTimer MBC{{.Delay = 0.5s, .Confirm = 0.5s, .Linger = 0.35s}};
    HoldTimer FB{{.Delay = 0.3s, .Confirm = 0.2s}};

    HoldTimer SS{{.Delay = 1s}};                        // enter the screen saver
    HoldTimer DESSM{{.Delay = 0.2s, .Confirm = 0.2s}};  // leave it
    HoldTimer AS{{.Delay = 0.6s}};                      // the automation menu's shortcut
    HoldTimer AQM{{.Delay = 0.3s, .Confirm = 0.2s}};    // the automation quick menu
    HoldTimer PQC{{.Delay = 0.15s, .Confirm = 0.15s}};  // the particle quick-change panel
    HoldTimer PSM{{.Delay = 0.3s, .Confirm = 0.2s}};    // the particle selection menu
    HoldTimer TUT{{.Delay = 1.5s}};                     // skip the first tutorial
    HoldTimer RCDs{{.Delay = 3s}};                      // cut the cooldowns short
    HoldTimer QQ{{.Delay = 2s}};                        // save and quit
    HoldTimer LSE{{.Delay = 1.5s}};                     // lock or unlock the sell button
    HoldTimer BBS{{.Delay = 0.6s}};                     // the bulk-buy presets

    void StartMaxBuy(std::function<void()> buyMax) { MBC.Start(std::move(buyMax)); }
    void StopMaxBuy() { MBC.Stop(); }

    // A buy button is being held, with or without item 15, so nothing is sold; it has been held so long that no tap may
    // buy.
    bool MBCBool() const { return MBC.IsRunning(); }
    bool MBCDelay() const { return MBC.IsPastDelay(); }

private:
    void Frame(Seconds elapsed) override;

    const MaxBuyCircleWidgets widgets;
};

}  // namespace orvak
