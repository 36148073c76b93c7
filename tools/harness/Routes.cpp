/*
 * Works out the taps that bring a button into view by searching backwards from it. The constructor
 * notes the tabs and built panels. Reveal climbs from a node through its ancestors until one is
 * brought up by a recorded button or is a menu's panel; Through then asks Reveal for the way to
 * that opener and adds the tap on it, and Into does so for each opener of a menu. CheckArrived
 * plans nothing, but holds the same signposts against what is open now.
 */
#include "harness/Routes.h"

#include <fmt/format.h>

#include "kit/Choices.h"

namespace orvak {
namespace {

// Deeper than any menu lies in another: a route this long goes round in a circle.
constexpr int DeepestRoute = 12;

void FindTabs(const Node& node, std::map<const Node*, const Button*>& tabs) {
    if (const auto* segments = dynamic_cast<const Segments*>(&node)) {
        for (std::size_t i = 0; i < segments->Count(); ++i)
            if (const Node* page = segments->PageAt(i)) tabs[page] = &segments->At(i);
    }
    for (const auto& child : node.Children()) FindTabs(*child, tabs);
}

bool Within(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

// A fold's heading is the button that opens and closes it.
const Node* HeadingOf(const Fold& fold) {
    for (const auto& child : fold.Children())
        if (dynamic_cast<const Button*>(child.get())) return child.get();
    return nullptr;
}

}  // namespace

Routes::Routes(Node& root, const MenuNavigator& navigator) : root(root), navigator(navigator) {
    FindTabs(root, tabs);
    // A menu without a panel is left out, so Reveal can't end its climb there.
    for (const MenuRow& row : MenuRows())
        if (const Node* panel = navigator.PanelOf(row.Id)) panels[panel] = row.Id;
}

std::vector<Routes::Route> Routes::To(std::string_view path) const {
    const Node* node = root.Find(path);
    if (!node) throw BrokenRoute(fmt::format("nothing is called {}", path));
    return Reveal(*node, 0);
}

// From the node up: the folds and tabs it lies in are opened last, after whatever brings up the menu, sheet or button
// that holds them.
std::vector<Routes::Route> Routes::Reveal(const Node& node, int depth) const {
    // Depth grows by one for each opener, in Through. The throw ends the whole search, even if
    // another opener had a good way.
    if (depth > DeepestRoute) throw BrokenRoute(fmt::format("the way to {} goes round in a circle", node.Path()));
    Route inside;
    const auto then = [&](std::vector<Route> ways) {
        for (Route& way : ways) way.insert(way.end(), inside.begin(), inside.end());
        return ways;
    };
    // Each find goes to the front, so the outermost is tapped first: a button in a fold on a tab's
    // page gets the heading, then the tab before it.
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const auto* fold = dynamic_cast<const Fold*>(at)) {
            const Node* heading = HeadingOf(*fold);
            // The heading shows while the fold is closed, so the way to it needs no tap on it.
            if (heading && !Within(node, *heading)) inside.insert(inside.begin(), heading->Path());
        }
        if (const auto tab = tabs.find(at); tab != tabs.end()) inside.insert(inside.begin(), tab->second->Path());

        std::vector<Route> ways;
        for (const MenuNavigator::Signpost& sign : navigator.Signposts()) {
            if (sign.ToNode != at) continue;
            for (Route& way : Through(*sign.From, depth)) ways.push_back(std::move(way));
        }
        // The climb stops here, as the openers' own routes cover all that lies above.
        if (!ways.empty()) return then(std::move(ways));
        if (const auto panel = panels.find(at); panel != panels.end()) return then(Into(panel->second, depth));
    }
    // One route even if it is empty, since Through needs one to add its opener to.
    return {inside};  // on the main screen
}

std::vector<Routes::Route> Routes::Into(Menu menu, int depth) const {
    std::vector<Route> ways;
    for (const MenuNavigator::Signpost& sign : navigator.Signposts()) {
        if (sign.ToMenu != menu) continue;
        for (Route& way : Through(*sign.From, depth)) ways.push_back(std::move(way));
    }
    if (ways.empty()) throw BrokenRoute(fmt::format("no button is recorded as opening the menu {}", RowOf(menu).Title));
    return ways;
}

std::vector<Routes::Route> Routes::Through(const Button& opener, int depth) const {
    std::vector<Route> ways = Reveal(opener, depth + 1);
    for (Route& way : ways) way.push_back(opener.Path());
    return ways;
}

void Routes::CheckArrived(std::string_view tapped) const {
    // A button may have several signposts and all must hold; one with none passes.
    for (const MenuNavigator::Signpost& sign : navigator.Signposts()) {
        if (sign.From->Path() != tapped) continue;
        if (sign.ToMenu && !navigator.IsOpen(*sign.ToMenu))
            throw BrokenRoute(fmt::format("a tap on {} didn't open the menu {}", tapped, RowOf(*sign.ToMenu).Title));
        if (sign.ToNode && !sign.ToNode->IsVisible())
            throw BrokenRoute(fmt::format("a tap on {} didn't bring up {}", tapped, sign.ToNode->Path()));
    }
}

}  // namespace orvak
