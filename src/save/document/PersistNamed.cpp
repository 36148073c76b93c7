/*
 * Binds the fields that have a key of their own instead of a slot. PersistNamed goes through the
 * state in writing order and calls PersistHunt twice, for the hunt under way and for the one kept
 * aside. Both hunts lie flat at the top of the document, so the second needs other keys. Moving a
 * line moves its key in what is written.
 */
#include "save/document/Bindings.h"

namespace orvak::document {

namespace {

// A present hunt, the one under way or the one kept aside, whose keys begin with "kept".
void PersistHunt(Bindings& doc, PresentHunt& h, bool kept) {
    // Each call below passes both keys and the flag picks one, so a single list serves both hunts.
    // With kept set, totalPresentsClaimed is bound as "keptTotalPresentsClaimed"; without it,
    // under its plain name. A wrong pairing would mix up one hunt only, and is easy to miss.
    const auto key = [&](std::string_view current, std::string_view keptKey, NamedField field) {
        doc.Key(kept ? keptKey : current, field);
    };
    key("atnasLaneRewardClaimed", "keptAtnasLaneRewardClaimed", &h.atnasLaneRewardClaimed);
    key("crystalPresentsClaims", "keptCrystalPresentsClaims", &h.crystalPresentsClaims);
    key("tokenPresentsClaims", "keptTokenPresentsClaims", &h.tokenPresentsClaims);
    key("timeskipPresentsClaims", "keptTimeskipPresentsClaims", &h.timeskipPresentsClaims);
    key("firstTimeChristmas", "keptFirstTimeChristmas", &h.firstTimeChristmas);
    key("totalPresentsClaimed", "keptTotalPresentsClaimed", &h.totalPresentsClaimed);
    key("atnasRewardLaneProgress", "keptAtnasRewardLaneProgress", &h.atnasRewardLaneProgress);
    key("presentsClaimedToday", "keptPresentsClaimedToday", &h.presentsClaimedToday);
    key("todaysCrystalPresents", "keptTodaysCrystalPresents", &h.todaysCrystalPresents);
    key("todaysTokenPresents", "keptTodaysTokenPresents", &h.todaysTokenPresents);
    key("todaysTimeskipPresents", "keptTodaysTimeskipPresents", &h.todaysTimeskipPresents);
    key("atnasDrawnForReset", "keptAtnasDrawnForReset", &h.atnasDrawnForReset);
    // The year comes last here but first in PersistHuntRows, which lists the same thirteen members
    // for the earlier hunts. A new member of PresentHunt needs a line in both.
    key("atnasHuntYear", "keptAtnasHuntYear", &h.atnasHuntYear);
}

}  // namespace

// The fields with a key of their own, in the order in which they are written.
void PersistNamed(Bindings& doc, GameState& s) {
    // The third argument is an older key, here the long name that ONSC stands for.
    doc.Key("ONSC", &s.v08208OldNewSaveCheck, "v08208OldNewSaveCheck");
    doc.Key("GV", &s.GameVersion);
    // The records stand here.
    doc.Key("name", &s.Username);

    // The state is itself a PresentHunt, so it is passed whole and its hunt members are bound.
    // KeptHunt is a separate member of the same type.
    PersistHunt(doc, s, false);
    PersistHunt(doc, s.KeptHunt, true);
    // The hunts in this list can use the plain keys without a clash, since each is an object of
    // its own.
    doc.Key("earlierHunts", &s.EarlierHunts);

    doc.Key("keptGiftReset", &s.KeptGiftReset);
    doc.Key("keptGiftCycleCount", &s.KeptGiftCycleCount);
    doc.Key("keptGiftClaims", &s.KeptGiftClaims);
    doc.Key("keptGiftCycles", &s.KeptGiftCycles);
    doc.Key("daysStoodOn", &s.DaysStoodOn);
    doc.Key("keptHuntDays", &s.KeptHuntDays);
    doc.Key("closedThrough", &s.ClosedThrough);
    doc.Key("limitsDay", &s.LimitsDay);
    doc.Key("limitsDue", &s.LimitsDue);
    doc.Key("keptDays", &s.KeptDays);

    doc.Key("haulerMineLanesUnlocked", &s.haulerMineLanesUnlocked);
    doc.Key("haulerMineLaneProgress", &s.haulerMineLaneProgress);
    doc.Key("currentLaneRewardsClaimed", &s.currentLaneRewardsClaimed);
    doc.Key("unlockedLaneRewardBoxes", &s.unlockedLaneRewardBoxes);
    doc.Key("rareDirtTimesExchanged", &s.rareDirtTimesExchanged);
    doc.Key("exoticDirtTimesExchanged", &s.exoticDirtTimesExchanged);
    doc.Key("HaulerMineMilestoneLevels", &s.HaulerMineMilestoneLevels);
    doc.Key("HaulerMineMilestonesUnlocked", &s.HaulerMineMilestonesUnlocked);
    doc.Key("tokensGainedFromMilestones", &s.tokensGainedFromMilestones);
    doc.Key("oneTimeSetTokenGains", &s.oneTimeSetTokenGains);
    doc.Key("claimedHaulerMilestonesHidden", &s.claimedHaulerMilestonesHidden);
    doc.Key("rareDirt", &s.rareDirt);
    doc.Key("rareDirtAllTime", &s.rareDirtAllTime);
    doc.Key("exoticDirt", &s.exoticDirt);
    doc.Key("exoticDirtAllTime", &s.exoticDirtAllTime);
    doc.Key("secondsAddedToHaulerAllTime", &s.secondsAddedToHaulerAllTime);
    doc.Key("crystalsFromHaulerAllTime", &s.crystalsFromHaulerAllTime);
    doc.Key("tokensFromHaulerAllTime", &s.tokensFromHaulerAllTime);
    doc.Key("timeskip03FromHaulerAllTime", &s.timeskip03FromHaulerAllTime);
    doc.Key("timeskip05FromHaulerAllTime", &s.timeskip05FromHaulerAllTime);
    doc.Key("timeskip12FromHaulerAllTime", &s.timeskip12FromHaulerAllTime);
    doc.Key("taskTicketsFromHaulerAllTime", &s.taskTicketsFromHaulerAllTime);
    doc.Key("tasksDoneFromHaulerAllTime", &s.tasksDoneFromHaulerAllTime);
    doc.Key("haulerMineUnlocked", &s.haulerMineUnlocked);
    // The key has to stay spelled as it is. A document written under this spelling would not be
    // matched by another one, unless this one were passed on as an older key, as ONSC does.
    doc.Key("hasRecievedStartingDirt", &s.hasRecievedStartingDirt);
    doc.Key("startingDirtAmount", &s.startingDirtAmount);
    doc.Key("totalHaulerClaims", &s.totalHaulerClaims);
    doc.Key("haulerMineUnlockDate", &s.haulerMineUnlockDate);

    doc.Key("Mod19DCReplicatorRetained", &s.Mod19DCReplicatorRetained);
    doc.Key("Mod20SCReplicatorRetained", &s.Mod20SCReplicatorRetained);

    // Keys count from 1 and the arrays from 0, so perkLoadout3 is perkLoadouts[2]. Each loadout
    // has a line of its own, and a longer array would need more lines.
    doc.Key("perkLoadout1", &s.perkLoadouts[0]);
    doc.Key("perkLoadout2", &s.perkLoadouts[1]);
    doc.Key("perkLoadout3", &s.perkLoadouts[2]);
    doc.Key("talentsLoadout1", &s.talentsLoadouts[0]);
    doc.Key("talentsLoadout2", &s.talentsLoadouts[1]);
    doc.Key("talentsLoadout3", &s.talentsLoadouts[2]);
    doc.Key("zatLoadout1", &s.zatLoadouts[0]);
    doc.Key("zatLoadout2", &s.zatLoadouts[1]);
    doc.Key("zatLoadout3", &s.zatLoadouts[2]);
    // The empty braces stand for no older keys and are there to reach the range argument. AnyValue
    // sets no narrower limit on which loadout is current.
    doc.Key("currentPerkLoadout", &s.currentPerkLoadout, {}, AnyValue);
    doc.Key("currentTalentLoadout", &s.currentTalentLoadout, {}, AnyValue);
    doc.Key("currentZATLoadout", &s.currentZATLoadout, {}, AnyValue);
    doc.Key("oneTimeSetCurrentLoadouts", &s.oneTimeSetCurrentLoadouts);
    doc.Key("respecPerks", &s.respecPerks);

    doc.Key("googleUserName", &s.googleUserName);
    doc.Key("googleID", &s.googleID);
    doc.Key("cloudAccount", &s.CloudAccount);
    doc.Key("cloudVersion", &s.CloudVersion);
    doc.Key("cloudSent", &s.CloudSent);

    // The cast picks the summer event part of the state, so that Key gets that type and binds it
    // whole under one key. A plain &s would pass the entire GameState. The hunt under way is
    // treated otherwise, with its members spread over the top of the document.
    doc.Key("summerCruise", static_cast<SummerEventState*>(&s));
    doc.Key("keptCruise", &s.KeptCruise);
}

}  // namespace orvak::document
