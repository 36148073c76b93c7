/*
 * Lays out the player menu and the rename dialog, and binds their nodes into the widget structs
 * through which PlayerManager fills them and hooks up their clicks. Links and RewardList also add
 * an entry to the struct for each row they lay out, and the manager later walks those entries to
 * set locks, captions and claims. PlayerManager keeps its own copy of the widgets, so the screens
 * have to be built before it is constructed.
 */
#include <algorithm>

#include <fmt/format.h>

#include "kit/Kit.h"
#include "online/PlayerProfilePanel.h"
#include "progression/OpeningLevels.h"
#include "progression/PlayerWidgets.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::Experience.Accent;

View Identity(PlayerMenuWidgets& widgets) {
    const View portrait = Badge({Accent, "person"}, theme::HeroIcon);
    // SetGender changes the picture of this icon, so the badge around it stays as it is.
    widgets.GenderIcon = &IconIn(portrait);
    const View swap = Icon("sync", theme::IconInk, theme::SmallIcon).AlignX(Align::End).AlignY(Align::End);
    // The name can be the player's own text and so is shown plain.
    const View words =
        Column({Value().Named("text").Plain().Bind(widgets.NameText),
                Row({Quiet("Level"), Quiet().Named("level").Bind(widgets.PlayerLevelText)}).Gap(theme::SmallGap / 2)});
    return Row({Tappable("gender", {.Corner = theme::Round}, {portrait, swap.Floating()}).Bind(widgets.Gender),
                AsRowCard(Tappable("name", CardSurface(), {words.Grow(), Icon("edit", Accent).Bind(widgets.NameHint)}))
                    .Grow()
                    .Bind(widgets.Name)})
        .Gap(theme::Gap);
}

View QuestDot() {
    // Hidden from the outset, and set at the start side of the link.
    return Dot().Named("quest").AlignX(Align::Start).Hidden();
}

// A menu that opens over this one needs only a line here. A door that a level reward opens is named as that reward is
// in the list below, since reaching the level alone doesn't open it.
View Links(PlayerMenuWidgets& widgets) {
    // A null Gate means that the link is never locked: CheckAccess then keeps its cover inactive.
    // The badges' level is written out, as OpensAt has none for them.
    const struct {
        Menu Leads;
        bool GameState::*Gate;
        std::string WhatOpensIt;
    } Destinations[] = {
        {Menu::Automation, &GameState::L3AutoExCenChestsP, fmt::format("Automation\nlevel {}", OpensAt.Automations)},
        {Menu::Talents, &GameState::TalentsP, fmt::format("Talents\nlevel {} unlock", OpensAt.Talents)},
        {Menu::Badges, &GameState::CBadgesP, "Badges\nlevel 300 unlock"},
        {Menu::Logbook, nullptr, ""},
    };

    const View grid = Grid(2).Gap(theme::SmallGap);
    for (const auto& [menu, gate, whatOpensIt] : Destinations) {
        // Only the menu and its gate are known at this point; the Bind calls below fill in the
        // nodes.
        PlayerLink& link = widgets.Links.emplace_back(PlayerLink{menu, gate});
        const MenuRow& row = RowOf(menu);
        grid.With({TextButton(NodeName(row.Title), row.Title, row.Look.Icon)
                       .With({Dot().Bind(link.Dot), QuestDot().Bind(link.QuestDot),
                              LockCover(whatOpensIt).Bind(link.Overlay)})
                       .Bind(link.Open)});
    }
    return grid;
}

View RewardList(PlayerMenuWidgets& widgets) {
    const View list = List().Gap(theme::SmallGap).Bind(widgets.RewardList);
    // The order of this table is also the order of widgets.Rewards, so it decides which waiting
    // reward FirstWaitingReward finds and the menu scrolls to.
    for (const auto& [slot, reward] : LevelRewards()) {
        // A reward that isn't offered gets no entry, so it has no claim button and can't light the
        // notification dots.
        if (!reward.Offered) continue;
        RewardBox& box = widgets.Rewards.emplace_back(RewardBox{slot});
        // The first reward of level 150 is named 150 and a second one 150-2, which keeps the names
        // of one level's rows apart.
        const std::string name = fmt::format("{}{}", slot.Level, slot.Index > 1 ? fmt::format("-{}", slot.Index) : "");
        list.With({ClaimRow(name, Badge(reward.Look(), theme::SmallTouch).Bind(box.Marker), Accent, box.Box)});
        // Written once, as the level never changes; CheckLevelRewardStates rewrites the title and
        // the button's caption.
        box.Box.Description->SetText(fmt::format("Level {}{}", slot.Level, reward.Unlocks ? " unlock" : ""));
    }
    // Shows only when no row is listed, which takes every reward claimed and the switch for hiding
    // them turned on.
    const View done = EmptyNote("done_all", "Every reward is claimed. The station has nothing left to give.");
    return list.With({done.Named("all-claimed").Bind(widgets.AllClaimed)});
}

}  // namespace

const PlayerLink& PlayerMenuWidgets::LinkTo(Menu menu) const {
    // The menu has to be one of the destinations in Links, and the screen must already be built.
    return *std::ranges::find(Links, menu, &PlayerLink::Leads);
}

View PlayerMenuScreen(PlayerMenuWidgets& widgets, Node* mainScreenDot, ProfileWidgets& profile) {
    // This dot belongs to the main screen and is handed in, so that
    // CheckLevelRewardsNotificationDots can switch it together with the menu's own.
    widgets.MainNotificationDot = mainScreenDot;
    const View title = Row({Heading("LEVEL REWARDS", Accent), Dot().Bind(widgets.PMNotificationDot)});
    const View heading = Row({title.Padding({theme::SmallGap, 0, theme::Inset, 0}), Spacer(),
                              SmallSwitch("hide-claimed", "Hide claimed").Bind(widgets.HideClaimed)});
    // Only the level points' tile is bound, because CheckAccess hides it until the talents open.
    const View wallet = Wallet({
        {"Level points", theme::LevelPoints, widgets.CurrentLPText, &widgets.LevelPointsTile},
        {"Crystals", theme::Crystals, widgets.CurrentCrystalsText},
        {"Tokens", theme::Tokens, widgets.CurrentTokensText},
        {"Tickets", theme::TaskTickets, widgets.CurrentTicketsText},
    });
    return FullMenu("player",
                    {.Title = "PLAYER",
                     .Body = {Identity(widgets), ProfileCard(profile), wallet, Links(widgets), heading,
                              RewardList(widgets).Grow()}},
                    widgets.Panel);
}

View ChangeUsernameScreen(ChangeUsernameWidgets& widgets) {
    const View accepted = PriceCover({Icon("check", theme::Good)}).Named("accepted").Bind(widgets.SuccessOverlay);
    // An accepted name is repeated in this message, so it is shown plain too.
    const View status = Paragraph().Named("status").Plain().TextAlign(Align::Center).Bind(widgets.StatusText);
    // The note only tells the player the rule. UsernameRefusal is what applies it, so the two have
    // to agree. The status line has a fixed height, which leaves the buttons in place as messages
    // come and go.
    return Dialog("rename", {.Title = "YOUR NAME",
                             .Accent = Accent,
                             .Body = {Note("2 to 20 letters or digits.").TextAlign(Align::Center),
                                      TextBox("name", {.Placeholder = "Username"}, widgets.Input).With({accepted}),
                                      Column({status}).Justify(Align::Center).Height(theme::SmallTouch)},
                             .Buttons = {CancelButton().Bind(widgets.Cancel),
                                         ActionButton("confirm", "CONFIRM", Accent).Bind(widgets.Confirm)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
