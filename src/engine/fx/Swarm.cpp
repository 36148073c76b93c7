/*
 * Plays the particles of one layer. Each step drops motes that are too old or too far away, moves
 * the rest, adds births and then marks trails. Newborns come after the move because they have
 * already travelled their part of the step, and marks come last so that newborns get them too.
 * Motes and paths share an index and must change together, while one position in the ring of marks
 * serves all trails.
 */
#include "engine/fx/Swarm.h"

#include <algorithm>
#include <numbers>

#include <glm/geometric.hpp>

namespace orvak::fx {

namespace {

using glm::vec3;

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float Tiny = 1e-4f;
constexpr float LostBeyond = 8;

// Four waves at once, each as Wave would give it.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes Waves(Lanes radians) {
    constexpr float Rounder = 12582912;
    using Bits = std::int32_t __attribute__((vector_size(16)));
    const auto abs = [](Lanes x) { return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(x) & 0x7FFFFFFF); };
    Lanes turns = radians * 0.15915494f;
    turns -= (turns + Rounder) - Rounder;
    // The parabola alone is a little too full, and the next line bends it towards a sine: a
    // twelfth of a turn gives 0.556, then 0.5.
    const Lanes parabola = turns * (8 - 16 * abs(turns));
    return parabola * (0.775f + 0.225f * abs(parabola));
}

// Step, Emit and MarkPaths must agree on this, or paths would not have one entry for each mote.
// Jagged tails keep no path.
bool LeavesPath(const Layer& layer) {
    return layer.Tail.Segments > 0 && layer.Tail.Jag <= 0;
}

// A noise's octaves, made ready for one step. No part of a swirl depends on its own axis, so it never piles particles
// up.
class Currents {
public:
    Currents(const Noise& noise, float phase) : phase(phase) {
        float strength = noise.Strength, frequency = noise.Frequency;
        // The last octave may be a fraction, so a change in their number can fade in. With 2.5
        // octaves, a strength of 1 and a roughness of 0.5, the strengths are 1, 0.5 and 0.125.
        for (float left = noise.Octaves; left > 0 && strength != 0 && count < std::ssize(octaves); --left) {
            octaves[count++] = {strength * std::min(left, 1.f), frequency};
            strength *= noise.Roughness;
            frequency *= noise.Lacunarity;
        }
    }

    // Each swirl bends the next, three at a time: moving the particles is mostly this.
    vec3 At(vec3 place) const {
        const Lanes shift{phase, -phase, phase, 0}, twist{-phase, phase, -phase, 0};
        Lanes flow{};
        for (int i = 0; i < count; ++i) {
            const vec3 p = place * octaves[i].Frequency + 1.7f * static_cast<float>(i + 1);
            const Lanes first = Waves(Lanes{p.y, p.z, p.x, 0} + shift + Lanes{0, 2, 4, 0});
            // The order of the lanes keeps a swirl off its own axis: the flow along x takes p.z
            // here and p.y through first, never p.x.
            flow += octaves[i].Strength
                    * Waves(Lanes{p.z, p.x, p.y, 0} * Lanes{0.8f, 0.9f, 1.1f, 0} + first * 1.5f + twist);
        }
        return {flow[0], flow[1], flow[2]};
    }

private:
    struct Octave {
        float Strength, Frequency;
    };
    Octave octaves[4]{};
    int count = 0;
    float phase;
};

}  // namespace

vec3 Dice::Direction() {
    const float y = Signed(), angle = Unit() * FullTurn, radius = std::sqrt(1 - y * y);
    return {radius * Wave(angle + FullTurn / 4), y, radius * Wave(angle)};
}

void Swarm::Step(float seconds) {
    clock += seconds;
    turned = std::fmod(turned + Plan.Placed.Spin * seconds, FullTurn);
    churned = std::fmod(churned + Plan.Current.Churn * seconds, FullTurn);
    paths.resize(LeavesPath(Plan) ? motes.size() : 0);
    Age(seconds);
    Move(seconds);
    Emit(seconds);
    MarkPaths(seconds);
}

