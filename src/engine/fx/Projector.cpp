/*
 * Projects the motes of a swarm onto the effect's box and writes them out as flat sprites with
 * their inks. Draw adds the layer's inks, lets Place set toView and origin, then for each mote
 * sets bendSide before See turns places into pixels; heads, paths and bolts all end in Add, which
 * drops what can't be seen. Sprites behind the centre go to picture.Sprites and the rest to
 * nearSide. Sprites are drawn in order, so DrawHole covers just what earlier Draw calls put in
 * picture.Sprites.
 */
#include "engine/fx/Projector.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace orvak::fx {

namespace {

using glm::mat3, glm::vec3;

constexpr int Shades = 6;  // inks for a layer's range of colours
constexpr float UsualDistance = 4.5f, NearestSeen = 0.5f;

// In pixels. A thinner sprite would shimmer, so it is drawn this wide and fainter.
constexpr float LeastHalfWidth = 1.7f;

// Sprites fade out over this much of a unit before the box ends.
constexpr float Margin = 0.1f;

// glm matrices are indexed by column, so turn[a] is where axis a goes: a quarter turn about axis 2
// takes x to y.
mat3 Turn(int axis, float radians) {
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    mat3 turn(1);
    turn[a][a] = turn[b][b] = std::cos(radians);
    turn[a][b] = std::sin(radians);
    turn[b][a] = -turn[a][b];
    return turn;
}

mat3 Orient(float pitch, float yaw, float roll) {
    return Turn(2, glm::radians(roll)) * Turn(0, glm::radians(pitch)) * Turn(1, glm::radians(yaw));
}

// A share of 0.25 lays the second colour at half strength over the first; 0.5 gives the second
// alone and 1 the third.
Color Blend(const std::array<Color, 3>& colors, float share) {
    const std::size_t first = share < 0.5f ? 0 : 1;
    return colors[first + 1].WithAlpha(2 * share - static_cast<float>(first)).Over(colors[first]);
}

int ShadeOf(const Layer& layer, const Swarm::Mote& mote) {
    float share = mote.Luck;
    if (layer.Drawn.By == Shading::Age) share = mote.Age;
    if (layer.Drawn.By == Shading::Radius) share = glm::length(mote.At) / layer.From.Outer;

    // Each mote changes shade at its own moment, so that no bands show.
    const float shade = share * (Shades - 1) + mote.Rank;
    // At a share of 0.5, a mote of Rank 0.3 gets 2.8 and so shade 2, while one of Rank 0.6 gets
    // 3.1 and shade 3. Comparing before the cast also sends infinity and NaN, which an Outer of 0
    // can give, to the last shade.
    return shade < Shades - 1 ? static_cast<int>(shade) : Shades - 1;
}

// The swarm's clock, kept small enough for a float.
float TimeOf(const Swarm& swarm) {
    return static_cast<float>(std::fmod(swarm.Clock(), 3600));
}

}  // namespace

Projector::Projector(const Composition& composition, const Optics& optics, Picture& picture,
                     std::vector<Sprite>& nearSide)
    : picture(picture),
      nearSide(nearSide),
      hole(composition.Hole),
      unit(std::min(picture.Box.X, picture.Box.Y) / 2),
      eye(UsualDistance * optics.Eye.Distance),
      view(Orient(composition.Pitch + optics.Eye.Pitch, optics.Eye.Yaw, composition.Roll)) {}

