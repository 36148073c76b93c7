/*
 * Builds the page of visual settings as a tree of views and leaves in VisualsWidgets a pointer to
 * each control that must be driven later. VisualsScreen puts three groups in one list: the rates
 * and brightness, the switches for looks, and the quality rows, one fold a block of effects. The
 * helpers make the rows, and Bind fills the pointers while the tree is being built, so a helper
 * may use a control as soon as its row exists. No setting is read or written here.
 */
#include <fmt/format.h>

#include "effects/UltraModes.h"
#include "effects/VisualsPanel.h"
#include "kit/Kit.h"
#include "particles/Producer.h"

namespace orvak {
namespace {

using Choices = std::vector<Segments::Choice>;

// Each text is used twice, as the caption and, through NodeName, as the name of the choice's node.
// The caption is copied into a string, so the list may go out of scope.
Choices Named(std::initializer_list<std::string_view> texts) {
    Choices choices;
    for (const std::string_view text : texts) choices.push_back({NodeName(text), std::string(text)});
    return choices;
}

Choices Tiers() {
    return Named({"Min", "Low", "Med", "Max"});
}

Choices Steps() {
    return Named({"Min", "Low", "Mid", "High", "Max"});
}

// The other rows of their block have no effect to set.
constexpr Numbered<std::string_view, 1, 4> EtcTitles{{"Reset", "Vortex", "Singularity", "G-Corp"}};

// The title must be a Label, for its text also names the row. The segments take a growth share of
// 2.2 beside it.
View QualityLine(const View& title, Color accent, Segments*& tiers) {
    return Row({title.Grow(), View::Of<Segments>(Tiers(), accent, theme::Panel).Grow(2.2f).Bind(tiers)})
        .Named(NodeName(title.As<Label>().Text()))
        .Gap(theme::Gap);
}

// An empty block stands for the effects that belong to no particle. It has its own entry in
// Blocks, its own titles and the theme's plain accent, so every dereference of the block here
// comes after a check.
View BlockGroup(EffectBlock block, VisualsWidgets& widgets) {
    VisualsWidgets::Block& shown = widgets.Blocks[block];
    const std::string_view name = block ? ParticleName[*block] : "Other effects";
    const Color accent = block ? theme::Legible(theme::Particles[IndexOf(*block)].Accent) : theme::Accent;

    // The preset row comes first and is kept with the block, not in Rows, which holds single
    // effects only.
    const View qualities = Card({QualityLine(Strong("All"), accent, shown.Preset)}).Gap(theme::SmallGap);
    for (const QualityRow row : QualityRows) {
        // A row is passed over if it belongs to another block, if it isn't offered, or if it is in
        // the block without a particle and its number has no title. The last test also guards the
        // lookup in EtcTitles below.
        if (row.Block != block || !row.IsOffered() || (!block && !EtcTitles.Has(row.Number))) continue;
        // The reference is used only in this pass of the loop. Both pointers in it are bound
        // before the next row is added to Rows.
        VisualsWidgets::Row& line = widgets.Rows.emplace_back(VisualsWidgets::Row{row});
        const View title = Quiet(block ? StatTitle(*block, row.Number) : EtcTitles[row.Number]);
        // With adds to the card that the handle stands for, so the result can be dropped although
        // the handle is const.
        qualities.With({QualityLine(title, accent, line.Tiers).Bind(line.Line)});
    }

    Views content{
        Grid(2, {SwitchRow("off", "Turn off", "").Bind(shown.Off), SwitchRow("pin", "Lock", "").Bind(shown.Lock)})
            .Gap(theme::Gap),
        qualities.Bind(shown.Qualities)};
    // The cover is bound apart from the switch it lies on, so it can be shown or hidden without
    // touching the switch.
    if (block && HasUltraMode(*block)) {
        const View cover = LockCover(fmt::format("Ultra opens at {} Singularity Events", UltraModeEvents(*block)));
        content.push_back(SwitchRow("ultra", "Ultra", "").With({cover.Bind(shown.UltraBox)}).Bind(shown.Ultra));
    }
    return FoldGroup(NodeName(name), name, accent, content).Bind(shown.Group);
}

// The rates' units are written large, so their numbers must be larger still.
View RateRow(std::string_view title, std::string_view note, const Choices& choices, Segments*& segments) {
    // OptionRow has to come first: it sets the segments pointer that the loop goes through.
    const View row = OptionRow(NodeName(title), title, note, choices, segments);
    for (std::size_t index = 0; index < segments->Count(); ++index) {
        // The style is copied and only its size changed, so the caption keeps the rest of its
        // look.
        TextStyle style = segments->CaptionAt(index).Style();
        style.Size = theme::TitleSize;
        segments->CaptionAt(index).SetStyle(style);
    }
    return row;
}

Views Performance(VisualsWidgets& widgets) {
    auto& settings = widgets.Settings;
    return {
        RateRow("Frame rate", "Lower saves battery.", Named({"15", "30", "60", "120"}),
                settings[DisplaySetting::FrameRate]),
        RateRow("Calculation rate", "How often amounts move. You earn the same at any rate.", Tiers(),
                settings[DisplaySetting::CalcRate]),
        OptionRow("brightness", "Brightness", "", Steps(), settings[DisplaySetting::Brightness]),
    };
}

Views Looks(VisualsWidgets& widgets) {
    auto& settings = widgets.Settings;
    const View flash = Box(CardSurface(theme::Flash)).Floating().Hidden().Bind(widgets.AllOffFlash);
    // The cover blocks its siblings, and those are just the rows of the inner column: speed,
    // post-processing and bloom. The switch that turns all effects off is outside that column, so
    // it can still be pressed to turn them on again.
    const View cover = Tappable("effects-off", CardSurface(theme::Scrim)).Floating().Blocking(Blocks::Siblings);
    return {
        SwitchRow("all-off", "Turn off all effects", "The particles keep working in the dark.")
            .With({flash})
            .Bind(widgets.AllOff),
        Column({
                   OptionRow("speed", "Effect speed", "", Steps(), settings[DisplaySetting::RenderSpeed]),
                   SwitchRow("post-processing", "Post-processing", "The glow around bright things.")
                       .Bind(widgets.PostProcessing),
                   OptionRow("bloom", "Bloom", "", Named({"Low", "Med", "Max"}), settings[DisplaySetting::Bloom])
                       .Bind(widgets.BloomCard),
                   cover.Bind(widgets.AllOffCover),
               })
            .Gap(theme::Gap),
        SwitchRow("rotation", "Particle rotation", "Drag to turn the particle; pinch or scroll to zoom.")
            .Bind(widgets.Rotation),
        SwitchRow("ultra-buttons", "Ultra mode buttons",
                  fmt::format("In the particle menu, from {} Singularity Events on.", UltraModeEvents(Particle::Alpha)))
            .Bind(widgets.AlternateMode),
    };
}

Views Qualities(VisualsWidgets& widgets) {
    Views views{
        OptionRow("all", "Every effect", "Passes over those that you have locked.", Tiers(), widgets.AllQualities),
        FoldAllRow(Spacer(), widgets.OpenAll, widgets.CloseAll),
    };
    // Each block appends its rows to widgets.Rows and nothing here clears them, so the widgets
    // must be fresh: building the page twice over the same ones would list each effect twice.
    for (const EffectBlock block : EveryBlock) views.push_back(BlockGroup(block, widgets));
    return views;
}

View Section(std::string_view title) {
    return Heading(title).Padding({theme::SmallGap, theme::Gap, 0, 0});
}

}  // namespace

View VisualsScreen(VisualsWidgets& widgets) {
    const View list = List(Performance(widgets))
                          .With({Section("EFFECTS")})
                          .With(Looks(widgets))
                          .With({Section("QUALITY")})
                          .With(Qualities(widgets));
    return FullMenu("visuals", {.Title = "VISUALS", .Body = {list.Grow()}}, widgets.Menu);
}

}  // namespace orvak
