#include "tuning/PresentHunt.h"

namespace orvak::tuning {

// A day's presents are worth about a day of what the station earns at the levels that hunt: the bot's station makes
// about 450 crystals and 190 tokens a day there, and a day's eight crystal presents hold about 455 crystals, its eight
// token presents about 200 tokens before the token bonus, its time skips about 15 minutes of production. The whole hunt
// is 24 presents a day for 24 days, which is what closes both lanes.
PresentHuntTuning PresentHunt() {
    PresentHuntTuning hunt{
        .PresentsPerDay = 8,
        .MaxPresentClaims = 24 * 24,
        .NotificationDate = 4,
        .crystal = {35, 55, 85},
        .tokens = {15, 25, 35},
        .timeskip03 = {1, 1.8, 2.7},
        .timeskip05 = {0.5, 1, 1.6},
        .timeskip12 = {0, 0.5, 1},
    };
    // Ten places of each kind lie on pages that every player has by the hunt's level; the six that wait for a
    // particle (2 and 11 Gamma, 10 Epsilon, 13 Helion, 14 Ixion, 15 Juno) lie on that particle's sheet. On the main
    // screen each lies at its own place over the particle; a menu's stand on a shelf under its title, a sheet's on one
    // after its rows.
    // clang-format off
    hunt.Spots = {
        {.Kind = PresentKind::Crystal, .Index = 0, .Host = TheMainScreen{}, .At = {0.18f, 0.60f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 1, .Host = Menu::Player, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 2, .Host = Particle::Gamma, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 3, .Host = Menu::Settings, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 4, .Host = Menu::Achievements, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 5, .Host = Menu::DailyRewards, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 6, .Host = Menu::Statistics, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 7, .Host = Menu::FAQ, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 8, .Host = Menu::Changelog, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 9, .Host = Menu::Logbook, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 10, .Host = Particle::Epsilon, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 11, .Host = Particle::Gamma, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 12, .Host = Menu::ResetSim, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 13, .Host = Particle::Helion, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 14, .Host = Particle::Ixion, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 15, .Host = Particle::Juno, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 0, .Host = TheMainScreen{}, .At = {0.60f, 0.64f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 1, .Host = Menu::Player, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 2, .Host = Particle::Gamma, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 3, .Host = Menu::Settings, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 4, .Host = Menu::Achievements, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 5, .Host = Menu::DailyRewards, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 6, .Host = Menu::Statistics, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 7, .Host = Menu::FAQ, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 8, .Host = Menu::Changelog, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 9, .Host = Menu::Logbook, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 10, .Host = Particle::Epsilon, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 11, .Host = Particle::Gamma, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 12, .Host = Menu::ResetSim, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 13, .Host = Particle::Helion, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 14, .Host = Particle::Ixion, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 15, .Host = Particle::Juno, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 0, .Host = TheMainScreen{}, .At = {0.50f, 0.47f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 1, .Host = Menu::Player, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 2, .Host = Particle::Gamma, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 3, .Host = Menu::Settings, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 4, .Host = Menu::Achievements, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 5, .Host = Menu::DailyRewards, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 6, .Host = Menu::Statistics, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 7, .Host = Menu::FAQ, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 8, .Host = Menu::Changelog, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 9, .Host = Menu::Logbook, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 10, .Host = Particle::Epsilon, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 11, .Host = Particle::Gamma, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 12, .Host = Menu::ResetSim, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 13, .Host = Particle::Helion, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 14, .Host = Particle::Ixion, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 15, .Host = Particle::Juno, .Size = PresentSize::Large},
    };
    // clang-format on
    return hunt;
}

}  // namespace orvak::tuning
