#include "shots/Flaws.h"

#include <fmt/format.h>

#include "engine/Input.h"
#include "frontend/TextBlock.h"

namespace orvak {
namespace {

constexpr float SmallestReadable = 22;
constexpr float Tolerance = 1;
// Two texts' lines that meet by less than this, across and down, only touch.
constexpr float Overlap = 4;

// Surfaces this opaque hide what was drawn before them.
constexpr float Opaque = 0.9f;

// A text on the screen: where its lines are, clipped by the lists it scrolls in, and when it is drawn.
struct Ink {
    const Label* Text;
    Rect Letters;
    std::size_t Order;
};

// What hides what was drawn before it, and when it is drawn: an opaque surface, where it lies, or a modal layer,
// wherever it lies.
struct Cover {
    const Node* Surface;
    Rect Place;
    std::size_t Order;
};

// A thing that a host lends free room to, as the December hunt's presents: it must lie clear of the host's controls
// and words, and of what the host draws over it.
constexpr std::string_view GuestPrefix = "present-";

bool IsGuest(const Node& node) {
    return node.Name().starts_with(GuestPrefix);
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X - 1 && inner.Y >= outer.Y - 1 && inner.X + inner.Width <= outer.X + outer.Width + 1
           && inner.Y + inner.Height <= outer.Y + outer.Height + 1;
}

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.X, b.X), top = std::max(a.Y, b.Y);
    const float right = std::min(a.X + a.Width, b.X + b.Width), bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
}

class FlawFinder {
public:
    FlawFinder(Geometry& geometry, Point screen, StricterFlaws stricter)
        : geometry(geometry), screen{0, 0, screen.X, screen.Y}, stricter(stricter) {}

    void Visit(const Node& node, float alpha, std::optional<Rect> clip) {
        alpha *= node.Alpha();
        if (alpha <= 0) return;
        const std::size_t order = drawn++;
        Report(node, PlaceFlaw(node));
        if (!clip) Report(node, ScreenFlaw(node));
        if (const auto* label = dynamic_cast<const Label*>(&node)) Read(*label, order, clip);
        if (node.GetBlocks() == Blocks::Everything) modals.push_back({&node, {}, order});
        const auto* image = dynamic_cast<const Image*>(&node);
        if (image && alpha >= Opaque && HidesWhatIsUnder(*image))
            covers.push_back({image, Clipped(geometry.OnCanvas(node), clip), order});
        if (IsGuest(node)) {
            guests.push_back({&node, Clipped(geometry.OnCanvas(node), clip), order});
            return;  // its own picture is no control or text of the host's
        }
        // A pad, as the main screen's, is the ground things lie on rather than a control in their way.
        if (IsControl(node) && node.GetKind() != Kind::TouchPad)
            controls.push_back({&node, Clipped(geometry.OnCanvas(node), clip), order});
        if (node.GetKind() == Kind::ScrollList) clip = Clipped(geometry.OnCanvas(node), clip);
        for (const Node* child : geometry.ActiveChildren(node)) Visit(*child, alpha, clip);
    }

    // Two texts overlap where both are seen: nothing drawn between them hides the first.
    std::vector<std::string> Flaws() {
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                const Rect both = Intersection(inks[i].Letters, inks[j].Letters);
                if (both.Width <= Overlap || both.Height <= Overlap || Hidden(inks[i], inks[j].Order, both)) continue;
                Report(*inks[i].Text, fmt::format("\"{:.40}\" overlaps \"{:.40}\" ({})", Words(*inks[i].Text),
                                                  Words(*inks[j].Text), inks[j].Text->Path()));
            }
        }
        if (stricter.PartlyCovered)
            for (const Ink& ink : inks) PartlyCovered(ink);
        for (const Cover& guest : guests) GuestFlaws(guest);
        return std::move(flaws);
    }

