#include <set>

#include <gmock/gmock.h>

#include "harness/TestScene.h"

namespace orvak {

using testing::ElementsAre;

TEST(Tree, HooksFireAtOnceAndOnlyWhenVisibilityChanges) {
    TestScene ui;
    Node& menu = ui.Add(Column({Column().Named("row"), Column().Named("off").Hidden()}).Named("menu"));
    std::string events;
    ui.Find("menu/row").OnShown() += [&] { events += '+'; };
    ui.Find("menu/row").OnHidden() += [&] { events += '-'; };
    ui.Find("menu/off").OnShown() += [&] { events += '!'; };

    menu.Show();
    menu.Hide();
    EXPECT_TRUE(ui.Find("menu/row").IsActive());
    EXPECT_FALSE(ui.Find("menu/row").IsVisible());
    menu.Show();
    EXPECT_EQ(events, "-+");
}

TEST(Tree, AHookMayHideWhatIsBeingShown) {
    TestScene ui;
    Node& menu = ui.Add(Column({Column().Named("first"), Column().Named("second")}).Hidden());
    ui.Find("first").OnShown() += [&] { menu.Hide(); };
    menu.Show();
    EXPECT_FALSE(ui.Shows("first"));
    EXPECT_FALSE(ui.Shows("second"));
}

TEST(Tree, PathsPassOverNamelessNodesAndChildrenMove) {
    TestScene ui;
    Node& list = ui.Add(Column({Column().Named("a"), Row({Column().Named("b")}), Column().Named("c")}).Named("list"));
    EXPECT_EQ(ui.Find("list/b").Path(), "list/b");
    EXPECT_EQ(ui.scene.Root().Find("b"), nullptr);

    list.Move(ui.Find("list/a"), 2);
    EXPECT_EQ(ui.Find("list/c").Index(), 1u);
    EXPECT_EQ(ui.Find("list/a").Index(), 2u);
}

// A node's place is checked against a path without making its own: the same answer as comparing with Path().
TEST(Tree, ANodeIsAtItsPathAndNowhereElse) {
    TestScene ui;
    ui.Add(Column({Row({Column({Column().Named("b")}).Named("ab")})}).Named("list"));
    const Node& b = ui.Find("list/ab/b");
    ASSERT_EQ(b.Path(), "list/ab/b");
    for (const std::string_view path : {"list/ab/b", "ab/b", "b", "/list/ab/b", "list/ab//b", "list/ab/", "lis/ab/b",
                                        "xlist/ab/b", "list/ab/bb", "list/a/b", "list//b", ""})
        EXPECT_EQ(b.IsAt(path), path == b.Path()) << path;
    EXPECT_TRUE(ui.scene.Root().IsAt(ui.scene.Root().Path()));
}

// A path read at one version of the tree must still be the node's path while the version stands: every change that can
// move a node to another path moves the version on, to one no scene has had.
TEST(Tree, TheTreesVersionMovesOnWithEveryChangeOfPathAndNothingElse) {
    TestScene ui, other;
    Node& list = ui.Add(Column({View::Of<Label>().Named("label")}).Named("list"));
    std::set<std::uint64_t> seen{ui.scene.TreeVersion(), other.scene.TreeVersion()};
    EXPECT_EQ(seen.size(), 2u);
    const auto movesOn = [&](const char* what) { EXPECT_TRUE(seen.insert(ui.scene.TreeVersion()).second) << what; };

    const std::uint64_t before = ui.scene.TreeVersion();
    ui.Find<Label>("list/label").SetText("1.00k");
    ui.Find("list/label").Hide();
    list.Move(ui.Find("list/label"), 0);
    EXPECT_EQ(ui.scene.TreeVersion(), before);

    const View deep = Column().Named("deep");
    Node& row = list.Add(Row({deep}));
    movesOn("added");
    deep.Named("renamed");
    movesOn("renamed");
    EXPECT_EQ(ui.Find("list/renamed").Path(), "list/renamed");
    list.Remove(row);
    movesOn("removed");
    other.Add(Column().Named("elsewhere"));
    EXPECT_TRUE(seen.insert(other.scene.TreeVersion()).second);
}

namespace {

// Notes which sides of the nodes changed, in order.
struct ChangeRecorder final : SceneObserver {
    void NodeChanged(Node&, Change change) override { Changes.push_back(change); }
    void NodeLeft(Node&) override {}
    std::vector<Change> Changes;
};

}  // namespace

TEST(Tree, SettingWhatIsAlreadySoTellsNobody) {
    ChangeRecorder observer;
    TestScene ui;
    ui.Add(Column({View::Of<Label>().Named("label"), View::Of<Image>().Named("bar")}));
    ui.scene.Observer = &observer;

    for (int twice = 0; twice < 2; ++twice) {
        ui.Find<Label>("label").SetText("1.00k");
        ui.Find<Image>("bar").SetFill(NAN);
        ui.Find("bar").Hide();
    }
    EXPECT_THAT(observer.Changes, ElementsAre(Change::Size, Change::Look, Change::Active));
}

// Unread, a text that moves at every tick is never made; read, it is the last one given. Drawn, it is made at once and
// tells only of a change.
TEST(Tree, ATextGivenForLaterIsMadeWhenItIsReadOrAtOnceWhileDrawn) {
    ChangeRecorder observer;
    TestScene ui;
    ui.Add(View::Of<Label>().Named("label"));
    auto& label = ui.Find<Label>("label");
    int made = 0;
    const auto later = [&made](std::string text) {
        return [&made, text] {
            ++made;
            return text;
        };
    };

    label.SetTextLater(later("1.00"));
    label.SetTextLater(later("2.00"));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(label.Text(), "2.00");
    EXPECT_EQ(label.Runs().front().Text, "2.00");
    EXPECT_EQ(made, 1);
    label.SetTextLater(later("3.00"));
    label.SetText("4.00");
    EXPECT_EQ(label.Text(), "4.00");
    EXPECT_EQ(made, 1);

    ui.scene.Observer = &observer;
    label.SetTextLater(later("4.00"));
    label.SetTextLater(later("5.00"));
    EXPECT_EQ(made, 3);
    EXPECT_THAT(observer.Changes, ElementsAre(Change::Size));
    EXPECT_EQ(label.Text(), "5.00");
    ui.scene.Observer = nullptr;
}

TEST(Tree, AnAnimationStartsOverEachTimeItsNodeIsShown) {
    static constexpr Animation::Key Keys[] = {{0s, {.Alpha = 0}}, {1s, {}}};
    static constexpr Animation Fade{.Keys = Keys, .Ease = Animation::Easing::Linear};
    TestScene ui;
    Node& panel = ui.Add(Column().Playing(Fade));
    ui.Run(2s);
    EXPECT_FALSE(panel.IsAnimating());

    panel.Hide();
    panel.Show();
    ui.Run(0.25s);
    EXPECT_TRUE(panel.IsAnimating());
    EXPECT_NEAR(panel.AnimatedPose().Alpha, 0.25, 1e-6);
}

// A lifted node lies over another parent and is still at its path, found there and put back where it stood; its old
// siblings keep their places meanwhile, and nothing is shown or hidden by the move.
TEST(Tree, ALiftedNodeKeepsItsPathAndGoesBackAmongItsSiblings) {
    TestScene ui;
    Node& bar =
        ui.Add(Row({Column().Named("deck"), Column({Column().Named("open")}).Named("lane"), Column().Named("missions")})
                   .Named("bar"));
    Node& over = ui.Add(Stack().Named("tutorial"));
    Node& lane = ui.Find("bar/lane");
    std::string events;
    ui.Find("bar/lane/open").OnShown() += [&] { events += '+'; };
    ui.Find("bar/lane/open").OnHidden() += [&] { events += '-'; };

    lane.Lift(over);
    EXPECT_TRUE(lane.IsLifted());
    EXPECT_EQ(lane.Parent(), &over);
    EXPECT_EQ(over.Children().back().get(), &lane);
    EXPECT_EQ(bar.Children()[1]->GetKind(), Kind::StandIn);
    EXPECT_EQ(lane.Anchor(), bar.Children()[1].get());
    EXPECT_EQ(ui.Find("bar/missions").Index(), 2u);
    EXPECT_EQ(ui.Find("bar/lane/open").Path(), "bar/lane/open");
    EXPECT_TRUE(ui.Find("bar/lane/open").IsAt("bar/lane/open"));
    EXPECT_EQ(&ui.Find("bar/lane"), &lane);
    EXPECT_EQ(ui.scene.Root().Find("tutorial/lane"), nullptr) << "one path, the old one";

    lane.PutBack();
    EXPECT_FALSE(lane.IsLifted());
    EXPECT_EQ(lane.Parent(), &bar);
    EXPECT_EQ(lane.Index(), 1u);
    EXPECT_EQ(lane.Anchor(), nullptr);
    EXPECT_EQ(bar.Children().size(), 3u);
    EXPECT_TRUE(over.Children().empty());
    EXPECT_TRUE(ui.Shows("bar/lane/open"));
    EXPECT_EQ(events, "");

    // Taken out while lifted, it takes its stand-in with it.
    lane.Lift(over);
    over.Remove(lane);
    EXPECT_EQ(bar.Children().size(), 2u);
    EXPECT_EQ(ui.Find("bar/missions").Index(), 1u);
}

}  // namespace orvak
