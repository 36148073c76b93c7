/*
 * Takes a census of a new game's scene: a recursive walk from the root adds each node to the tally
 * of its runtime type, and gathers the distinct names, layouts, styles, surfaces and poses on the
 * side. The rows for each type go to standard output, the totals to the benchmark's counters. Set
 * against the number of nodes, the distinct values show how much of that data repeats.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Case.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// What a string keeps on the heap beyond its own bytes: nothing while it is short enough to live inside.
std::size_t HeapOf(const std::string& text) {
    // An empty string's capacity is that of its inside buffer, so a larger one means a heap block;
    // the 1 is for the terminating null. Where the buffer holds 15, a capacity of 30 counts as 31
    // bytes.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// The sums for one type of node, kept as doubles because the table's formats and the counters take
// them without a cast.
struct Tally {
    double Nodes = 0, Names = 0, Texts = 0, TextBytes = 0, Pictures = 0, Hooks = 0;
    double WideOrShort = 0, Laid = 0, Styled = 0;
};

// How many nodes a new game's scene has, of each type, and what they hold: on the main screen, every menu built but
// none of them opened. The heap's live bytes are the whole game's, its state and rules included.
void SceneByKind(benchmark::State& state) {
    for (auto _ : state) {
        const std::size_t before = Allocations::Now().LiveBytes;
        TestGame game = TestGame::AfterTutorial();
        // The fake machine keeps its log in memory, so its lines are dropped before the heap is
        // read again.
        game.platform.LogLines.clear();
        state.counters["game KiB"] = static_cast<double>(Allocations::Now().LiveBytes - before) / 1024;

        std::map<std::string, Tally> kinds;
        std::vector<Layout> layouts;
        std::vector<TextStyle> styles;
        std::vector<Surface> surfaces;
        std::vector<Pose> poses;
        std::set<std::string> names;  // each kept once
        const Layout usualLayout;
        const TextStyle usualStyle;
        // A lambda can't call itself by name, so it is passed to itself as `self`. The return type
        // is spelled out because the call inside needs it before it could be deduced.
        const auto walk = [&](const auto& self, const Node& node) -> void {
            // This is the node's dynamic type, so a class derived from Label gets a row of its
            // own, while the casts below still count its text. The first node of a type adds its
            // row, zeroed.
            Tally& tally = kinds[typeid(node).name()];
            ++tally.Nodes;
            tally.Names += !node.Name().empty();
            // The empty name goes in as well, and counts as one distinct name if some node has
            // none.
            names.insert(std::string(node.Name()));
            tally.Hooks += bool(node.OnShown()) + bool(node.OnHidden()) + node.IsReorderable();
            // Addresses are compared, not contents: a separate layout counts even if it equals the
            // usual one. A node with both adds 1, not 2.
            tally.WideOrShort +=
                &node.GetLayout(true, false) != &node.GetLayout() || &node.GetLayout(false, true) != &node.GetLayout();
            tally.Laid += node.GetLayout() != usualLayout;
            // A plain search needs nothing but equality from the type. It slows as distinct values
            // grow, which is harmless here, where the counts matter and not the time.
            if (std::ranges::find(layouts, node.GetLayout()) == layouts.end()) layouts.push_back(node.GetLayout());
            if (std::ranges::find(poses, node.GetPose()) == poses.end()) poses.push_back(node.GetPose());
            if (const auto* label = dynamic_cast<const Label*>(&node)) {
                tally.Texts += !label->Text().empty();
                tally.TextBytes += static_cast<double>(HeapOf(label->Text()));
                tally.Styled += label->Style() != usualStyle;
                if (std::ranges::find(styles, label->Style()) == styles.end()) styles.push_back(label->Style());
            }
            if (const auto* image = dynamic_cast<const Image*>(&node)) {
                tally.Pictures += !image->GetSurface().Picture.empty();
                if (std::ranges::find(surfaces, image->GetSurface()) == surfaces.end())
                    surfaces.push_back(image->GetSurface());
                tally.Hooks += bool(image->OnRecolored);
            }
            if (const auto* button = dynamic_cast<const Button*>(&node))
                tally.Hooks += bool(button->OnPress) + bool(button->OnRelease) + bool(button->OnClick);
            for (const auto& child : node.Children()) self(self, *child);
        };
        walk(walk, game.scene.Root());
        double all = 0;
        for (const auto& [name, tally] : kinds) {
            all += tally.Nodes;
            std::printf(
                "%-40s %7.0f nodes  names %6.0f  texts %6.0f (%7.0f B)  pictures %6.0f  hooks %6.0f  "
                "laid out %6.0f  other shapes %4.0f  styled %6.0f\n",
                name.c_str(), tally.Nodes, tally.Names, tally.Texts, tally.TextBytes, tally.Pictures, tally.Hooks,
                tally.Laid, tally.WideOrShort, tally.Styled);
        }
        state.counters["nodes"] = all;
        state.counters["distinct names"] = static_cast<double>(names.size());
        state.counters["layouts"] = static_cast<double>(layouts.size());
        state.counters["styles"] = static_cast<double>(styles.size());
        state.counters["surfaces"] = static_cast<double>(surfaces.size());
        state.counters["poses"] = static_cast<double>(poses.size());
    }
}
// One iteration is enough for a count, and another would print the whole table again.
const Registered sceneByKind = Case("SceneByKind", SceneByKind)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvak
