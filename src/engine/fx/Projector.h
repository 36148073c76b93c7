#pragma once

#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/Effect.h"
#include "engine/fx/Swarm.h"

namespace orvak::fx {

// Turns swarms into the sprites of one picture. Those nearer than the centre go into a list of their own.
class Projector {
public:
    Projector(const Composition& composition, const Optics& optics, Picture& picture, std::vector<Sprite>& nearSide);

    void Draw(const Swarm& swarm);
    void DrawHole();

private:
    // A place as the eye sees it.
    struct Seen {
        Point At;
        float Scale;  // pixels for a unit of length there; 0 behind the eye
        float Depth;  // towards the eye from the centre
    };

    void Place(const Swarm& swarm);
    int AddInks(SpriteShape shape, const Look& look);
    Seen See(glm::vec3 place) const;

    void DrawHead(const Swarm& swarm, const Swarm::Mote& mote, const Seen& seen, int ink, float size, float light);
    void DrawPath(const Swarm& swarm, std::size_t mote, Seen from, int ink, float light);
    void DrawBolt(const Swarm& swarm, const Swarm::Mote& mote, int ink, float light);
    void DrawLine(const Seen& from, const Seen& to, int ink, float width, float light);
    void Add(Sprite sprite, float depth, float light);

    Picture& picture;
    std::vector<Sprite>& nearSide;
    const float hole;
    const float unit;  // pixels for a unit of length at the centre, from the usual distance
    const float eye;   // how far away it is
    glm::mat3 view;

    // Of the layer and the mote that are being drawn.
    glm::mat3 toView;
    glm::vec3 origin;
    float bendSide = 1;  // light from behind the hole passes it on the near side, 1, or the far one, -1
};

}  // namespace orvak::fx