void Projector::Draw(const Swarm& swarm) {
    const Layer& layer = swarm.Plan;
    const Look& look = layer.Drawn;
    const int headInks = AddInks(look.Shape, look);
    const int tailInks = layer.Tail.Segments > 0 ? AddInks(SpriteShape::Line, look) : 0;
    const float time = TimeOf(swarm), fadeIn = 1 / look.FadeIn, fadeOut = 1 / look.FadeOut;
    Place(swarm);

    for (std::size_t i = 0; i < swarm.Motes().size(); ++i) {
        const Swarm::Mote& mote = swarm.Motes()[i];
        bendSide = mote.Luck < 0.22f && look.Shape == SpriteShape::Mist ? -1 : 1;
        const Seen seen = See(mote.At);
        const int shade = ShadeOf(layer, mote);
        // With a FadeIn of 0.15, an Age of 0.075 gives half presence. A fade share of 0 makes its
        // factor infinite, and min then leaves that end unfaded.
        const float presence = std::min({1.f, mote.Age * fadeIn, (1 - mote.Age) * fadeOut});
        const float nearness = std::clamp(0.85f + 0.5f * seen.Depth, 0.35f, 1.f);
        const float twinkle = 1 - look.Twinkle * (0.5f + 0.5f * Wave(time * (3 + 7 * mote.Luck) + 90 * mote.Rank));
        const float rarity = mote.Rank * mote.Rank * mote.Rank;
        // Few motes come out large: at a Variety of 0.5, Rank 0 gives 0.725 of Size, 0.5 about
        // 0.87 and 1 gives 1.975.
        const float size = look.Size * (1 + look.Variety * (2.2f * rarity * mote.Rank - 0.55f + 0.3f * mote.Rank))
                           * (1 + (look.Growth - 1) * mote.Age);

        // Tails go in before the head, which so lies on top of them where both land in one list.
        if (layer.Tail.Segments > 0) {
            const float light = layer.Tail.Light * presence * nearness * (0.55f + 0.45f * mote.Rank);
            layer.Tail.Jag > 0 ? DrawBolt(swarm, mote, tailInks + shade, light)
                               : DrawPath(swarm, i, seen, tailInks + shade, light);
        }
        // A stone hides what is behind it, so it comes and goes by changing size rather than by
        // fading.
        if (look.Shape == SpriteShape::Stone) {
            DrawHead(swarm, mote, seen, headInks + shade, size * presence, look.Light * nearness);
        } else {
            DrawHead(swarm, mote, seen, headInks + shade, size, look.Light * presence * nearness * twinkle);
        }
    }
}

void Projector::DrawHole() {
    const auto ink = static_cast<std::uint16_t>(picture.Inks.size());
    picture.Inks.push_back({SpriteShape::Void, Black});
    const float radius = 1.08f * hole * unit * UsualDistance / eye;
    if (radius > 0 && eye > NearestSeen)
        picture.Sprites.push_back(
            {{picture.Box.X / 2, picture.Box.Y / 2}, {1, 0}, radius, radius, ink, Sprite::Levels - 1});
}

void Projector::Place(const Swarm& swarm) {
    const Placement& placed = swarm.Plan.Placed;
    const float time = TimeOf(swarm);
    const float swell = 1 + placed.Throb * (0.65f * Wave(time * 3.1f) + 0.35f * Wave(time * 7.7f));
    const mat3 lie = placed.FacesCamera ? Orient(90, 0, 0) : view * Orient(placed.Pitch, placed.Yaw, placed.Roll);
    // The spin acts first, about the layer's own axis, and the tilt after it. The height in origin
    // is taken along the composition's upright, untouched by the layer's tilt or swell.
    toView = lie * Turn(1, swarm.Turned()) * swell;
    origin = view * vec3(0, placed.Height, 0);

    // A layer that faces the camera is a halo round the centre, and mustn't flicker between its two sides.
    if (placed.FacesCamera) origin.z += 0.05f;
}

int Projector::AddInks(SpriteShape shape, const Look& look) {
    const int first = static_cast<int>(picture.Inks.size());
    for (int shade = 0; shade < Shades; ++shade)
        picture.Inks.push_back({shape, Blend(look.Colors, static_cast<float>(shade) / (Shades - 1))});
    return first;
}

