#include "records/Tutorial.h"

#include "progression/OpeningLevels.h"

namespace orvak {

// In the order of Tutorial. The first sequence's pages are also named in FirstTutorial.cpp.
const TutorialRows& Tutorials() {
    using S = GameState;
    // clang-format off
    static const TutorialRows rows{{
        {.Title = "First day", .Flag = &S::hasOpenedTheGame, .Stamp = &S::GameBeganTimeStamp,
         .Pages = {
             {"Ah, the new human. Welcome to the Outer Vesper Research Array Keep. Here at ORVAK Labs we make "
              "particles. You will have heard of our Alpha Energy."},
             {"Alpha Energy powers everything, me included. Your job is to produce it and turn it into revenue. I take "
              "a personal interest."},
             {"Your workstation. Top left: the Energy you have, and how fast it comes. In the middle: the particle "
              "chamber. Below it: Sell Energy, which does what it says.", "main/energy"},
             {"Selling also earns XP, which fills the bar at the top. Go on, sell some Energy.", "main/xp"},
             {"Your first Cash. Well done. I have noted it in your file, which was empty. Let's continue.",
              "main/cash"},
             {"Cash is for spending, and the Alpha particle is what to spend it on. This button opens its upgrades. "
              "Allow me.", "main/bar/alpha"},
             {"Alpha is upgraded here. Each particle has its own modifiers, and all of them mean more.", "main/alpha",
              true},
             {"Research facilities come later. Until then, try not to stare into the particles. Your predecessor did, "
              "and is in some sense still here."},
             {"That concludes your training. Sell, upgrade, sell again. I will be back at Level 1."}},
         .Footnote = "Spawn rate is how many particles appear, lifetime how long each lasts, and velocity how fast it "
                     "goes. Your Energy is the three multiplied.",
         .FootnoteAfter = 6},
        {.Title = "The Market", .Flag = &S::hasOpenedMarket, .Stamp = &S::MarketOpenedTimeStamp,
         .Pages = {
             {"Back, as promised. Welcome to the Market, where Energy is worth what we say it is.", {}, true},
             {"Raise the price of Energy, or find more buyers. Either way, every sale pays more.", "main/market",
              true}},
         .Footnote = "The price is what one Energy sells for. Every buyer pays it in full, for the same Energy. "
                     "Nobody has complained.",
         .FootnoteAfter = 1},
        {.Title = "Automation", .InMenu = Menu::Automation,
         .Flag = &S::hasOpenedAutomations, .Stamp = &S::AutomationOpenedTimeStamp,
         .Pages = {
             {"The Automation Hub: pay Cash, and a machine does your job. Start with Auto Sell. It sells your Energy "
              "at every interval."},
             {"More automations unlock as you go, and each can be upgraded. The sliders set their timing. Those that "
              "buy spend what Cash they can, so switch them off to save up. Try not to feel replaced."}}},
        {.Title = "Tasks", .InMenu = Menu::TaskRewards, .Flag = &S::hasOpenedTasks, .Stamp = &S::TasksOpenedTimeStamp,
         .Pages = {
             {"Tasker4000, maintenance. I have four thousand tasks and two arms. Lend me yours."},
             {"Tap the task button when it shows. Each task pays a random time skip, and enough tasks pay rewards that "
              "last for good."},
             {"You will find both in the Toolbelt. Please put it back afterwards."}},
         .Speaker = {"Tasker4000", "engineering"}},
        {.Title = "Particles", .InMenu = Menu::ParticleSelection,
         .Flag = &S::hasOpenedPartSelMenu, .Stamp = &S::PartSelOpenedTimeStamp,
         .Pages = {
             {"Buy new particles here, and choose which one is in the chamber. The others keep working unwatched, so "
              "the more the better."}}},
        {.Title = "Upgrades", .Flag = &S::hasOpenedUpgradeMenu, .Stamp = &S::UpgradesOpenedTimeStamp,
         .Pages = {
             {"The rest of the station, one upgrade menu to a door. For now your key fits only Research.",
              "main/upgrades/research", true}}},
        {.Title = "The Egetuarium", .InMenu = Menu::Ege, .Flag = &S::hasOpenedEge, .Stamp = &S::EgeIsOpenedTimeStamp,
         .Pages = {
             {"The Egetuarium turns particles into Artifacts, and trades Artifacts for particle multipliers. Don't ask "
              "who is buying."}}},
        {.Title = "Beta", .Flag = &S::hasSelectedBetaParticle, .Stamp = &S::BetaIsOpenedTimeStamp,
         .Pages = {
             {"Beta, your second particle. It is upgraded like Alpha and makes Goo, which the Beta Lab under Upgrades "
              "is oddly keen on."}}},
        {.Title = "The Beta Lab", .InMenu = Menu::Lab, .Flag = &S::hasOpenedLab, .Stamp = &S::LabOpenedTimeStamp,
         .Pages = {
             {"Mind the floor, it's Goo. Hire scientists and we will make Alpha stronger. The extra multipliers cost a "
              "great deal of Goo, and are worth it."}},
         .Speaker = {"Lab scientist", "biotech"}},
        {.Title = "The Archive", .InMenu = Menu::Archive,
         .Flag = &S::hasOpenedArchive, .Stamp = &S::ArchiveOpenedTimeStamp,
         .Pages = {
             {"The Archive Initiative boosts Beta with archeologists, trinkets and outposts. It works like the Lab, "
              "with more dust."}}},
        {.Title = "Research", .InMenu = Menu::Research,
         .Flag = &S::hasOpenedResearchMenu, .Stamp = &S::ResearchOpenedTimeStamp,
         .Pages = {
             {"The research center. Fund a research with Cash, once, and some part of the station gets better. Science "
              "is rarely this reliable."}}},
        {.Title = "The City of Tomorrow", .InMenu = Menu::CoT,
         .Flag = &S::hasOpenedCoT, .Stamp = &S::CotOpenedTimeStamp,
         .Pages = {
             {"Epsilon Diamonds and Fenix Fires buy Solutions here. Each raises the output of Alpha, Beta, Ceti and "
              "Delta. The problems are supplied free."}}},
        {.Title = "Achievements", .InMenu = Menu::Achievements,
         .Flag = &S::hasOpenedAchievements, .Stamp = &S::AchieveOpenedTimeStamp,
         .Pages = {
             {"The Achievements Hub rewards you for milestones you were going to reach anyway. The higher the tier, "
              "the greater the reward."}}},
        {.Title = "The Shop", .InMenu = Menu::PremiumShop,
         .Flag = &S::hasOpenedPremiumShop, .Stamp = &S::ShopIsOpenedTimeStamp,
         .Pages = {
             {"Welcome to the Shop. The Crystal Upgrades are the part worth your time.", "premium/upgrades"},
             {"Here are 100 Crystals, free. Accounting believes they evaporated."}}},
        {.Title = "Tokens", .InMenu = Menu::AdHub, .Flag = &S::HasOpenedAdHub, .Stamp = &S::TokenOpenedTimeStamp,
         .Pages = {
             {"The bot hub offers two services: the supply bot, which delivers, and the boost bot, which boosts "
              "your Cash while it is charged."},
             {"Using a service earns Tokens for the token shop. Yes, they pay you. I have stopped asking."}}},
        {.Title = "The camera", .Flag = &S::hasUsedCameraMode, .Stamp = &S::CameraOpenedTimeStamp,
         .Pages = {
             {"The Deluxe Camera shows the particle chamber up close, with nothing in the way. To come back, press "
              "on it and hold still for a second.", "main/camera", true},
             {"Hold the camera button for one second to start the screensaver. The station works on in the dark.",
              "main/camera", true}}},
        {.Title = "The Expansion Series", .Flag = &S::hasOpenedInfExpansionMenu, .Stamp = &S::InfExpIsOpenedTimeStamp,
         .Pages = {{"The Expansion Series is now open, under Infinity Upgrades. Infinity needed the room.",
                    "reset-simulation/infinity", true}},
         .Ready = [](const S& state) { return state.PlayerLevel >= OpensAt.ExpansionSeries && state.hasOpenedSimResetMenu; }},
        {.Title = "The Ultima Series", .Flag = &S::hasOpenedInfUltimaMenu, .Stamp = &S::InfUltimaIsOpenedTimeStamp,
         .Pages = {{"The Ultima Series is now open, under Infinity Upgrades. It is the last, until the next.",
                    "reset-simulation/infinity", true}},
         .Ready = [](const S& state) { return state.PlayerLevel >= OpensAt.UltimaSeries && state.hasOpenedInfExpansionMenu; }},
        {.Title = "The Simulation Reset", .Flag = &S::hasOpenedSimResetMenu, .Stamp = &S::ResetSimOpenedTimeStamp,
         .Pages = {
             {"I should mention that this is a simulation. A Simulation Reset wipes its progress, and presses what you "
              "have learned into Data Cubes.", "reset-simulation/gain"},
             {"Data Cubes buy upgrades that last through every reset. You will be back here sooner each time. It is "
              "worth it.", "reset-simulation/data-cubes", true}}},
        {.Title = "The Singularity", .InMenu = Menu::Singularity,
         .Flag = &S::hasOpenedSingularityMenu, .Stamp = &S::SingularityOpenedTimeStamp,
         .Pages = {
             {"The Singularity crushes Data Cubes into Singularity Cubes, and those charge prisms."},
             {"It also moves you to a new universe. There is no need to pack."},
             {"You lose all that a Simulation Reset takes, and your Data Cubes, their Milestones, the Infinity "
              "Upgrades and the Infinity Multipliers. But a charged prism comes with you, to spend on a perk."},
             {"Go as soon as you can. Tap the vortex; it doesn't hurt for long."}},
         .Ready = [](const S& state) { return state.hasOpenedSimResetMenu; }},
        {.Title = "Talents", .InMenu = Menu::Talents,
         .Flag = &S::hasOpenedTalentMenu, .Stamp = &S::TalentsOpenedTimeStamp,
         .Pages = {
             {"From now on each level gives you Level Points to spend on talents. We knew you had some."},
             {"There are two trees. Each opens row by row, as you spend points in it."},
             {"If you regret a choice, Refund LP takes them all back. Once per simulation, at most."}}},
        {.Title = "The Gamma Corporation", .InMenu = Menu::GCorp,
         .Flag = &S::hasOpenedGCorp, .Stamp = &S::GCorpOpenedTimeStamp,
         .Pages = {
             {"The Gamma Corporation converts Gamma Cores into G-Points. It has three upgrades, and no comment."},
             {"This one adds G-Points to each conversion: one more per upgrade, at first.", "gcorp/base"},
             {"This one multiplies them, by 50% more per upgrade.", "gcorp/multiplier"},
             {"And this one shortens the time between conversions.", "gcorp/interval"},
             {"Spend G-Points in the G-Point Shop, on companions and modules."}}},
        {.Title = "The Fenix Institute", .InMenu = Menu::Inst,
         .Flag = &S::hasOpenedFenixInstitute, .Stamp = &S::InstOpenedTimeStamp,
         .Pages = {
             {"The institute uses Fenix particles to improve Ceti's output. It works like the Archive and the Lab, and "
              "has burned down twice."}}},
        {.Title = "Perks", .InMenu = Menu::PerkTree, .Flag = &S::hasOpenedPerkTree, .Stamp = &S::PerksTimeStamp,
         .Pages = {
             {"You have a charged prism. Spend it on a perk. Perks survive every Simulation Reset."},
             {"The paths go by colour: red for Alpha and research, blue for Beta and the Lab, white for a bit of "
              "everything."},
             {"Stay with red, blue and white at first. The other colours can wait."},
             {"Respec takes your perks back at any time, so no choice is for ever."},
             {"Experiment. If you forget this advice, it is in the Logbook, in the Player Menu."}},
         .Ready = [](const S& state) { return state.ChargedPrisms >= 1; }},
        {.Title = "Companions", .InMenu = Menu::Companions,
         .Flag = &S::hasOpenedCompanionsMenu, .Stamp = &S::CompsTimeStamp,
         .Pages = {
             {"Companions work for G-Points. Friendship is extra."},
             {"Each wants a high enough Gamma Rank. Spending G-Points raises it."},
             {"When two give the same bonus, their bonuses multiply."},
             {"From a level that depends on its rarity, a companion stays with you through resets."},
             {"G-Points do not. Spend them before you go."}}},
        {.Title = "The Economizer", .Flag = &S::hasOpenedMETalentMenu, .Stamp = &S::METalentsOpenedTimeStamp,
         .Pages = {
             {"The Multiversal Economizer is a third talent tree. It makes things cheaper."},
             {"Except itself: every level costs 5 LP. You are not meant to finish it soon."}}},
        {.Title = "Tier 4 achievements", .Flag = &S::hasOpenedT4Achievements, .Stamp = &S::T4AchieveOpenedTimeStamp,
         .Pages = {{"A tier 4 achievement tells you what it wanted only after you have done it. Like management."}}},
        {.Title = "Chests", .Flag = &S::hasOpenedExCenMenu, .Stamp = &S::ExCenOpenedTimeStamp,
         .Pages = {
             {"Greetings. I am JMM13, a harvester. ORVAK Labs ordered thirteen jars of jam."},
             {"As there is no crop, I have been digging in the wasteland. A civilisation vanished there."},
             {"It left chests. Quite a lot of chests. This box counts down to the next small one, and counts the "
              "day's.", "main/rewards/basic-chest"},
             {"This one is for the rare ones. I could gather them for you as they come. A tap on a box shows what a "
              "chest holds. It would be nice to harvest something.", "main/rewards/rare-chest"}},
         .Speaker = {"JMM13", "agriculture"}},
    }};
    // clang-format on
    return rows;
}

}  // namespace orvak
