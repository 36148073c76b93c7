#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/fx/Composition.h"

namespace orvak::fx {

// A sine that is good enough for the eye, and several times as fast.
inline float Wave(float radians) {
    constexpr float Rounder = 12582912;  // adding it pushes the fraction out of a float
    float turns = radians * 0.15915494f;
    turns -= (turns + Rounder) - Rounder;
    const float parabola = turns * (8 - 16 * std::abs(turns));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

// Quick random numbers for the eye, apart from the game's own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    // From 0 to 1, and from -1 to 1.
    float Unit() {
        std::uint32_t bits = state += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x21F0AAAD;
        bits = (bits ^ bits >> 15) * 0x735A2D97;
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float Signed() { return 2 * Unit() - 1; }

    glm::vec3 InCube() { return {Signed(), Signed(), Signed()}; }
    glm::vec3 Direction();

private:
    std::uint32_t state;
};

// The living particles of one layer, in the layer's own space.
class Swarm {
public:
    static constexpr int MostSegments = 24;

    struct Mote {
        glm::vec3 At;
        glm::vec3 Velocity;  // its own, without the currents that carry it
        glm::vec3 Heading;   // all of its movement
        float Age;           // from 0 to 1
        float Luck, Rank;    // two lots from 0 to 1, drawn at birth
    };

    explicit Swarm(std::uint32_t seed) : dice(seed) {}

    Layer Plan;

    void Step(float seconds);

    // Plays until those born first have died.
    void WarmUp();

    const std::vector<Mote>& Motes() const { return motes; }
    double Clock() const { return clock; }
    float Turned() const { return turned; }

    // Where a mote was, so many marks ago. Marks are set a trail's segment apart, the last one this share of it ago.
    const glm::vec3& Mark(std::size_t mote, int ago) const { return paths[mote][(newestMark + ago) % MostSegments]; }
    float SinceMark() const { return sinceMark; }

private:
    using Path = std::array<glm::vec3, MostSegments>;

    void Age(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    void MarkPaths(float seconds);
    glm::vec3 BirthPlace();

    Dice dice;
    std::vector<Mote> motes;
    std::vector<Path> paths;  // one for each mote, if they leave trails

    double clock = 0;
    float turned = 0, churned = 0;  // radians
    float unborn = 0;
    int newestMark = 0;
    float sinceMark = 0;
};

}  // namespace orvak::fx
