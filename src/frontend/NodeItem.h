#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QQuickItem>

#include "frontend/Canvas.h"

namespace orvak {

// The item of one node. It lives while the node is visible and, inside a list, in or near view. By itself it draws
// nothing; the widgets' items derive from it.
class NodeItem : public QQuickItem {
public:
    NodeItem(Canvas& canvas, Node& node);
    ~NodeItem() override;

    Node& GetNode() const { return *node; }
    const std::vector<std::unique_ptr<NodeItem>>& Children() const { return children; }
    NodeItem* ChildFor(const Node& child) const;

    // `seen` is the part of the node that a list around it has in view. Returns whether anything had to be looked at.
    bool Update(const Rect& newPlace, std::optional<Rect> newSeen, bool throughout);

protected:
    // Brings the widget's own drawing up to date, given the game time since the last call. Returns whether it moves by
    // itself, and so wants the next frame as well.
    virtual bool Refresh(Seconds /*elapsed*/) { return false; }
    virtual Pose ShownPose() const { return node->AnimatedPose(); }

    // The item that a child is put in, and the part of it that is in view.
    struct Holder {
        QQuickItem* Item;
        std::optional<Rect> Seen;
    };
    virtual Holder HolderFor(const Node& /*child*/) { return {this, seen}; }

    QRect PixelBox() const { return {{}, size().toSize()}; }
    Rect Padded() const;

    Canvas& canvas;
    const std::shared_ptr<Node> node;
    Rect place;

private:
    void UpdateChildren(bool throughout);

    std::vector<std::unique_ptr<NodeItem>> children;
    std::optional<Rect> seen;
    Seconds refreshedAt;
    bool restless = true;  // it or something in it may change without notice
};

}  // namespace orvak
