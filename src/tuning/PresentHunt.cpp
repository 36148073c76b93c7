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
    // particle (2 and 11 Gamma, 10 Epsilon, 13 Helion, 14 Ixion, 15 Juno) lie on that particle's sheet. On a menu the
    // crystals hide down its left edge, the tokens down its right and the time skips in its title row.
    // clang-format off
    hunt.Spots = {
        {.Kind = PresentKind::Crystal, .Index = 0, .Host = TheMainScreen{}, .At = {0.20f, 0.42f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 1, .Host = Menu::Player, .At = {0.09f, 0.35f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 2, .Host = Particle::Gamma, .At = {0.42f, 0.10f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 3, .Host = Menu::Settings, .At = {0.09f, 0.45f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 4, .Host = Menu::Achievements, .At = {0.09f, 0.50f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 5, .Host = Menu::DailyRewards, .At = {0.09f, 0.55f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 6, .Host = Menu::Statistics, .At = {0.09f, 0.60f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 7, .Host = Menu::FAQ, .At = {0.09f, 0.65f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 8, .Host = Menu::Changelog, .At = {0.09f, 0.30f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 9, .Host = Menu::Logbook, .At = {0.09f, 0.35f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 10, .Host = Particle::Epsilon, .At = {0.42f, 0.10f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 11, .Host = Particle::Gamma, .At = {0.30f, 0.93f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 12, .Host = Menu::ResetSim, .At = {0.09f, 0.50f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Crystal, .Index = 13, .Host = Particle::Helion, .At = {0.42f, 0.10f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Crystal, .Index = 14, .Host = Particle::Ixion, .At = {0.42f, 0.10f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Crystal, .Index = 15, .Host = Particle::Juno, .At = {0.42f, 0.10f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 0, .Host = TheMainScreen{}, .At = {0.55f, 0.30f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 1, .Host = Menu::Player, .At = {0.91f, 0.65f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 2, .Host = Particle::Gamma, .At = {0.58f, 0.10f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 3, .Host = Menu::Settings, .At = {0.91f, 0.75f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 4, .Host = Menu::Achievements, .At = {0.91f, 0.80f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 5, .Host = Menu::DailyRewards, .At = {0.91f, 0.45f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 6, .Host = Menu::Statistics, .At = {0.91f, 0.50f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 7, .Host = Menu::FAQ, .At = {0.91f, 0.55f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 8, .Host = Menu::Changelog, .At = {0.91f, 0.60f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 9, .Host = Menu::Logbook, .At = {0.91f, 0.65f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 10, .Host = Particle::Epsilon, .At = {0.58f, 0.10f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 11, .Host = Particle::Gamma, .At = {0.50f, 0.93f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 12, .Host = Menu::ResetSim, .At = {0.91f, 0.80f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Token, .Index = 13, .Host = Particle::Helion, .At = {0.58f, 0.10f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Token, .Index = 14, .Host = Particle::Ixion, .At = {0.58f, 0.10f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Token, .Index = 15, .Host = Particle::Juno, .At = {0.58f, 0.10f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 0, .Host = TheMainScreen{}, .At = {0.80f, 0.50f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 1, .Host = Menu::Player, .At = {0.68f, 0.05f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 2, .Host = Particle::Gamma, .At = {0.74f, 0.10f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 3, .Host = Menu::Settings, .At = {0.68f, 0.05f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 4, .Host = Menu::Achievements, .At = {0.68f, 0.05f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 5, .Host = Menu::DailyRewards, .At = {0.68f, 0.05f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 6, .Host = Menu::Statistics, .At = {0.68f, 0.05f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 7, .Host = Menu::FAQ, .At = {0.68f, 0.05f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 8, .Host = Menu::Changelog, .At = {0.68f, 0.05f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 9, .Host = Menu::Logbook, .At = {0.68f, 0.05f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 10, .Host = Particle::Epsilon, .At = {0.74f, 0.10f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 11, .Host = Particle::Gamma, .At = {0.70f, 0.93f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 12, .Host = Menu::ResetSim, .At = {0.68f, 0.05f}, .Size = PresentSize::Large},
        {.Kind = PresentKind::Timeskip, .Index = 13, .Host = Particle::Helion, .At = {0.74f, 0.10f}, .Size = PresentSize::Small},
        {.Kind = PresentKind::Timeskip, .Index = 14, .Host = Particle::Ixion, .At = {0.74f, 0.10f}, .Size = PresentSize::Medium},
        {.Kind = PresentKind::Timeskip, .Index = 15, .Host = Particle::Juno, .At = {0.74f, 0.10f}, .Size = PresentSize::Large},
    };
    // clang-format on
    return hunt;
}

}  // namespace orvak::tuning
