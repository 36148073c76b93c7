/*
 * Builds small views from the player's state, a span of time or the platform's settings. The
 * portrait refreshes itself through a callback, while the barrel and the link rows are fixed when
 * they are built.
 */
#include "core/SmallPieces.h"

#include <fmt/format.h>

#include "kit/Rows.h"

namespace orvak {

std::string_view AvatarIcon(const PlayerState& player) {
    // GenderM is asked first, so it decides if both flags are set; with neither, the neutral icon
    // shows.
    return player.GenderM ? "man" : player.GenderF ? "woman" : "person";
}

View AvatarBox(const MM& mm, float size) {
    const View box = Badge({theme::Experience.Accent, AvatarIcon(mm)}, size);
    // The callback keeps references to the game and the icon, so both must still exist whenever
    // the box is shown.
    box.As().OnShown() += [&mm, &face = IconIn(box)] { face.SetPicture(std::string(AvatarIcon(mm))); };
    return box.Named("avatar");
}

View EpsiBarrel(std::chrono::seconds barrelActTime) {
    using std::chrono::days;
    constexpr std::pair<days, Point> Leaks[] = {
        {days(3), {0.4f, 0.35f}}, {days(6), {0.62f, 0.55f}}, {days(10), {0.45f, 0.72f}}};

    const Color epsilon = theme::Particles[IndexOf(Particle::Epsilon)].Accent;
    const View barrel = Free({Icon("oil_barrel", theme::IconInk, theme::HeroIcon)}).Size(theme::HeroIcon);
    for (const auto& [after, place] : Leaks) {
        // The leaks add up: after seven days the first two are drawn, and from exactly ten days
        // all three.
        if (barrelActTime >= after) barrel.With({Icon("circle", epsilon, theme::Gap).At(place)});
    }
    return barrel;
}

Views Links(Platform& platform) {
    constexpr struct {
        const char *Name, *Title, *Icon;
    } Pages[] = {
        {"community", "Community chat", "forum"},
        {"support", "Write to support", "mail"},
        {"store", "Orvak's store page", "storefront"},
        {"maker", "More from its makers", "apps"},
    };

    Views rows;
    for (const auto& page : Pages) {
        const std::string address = platform.Setting(fmt::format("links/{}", page.Name));
        if (address.empty()) continue;
        // The address is copied, as the local string is gone by the time of a click; the platform
        // is held by reference and must outlive the row.
        rows.push_back(LinkRow(page.Name, page.Title, {}, {theme::IconInk, page.Icon}).OnClick([&platform, address] {
            platform.OpenLink(address);
        }));
    }
    return rows;
}

}  // namespace orvak
