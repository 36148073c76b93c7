/*
 * Plays particle effects in a real window and checks when they cost a frame and what they look
 * like. The fixture stacks an effect under a menu page that starts hidden; the tests pause the
 * effect, cover it or change its optics, then count the frames drawn or measure the picture's red.
 * Pausing holds the effect at one moment, which is what makes two pictures of it comparable.
 */
#include <QSGRendererInterface>

#include "effects/Effects.h"
#include "engine/fx/SpriteSheet.h"
#include "frontend/WindowFixture.h"
#include "kit/Basics.h"
#include "kit/Panels.h"

namespace orvak {
namespace {

// The members are made before the constructor's body adds them to the scene, and effect refers
// into view, so view has to be declared first.
struct WindowEffect : WindowFixture {
    WindowEffect() { Add(Stack({view, menu})); }

    // The half second first lets earlier changes be drawn, so the five frames count only what goes
    // on by itself.
    int FramesDrawnInFive() {
        viewer.Run(0.5s);
        const int before = viewer.FramesDrawn();
        for (int i = 0; i < 5; ++i) viewer.Frame();
        return viewer.FramesDrawn() - before;
    }
    // The share of the picture where red outweighs blue by more than 10. Every second pixel is
    // read both ways, so the count is multiplied by 4: 5,760 hits in a 360 by 640 picture give
    // 0.1.
    double Redness() {
        const QImage picture = Picture();
        double sum = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                sum += qRed(picture.pixel(x, y)) - qBlue(picture.pixel(x, y)) > 10;
        return 4 * sum / (picture.width() * picture.height());
    }

    const View view = ParticleEffect(Particle::Fenix), menu = FullPage("menu", {});
    Effect& effect = view.As<Effect>();
};

TEST_F(WindowEffect, IsDrawnOnlyWhileItPlaysInSight) {
    EXPECT_EQ(FramesDrawnInFive(), 5);
    EXPECT_FALSE(Picture() == Picture());

    effect.SetPaused(true);
    EXPECT_EQ(FramesDrawnInFive(), 0);
    // Paused isn't hidden: the effect stays on the screen though no more frames are drawn.
    EXPECT_GT(Redness(), 0.03);

    effect.SetPaused(false);
    menu.As().Show();
    // The menu covers the effect entirely, so even a playing one needs no frames; half faded, the
    // menu lets it be seen and the frames come back.
    EXPECT_EQ(FramesDrawnInFive(), 0);
    menu.As().SetAlpha(0.5f);
    EXPECT_EQ(FramesDrawnInFive(), 5);
}

TEST_F(WindowEffect, EvenPausedItFollowsItsOptics) {
    effect.SetPaused(true);
    const double blooming = Redness();
    effect.SeenThrough->Glow.Intensity = 0;
    EXPECT_LT(Redness(), blooming * 0.8);
    effect.SeenThrough->Glow.Intensity = 1;
    // Exactly equal, since the paused effect hasn't moved on and only the glow was changed and put
    // back.
    EXPECT_EQ(Redness(), blooming);
}

// The window's sprites, their inks and lights worked out from each corner's few bytes, come out as the painter that
// stands in for a graphics card paints the same picture.
TEST_F(WindowEffect, DrawsItsSpritesAsThePainterPaintsThem) {
    effect.SetPaused(true);
    const QImage drawn = Picture().convertToFormat(QImage::Format_RGB32);
    if (viewer.window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        GTEST_SKIP() << "With no OpenGL the painter draws the effect itself, thinner";
    // The same paused moment, asked for in the picture's own device pixels so that both paintings
    // have one size.
    const fx::Picture& picture =
        effect.Draw(0s, {static_cast<float>(drawn.width()), static_cast<float>(drawn.height())}, 3500);
    fx::Bitmap painted;
    fx::SpriteSheet().Paint(picture, painted);
    ASSERT_EQ(painted.Width, drawn.width());

    // Each channel's light over the window's ground, in all.
    const QColor ground = drawn.pixelColor(0, 0);
    // From here on window means these sums and no longer the fixture's window.
    std::array<double, 3> window{}, painter{};
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            const fx::Pixel paint = painted.At(x, y);
            const double under = 1 - paint.A / 255.0;
            window[0] += qRed(pixel) - ground.red(), window[1] += qGreen(pixel) - ground.green();
            window[2] += qBlue(pixel) - ground.blue();
            // The paint's color already has its alpha worked in: it is added to what its cover
            // lets through of the ground, and held at 255 as the screen does. An empty pixel adds
            // nothing, for the ground is taken off again.
            painter[0] += std::min(255.0, paint.R + ground.red() * under) - ground.red();
            painter[1] += std::min(255.0, paint.G + ground.green() * under) - ground.green();
            painter[2] += std::min(255.0, paint.B + ground.blue() * under) - ground.blue();
        }
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        // Sums over the whole picture are compared, not pixels, so a sprite that lies a little to
        // one side does no harm, but 2.5% more or less light does.
        EXPECT_NEAR(window[channel] / painter[channel], 1, 0.025);
    }
}

// Juno's black hole lies over a white ground, and hides it.
TEST(WindowEffectOnWhite, AHoleHidesTheGroundBehindIt) {
    TestScene scene;
    const View effect = ParticleEffect(Particle::Juno);
    scene.Add(Stack({Box({.Base = White}), effect}));
    Viewer viewer{scene, {360, 640}};
    effect.As<Effect>().SetPaused(true);
    viewer.Run(0.5s);
    const QImage picture = viewer.window.grabWindow();
    const QColor middle = picture.pixelColor(picture.rect().center());
    const QColor corner = picture.pixelColor(2, 2);
    // Sprites that could only add light would leave the middle white. The corner shows that the
    // ground is still there where the effect doesn't reach.
    EXPECT_LT(middle.lightness(), 60);
    EXPECT_GT(corner.lightness(), 200);
}

}  // namespace
}  // namespace orvak
