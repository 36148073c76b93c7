#pragma once

#include "core/Manager.h"
#include "ouroboros/OuroborosTuning.h"
#include "ouroboros/OuroborosWidgets.h"

namespace orvak {

// The Cash price of the share at `level`, before any divider: its start cost times the exponent to its level, and from
// every hundredth share on (up to the 1,900th) that exponent once more for each share since.
BD ShareLevelPrice(const ShareTuning& tuning, int level);

// The Ouroboros menu and its shares, bought with Cash. Each share counts 0.05 % and raises six bonuses elsewhere in
// the station; 5 shares open the loop techs and 100 the Zagreus project. Nothing resets them but a new game.
class OuroborosBase : public Manager {
public:
    OuroborosBase(MM& mm, const OuroborosWidgets& widgets, const ShareTuning& tuning);

    const ShareTuning& Tuning() const { return tuning; }

    // The Cash price of `count` shares from `level`, each divided by the companions' divider.
    BD FinalShareCost(int count, int level) const;
    // The price of the bulk amount, only the shares left under the cap counted.
    BD SharesPrice(int count) const;
    bool AllSharesHeld() const { return mm.SharesBought >= tuning.SharesMaxLevel; }
    // Buys `count` shares, no more than are left, if Cash covers them.
    void BuyShares(int count);

    // The share percentage, 0.05 a share.
    BD FinalShareAmount() const;
    // Each bonus's base to the number of shares: all particles, Data Cubes, market buyers, then the staff a level
    // of the laboratory, the archive and the institute.
    BD Bonus(int bonus) const;
    BD Bonus1() const { return Bonus(1); }
    BD Bonus2() const { return Bonus(2); }
    BD Bonus3() const { return Bonus(3); }
    BD Bonus4() const { return Bonus(4); }  // scientists a level
    BD Bonus5() const { return Bonus(5); }  // arch-bots a level
    BD Bonus6() const { return Bonus(6); }  // rebirthologists a level

    // Set as the menu opens; the share panel's return leaves it, and only a close of every menu clears it. While it
    // is set a new bulk amount or a sale of banked Energy brings the texts up to date.
    bool OuroIsOpen() const { return ouroIsOpen; }
    void EveryMenuClosed() { ouroIsOpen = false; }

    // The shares that open the Zagreus project and its loops.
    int ZagreusSharesReq() const { return tuning.ZagreusSharesReq; }

    // The resource texts, the doors and the share panel.
    void Initializer();
    // The Ouroboros tick, after every production tick's texts and every loop-tech purchase: the open menu's amounts
    // and tints, and the loop step, open or not.
    void SetJunoStonesText();
    // On leaving the share panel, and after the tree's respec: the particles and the market work out their outputs
    // again from the bonuses.
    void OnExitBatcher();
    void SetPenroseTexts();
    // The dot on the Zagreus door: a node of the tree can be bought.
    void SetNotificationDotsZAT(bool zatAvailable);

private:
    void Start() override;
    void OpenOuroborosMenu();
    void CheckResourceObjects();
    void CheckOverlays();
    void SetAllTexts();

    const OuroborosWidgets widgets;
    const ShareTuning tuning;
    bool ouroIsOpen = false;
};

}  // namespace orvak
