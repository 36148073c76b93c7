/*
 * Three overloads let a caller hand over a perk, talent or ZAT loadout in the same way, and the
 * argument's type picks the keys. The loadout isn't const, so a callback that takes its member by
 * reference can fill it as well as read it.
 */
#pragma once

#include "core/state/LoadoutState.h"

// A loadout is an object of its own. These call `row(key, member)` for each of its keys, in order.
namespace orvak::document {

// The callback is taken by value, so results that the caller wants back have to go through a
// reference or pointer it holds.
void PersistLoadout(PerkLoadout& loadout, auto row) {
    row("loadoutName", loadout.loadoutName);
    row("loadoutIsSet", loadout.loadoutIsSet);
    row("redPerks", loadout.redPerks);
    row("bluePerks", loadout.bluePerks);
    row("whitePerks", loadout.whitePerks);
    row("yellowPerks", loadout.yellowPerks);
    row("limePerks", loadout.limePerks);
    row("pinkPerks", loadout.pinkPerks);
    row("orangePerks", loadout.orangePerks);
    row("greenPerks", loadout.greenPerks);
    row("burgundyPerks", loadout.burgundyPerks);
    row("tealPerks", loadout.tealPerks);
    row("whiteInfLevel", loadout.whiteInfLevel);
    row("redInfLevel", loadout.redInfLevel);
    row("blueInfLevel", loadout.blueInfLevel);
    row("yellowInfLevel", loadout.yellowInfLevel);
    row("whiteAttachment", loadout.whiteAttachment);
    row("redAttachment", loadout.redAttachment);
    row("blueAttachment", loadout.blueAttachment);
    row("yellowAttachment", loadout.yellowAttachment);
}

void PersistLoadout(TalentLoadout& loadout, auto row) {
    row("loadoutName", loadout.loadoutName);
    row("loadoutIsSet", loadout.loadoutIsSet);
    row("PPLevels", loadout.PPLevels);
    row("ICLevels", loadout.ICLevels);
}

// A member added to a loadout is passed on only once it has a row here.
void PersistLoadout(ZATLoadout& loadout, auto row) {
    row("loadoutName", loadout.loadoutName);
    row("loadoutIsSet", loadout.loadoutIsSet);
    row("zatLevels", loadout.zatLevels);
}

}  // namespace orvak::document
