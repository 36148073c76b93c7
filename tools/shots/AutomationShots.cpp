// The automation menu's two tabs, and the quick menu.

#include "automation/Automation.h"
#include "shots/Shots.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// Selling bought and running, Alpha one level up, Beta still to be paid for and Ceti out of reach.
void Particles(TestGame& game) {
    game.SkipToLevel(5);
    MM& mm = game.mm;
    mm.UnlockedAllTime[Beta] = mm.Unlocked[Beta] = true;
    mm.AutoLvl[AutoRow::Sales] = 3;
    mm.AutomationValue[AutoRow::Sales] = 3;
    mm.Sit[AutoRow::Sales] = true;
    mm.AutoLvl[AutoRow::Alpha] = 2;
    mm.AutomationValue[AutoRow::Alpha] = 1;
    mm.AutoLvl[AutoRow::Market] = mm.Auto->MaxLevel(AutoRow::Market);
    mm.AutomationValue[AutoRow::Market] = 10;
    mm.Cash_Amt = 8.4e5;
    mm.MN->Open(Menu::Automation);
}

void Menus(TestGame& game) {
    game.SkipToLevel(30);
    MM& mm = game.mm;
    mm.PItem[1] = true;
    mm.LabPAT = mm.LabP = mm.EquipPAT = true;
    mm.AutoLvl[AutoRow::Research] = 2;
    mm.AutomationValue[AutoRow::Research] = 7;
    mm.Sit[AutoRow::Research] = true;
    mm.Rsch_Sit[1] = mm.Rsch_Sit[2] = true;
    mm.RschAutomationUnlocked_Sit[2] = true;
    mm.AutoLvl[AutoRow::Lab] = 1;
    mm.AutomationValue[AutoRow::Lab] = 5;
    mm.ScientistSit = true;
    mm.AutoLocked[AutoRow::Lab] = true;
    mm.AutoSRstate_On[AutoRow::Research] = true;
    mm.DC_Amt = 120;
    mm.Cash_Amt = 3e9;
    mm.MN->Open(Menu::Automation);
    mm.Auto->SelectMenusRows();
}

// A facility's lines, one of them not there yet, under the research row still to be bought.
void Facility(TestGame& game) {
    game.SkipToLevel(30);
    MM& mm = game.mm;
    mm.PItem[1] = true;
    mm.LabPAT = mm.LabP = mm.ArchivePAT = true;
    mm.AutoLvl[AutoRow::Lab] = 3;
    mm.AutomationValue[AutoRow::Lab] = 8;
    mm.Sit[AutoRow::Lab] = true;
    mm.ScientistSit = mm.MoraleSit = true;
    mm.MoralePAT = true;
    mm.AutoSRstate_Off[AutoRow::Lab] = true;
    mm.DC_Amt = 12;
    mm.MN->Open(Menu::Automation);
    mm.Auto->SelectMenusRows();
}

void Quick(TestGame& game) {
    game.SkipToLevel(5);
    game.mm.Auto->OpenAutomationQuickMenu();
    game.Frame(1s);
}

const Shots shots{
    {"automation", Particles},
    {"automation-menus", Menus},
    {"automation-facility", Facility},
    {"automation-quick", Quick},
};

}  // namespace
}  // namespace orvak
