#pragma once

namespace orvak {

// The facilities and their side panels that are unlocked ("purchased") now. A Singularity Event clears them all.
struct MenuUnlockState {
    bool LabP = false, EquipP = false, MoraleP = false;
    bool EgeP = false, EgeDCTradesP = false;
    bool ArchiveP = false, TrinketsP = false, OutpostP = false;
    bool CoTP = false;
    bool InstP = false, DnaP = false, FoundP = false;
    bool GCorpP = false;
    bool CorvusP = false, BeaconP = false;
    bool TiberiusP = false;

    bool operator==(const MenuUnlockState&) const = default;
};

// The same, "purchased at any time". Only a hard reset clears them.
struct MenuUnlockAllTimeState {
    bool LabPAT = false, EquipPAT = false, MoralePAT = false;
    bool EgePAT = false, EgeDCTradesPAT = false;
    bool ArchivePAT = false, TrinketsPAT = false, OutpostPAT = false;
    bool CoTPAT = false;
    bool InstPAT = false, DnaPAT = false, FoundPAT = false;
    bool GCorpPAT = false;
    bool CorvusPAT = false, BeaconPAT = false;
    bool TiberiusPAT = false;

    bool operator==(const MenuUnlockAllTimeState&) const = default;
};

}  // namespace orvak
