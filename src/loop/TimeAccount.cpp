#include "loop/TimeAccount.h"

#include <algorithm>

#include "engine/Platform.h"

namespace orvak {

TimeAccount::TimeAccount(Platform& platform)
    : platform(platform), lastFrame(platform.SinceBoot()), accountedAt(lastFrame) {}

void TimeAccount::Frame() {
    lastFrame = platform.SinceBoot();
}

void TimeAccount::Stop(DateTime& mark, DateTime now) {
    AccountUntil(lastFrame, mark, now);
    standing = true;
}

void TimeAccount::Relaunch() {
    standing = launching = true;
    measured = daysMeasured = false;
    launchGap = Seconds::zero();
    accountedAt = platform.SinceBoot();
}

void TimeAccount::MeasureLaunch(DateTime mark, DateTime now, Seconds most) {
    if (!launching || measured) return;
    measured = true;
    // A game that never had a mark begins now, and has been away from nothing.
    if (mark <= DateTime{}) mark = now - std::chrono::round<DateTime::duration>(platform.SinceBoot() - accountedAt);
    // The title stood before the calendar was read: a clock that is right shows it, and one behind doesn't.
    const Seconds since = platform.SinceBoot();
    const DateTime carried = mark + std::chrono::round<DateTime::duration>(since - accountedAt);
    launchMark = std::max(carried, now);
    launchGap = std::clamp(Seconds(launchMark - mark), Seconds::zero(), std::max(most, Seconds::zero()));
    accountedAt = since;
    daysRead = now;
    doubtFrom = std::min(carried, now);
    doubtTo = launchMark;
    daysBoot = doubtBoot = since;
    daysMeasured = true;
}

Seconds TimeAccount::Away() const {
    if (!standing || (launching && !measured)) return Seconds::zero();
    return launchGap + std::max(platform.SinceBoot() - accountedAt, Seconds::zero());
}

void TimeAccount::Settle(DateTime& mark, DateTime now) {
    if (!standing) return;
    MeasureLaunch(mark, now);
    const Seconds since = platform.SinceBoot();
    // The whole time away is accounted for, though the cap may have paid only part of it.
    if (launching || mark <= DateTime{}) mark = launching ? launchMark : now;
    mark += std::chrono::round<DateTime::duration>(std::max(since - accountedAt, Seconds::zero()));
    accountedAt = since;
    launchGap = Seconds::zero();
    standing = launching = false;
}

Seconds TimeAccount::Unaccounted() const {
    return standing ? Seconds::zero() : std::max(platform.SinceBoot() - accountedAt, Seconds::zero());
}

void TimeAccount::Account(DateTime& mark, DateTime now) {
    AccountUntil(platform.SinceBoot(), mark, now);
}

DateTime TimeAccount::Days(DateTime calendar) const {
    if (!daysMeasured) return calendar;
    return daysRead + std::chrono::round<DateTime::duration>(platform.SinceBoot() - daysBoot);
}

void TimeAccount::Follow(DateTime calendar) {
    if (!daysMeasured) return;
    // The readings on either side may be a second apart.
    constexpr std::chrono::seconds Slack{60};
    const Seconds since = platform.SinceBoot();
    const auto on = std::chrono::round<DateTime::duration>(since - doubtBoot);
    if (calendar + Slack < doubtFrom + on || calendar > doubtTo + on + Slack) return;
    daysRead = calendar;
    daysBoot = since;
}

void TimeAccount::AccountUntil(Seconds until, DateTime& mark, DateTime now) {
    if (standing) return;
    if (mark <= DateTime{}) mark = now;
    // In whole milliseconds, as the mark is kept, and the rest is left for the next time.
    const auto played = std::chrono::floor<DateTime::duration>(std::max(until - accountedAt, Seconds::zero()));
    mark += played;
    accountedAt += played;
}

}  // namespace orvak
