#include "facilities/Install.h"

#include "core/Installer.h"
#include "facilities/Archive.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/FacilityWidgets.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "reset/ResetSteps.h"

namespace orvak {
namespace {

constexpr FacilityLook LaboratoryLook{
    .Name = "lab",
    .Title = "LABORATORY",
    .Look = theme::Laboratory,
    .LineTitles = {{"Scientists", "Equipment", "Morale"}},
    .Pays = {{Particle::Beta, Particle::Beta, Particle::Beta}},
    .Unlocks = {{std::nullopt, Unlock::Equipment, Unlock::Morale}},
    .UnitTitle = "Cool scientists",
    .Help = {{
        "Every scientist you hire works on Alpha: the more of them, the more Energy each Alpha particle brings.",
        "Equipment makes each scientist count for more. Five percent comes with the room; every level adds to it.",
        "Morale multiplies all of that again. Happy scientists are productive scientists.",
        "A reset sends the scientists home, and you hire them again from that run's Goo. Equipment and morale stay "
        "open once you have paid for them.",
        "Cool scientists come with the right perks: one for every ten thousand scientists, each adding to the whole "
        "laboratory's output.",
    }},
    .Automated = AutoRow::Lab};

constexpr FacilityLook ArchiveLook{
    .Name = "archive",
    .Title = "ARCHIVE",
    .Look = theme::Archive,
    .LineTitles = {{"Arch-bots", "Trinkets", "Outposts"}},
    .Pays = {{Particle::Ceti, Particle::Delta, Particle::Epsilon}},
    .Unlocks = {{std::nullopt, Unlock::Trinkets, Unlock::Outpost}},
    .UnitTitle = "Archive experts",
    .Help = {{
        "Arch-bots dig through the station's records, and whatever they find feeds Beta: more bots, more Goo.",
        "Trinkets make every arch-bot count for more. Five percent comes with the shelves; every level adds to it.",
        "Outposts multiply all of that again, out where nobody has dug before.",
        "Each line stops somewhere in the tens of thousands of levels. Past that, the bots have nothing left to find.",
        "Archive experts come with the right perks: one for every 25,000 arch-bots, each adding to the whole "
        "archive's output.",
    }},
    .Automated = AutoRow::Archive};

constexpr FacilityLook InstituteLook{
    .Name = "institute",
    .Title = "FENIX INSTITUTE",
    .Look = theme::Institute,
    .LineTitles = {{"Rebirthologists", "DNA infusion", "Foundations"}},
    .Pays = {{Particle::Fenix, Particle::Fenix, Particle::Fenix}},
    .Unlocks = {{std::nullopt, Unlock::Infuse, Unlock::Foundations}},
    .UnitTitle = "ReGenesists",
    .Help = {{
        "Rebirthologists study what Fenix leaves behind when it burns out, and turn it into Ceti.",
        "DNA infusion makes every rebirthologist count for more. Five percent comes with the labs; every level adds "
        "to it.",
        "Foundations multiply all of that again.",
        "With the right singularity item, holding a button fills a circle, and then buys all that your Fenix pays "
        "for.",
        "ReGenesists come with the right perks: one for every 50,000 rebirthologists, each adding to the whole "
        "institute's output.",
    }},
    .Automated = AutoRow::Inst};

}  // namespace

void InstallResearch(Installer& in, const ResearchTuning& tuning) {
    MM& mm = in.mm;
    ResearchWidgets& widgets = in.Widgets<ResearchWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return ResearchScreen(widgets); });
    in.Manager(mm.Rsch, std::cref(widgets), tuning);

    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.Rsch->CheckEverything(); });
    in.hooks.Recompute.Add(RecomputePhase::Bonuses, [&mm] { mm.Rsch->SetAllResearchBonuses(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Rsch->ResearchTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) mm.ResearchGroup3P = false;
        ResetResearches(mm, depth != ResetDepth::Simulation);
    });
    in.hooks.AfterReset.Add(AfterResetPhase::Unlocks, [&mm](ResetDepth) { mm.Rsch->SelectGroup(1); });
}

// The three facilities that Beta, the bots and Ceti open. Each recomputes its bonus every second, with a breather
// after.
void InstallLaboratory(Installer& in, const FacilityTuning& tuning) {
    MM& mm = in.mm;
    LaboratoryWidgets& widgets = in.Widgets<LaboratoryWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return FacilityScreen(LaboratoryLook, widgets); });
    in.Manager(mm.Lab, std::cref<FacilityWidgets>(widgets), tuning);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.Lab->CheckEverything(true); });
    in.hooks.EverySecond.Add(SecondPhase::Laboratory, [&mm] {
        if (mm.LabP) mm.Lab->LabCalcTick();
        return mm.LabP;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Lab->LabTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth) {
        ResetLaboratory(mm);
        mm.Lab->ClearBonus();
    });
}

void InstallArchive(Installer& in, const FacilityTuning& tuning) {
    MM& mm = in.mm;
    ArchiveWidgets& widgets = in.Widgets<ArchiveWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return FacilityScreen(ArchiveLook, widgets); });
    in.Manager(mm.Archive, std::cref<FacilityWidgets>(widgets), tuning);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.Archive->CheckEverything(true); });
    in.hooks.EverySecond.Add(SecondPhase::Archive, [&mm] {
        if (mm.ArchiveP) mm.Archive->ArchiveCalcTick();
        return mm.ArchiveP;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Archive->ArchiveTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth) {
        ResetArchive(mm);
        mm.Archive->ClearBonus();
    });
}

void InstallFenixInstitute(Installer& in, const FacilityTuning& tuning) {
    MM& mm = in.mm;
    InstituteWidgets& widgets = in.Widgets<InstituteWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return FacilityScreen(InstituteLook, widgets); });
    in.Manager(mm.Inst, std::cref<FacilityWidgets>(widgets), tuning);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.Inst->CheckEverything(true); });
    in.hooks.EverySecond.Add(SecondPhase::Institute, [&mm] {
        if (mm.InstP) mm.Inst->FenixInstCalcTick();
        return mm.InstP;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Inst->FenixInstTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth) {
        ResetFenixInstitute(mm);
        mm.Inst->ClearBonus();
    });
}

void InstallCoT(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.CoT);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.CoT->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.CoT->CoTTextUpdateTick(); });
}

// The Egetuarium's reset clears the City of Tomorrow's Solutions too.
void InstallEgetuarium(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.Ege);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.Ege->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Ege->EgetuariumTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth) { ResetEgetuarium(mm); });
}

}  // namespace orvak
