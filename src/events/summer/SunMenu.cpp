#include "events/summer/SunMenu.h"

#include "effects/Effects.h"
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/Particle_SummerEvent.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

struct SunRow {
    std::string_view Title;
    std::string_view Icon;
};

// Beta's stats, whose look the sun borrows.
constexpr std::array<SunRow, SunStatCount> Rows{{
    {"Spawn rate", "grain"},
    {"Life time", "timer"},
    {"Attraction", "compress"},
    {"Sphere size", "blur_circular"},
}};

// The label that a buy button shows its price in.
Label* CaptionOf(Node& button) {
    for (const auto& child : button.Children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) return label;
    }
    return nullptr;
}

}  // namespace

View SunMenu(SunMenuWidgets& widgets) {
    // The sun itself, with what it has banked over it, as the station shows a reset's cubes.
    const View banked =
        Column({
                   Row({Icon(theme::SunOutput, theme::IconSize), Hero().Named("banked").Bind(widgets.sunBankedText)})
                       .Gap(theme::Gap)
                       .AlignX(Align::Center),
                   Strong()
                       .Named("rate")
                       .Ink(theme::SunOutput.Accent)
                       .Bind(widgets.outputPerSecText)
                       .AlignX(Align::Center),
                   Quiet("Sun output, banked every second").AlignX(Align::Center),
               })
            .Gap(theme::SmallGap)
            .Justify(Align::End)
            .Padding(theme::Gap);
    const View sun = Stack({ParticleEffect(Particle::Beta).Named("sun").Bind(widgets.eventParticleVFX), banked})
                         .MinHeight(480)
                         .Grow();

    Views rows;
    for (int i = 0; i < SunStatCount; ++i) {
        UpgradeWidgets row;
        // No figure of its own between the title and the bar, so the row is no taller than its button.
        rows.push_back(UpgradeRow(NodeName(Rows[i].Title), Rows[i].Title, {theme::SunOutput.Accent, Rows[i].Icon},
                                  theme::Plinkies, row)
                           .Height(theme::Touch + 2 * theme::SmallGap));
        widgets.LevelText[i] = row.Level;
        widgets.FillMask[i] = row.Progress;
        widgets.BuyButton[i] = row.Buy;
        widgets.CostText[i] = CaptionOf(*row.Buy);
        // A row tells its level and its price; what the stat has come to shows in the sun itself.
        row.Value->Hide();
    }
    // As wide as a sheet, so that the menu keeps its width however short its texts are.
    return Column({sun, Column(rows).Gap(theme::SmallGap)}).Gap(theme::Gap).MinWidth(theme::NarrowSheetWidth).Grow();
}

// The sun's menu, with the effect in it rather than behind it, where the menu's card would hide it; behind it, the sky
// in the glow of the sun.
void InstallSun(CruiseInstaller& in) {
    auto& widgets = in.Widgets<SunMenuWidgets>();
    in.Screen(CruisePlace::SunEffect, [] {
        return Box({.Base = theme::SunOutput.Accent.WithAlpha(0.12f), .Bottom = theme::cruise::Deep}).Named("sun-sky");
    });
    in.Screen(CruisePlace::SunMenu, [&widgets] { return SunMenu(widgets); });
    in.Component(in.cruise.Sun, std::cref(widgets));
}

}  // namespace orvak
