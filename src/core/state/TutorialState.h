/*
 * Holds plain data and no logic: which menus and features the player has met, when that was, and
 * which first-run pop-ups have been shown. A flag and its time stamp are tied by position alone,
 * the nth flag to the nth stamp, because the names of several pairs differ. A new entry therefore
 * needs a flag and a stamp at the same place in both runs. Every member starts as false or 0, so a
 * fresh state describes a player who has met nothing.
 */
#pragma once

#include <cstdint>

namespace orvak {

// What the player has been introduced to.
struct TutorialState {
    // Each is set when the menu's tutorial ends, and unlocks its logbook entry.
    bool hasOpenedTheGame = false;
    bool hasOpenedMarket = false;
    bool hasOpenedTasks = false;
    bool hasOpenedUpgradeMenu = false;
    bool hasOpenedAutomations = false;
    bool hasOpenedSimResetMenu = false;
    bool hasOpenedSingularityMenu = false;
    bool hasOpenedLab = false;
    bool hasOpenedArchive = false;
    bool hasOpenedCoT = false;
    bool hasOpenedResearchMenu = false;
    // The twelfth flag, so its time is TokenOpenedTimeStamp, the twelfth stamp, though the names
    // don't match.
    bool HasOpenedAdHub = false;
    bool hasOpenedPartSelMenu = false;
    bool hasSelectedBetaParticle = false;
    bool hasOpenedPremiumShop = false;
    bool hasOpenedEge = false;
    bool hasOpenedInfExpansionMenu = false;
    bool hasOpenedInfUltimaMenu = false;
    bool hasOpenedTalentMenu = false;
    bool hasOpenedAchievements = false;
    bool hasUsedCameraMode = false;
    bool hasOpenedFenixInstitute = false;
    bool hasOpenedGCorp = false;
    bool hasOpenedCorvus = false;
    bool hasOpenedTiberius = false;
    bool hasOpenedOuroboros = false;
    bool hasOpenedPerkTree = false;
    bool hasOpenedColossus = false;
    bool hasOpenedCompanionsMenu = false;
    bool hasOpenedMETalentMenu = false;
    bool hasOpenedT4Achievements = false;
    bool hasOpenedExCenMenu = false;

    // When that was, in the same order: Unix seconds, saved to the minute.
    std::int64_t GameBeganTimeStamp = 0;
    std::int64_t MarketOpenedTimeStamp = 0;
    std::int64_t TasksOpenedTimeStamp = 0;
    std::int64_t UpgradesOpenedTimeStamp = 0;
    std::int64_t AutomationOpenedTimeStamp = 0;
    std::int64_t ResetSimOpenedTimeStamp = 0;
    std::int64_t SingularityOpenedTimeStamp = 0;
    std::int64_t LabOpenedTimeStamp = 0;
    std::int64_t ArchiveOpenedTimeStamp = 0;
    std::int64_t CotOpenedTimeStamp = 0;
    std::int64_t ResearchOpenedTimeStamp = 0;
    std::int64_t TokenOpenedTimeStamp = 0;
    std::int64_t PartSelOpenedTimeStamp = 0;
    std::int64_t BetaIsOpenedTimeStamp = 0;
    std::int64_t ShopIsOpenedTimeStamp = 0;
    std::int64_t EgeIsOpenedTimeStamp = 0;
    std::int64_t InfExpIsOpenedTimeStamp = 0;
    std::int64_t InfUltimaIsOpenedTimeStamp = 0;
    std::int64_t TalentsOpenedTimeStamp = 0;
    std::int64_t AchieveOpenedTimeStamp = 0;
    std::int64_t CameraOpenedTimeStamp = 0;
    // The twenty-second stamp, which goes with hasOpenedFenixInstitute.
    std::int64_t InstOpenedTimeStamp = 0;
    std::int64_t GCorpOpenedTimeStamp = 0;
    std::int64_t CorvusOpenedTimeStamp = 0;
    std::int64_t TiberiusOpenedTimeStamp = 0;
    std::int64_t OuroborosOpenedTimeStamp = 0;
    std::int64_t PerksTimeStamp = 0;
    std::int64_t ColossusOpenedTimeStamp = 0;
    std::int64_t CompsTimeStamp = 0;
    std::int64_t METalentsOpenedTimeStamp = 0;
    std::int64_t T4AchieveOpenedTimeStamp = 0;
    std::int64_t ExCenOpenedTimeStamp = 0;

    // The first-run pop-ups.
    bool popUpMainSeen = false;
    // The pop-up flags have no time stamps, so they stand outside the pairing above.
    bool popUpMain2Seen = false;
    bool popUpSingularitySeen = false;

    // Compares the stamps too: two states with the same flags but different times are unequal. A
    // member added later joins the comparison by itself.
    bool operator==(const TutorialState&) const = default;
};

}  // namespace orvak