inline Projector::Seen Projector::See(vec3 place) const {
    vec3 p = toView * place + origin;

    // The hole is a lens: what is behind it appears pushed out round its rim, and again, smaller, on the other side.
    if (hole > 0 && p.z < 0) {
        const float off = std::sqrt(p.x * p.x + p.y * p.y) + 1e-4f;
        const float bend = -p.z * hole * 0.8f * std::min(1.f, -p.z / hole);
        // The two roots of the lens equation. With a hole of 0.5, a place 0.6 out and 1 behind has
        // a bend of 0.4 and is seen at 1.0; on the other side the root is -0.4, which the next
        // line turns into -0.59.
        const float seenAt = (off + bendSide * std::sqrt(off * off + 4 * bend)) / 2;
        const float stretch = (bendSide > 0 ? seenAt : seenAt * 0.6f - hole * 0.7f) / off;
        p.x *= stretch;
        p.y *= stretch;
    }
    const float away = eye - p.z;
    // A place nearer to the eye than NearestSeen, or behind it, gets a scale of 0, by which
    // DrawHead and DrawLine know to skip it.
    const float scale = away > NearestSeen ? unit * UsualDistance / away : 0;
    return {{picture.Box.X / 2 + p.x * scale, picture.Box.Y / 2 - p.y * scale}, scale, p.z};
}

inline void Projector::DrawHead(const Swarm& swarm, const Swarm::Mote& mote, const Seen& seen, int ink, float size,
                                float light) {
    const Look& look = swarm.Plan.Drawn;
    const float radius = std::min(size * seen.Scale, 1.5f * unit);
    if (!(radius > 0)) return;
    Sprite sprite{seen.At, {1, 0}, radius, radius, static_cast<std::uint16_t>(ink)};

    if (look.Streak > 0) {
        const Seen before = See(mote.At - mote.Heading * look.Streak);
        const float x = seen.At.X - before.At.X, y = seen.At.Y - before.At.Y, length = std::sqrt(x * x + y * y);
        if (length > 0.01f) {
            sprite.Along = {x / length, y / length};
            // A radius of 4 and a streak of 10 pixels give a half length of 14; the sprite stays
            // centred on the mote.
            sprite.HalfLength += std::min(length, 12 * radius);
        }
    } else if (look.Tumble > 0) {
        const float angle = 40 * mote.Rank + (2 * mote.Luck - 1) * look.Tumble * mote.Age * swarm.Plan.Life;
        sprite.Along = {Wave(angle + 1.5708f), Wave(angle)};
    }
    Add(sprite, seen.Depth, light);
}

void Projector::DrawPath(const Swarm& swarm, std::size_t mote, Seen from, int ink, float light) {
    const Trail& tail = swarm.Plan.Tail;
    for (int ago = 0; ago < tail.Segments; ++ago) {
        const Seen to = See(swarm.Mark(mote, ago));
        // Adding SinceMark keeps the light steady when a new mark moves every index up by one:
        // with 4 segments, the last falls from 0.29 to 0 as SinceMark goes from 0 to 1.
        const float left = std::min(
            1.f, 1 - (static_cast<float>(ago) - 0.5f + swarm.SinceMark()) / (static_cast<float>(tail.Segments) - 0.5f));
        DrawLine(from, to, ink, tail.Width * (0.45f + 0.55f * left), light * left);
        from = to;
    }
}

