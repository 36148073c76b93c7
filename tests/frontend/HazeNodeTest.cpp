#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <gmock/gmock.h>

#include "frontend/HazeNode.h"

namespace orvak {
namespace {

struct LitCase {
    const char* What;
    std::vector<std::pair<int, int>> Lit;  // in a haze of 10 by 8
    std::vector<HazeBand> Bands;
};

// A pixel is filtered from its cell and the eight round it: a band that leaves out a neighbour of a lit cell cuts
// the haze off short of its light.
TEST(HazeNode, DrawsTheCellsThatItsLightReachesAndNoMore) {
    const LitCase cases[] = {
        {"dark", {}, {}},
        {"one in the middle", {{5, 3}}, {{2, 5, 4, 7}}},
        {"one in the first corner", {{0, 0}}, {{0, 2, 0, 2}}},
        {"one in the last corner", {{9, 7}}, {{6, 8, 8, 10}}},
        {"two apart", {{2, 1}, {7, 4}}, {{0, 3, 1, 4}, {3, 6, 6, 9}}},
        {"two in rows side by side", {{3, 2}, {6, 3}}, {{1, 2, 2, 5}, {2, 4, 2, 8}, {4, 5, 5, 8}}},
    };
    for (const auto& [what, lit, bands] : cases) {
        fx::Bitmap haze;
        haze.Clear(10, 8);
        for (const auto& [x, y] : lit) haze.At(x, y) = {.R = 1};
        EXPECT_EQ(LitBands(haze), bands) << what;
    }
}

// A haze in its box: through its own node, or stretched whole as one image.
class HazeItem final : public QQuickItem {
public:
    HazeItem(QQuickItem* parent, fx::Bitmap haze, bool whole)
        : QQuickItem(parent), haze(std::move(haze)), whole(whole) {
        setFlag(ItemHasContents);
    }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        delete old;
        const QImage image(reinterpret_cast<const uchar*>(haze.Pixels.data()), haze.Width, haze.Height,
                           QImage::Format_RGBA8888_Premultiplied);
        QSGTexture* texture = window()->createTextureFromImage(image.copy());
        if (!whole) {
            auto* node = new HazeNode;
            node->Show(haze, std::unique_ptr<QSGTexture>(texture), size());
            return node;
        }
        QSGImageNode* node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(texture);
        node->setRect(boundingRect());
        return node;
    }

    fx::Bitmap haze;
    bool whole;
};

// Light is added to what lies under it: on black, each half of the window is its haze alone.
TEST(HazeNode, LooksAsTheWholeBitmapStretched) {
    fx::Bitmap haze;
    haze.Clear(8, 6);
    haze.At(2, 2) = {.R = 200, .G = 100, .B = 50};
    haze.At(5, 3) = {.R = 30, .G = 200, .B = 90};
    haze.At(7, 0) = {.R = 255, .G = 255, .B = 255};
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(2 * 176, 132);
    for (const bool whole : {false, true}) {
        auto* item = new HazeItem(window.contentItem(), haze, whole);
        item->setSize({176, 132});
        item->setX(whole ? 176 : 0);
    }
    window.show();
    const QImage picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.width(), 2 * 176);

    int lit = 0, unlike = 0;
    for (int y = 0; y < 132; ++y) {
        for (int x = 0; x < 176; ++x) {
            const QRgb banded = picture.pixel(x, y), whole = picture.pixel(x + 176, y);
            lit += qGreen(whole) > 10;
            unlike += std::max({std::abs(qRed(banded) - qRed(whole)), std::abs(qGreen(banded) - qGreen(whole)),
                                std::abs(qBlue(banded) - qBlue(whole))})
                      > 1;
        }
    }
    EXPECT_GT(lit, 176 * 132 / 10);
    EXPECT_LT(lit, 176 * 132 / 2);
    EXPECT_EQ(unlike, 0);
}

}  // namespace
}  // namespace orvak
