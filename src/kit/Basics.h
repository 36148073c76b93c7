#pragma once

#include <string_view>

#include "engine/View.h"
#include "kit/Theme.h"

// The smallest pieces of the kit: texts, icons and surfaces.

namespace orvak {

// Texts of one line, which shrink to fit.
View Wordmark(std::string_view text);
View Title(std::string_view text = {});
View Heading(std::string_view text = {}, Color accent = theme::Accent);
View Hero(std::string_view text = {});   // the one number that a screen is about
View Value(std::string_view text = {});  // a number that matters
View Strong(std::string_view text = {});
View Body(std::string_view text = {});
View Quiet(std::string_view text = {});
View Small(std::string_view text = {});

// Texts that wrap.
View Paragraph(std::string_view text = {});
View Note(std::string_view text = {});

View Icon(std::string_view picture, Color ink = theme::IconInk, float size = theme::IconSize);
View Icon(const Motif& motif, float size = theme::IconSize);

// A motif's icon on a faint disc of its colour.
View Badge(const Motif& motif, float size = theme::Touch);

// The picture in a badge or an icon button, for changing it later.
Image& IconIn(const View& holder);

// The markup of a motif's icon, for use inside a text.
std::string InlineIcon(const Motif& motif);

// Columns on a surface. `.Arranged(Flow::Row)` makes rows of them.
View Box(Surface surface, const Views& children = {});
View Card(const Views& children = {});
Surface CardSurface(Color base = theme::Card);
Surface OutlinedSurface(Color base = theme::Glass, float corner = theme::Corner);

// The opaque ground of a whole screen.
View Backdrop();

View Divider();
View ProgressBar(Color accent, Image*& fill);

// The mark of news in a corner of its parent; hidden at first.
View Dot();

// What isn't available is faint, and takes no input.
void SetAvailable(Node& node, bool available);

// In a wide window it stands at the right, out of the particles' way; a floating one lies over its parent's lower
// right and takes no room from its neighbours.
View AsDocked(const View& view, bool floating = false);

// "City of Tomorrow" as a node's name, "city-of-tomorrow", and as a title.
std::string NodeName(std::string_view text);
std::string Capitals(std::string_view text);

// Scrolls its children.
View List(const Views& children = {});

}  // namespace orvak
