#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Time.h"

namespace orvak {

namespace fx {
class Simulator;
struct Composition;
struct Picture;
}  // namespace fx

// Where effects are seen from, relative to the view that each was composed for.
struct Camera {
    float Yaw = 0, Pitch = 0;  // degrees
    float Distance = 1;        // at 1 the effect just fills its box

    bool operator==(const Camera&) const = default;
};

// The haze of light around whatever is bright.
struct Bloom {
    float Intensity = 1;   // 0 for none
    float Clamp = 170;     // the most light that one spot may give to it
    float Scatter = 0.7f;  // how far it spreads, from 0 to 1

    bool operator==(const Bloom&) const = default;
};

// How effects are looked at. Several can share one, and all of them show a change at once.
struct Optics {
    Camera Eye;
    Bloom Glow;

    bool operator==(const Optics&) const = default;
};

// The named numbers that shape an effect.
class EffectProperties {
public:
    struct Entry {
        std::string_view Name;
        float Value;
    };

    EffectProperties(std::initializer_list<Entry> entries) : entries(entries) {}

    // 0 for a name that it doesn't have.
    float operator[](std::string_view name) const;

    // Whether that changed anything. The value is made finite; a name that it doesn't have is passed over.
    bool Set(std::string_view name, float value);

    const std::vector<Entry>& All() const { return entries; }

private:
    std::vector<Entry> entries;
};

// Says what an effect with these properties is made of.
using Recipe = fx::Composition (*)(const EffectProperties&);

// A cloud of particles that fills its box. Only whoever draws it moves it on, so one that nobody sees costs nothing.
class Effect : public Node {
public:
    static constexpr int MostSprites = 12'000;

    // The same seed, properties and steps give the same pictures.
    Effect(Recipe recipe, EffectProperties properties, unsigned seed = 1);
    ~Effect() override;

    // A visible effect grows into a change; a hidden one has it in full when it is next shown.
    const EffectProperties& Properties() const { return properties; }
    void SetProperty(std::string_view name, float value);

    float PlayRate() const { return playRate; }
    void SetPlayRate(float value);
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { Set(paused, value, Change::Look); }

    // Whether time would change its picture.
    bool IsPlaying() const { return IsVisible() && !paused && playRate > 0; }

    // Drops its particles. The next picture shows it as if it had long been playing with the properties it has then.
    void Restart();

    std::shared_ptr<Optics> SeenThrough = std::make_shared<Optics>();

    // For whoever draws it: moves it on, unless it is paused, and draws it into a box of so many pixels. An effect that
    // wants more sprites than the budget is thinned evenly. The picture lasts until the next call or restart.
    const fx::Picture& Draw(Seconds elapsed, Point box, int budget = MostSprites);

private:
    const Recipe recipe;
    EffectProperties properties;
    const unsigned seed;
    float playRate = 1;
    bool paused = false;
    std::unique_ptr<fx::Simulator> simulator;  // made when it is first drawn
};

}  // namespace orvak