// A bolt is a slow bow with quick kinks, pinned at both ends. A third of its segments go to a fork.
void Projector::DrawBolt(const Swarm& swarm, const Swarm::Mote& mote, int ink, float light) {
    const Trail& tail = swarm.Plan.Tail;
    const int forkSegments = tail.Segments / 3, segments = tail.Segments - forkSegments;
    const auto own = static_cast<std::uint32_t>(mote.Rank * 1e7f);
    const float strikes = std::fmod(TimeOf(swarm) * tail.Flicker + mote.Luck, 1e6f);
    // The first has the same seed in each frame, so it fixes the bolt's lasting shape, while the
    // second gets a new seed whenever strikes passes a whole number. The shape also depends on the
    // order in which numbers are drawn from them.
    Dice lasting(own), passing(own + 977 * (strikes > 0 ? static_cast<std::uint32_t>(strikes) : 0) + 1);
    const auto kink = [&] { return (lasting.InCube() * 0.75f + passing.InCube() * 0.5f) * tail.Jag; };
    light *= 0.75f + 0.25f * passing.Unit();

    const vec3 bow = lasting.Direction() * (0.14f * Wave(6 * mote.Luck + 4 * mote.Age));
    const vec3 stride = mote.At / static_cast<float>(segments);
    const int forkAt = segments / 3 + static_cast<int>(lasting.Unit() * static_cast<float>(segments / 3));
    vec3 stray(0), fork(0);
    Seen from = See(stray);
    for (int i = 1; i <= segments; ++i) {
        // The freedom is 0 at both ends and 1 halfway, which pins the bolt; its square root below
        // lets the kinks open sooner than the bow.
        const float along = static_cast<float>(i) / static_cast<float>(segments), free = 4 * along * (1 - along);
        stray = stray * 0.6f + kink();
        const vec3 place = mote.At * along + bow * free + stray * std::sqrt(free);
        const Seen to = See(place);
        DrawLine(from, to, ink, tail.Width * (1.2f - 0.6f * along), light * std::min(1.f, 0.15f + 3 * along));
        from = to;
        if (i == forkAt) fork = place;
    }

    const vec3 forkStride = stride * 0.7f + lasting.Direction() * (0.6f * glm::length(stride));
    from = See(fork);
    for (int i = 0; i < forkSegments; ++i) {
        const Seen to = See(fork += forkStride + kink());
        DrawLine(from, to, ink, tail.Width * 0.55f,
                 light * 0.8f * (1 - static_cast<float>(i) / static_cast<float>(forkSegments)));
        from = to;
    }
}

inline void Projector::DrawLine(const Seen& from, const Seen& to, int ink, float width, float light) {
    const float x = to.At.X - from.At.X, y = to.At.Y - from.At.Y, length = std::sqrt(x * x + y * y);
    // A line this short has no usable direction, and dividing by its length could fail. The test
    // is a negation so that NaN is dropped too.
    if (!(length > 0.05f && length < unit && from.Scale > 0 && to.Scale > 0)) return;
    Add({{from.At.X + x / 2, from.At.Y + y / 2},
         {x / length, y / length},
         length / 2,
         width * to.Scale,
         static_cast<std::uint16_t>(ink)},
        to.Depth, light);
}

inline void Projector::Add(Sprite sprite, float depth, float light) {
    if (sprite.HalfWidth < LeastHalfWidth) {
        const float widened = LeastHalfWidth / sprite.HalfWidth;
        if (sprite.HalfLength == sprite.HalfWidth) sprite.HalfLength = LeastHalfWidth;
        sprite.HalfWidth = LeastHalfWidth;
        light /= widened;
    }
    const Point at = sprite.Centre;
    const float room =
        std::min(std::min(at.X, picture.Box.X - at.X), std::min(at.Y, picture.Box.Y - at.Y)) - sprite.HalfWidth / 2;
    if (!(room > 0 && std::isfinite(at.X + at.Y + sprite.HalfLength + sprite.Along.X))) return;
    light = std::min(light, 1.f) * std::min(room / (Margin * unit), 1.f);
    if (!(light > Sprite::LightOf(1))) return;

    // The inverse of LightOf, rounded: a light of 0.25 gives 15.5 and so level 15, whose light is
    // 0.25 again; full light gives 31, the last level.
    sprite.Level = static_cast<std::uint16_t>(std::sqrt(std::min(light, 1.f)) * Sprite::Levels - 0.5f);
    (depth < 0 ? picture.Sprites : nearSide).push_back(sprite);
}

}  // namespace orvak::fx