void Swarm::WarmUp() {
    constexpr int Steps = 80;
    constexpr double Epoch = 60;

    // Each swarm starts as early as it needs, so that all of an effect's end up at one time and turn together.
    const float length = Plan.Life * 1.25f;
    // The slowest mote ages at 0.8 of the usual rate and so lasts 1.25 lives. With a life of 4 the
    // run goes from 55 to 60.
    clock = Epoch - length;
    turned = -Plan.Placed.Spin * length;
    churned = -Plan.Current.Churn * length;
    for (int i = 0; i < Steps; ++i) Step(length / Steps);
}

void Swarm::Age(float seconds) {
    const float share = seconds / Plan.Life;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < motes.size(); ++i) {
        Mote& mote = motes[i];
        mote.Age += share * (0.8f + 0.4f * mote.Luck);
        const bool lives = mote.Age < 1 && glm::dot(mote.At, mote.At) < LostBeyond * LostBeyond;
        if (!lives) continue;
        // kept never passes i, so no path or mote is overwritten before it has been read.
        if (!paths.empty()) paths[kept] = paths[i];
        motes[kept++] = mote;
    }
    motes.resize(kept);
    if (!paths.empty()) paths.resize(kept);
}

void Swarm::Move(float seconds) {
    const Forces& forces = Plan.Moved;
    const Currents currents(Plan.Current, churned);
    const float keptSpeed = std::exp(-forces.Drag * seconds);
    const float glue = 1 - std::exp(-forces.Cling * seconds);
    const float perSecond = 1 / seconds;  // a division for each mote would cost more than its currents

    for (Mote& mote : motes) {
        const vec3 from = mote.At;
        vec3 at = from, velocity = mote.Velocity * keptSpeed;
        velocity.y -= forces.Gravity * seconds;
        at += (velocity + currents.At(at)) * seconds;

        if (forces.Whirl != 0) {
            const float radius = std::sqrt(at.x * at.x + at.z * at.z);
            const float half = forces.Whirl * seconds / (2 * radius + 0.1f);
            // Built from the tangent of half the angle, these two make a true turn that keeps the
            // radius. With half at 0.1 they are 0.980 and 0.198.
            const float scale = 1 / (1 + half * half), cosine = (1 - half * half) * scale, sine = 2 * half * scale;
            at = {at.x * cosine + at.z * sine, at.y, at.z * cosine - at.x * sine};
        }
        if (forces.Pull != 0 || glue != 0) {
            // The gap is above 0 inside the shell. With a shell of 1, a radius of 0.6 and a glue
            // of 0.25, the mote moves 0.1 outward and loses a quarter of its radial speed.
            const float radius = glm::length(at) + Tiny, gap = forces.Shell - radius;
            const vec3 outward = at * (1 / radius);
            velocity += outward * (forces.Pull * gap * seconds - glm::dot(velocity, outward) * glue);
            at += outward * (gap * glue);
        }
        if (forces.Floor && at.y < *forces.Floor) {
            at.y = *forces.Floor;
            velocity.y = std::abs(velocity.y) * (0.15f + 0.25f * mote.Luck);
        }
        mote.At = at;
        mote.Velocity = velocity;
        mote.Heading = (at - from) * perSecond;
    }
}

void Swarm::Emit(float seconds) {
    const Launch& speed = Plan.Speed;
    const int burst = std::max(Plan.From.Burst, 1);
    const float most = Plan.Count * 1.1f + static_cast<float>(burst);

    // Fractions of a birth carry over: a count of 100 and a life of 2 owe one birth every 0.02
    // seconds. The cap keeps a long wait between pulses from piling up births.
    unborn = std::min(unborn + Plan.Count * seconds / Plan.Life, most);
    const float pulse = Plan.From.Pulse;
    // Lets births out just in the step that passes a multiple of the pulse. With a pulse of 0.5
    // and steps of 0.05, a clock of 1.02 releases them and 1.07 waits while unborn grows.
    if (pulse > 0 && std::fmod(clock, pulse) >= seconds) return;
    for (; unborn >= static_cast<float>(burst); unborn -= static_cast<float>(burst)) {
        const vec3 place = BirthPlace();
        const vec3 push = place * (speed.Outward / (glm::length(place) + Tiny)) + vec3(0, speed.Up, 0);
        for (int i = 0; i < burst && static_cast<float>(motes.size()) < most; ++i) {
            const vec3 velocity = (push + dice.Direction() * speed.Scatter) * (1 - speed.Spread * dice.Unit());

            // Births are spread over the step, or a stream would come out in slices.
            const float lived = burst == 1 && pulse == 0 ? seconds * dice.Unit() : 0;
            const vec3 at = place + velocity * lived + dice.Direction() * (Plan.From.Blur * dice.Unit());
            motes.push_back({at, velocity, velocity, lived / Plan.Life, dice.Unit(), dice.Unit()});
            if (LeavesPath(Plan)) paths.emplace_back().fill(at);
        }
    }
}

