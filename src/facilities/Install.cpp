/*
 * Connects research and the facilities to the game. Each function fetches its widgets, registers a
 * screen, has the Installer set up the manager in its MM slot, and then hangs the manager's work
 * on the hooks for recomputing, text and resets. The laboratory, the archive and the institute
 * share one template and differ only in the constants and pointers passed to it. The hooks run
 * long after these functions return, so what they capture by reference has to live as long as they
 * do.
 */
#include "facilities/Install.h"

#include "core/Installer.h"
#include "facilities/Archive.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/FacilityWidgets.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "particles/BulkBuy.h"
#include "reset/ResetSteps.h"

namespace orvak {
namespace {

// The entries of LineTitles, Pays and Unlocks at one position describe the same line, in the order
// that the Laboratory constructor gives its Lines; moving one means moving all. The nullopt marks
// a line that waits for no unlock. The ten thousand in the help repeats the 10'000 in
// CurrentCoolScientists(), so change them together.
constexpr FacilityLook LaboratoryLook{
    .Name = "lab",
    .Title = "LABORATORY",
    .Look = theme::Laboratory,
    .LineTitles = {{"Scientists", "Equipment", "Morale"}},
    .Pays = {{Particle::Beta, Particle::Beta, Particle::Beta}},
    .Unlocks = {{std::nullopt, Unlock::Equipment, Unlock::Morale}},
    .UnitTitle = "Cool scientists",
    .Help = {{
        "Scientists work on Alpha. Each one you hire adds to the Energy every Alpha particle brings. They are paid "
        "in Goo, and do not ask what it is.",
        "Equipment makes each scientist count for more. The room comes with five percent; every level adds more.",
        "Morale multiplies the whole lot again. I am told it can be bought. The scientists are not told.",
        "A reset sends the scientists home, and you hire them again from that run's Goo. Equipment and morale, once "
        "paid for, stay open.",
        "With the right perks, cool scientists turn up: one for every ten thousand scientists, each adding to the "
        "whole laboratory's output. They bring their own sunglasses.",
    }},
    .Automated = AutoRow::Lab};

// Here each line is paid in a particle of its own, so the order of Pays matters, unlike in the
// other two looks, where one particle pays for all three lines.
constexpr FacilityLook ArchiveLook{
    .Name = "archive",
    .Title = "ARCHIVE",
    .Look = theme::Archive,
    .LineTitles = {{"Arch-bots", "Trinkets", "Outposts"}},
    .Pays = {{Particle::Ceti, Particle::Delta, Particle::Epsilon}},
    .Unlocks = {{std::nullopt, Unlock::Trinkets, Unlock::Outpost}},
    .UnitTitle = "Archive experts",
    .Help = {{
        "Arch-bots dig through the station's records. What they find feeds Beta: more bots, more Goo. Most of what "
        "they find is my old memos.",
        "Trinkets make every arch-bot count for more. The shelves come with five percent; every level adds more.",
        "Outposts multiply the whole lot again, out where nobody has dug before. Nobody had a reason to.",
        "Each line stops somewhere in the tens of thousands of levels. Past that, there is nothing left to find.",
        "With the right perks, archive experts turn up: one for every 25,000 arch-bots, each adding to the whole "
        "archive's output.",
    }},
    .Automated = AutoRow::Archive};

// The help repeats numbers that the code keeps elsewhere: the five percent is the + 5 in
// CurrentDNAInfuseBonus(), and the 50,000 is the first step of the ReGenesists.
constexpr FacilityLook InstituteLook{
    .Name = "institute",
    .Title = "FENIX INSTITUTE",
    .Look = theme::Institute,
    .LineTitles = {{"Rebirthologists", "DNA infusion", "Foundations"}},
    .Pays = {{Particle::Fenix, Particle::Fenix, Particle::Fenix}},
    .Unlocks = {{std::nullopt, Unlock::Infuse, Unlock::Foundations}},
    .UnitTitle = "ReGenesists",
    .Help = {{
        "Rebirthologists study what Fenix leaves behind when it burns out, and turn it into more Ceti. It is a "
        "living. Theirs, mostly.",
        "DNA infusion makes every rebirthologist count for more. The labs come with five percent; every level adds "
        "more.",
        "Foundations multiply the whole lot again. The institute stands on them, in the figurative sense.",
        "Hold a button and it keeps buying. With the right singularity item the hold fills a circle instead, then "
        "buys all that your Fenix pays for.",
        "With the right perks, ReGenesists turn up: one for every 50,000 rebirthologists, each adding to the whole "
        "institute's output.",
    }},
    .Automated = AutoRow::Inst};

}  // namespace

void InstallResearch(Installer& in, const ResearchTuning& tuning) {
    MM& mm = in.mm;
    ResearchWidgets& widgets = in.Widgets<ResearchWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return ResearchScreen(widgets); });
    in.Manager(mm.Rsch, std::cref(widgets), tuning);

    // Loading runs the full check, while a recompute only sets the bonuses again.
    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.Rsch->CheckEverything(); });
    in.hooks.Recompute.Add(RecomputePhase::Bonuses, [&mm] { mm.Rsch->SetAllResearchBonuses(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Rsch->ResearchTextUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        // Only a hard reset takes the third research group away; the other depths keep it.
        if (depth == ResetDepth::Hard) mm.ResearchGroup3P = false;
        // The flag is false for a simulated reset and true for every other depth.
        ResetResearches(mm, depth != ResetDepth::Simulation);
    });
    // Whatever the depth, the menu goes back to group 1, so it cannot stay on a group that the
    // reset has closed.
    in.hooks.AfterReset.Add(AfterResetPhase::Unlocks, [&mm](ResetDepth) { mm.Rsch->SelectGroup(1); });
}

