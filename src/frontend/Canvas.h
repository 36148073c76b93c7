#pragma once

#include <memory>
#include <unordered_map>

#include <QQuickItem>

#include "engine/Scene.h"
#include "frontend/Geometry.h"
#include "frontend/TextBlock.h"

class QQmlEngine;

namespace orvak {

class NodeItem;

// The picture of one scene. It notes which nodes change, and on Update brings their items up to date. Items are placed
// on whole pixels of the screen, which is what keeps lines and letters sharp.
class Canvas final : public QQuickItem, private SceneObserver {
public:
    // How much of an item an update has to look at.
    enum class Stale { No, Itself, Throughout };

    Canvas(Scene& scene, QQuickItem* parent);
    ~Canvas() override;

    void Resize(QSize windowSize, double pixelRatio);

    // Returns whether anything had to be looked at.
    bool Update();

    Scene& GetScene() const { return scene; }
    Geometry& GetGeometry() { return geometry; }
    QQmlEngine& Qml();
    float PixelsPerUnit() const { return pixelsPerUnit; }
    int Pixels(float units) const;
    QRect Pixels(const Rect& rect) const;
    Point ToUnits(QPointF inWindow) const;

    // Only what is drawn has an item.
    NodeItem& RootItem() const { return *root; }
    NodeItem* ItemOf(const Node& node) const;

    void Touch(const Node& node, Stale how = Stale::Itself);
    Stale Staleness(const Node& node) const;

    // What the pointer is doing to the picture: the button it is over, and children pushed about while one is dragged.
    struct Shift {
        Point By;
        bool Lifted = false;
    };
    bool IsHovered(const Node& node) const { return hovered.get() == &node; }
    void SetHovered(Node* node);
    Shift ShiftOf(const Node& node) const;
    void SetShifts(const Node& parent, std::unordered_map<const Node*, Shift> value);

private:
    void NodeChanged(Node& node, Change change) override;
    void NodeLeft(Node& node) override;

    Scene& scene;
    TextRuler ruler;
    Geometry geometry{ruler};
    float pixelsPerUnit = 1;

    std::unordered_map<const Node*, Stale> stale;
    std::shared_ptr<Node> hovered;
    std::unordered_map<const Node*, Shift> shifts;

    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<NodeItem> root;
};

}  // namespace orvak
