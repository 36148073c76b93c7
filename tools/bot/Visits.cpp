#include "Visits.h"

#include <stdexcept>

#include <fmt/format.h>

#include "particles/Market.h"
#include "tuning/TimeAway.h"

namespace orvak {
namespace {

constexpr Seconds Day = 24h;
// When the player looks in, counted from the day's first visit: before work, at lunch, after work, in the evening.
constexpr Seconds VisitsStart[] = {0h, 4.5h, 10h, 14h};
constexpr Seconds VisitLength = 20min;

}  // namespace

void Visits::Play(int days) {
    for (int day = 1; day <= days; ++day) {
        for (std::size_t visit = 0; visit < std::size(VisitsStart); ++visit) {
            if (day > 1 || visit > 0) {
                const Seconds lastEnd =
                    VisitLength + (visit == 0 ? VisitsStart[std::size(VisitsStart) - 1] - Day : VisitsStart[visit - 1]);
                const Seconds away = VisitsStart[visit] - lastEnd;
                const double paidBefore = session.mm().OfflineTimeClaimed_Secs;
                session.Restart(away);
                awayInAll += away;
                fmt::print(out, "{:.0f}\tvisit after {:.1f} h away\n", session.Clock().count(), away / 1h);
                bot.Play(VisitLength);
                // The panel counts the seconds it was shown too.
                const Seconds paid(session.mm().OfflineTimeClaimed_Secs - paidBefore);
                if (paid + 1s < std::min(away, Seconds(tuning::OfflineHrsCap * 1h)))
                    throw std::runtime_error(
                        fmt::format("{:.0f} s away were paid as {:.0f} s", away.count(), paid.count()));
            } else {
                bot.Play(VisitLength);
            }
        }
        Summary(day);
    }
}

void Visits::Summary(int day) const {
    const MM& mm = session.mm();
    const double income = mm.MarketMan->CashPerSecCalculation().ToDouble();
    fmt::print(out, "{:.0f}\tday {}: level {}, {} resets, {:.3g} Cash a second, {:.1f} h of {:.1f} h away paid\n",
               session.Clock().count(), day, mm.PlayerLevel, mm.TotalSRsDone, income, mm.OfflineTimeClaimed_Secs / 3600,
               awayInAll / 1h);
    std::fflush(out);
}

}  // namespace orvak
