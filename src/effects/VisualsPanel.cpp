/*
 * Connects the visuals menu's controls to the stored settings and draws the controls from those
 * settings. The constructor binds the hooks; most go through On, which makes the change and then
 * calls SetButtonStates, so that one choice can alter how any other control looks. Opening the
 * menu refreshes the captions and states as well. The widgets are thus a picture of the stored
 * state, though closed groups, locks and a few switches are written directly here instead of
 * through BatterySettings.
 */
#include "effects/VisualsPanel.h"

#include "core/TimedRoutines.h"
#include "effects/CameraOrbit.h"
#include "effects/UltraModes.h"
#include "loop/CameraMode.h"
#include "save/SaveSystem.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Segments must lie in the order of the Quality enumerators. SetButtonStates and LightShared rely
// on the same order when they cast back.
Quality QualityAt(std::size_t segment) {
    return static_cast<Quality>(segment);
}

// Lights the quality that these rows share, or none.
template <class Test>
void LightShared(Segments& segments, GameState& state, Test isAmongThem) {
    // Empty means that no row has counted yet, which differs from None, the mark of a
    // disagreement.
    std::optional<std::size_t> shared;
    for (const QualityRow row : QualityRows) {
        if (!row.IsOffered() || !isAmongThem(row)) continue;
        const auto quality = static_cast<std::size_t>(QualityOf(TierOf(state, row)));
        // The first row sets the value, and a later one that differs turns it into None. None
        // matches no quality, so it sticks: Low, Max, Low gives Low, then None, then None again.
        shared = shared.value_or(quality) == quality ? quality : Segments::None;
    }
    segments.Select(shared.value_or(Segments::None));
}

}  // namespace

template <class... Args, class Change>
void VisualsPanel::On(Hook<Args...>& hook, Change change) {
    // The change runs before the refresh, which would otherwise show the old state. The handler
    // holds this panel's address, so the panel must outlive any call of the hook.
    hook += [this, change](Args... args) {
        change(args...);
        SetButtonStates();
    };
}

VisualsPanel::VisualsPanel(MM& mm, const VisualsWidgets& widgets) : Manager(mm), widgets(widgets) {
    BindSettings();
    for (const EffectBlock block : EveryBlock) BindBlock(block);
    // The row's identity is copied into the handler, which therefore doesn't depend on the loop's
    // reference.
    for (const VisualsWidgets::Row& row : widgets.Rows)
        On(row.Tiers->OnChosen, [&mm, of = row.Of](std::size_t tier) { mm.BS->SetQuality(of, QualityAt(tier)); });
}

void VisualsPanel::Start() {
    const auto opened = [this] {
        mm.BS->CheckRenderingComplexityBools();
        mm.Cam->ResetSecret();
        SetTexts();
        // Comes last, so that the controls show what the checks above have left.
        SetButtonStates();
    };
    mm.MN->Attach(Menu::Visuals, {widgets.Menu, opened, [this] { mm.SS->SaveGame(false); }});
}

void VisualsPanel::BindSettings() {
    for (const DisplaySetting setting : EveryDisplaySetting)
        On(widgets.Settings[setting]->OnChosen,
           [this, setting](std::size_t choice) { mm.BS->Select(setting, choice); });
    On(widgets.PostProcessing->OnToggled, [this](bool on) { mm.BS->SetPostProcessing(on); });
    On(widgets.Rotation->OnToggled, [this](bool on) { mm.Orbit->SetParticleRotation(on); });
    On(widgets.AlternateMode->OnToggled, [this](bool on) { mm.alternateModeUIActive = on; });
    On(widgets.AllOff->OnToggled, [this](bool off) { mm.BS->SetAllCompletelyDisabled(off); });
    On(widgets.AllQualities->OnChosen, [this](std::size_t tier) { mm.BS->SetAllQualities(QualityAt(tier)); });
    // Bound without On, as a flash changes no setting and needs no refresh.
    widgets.AllOffCover->OnClick += [this] { FlashAllOffButton(); };

    for (Button* button : {widgets.OpenAll, widgets.CloseAll}) {
        // Which button this is gets settled at binding: closed is true for CloseAll and false for
        // OpenAll, and one handler body serves both.
        On(button->OnClick, [this, closed = button == widgets.CloseAll] {
            for (const EffectBlock block : EveryBlock) ClosedOf(block) = closed;
        });
    }
}

void VisualsPanel::BindBlock(EffectBlock block) {
    // The lookup throws if a block is absent, so the widgets must hold an entry for every block,
    // the etc block included, before the panel is made.
    const VisualsWidgets::Block& shown = widgets.Blocks.at(block);
    // The fold reports whether it is open, but the state keeps whether it is closed, hence the
    // negation here and in SetBlockStates.
    On(shown.Group->OnToggled, [this, block](bool open) { ClosedOf(block) = !open; });
    On(shown.Off->OnToggled, [this, block](bool off) { mm.BS->SetCompletelyDisabled(block, off); });
    On(shown.Lock->OnToggled, [this, block](bool locked) { LockOf(mm, block) = locked; });
    On(shown.Preset->OnChosen, [this, block](std::size_t tier) { mm.BS->SetBlockQuality(block, QualityAt(tier)); });
    // The etc block must leave Ultra null, because its empty optional has no particle to index
    // with.
    if (shown.Ultra) On(shown.Ultra->OnToggled, [this, block](bool on) { mm.BatteryUltraEnabled[*block] = on; });
}

