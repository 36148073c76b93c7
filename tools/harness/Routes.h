#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "ui/MenuNavigator.h"

namespace orvak {

// A button that no taps lead to, or a tap that didn't lead where the game says it does.
struct BrokenRoute : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The taps that bring a button into view, worked out from the game itself: the menus' table, the buttons that the
// navigator has recorded as opening each menu, sheet or hidden button, and the tabs and folds of the kit that the
// button lies in. A menu added to the game with its opener recorded needs nothing here.
class Routes {
public:
    // The buttons to tap in turn, the outermost first.
    using Route = std::vector<std::string>;

    // The tabs and the menus' panels are found once, so make it once the game has started.
    Routes(Node& root, const MenuNavigator& navigator);

    // Every way to the button from the main screen: more than one where a menu on the way has several openers, in the
    // order they were recorded. Throws BrokenRoute for a path that names nothing, or a menu on the way that nothing
    // opens.
    std::vector<Route> To(std::string_view path) const;

    // After a tap on one of a route's buttons: throws BrokenRoute if it was recorded as leading somewhere and that
    // isn't in view now.
    void CheckArrived(std::string_view tapped) const;

private:
    std::vector<Route> Reveal(const Node& node, int depth) const;
    std::vector<Route> Into(Menu menu, int depth) const;
    std::vector<Route> Through(const Button& opener, int depth) const;

    Node& root;
    const MenuNavigator& navigator;
    std::map<const Node*, const Button*> tabs;  // the tab that shows each page
    std::map<const Node*, Menu> panels;         // the menus that are built
};

}  // namespace orvak
