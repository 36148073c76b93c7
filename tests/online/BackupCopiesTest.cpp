/*
 * Checks which of the four backup copies are due for renewal, and why, from the records found and
 * the current time. Each test builds a list of found records, passes it through Due and compares
 * names and reasons in order. No server or clock is involved, so ages can be exact to the
 * millisecond.
 */
#include <gmock/gmock.h>

#include "online/BackupCopies.h"
#include "online/CloudRecords.h"

namespace orvak {
namespace {

using namespace std::chrono;
using Reason = DueBackup::Reason;

// Fixed, so that an age given in a test is exactly the age worked out.
constexpr DateTime Now = sys_days(2026y / March / 14) + 12h;

// Builds a well-formed record of the given age: 7h gives a timestamp of 05:00 on the same day.
FoundBackup WrittenAgo(std::string key, DateTime::duration age) {
    return {std::move(key), ToJson(BackupData{"{}", BackupTimestamp(Now - age)})};
}

// Reduces each due backup to its name and reason, keeping the order of DueBackups. The names are
// views, valid as long as what Copy points to.
std::vector<std::pair<std::string_view, Reason>> Due(const std::vector<FoundBackup>& found) {
    std::vector<std::pair<std::string_view, Reason>> due;
    for (const DueBackup& backup : DueBackups(found, Now)) due.emplace_back(backup.Copy->Name, backup.Why);
    return due;
}

TEST(BackupCopies, EachCopyIsRenewedPastItsOwnAge) {
    using testing::ElementsAre, testing::Pair;
    EXPECT_THAT(Due({}), ElementsAre(Pair("Extra", Reason::Missing), Pair("Daily", Reason::Missing),
                                     Pair("Weekly", Reason::Missing), Pair("Monthly", Reason::Missing)));
    // A day less an hour is young enough for the daily copy; seven hours are too old for the extra one.
    EXPECT_THAT(Due({WrittenAgo("save_extra", 7h), WrittenAgo("save_daily", 23h), WrittenAgo("save_weekly", 1h),
                     WrittenAgo("save_monthly", 1h)}),
                ElementsAre(Pair("Extra", Reason::Old)));
    // Exactly at its age it is kept, and a millisecond later renewed.
    EXPECT_THAT(Due({WrittenAgo("save_extra", 6h), WrittenAgo("save_daily", 24h), WrittenAgo("save_weekly", 7 * 24h),
                     WrittenAgo("save_monthly", 30 * 24h)}),
                ElementsAre());
    // This works only if the timestamp text keeps milliseconds; cut to seconds, the ages would no
    // longer be told apart from those above.
    EXPECT_THAT(Due({WrittenAgo("save_extra", 6h + 1ms), WrittenAgo("save_daily", 24h + 1ms),
                     WrittenAgo("save_weekly", 7 * 24h + 1ms), WrittenAgo("save_monthly", 30 * 24h + 1ms)}),
                ElementsAre(Pair("Extra", Reason::Old), Pair("Daily", Reason::Old), Pair("Weekly", Reason::Old),
                            Pair("Monthly", Reason::Old)));
}

// The monthly copy, 31 days old against a limit of 30, shows that the damaged ones before it don't
// end the search. In the second list the daily time is only an hour back, yet its form makes it
// unreadable. Of the two extra copies the one of 1h counts, so Extra isn't due although 9h is past
// its limit of 6h. The unknown key adds nothing.
TEST(BackupCopies, ADamagedCopyIsRenewedAndTheOthersStillLookedAt) {
    using testing::ElementsAre, testing::Pair;
    EXPECT_THAT(Due({{"save_extra", std::nullopt},
                     {"save_daily", "not a record"},
                     {"save_weekly", R"({"data":"{}"})"},
                     WrittenAgo("save_monthly", 31 * 24h)}),
                ElementsAre(Pair("Extra", Reason::Unreadable), Pair("Daily", Reason::Unreadable),
                            Pair("Weekly", Reason::Unreadable), Pair("Monthly", Reason::Old)));
    // A time in another form, another key, and a key twice.
    EXPECT_THAT(Due({{"save_daily", ToJson(BackupData{"{}", "2026-03-14T11:00:00Z"})},
                     {"save_other", "x"},
                     WrittenAgo("save_extra", 1h),
                     WrittenAgo("save_extra", 9h)}),
                ElementsAre(Pair("Daily", Reason::Unreadable), Pair("Weekly", Reason::Missing),
                            Pair("Monthly", Reason::Missing)));
}

// For the weekly mode the flag chooses between the place shared by backups and the copy's own key.
TEST(BackupCopies, EachModeHasItsPlace) {
    EXPECT_EQ(GetPath(CloudSaveMode::Weekly, true), "save_backups");
    EXPECT_EQ(GetPath(CloudSaveMode::Weekly, false), "save_weekly");
    EXPECT_EQ(GetPath(CloudSaveMode::ExtraBackup, false), "save_extra");
    EXPECT_EQ(GetPath(CloudSaveMode::PlayerProfile, true), "save_now");
    EXPECT_EQ(GetPath(CloudSaveMode::Now, false), "save_now");
}

}  // namespace
}  // namespace orvak