private:
    static std::string Words(const Label& label) { return WithoutTags(label.Text()); }

    // A card drawn over part of a text leaves the rest of it showing round its edge: what covers a text covers it
    // whole, as a menu covers the page, or lies clear of it.
    void PartlyCovered(const Ink& ink) {
        for (const Cover& cover : covers) {
            if (cover.Order < ink.Order || IsWithin(*ink.Text, *cover.Surface)) continue;
            const Rect both = Intersection(ink.Letters, cover.Place);
            if (both.Width <= Overlap || both.Height <= Overlap || Contains(cover.Place, ink.Letters)) continue;
            if (!InView(*ink.Text, ink.Order, cover.Order, both)) continue;
            Report(*ink.Text, fmt::format("\"{:.40}\" lies partly under {}", Words(*ink.Text), cover.Surface->Path()));
        }
    }

    // A guest lies over or under no control and no words of its host, and nothing opaque that is drawn after it
    // covers a part of it: what covers the whole of it, as a menu over the page, only hides it.
    void GuestFlaws(const Cover& guest) {
        if (guest.Place.Width <= 0 || guest.Place.Height <= 0) return;
        const auto meet = [&](const Node& other, std::size_t order, const Rect& place) {
            const Rect both = Intersection(guest.Place, place);
            if (both.Width <= Overlap || both.Height <= Overlap) return false;
            return order < guest.Order ? InView(other, order, guest.Order, both)
                                       : InView(*guest.Surface, guest.Order, order, both);
        };
        for (const Cover& control : controls) {
            if (!meet(*control.Surface, control.Order, control.Place)) continue;
            Report(*guest.Surface,
                   fmt::format("lies {} {}", control.Order > guest.Order ? "under" : "over", control.Surface->Path()));
        }
        for (const Ink& ink : inks) {
            if (!meet(*ink.Text, ink.Order, ink.Letters)) continue;
            Report(*guest.Surface, fmt::format("lies {} \"{:.40}\" ({})", ink.Order > guest.Order ? "under" : "over",
                                               Words(*ink.Text), ink.Text->Path()));
        }
        for (const Cover& cover : covers) {
            if (cover.Order < guest.Order || Contains(cover.Place, guest.Place)) continue;
            if (meet(*cover.Surface, cover.Order, cover.Place))
                Report(*guest.Surface, fmt::format("lies partly under {}", cover.Surface->Path()));
        }
    }

    // Whether what was drawn at `earlier` is still seen at `part` when `later` is drawn: no modal layer, and no opaque
    // surface over the whole of `part`, lies between them.
    bool InView(const Node& drawn, std::size_t earlier, std::size_t later, const Rect& part) const {
        const auto between = [&](const Cover& layer) {
            return layer.Order > earlier && layer.Order < later && !IsWithin(drawn, *layer.Surface);
        };
        if (std::ranges::any_of(modals, between)) return false;
        return std::ranges::none_of(covers,
                                    [&](const Cover& cover) { return between(cover) && Contains(cover.Place, part); });
    }

    void Report(const Node& node, const std::string& flaw) {
        if (!flaw.empty()) flaws.push_back(node.Path() + ": " + flaw);
    }

    static Rect Clipped(const Rect& rect, const std::optional<Rect>& clip) {
        return clip ? Intersection(rect, *clip) : rect;
    }

    static bool HidesWhatIsUnder(const Image& image) {
        const Surface& surface = image.GetSurface();
        return surface.Picture.empty() && surface.Filling == FillMode::Whole && image.ShownColor().A >= Opaque
               && (!surface.Bottom || (*surface.Bottom * image.Tint()).A >= Opaque);
    }

    // Whether a modal layer, or an opaque surface lying over the whole of `part` of the text, is drawn after the text
    // and before `before`: then only the later text is seen there.
    bool Hidden(const Ink& ink, std::size_t before, const Rect& part) const {
        const auto between = [&](const Cover& layer) {
            return layer.Order > ink.Order && layer.Order < before && !IsWithin(*ink.Text, *layer.Surface);
        };
        if (std::ranges::any_of(modals, between)) return true;
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return cover.Order > ink.Order && cover.Order < before && !IsWithin(*ink.Text, *cover.Surface)
                   && Contains(cover.Place, part);
        });
    }

    void Read(const Label& label, std::size_t order, const std::optional<Rect>& clip) {
        if (label.Text().empty()) return;
        TextBlock block(label);
        const Rect box = geometry.Place(label).Inset(geometry.LayoutOf(label).Padding);
        block.FitInto(box.Size());
        const float size = label.Style().Size * block.Shrink();
        if (block.IsElided())
            Report(label, fmt::format("\"{:.60}\" is cut short", Words(label)));
        else if (block.Shrink() < 1 && size < SmallestReadable)
            Report(label, fmt::format("\"{:.60}\" is shrunk to {:.0f}", Words(label), size));

        const Rect onCanvas = geometry.OnCanvas(label).Inset(geometry.LayoutOf(label).Padding);
        const Rect letters = Clipped(block.Lines().Moved({onCanvas.X, onCanvas.Y}), clip);
        if (letters.Width > 0 && letters.Height > 0 && !WithoutTags(label.Text()).empty())
            inks.push_back({&label, letters, order});
    }

    std::string PlaceFlaw(const Node& node) {
        const Node* parent = node.Parent();
        if (!parent || !geometry.InFlow(node) || geometry.LayoutOf(*parent).Arrange == Flow::Free) return {};
        const Rect own = geometry.Place(node), outer = geometry.Place(*parent);
        float across = std::max(-own.X, own.X + own.Width - outer.Width);
        float down = std::max(-own.Y, own.Y + own.Height - outer.Height);
        if (parent->GetKind() == Kind::ScrollList) (geometry.ScrollsSideways(*parent) ? across : down) = 0;
        if (std::max(across, down) <= Tolerance) return {};
        return fmt::format("child {} sticks out of its parent by {:.0f} {}", node.Index(), std::max(across, down),
                           across > down ? "across" : "down");
    }

    // Off the screen: what a list scrolls out of view is meant to be, and so is what lies freely placed.
    std::string ScreenFlaw(const Node& node) {
        const Node* parent = node.Parent();
        if (!parent || geometry.LayoutOf(*parent).Arrange == Flow::Free) return {};
        const Rect own = geometry.OnCanvas(node);
        const float across = std::max(screen.X - own.X, own.X + own.Width - screen.Width);
        const float down = std::max(screen.Y - own.Y, own.Y + own.Height - screen.Height);
        if (std::max(across, down) <= Tolerance) return {};
        return fmt::format("lies {:.0f} {} off the screen", std::max(across, down), across > down ? "across" : "down");
    }

    Geometry& geometry;
    Rect screen;
    StricterFlaws stricter;
    std::size_t drawn = 0;
    std::vector<Ink> inks;
    std::vector<Cover> covers, modals, controls, guests;
    std::vector<std::string> flaws;
};

}  // namespace

std::vector<std::string> FindFlaws(Geometry& geometry, const Node& root, Point screen) {
    return FindFlaws(geometry, root, screen, {});
}

std::vector<std::string> FindFlaws(Geometry& geometry, const Node& root, Point screen, StricterFlaws stricter) {
    FlawFinder finder(geometry, screen, stricter);
    finder.Visit(root, 1, std::nullopt);
    return finder.Flaws();
}

}  // namespace orvak