// The three facilities that Beta, the bots and Ceti open. Each recomputes its bonus every second while it is open, with
// a breather after; a reset clears its lines and the bonus with them.
template <typename Widgets, typename Facility>
void InstallFacility(Installer& in, const FacilityTuning& tuning, Facility*& slot, const FacilityLook& look,
                     SecondPhase second, bool GameState::*open, void (*reset)(MM&)) {
    // Facility is deduced from the slot, so callers name only the Widgets type, which must derive
    // from FacilityWidgets.
    MM& mm = in.mm;
    Widgets& widgets = in.Widgets<Widgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    // The look is captured by reference. That holds because the looks are constants of static
    // storage; a temporary passed here would dangle once the function returns.
    in.Screen(Layer::Menus, [&widgets, &look, &bulk] { return FacilityScreen(look, widgets, bulk); });
    // The explicit template argument turns the facility's own widgets into a reference to the base
    // type, which is what the manager's constructor takes.
    in.Manager(slot, std::cref<FacilityWidgets>(widgets), tuning);
    // Capturing the slot refers to the pointer inside the MM, not to a copy, so the hook uses
    // whichever manager the slot holds when it runs.
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&slot] { slot->CheckEverything(true); });
    // The member pointer is a parameter and is captured by value. It is read on every beat, so a
    // facility opened in mid-run starts ticking without being registered again, and a closed one
    // does no work and returns false.
    in.hooks.EverySecond.Add(second, [&mm, &slot, open] {
        if (mm.*open) slot->CalcTick();
        return mm.*open;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&slot] { slot->TextUpdateTick(); });
    // The depth is ignored: every reset, a simulated one too, clears the lines and then the bonus
    // computed from them.
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm, &slot, reset](ResetDepth) {
        reset(mm);
        slot->ClearBonus();
    });
}

void InstallLaboratory(Installer& in, const FacilityTuning& tuning) {
    InstallFacility<LaboratoryWidgets>(in, tuning, in.mm.Lab, LaboratoryLook, SecondPhase::Laboratory, &GameState::LabP,
                                       ResetLaboratory);
}

void InstallArchive(Installer& in, const FacilityTuning& tuning) {
    InstallFacility<ArchiveWidgets>(in, tuning, in.mm.Archive, ArchiveLook, SecondPhase::Archive, &GameState::ArchiveP,
                                    ResetArchive);
}

void InstallFenixInstitute(Installer& in, const FacilityTuning& tuning) {
    InstallFacility<InstituteWidgets>(in, tuning, in.mm.Inst, InstituteLook, SecondPhase::Institute, &GameState::InstP,
                                      ResetFenixInstitute);
}

// No reset hook is added here. The Solutions are cleared by the one in InstallEgetuarium(), so
// installing this without the other would leave them standing after a reset.
void InstallCoT(Installer& in, const PerGeometricLine<GeometricTuning>& tuning) {
    MM& mm = in.mm;
    CoTWidgets& widgets = in.Widgets<CoTWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return CoTScreen(widgets, bulk); });
    in.Manager(mm.CoT, std::cref(widgets), tuning);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.CoT->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.CoT->CoTTextUpdateTick(); });
}

// The Egetuarium's reset clears the City of Tomorrow's Solutions too.
void InstallEgetuarium(Installer& in, const EgetuariumTuning& tuning) {
    MM& mm = in.mm;
    EgetuariumWidgets& widgets = in.Widgets<EgetuariumWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return EgetuariumScreen(widgets, bulk); });
    in.Manager(mm.Ege, std::cref(widgets), tuning);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.Ege->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Ege->EgetuariumTextUpdateTick(); });
    // Runs at every depth, like the reset of the three facilities above.
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth) { ResetEgetuarium(mm); });
}

}  // namespace orvak
