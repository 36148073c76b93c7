#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Time.h"

namespace orvak {

// Where effects are seen from, relative to the view that each was composed for.
struct Camera {
    float Yaw = 0, Pitch = 0;  // degrees
    float Distance = 1;        // at 1 the effect just fills its box
};

// The haze of light around whatever is bright.
struct Bloom {
    float Intensity = 1;   // 0 for none
    float Clamp = 170;     // the most light that one spot may give to it
    float Scatter = 0.7f;  // how far it spreads, from 0 to 1
};

// How effects are looked at. Several can share one; a change shows in the next picture that is drawn.
struct Optics {
    Camera Eye;
    Bloom Glow;
    float Brightness = 1;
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

// A cloud of particles that fills its box. Only whoever draws it moves it on, so one that nobody sees costs nothing.
class Effect : public Node {
public:
    explicit Effect(EffectProperties properties) : Node(Kind::Effect), properties(std::move(properties)) {}

    const EffectProperties& Properties() const { return properties; }
    void SetProperty(std::string_view name, float value);

    float PlayRate() const { return playRate; }
    void SetPlayRate(float value);
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { Set(paused, value, Change::Look); }

    // Whether time would change its picture.
    bool IsPlaying() const { return IsVisible() && !paused && playRate > 0; }

    std::shared_ptr<Optics> SeenThrough = std::make_shared<Optics>();

private:
    EffectProperties properties;
    float playRate = 1;
    bool paused = false;
};

}  // namespace orvak