void VisualsPanel::SetTexts() {
    const auto write = [this](DisplaySetting setting, const auto& rates, const char* suffix) {
        // Rates and segments are matched by position, so a setting needs a segment for each of its
        // rates. The cast drops any fraction: 59.9 would read 59.
        for (std::size_t choice = 0; choice < rates.size(); ++choice)
            widgets.Settings[setting]->CaptionAt(choice).SetText(
                mm.Numbers.NumberToString(static_cast<int>(rates[choice])) + suffix);
    };
    write(DisplaySetting::FrameRate, mm.BS->Tuning.FrameRates, "<size=50>fps</size>");
    write(DisplaySetting::CalcRate, mm.BS->Tuning.CalcRates, "x<size=45> /s</size>");
}

void VisualsPanel::SetButtonStates() {
    for (const DisplaySetting setting : EveryDisplaySetting) {
        Segments& choices = *widgets.Settings[setting];
        choices.Select(mm.BS->Chosen(setting));
        // Only the last choice is barred by a cap; the others keep their availability.
        SetAvailable(choices.At(choices.Count() - 1), !mm.BS->IsCapped(setting));
    }
    const bool allOff = mm.BatteryALLCompleteDisable;
    widgets.AllOff->SetOn(allOff);
    widgets.AllOffCover->SetActive(allOff);
    // With all effects off this shows off too, while the stored PostProcDisable keeps its value
    // for later. The bloom card below reads the toggle, so it must be set first.
    widgets.PostProcessing->SetOn(!mm.PostProcDisable && !allOff);
    SetAvailable(*widgets.BloomCard, widgets.PostProcessing->IsOn());
    widgets.Rotation->SetOn(mm.particleRotationEnabled);
    widgets.AlternateMode->SetOn(mm.alternateModeUIActive);

    // Locked blocks have no say in the shared quality. With all effects off no row passes the
    // test, so no segment is lit.
    LightShared(*widgets.AllQualities, mm, [&](QualityRow row) { return !allOff && !LockOf(mm, row.Block); });
    for (const EffectBlock block : EveryBlock) SetBlockStates(block);
    for (const VisualsWidgets::Row& row : widgets.Rows) {
        row.Line->SetActive(IsUnlocked(row.Of));
        row.Tiers->Select(static_cast<std::size_t>(QualityOf(TierOf(mm, row.Of))));
    }
}

void VisualsPanel::SetBlockStates(EffectBlock block) {
    const VisualsWidgets::Block& shown = widgets.Blocks.at(block);
    const bool allOff = mm.BatteryALLCompleteDisable, off = CompleteDisableOf(mm, block), locked = LockOf(mm, block);
    shown.Group->SetActive(IsUnlocked(block));
    shown.Group->SetOpen(!ClosedOf(block));
    // Off outranks Locked: a block that is both reads "Off".
    shown.Group->SetSummary(off || allOff ? "Off" : locked ? "Locked" : "");
    shown.Off->SetOn(off);
    shown.Lock->SetOn(locked);
    // A lock bars the off switch and the qualities but not the lock itself, which could otherwise
    // not be undone. The qualities are barred by the block's own off switch too; the switch stays
    // usable then, so that it can be turned back.
    SetAvailable(*shown.Off, !locked && !allOff);
    SetAvailable(*shown.Qualities, !locked && !allOff && !off);
    LightShared(*shown.Preset, mm, [block](QualityRow row) { return row.Block == block; });
    // What follows is for blocks with an ultra mode, and dereferences the block.
    if (!shown.Ultra) return;
    shown.Ultra->SetOn(mm.BatteryUltraEnabled[*block]);
    shown.UltraBox->SetActive(!mm.Ultra->IsUnlocked(*block));
}

void VisualsPanel::FlashAllOffButton() {
    // Repeated clicks don't stack: the running flash ends and its node is hidden, since it may
    // have been stopped while showing, before a new one starts.
    flash.Stop();
    widgets.AllOffFlash->Hide();
    flash = Run(FlashObject(0.2s, *widgets.AllOffFlash, 3, 0s));
}

bool VisualsPanel::IsUnlocked(EffectBlock block) const {
    // The etc block is settled first, because it has no particle to look up. Either reset is
    // enough to show the group, and its rows are then judged one by one.
    if (!block) return mm.ResetSimPAT || mm.GCorpPAT;
    return block == Particle::Alpha || mm.UnlockedAllTime[*block];
}

bool VisualsPanel::IsUnlocked(QualityRow row) const {
    // A particle's rows need no test of their own, as SetBlockStates already hides their whole
    // group while the particle is locked.
    if (row.Block) return true;
    switch (static_cast<EtcEffect>(row.Number)) {
        case EtcEffect::SingEvent: return mm.SingularityPAT;
        case EtcEffect::GCorp: return mm.GCorpPAT;
        default: return mm.ResetSimPAT;
    }
}

}  // namespace orvak
