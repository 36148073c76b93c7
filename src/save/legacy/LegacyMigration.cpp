/*
 * Lays the members of an old save over a base state, after refusing objects that can't be such a
 * save. The table's rows are applied first and the fields that must start afresh are set last, so
 * these win over whatever the old save held.
 */
#include "save/legacy/LegacyMigration.h"

#include <fmt/format.h>

#include "save/legacy/LegacyFields.h"

namespace orvak {
namespace {

// A value those versions could hold in place of the tasks achievement's level, and no level of ours.
constexpr int TasksMarker = 1000;

// The limits themselves still pass: 10,000 members or a text of 1024 bytes are accepted.
Result<> Refusal(const LegacyObject& legacy) {
    if (legacy.ClassName != LegacyClassName) return Error{fmt::format("it holds a {}", legacy.ClassName)};
    if (legacy.Members.size() > MostLegacyMembers) {
        return Error{fmt::format("it has {} members", legacy.Members.size())};
    }
    for (const auto& [name, value] : legacy.Members) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > LongestLegacyText) {
            return Error{fmt::format("its {} is {} bytes long", name, text->size())};
        }
    }
    return {};
}

// What those versions kept that the game sets afresh instead.
void SetAfresh(GameState& s) {
    s.Cash_Amt = s.A_Amt() = BD::Zero;  // Cash and Energy are not carried over.
    for (int reward = 31; reward <= 35; ++reward) s.TR[reward] = false;
    s.SupplyBotCooldownLeftAmt = s.BBBotTimeLeftAmt = -1;
    s.BasicChestCountdown = s.RareChestCountdown = s.TaskCountdown = -1;
    s.SE_inProgress = s.SR_inProgress = false;
    s.FrameRate60 = s.FrameRate15 = false;
    s.FrameRate30 = true;
    s.Logbook_Tuts_On = s.Logbook_Pers_On = true;
    s.TimeFromAPI = s.TimeFromDevice = DateTime{};
    s.LoadedFromOldSaveFile = true;
}

}  // namespace

Result<MigratedGame> MigrateLegacySave(const LegacyObject& legacy, GameState base) {
    if (const Result<> refused = Refusal(legacy); !refused) return refused.Failure();

    MigratedGame migrated{std::move(base), {}};
    GameState& s = migrated.State;
    // The rows point into `migrated`, so the base must be moved there before they are made.
    // Members without a row are passed over silently.
    for (const LegacyField& row : LegacyFields(s)) {
        const auto member = legacy.Members.find(row.Member);
        if (member == legacy.Members.end()) continue;
        if (!Convert(member->second, row.How, row.Field)) {
            // Reached after a successful conversion, so a level that came from `base` is not
            // touched.
            migrated.Skipped.emplace_back(row.Member);
        } else if (row.Member == "AchTasksCompletedLevelAmount" && s.AchTasksDoneLvl == TasksMarker) {
            s.AchTasksDoneLvl = 0;
        }
    }
    SetAfresh(s);
    return migrated;
}

}  // namespace orvak
