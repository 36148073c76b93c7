/*
 * Keeps the titles, icons and opening hints of the token shop's rows in two constant tables and
 * hands them out by reference. Rows are matched to lines by position alone, in the order of
 * TokenOutput and TokenBotLineName. The hints aren't worked out from the rules in TokenLines.cpp,
 * so a changed lock or perk there needs its text changed here as well.
 */
#include "shops/TokenLooks.h"

namespace orvak {
namespace {

// Takes the motif from the theme's particle table, so a particle looks the same in the output rows
// and in both bots' rows.
constexpr Motif Of(Particle particle) {
    return theme::Particles[IndexOf(particle)];
}

// clang-format off
const PerTokenOutput<TokenLook> OutputLooks = {{
    {"Cash", theme::Cash, {}},
    {"Alpha", Of(Particle::Alpha), {}},
    {"Beta", Of(Particle::Beta), "Unlock Beta"},
    {"Ceti", Of(Particle::Ceti), "Unlock Ceti"},
    {"Delta", Of(Particle::Delta), "Unlock Delta"},
    {"Epsilon", Of(Particle::Epsilon), "Unlock Epsilon"},
    {"Fenix", Of(Particle::Fenix), "Unlock Fenix"},
    {"Gamma", Of(Particle::Gamma), "Unlock Gamma"},
    {"Helion", Of(Particle::Helion), "Unlock Helion"},
    {"Ixion", Of(Particle::Ixion), "Unlock Ixion"},
    {"Juno", Of(Particle::Juno), "Unlock Juno"},
}};

// Thirteen supply rows, then thirteen boost rows. Titles such as Tokens and Cash stand in both
// halves, so only the position tells them apart. The hint is empty where the line's lock is None.
const PerTokenBotLine<TokenLook> BotLooks = {{
    {"Crystals", theme::Crystals, {}},
    {"Tokens", theme::Tokens, {}},
    {"Cash", theme::Cash, {}},
    {"Alpha", Of(Particle::Alpha), {}},
    {"Beta", Of(Particle::Beta), {}},
    {"Ceti", Of(Particle::Ceti), {}},
    {"Delta", Of(Particle::Delta), "Unlock Delta"},
    {"Epsilon", Of(Particle::Epsilon), "Unlock Epsilon"},
    {"Fenix", Of(Particle::Fenix), "Unlock Fenix"},
    {"Gamma", Of(Particle::Gamma), "Unlock Gamma and take the green tree's fourth perk"},
    {"Helion", Of(Particle::Helion), "Unlock Helion and take the burgundy tree's fifth perk"},
    {"Ixion", Of(Particle::Ixion), "The bots don't carry it yet"},
    {"Juno", Of(Particle::Juno), "The bots don't carry it yet"},
    {"Duration", {theme::IconInk, "timer"}, {}},
    {"Tokens", theme::Tokens, {}},
    {"Cash", theme::Cash, {}},
    {"Alpha", Of(Particle::Alpha), {}},
    {"Beta", Of(Particle::Beta), {}},
    {"Ceti", Of(Particle::Ceti), {}},
    {"Delta", Of(Particle::Delta), "Unlock Delta"},
    {"Epsilon", Of(Particle::Epsilon), "Unlock Epsilon"},
    {"Fenix", Of(Particle::Fenix), "Unlock Fenix"},
    {"Gamma", Of(Particle::Gamma), "Unlock Gamma and take the green tree's fourth perk"},
    {"Helion", Of(Particle::Helion), "Unlock Helion and take the burgundy tree's fifth perk"},
    {"Ixion", Of(Particle::Ixion), "The bots don't carry it yet"},
    {"Juno", Of(Particle::Juno), "The bots don't carry it yet"},
}};
// clang-format on

}  // namespace

// The table lives as long as the program, so a caller may keep the reference.
const PerTokenOutput<TokenLook>& TokenOutputLooks() {
    return OutputLooks;
}

const PerTokenBotLine<TokenLook>& TokenBotLooks() {
    return BotLooks;
}

}  // namespace orvak