void Swarm::MarkPaths(float seconds) {
    if (!LeavesPath(Plan)) return;
    const float marks = seconds * static_cast<float>(Plan.Tail.Segments) / std::max(Plan.Tail.Time, Tiny);
    for (sinceMark += std::min<float>(marks, MostSegments); sinceMark >= 1;) {
        --sinceMark;
        // The ring fills downwards, so Mark reaches older places by adding to the newest index.
        newestMark = (newestMark + MostSegments - 1) % MostSegments;
        // With 2.5 marks to a step and 0.25 carried over, two are set, 0.7 and 0.3 of a step ago,
        // and 0.75 carries on. The min below keeps a mark from lying before its mote's birth.
        const float ago = seconds * sinceMark / marks;
        for (std::size_t i = 0; i < motes.size(); ++i)
            paths[i][newestMark] = motes[i].At - motes[i].Heading * std::min(ago, motes[i].Age * Plan.Life);
    }
}

vec3 Swarm::BirthPlace() {
    const Emitter& from = Plan.From;
    const float radius = std::lerp(from.Inner, from.Outer, dice.Unit());
    const auto jet = static_cast<std::uint32_t>(dice.Unit() * static_cast<float>(from.Jets));
    const auto sign = [this] { return dice.Unit() < 0.5f ? -1.f : 1.f; };
    const auto onAnyAxis = [this](vec3 p) {
        const int axis = static_cast<int>(dice.Unit() * 3);
        return vec3(p[axis], p[(axis + 1) % 3], p[(axis + 2) % 3]);
    };

    switch (from.Shape) {
        case Form::Ball: {
            if (from.Jets == 0) return dice.Direction() * radius;
            // Seeding by the jet's number gives it the same directions at each call, so nothing
            // about a jet has to be stored.
            Dice own(jet * 7919);
            const vec3 home = own.Direction(), first = own.Direction(), second = own.Direction();
            const double wandered = clock * (0.2f + 0.3f * own.Unit());
            const vec3 way = home * 0.6f + first * static_cast<float>(std::cos(wandered))
                             + second * static_cast<float>(std::sin(wandered));
            return way * (radius / (glm::length(way) + Tiny));
        }
        case Form::Disc: {
            // Jets are spokes at even angles, jet 1 of 4 at a quarter turn, and Twist bends them
            // into spirals as the radius grows.
            const float turn = from.Jets == 0 ? dice.Unit() : static_cast<float>(jet) / static_cast<float>(from.Jets);
            const float angle = turn * FullTurn + from.Twist * radius;
            return vec3(std::cos(angle), 0, std::sin(angle)) * radius;
        }
        case Form::Poles: return {0, radius * sign(), 0};
        case Form::CubeEdges:
            // A corner of this cube lies the root of 3 from its centre, so the division puts the
            // corners at radius.
            return onAnyAxis({dice.Signed(), sign(), sign()}) * (radius / std::numbers::sqrt3_v<float>);
        case Form::DiamondEdges: {
            const float along = dice.Unit();
            // One coordinate is 0 and the sizes of the other two add up to 1, which gives an edge
            // of an octahedron, here narrowed to 0.78 across.
            return onAnyAxis({along * sign(), (1 - along) * sign(), 0}) * vec3(0.78f, 1, 0.78f) * radius;
        }
    }
    return {};
}

}  // namespace orvak::fx
