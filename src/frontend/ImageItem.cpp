/*
 * Draws an image or button as one shape, with a second shape around it while the node has an
 * outline. Refresh builds the look from the node's surface, tint and pointer state. ShownPose adds
 * the dimming and shrinking of buttons, which the base class applies before it calls Refresh.
 */
#include "frontend/ImageItem.h"

namespace orvak {
namespace {

constexpr float DisabledAlpha = 0.45f;
constexpr float PressedInset = 10, SmallestPressedScale = 0.94f;
constexpr Color HoverWash = White.WithAlpha(0.07f), PressWash = Black.WithAlpha(0.16f);
constexpr float OutlineWidth = 5, OutlineGap = 3;

// The colour with a thin coat over it.
Color Washed(Color color, Color wash) {
    // A wash of 0.16 on a colour of alpha 0.5 gives 0.58, of which the wash makes up 0.16 / 0.58,
    // about 0.28. The divisor can't be zero, as both washes have some alpha.
    const float alpha = wash.A + color.A * (1 - wash.A);
    return wash.WithAlpha(wash.A / alpha).Over(color).WithAlpha(alpha);
}

}  // namespace

bool ImageItem::LooksLikeButton() const {
    const Point whole = canvas.GetScene().CanvasSize();
    const bool isButton = image.GetKind() == Kind::Button || image.GetKind() == Kind::Toggle;
    return isButton && place.Width * place.Height < whole.X * whole.Y / 4;
}

bool ImageItem::IsPressed() const {
    return LooksLikeButton() && static_cast<const Button&>(image).IsPressed();
}

Pose ImageItem::ShownPose() const {
    Pose pose = image.AnimatedPose();
    if (LooksLikeButton() && !image.IsInteractable()) pose.Alpha *= DisabledAlpha;
    // A longest side of 200 shrinks to 0.95; one of 100 would get 0.9 and is held at 0.94. The 1
    // keeps an empty place from dividing by zero.
    if (IsPressed())
        pose.Scale *= std::max(1 - PressedInset / std::max({place.Width, place.Height, 1.f}), SmallestPressedScale);
    return pose;
}

bool ImageItem::Refresh(Seconds) {
    Surface surface = image.GetSurface();
    const bool washed = IsPressed() || (LooksLikeButton() && canvas.IsHovered(image));
    const auto shown = [&](Color color) {
        return washed ? Washed(color * image.Tint(), IsPressed() ? PressWash : HoverWash) : color * image.Tint();
    };
    surface.Base = shown(surface.Base);
    if (surface.Bottom) surface.Bottom = shown(*surface.Bottom);
    body.Show(surface, PixelBox(), canvas.PixelsPerUnit(), image.Fill(), ShownPose().Scale != 1);

    if (image.Outline().A <= 0) {
        outline.reset();
        return false;
    }
    if (!outline) outline.emplace(this);
    // Box and corner both grow by the same 8 units.
    const int reach = canvas.Pixels(OutlineWidth + OutlineGap);
    outline->Show(
        {.Line = image.Outline(), .LineWidth = OutlineWidth, .Corner = surface.Corner + OutlineWidth + OutlineGap},
        PixelBox().adjusted(-reach, -reach, reach, reach), canvas.PixelsPerUnit());
    return false;
}

}  // namespace orvak
