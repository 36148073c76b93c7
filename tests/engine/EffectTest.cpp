#include <gmock/gmock.h>

#include "engine/Effect.h"
#include "engine/fx/Composition.h"
#include "engine/fx/SpriteSheet.h"
#include "harness/TestScene.h"

namespace orvak {
namespace {

constexpr Point Box{400, 400};

// Red and blue particles, three to one, that drift off a sphere.
fx::Composition Cloud(const EffectProperties& p) {
    const auto layer = [](float count, Color color) {
        return fx::Layer{.Count = count,
                         .From = {.Inner = 0.5f, .Outer = 0.5f},
                         .Speed = {.Outward = 0.02f},
                         .Drawn = {.Colors = {color, color, color}}};
    };
    return {
        .Layers = {layer(p["Count"] * 0.75f, Color::Rgb(0xFF0000)), layer(p["Count"] * 0.25f, Color::Rgb(0x0000FF))}};
}

struct EffectTest : testing::Test {
    Effect& Add(unsigned seed = 1) {
        const View view = View::Of<Effect>(Cloud, EffectProperties{{"Count", 1000}}, seed);
        scene.Add(view);
        return view.As<Effect>();
    }
    double SpritesAfter(Seconds length) {
        for (; length > 0s; length -= 0.1s) effect.Draw(0.1s, Box);
        return static_cast<double>(effect.Draw(0s, Box).Sprites.size());
    }
    fx::Picture Still(Point box = Box) { return effect.Draw(0s, box); }

    TestScene scene;
    Effect& effect = Add();
};

TEST_F(EffectTest, StartsInFullFlowAndGrowsIntoChangesOnlyWhileSeen) {
    EXPECT_NEAR(SpritesAfter(0s), 1000, 50);

    effect.SetProperty("Count", 2000);
    EXPECT_NEAR(SpritesAfter(0s), 1000, 50);
    EXPECT_NEAR(SpritesAfter(3s), 2000, 100);

    effect.Hide();
    effect.SetProperty("Count", 200);
    effect.Show();
    EXPECT_NEAR(SpritesAfter(0s), 200, 15);

    effect.SetProperty("Count", 1000);
    effect.Restart();
    EXPECT_NEAR(SpritesAfter(0s), 1000, 50);
}

TEST_F(EffectTest, OnlyTheSeedAndThePlayedTimeDecideThePicture) {
    Effect& twice = Add();
    twice.SetPlayRate(2);
    const fx::Picture played = effect.Draw(40ms, Box);
    EXPECT_TRUE(twice.Draw(20ms, Box) == played);
    EXPECT_FALSE(Add(2).Draw(40ms, Box) == played);

    effect.SetPaused(true);
    EXPECT_TRUE(effect.Draw(1s, Box) == played);
    effect.SetPaused(false);
    EXPECT_FALSE(effect.Draw(20ms, Box) == played);
}

TEST_F(EffectTest, TheBudgetThinsEveryLayerAlike) {
    effect.SetProperty("Count", 500'000);
    const fx::Picture& picture = effect.Draw(0s, Box, 4000);
    const auto isBlue = [&](const fx::Sprite& sprite) { return picture.Inks[sprite.InkIndex].Tint.B > 0; };
    EXPECT_NEAR(picture.Sprites.size(), 4000, 200);
    EXPECT_NEAR(std::ranges::count_if(picture.Sprites, isBlue), 1000, 50);
}

TEST_F(EffectTest, FitsTheShorterSideAndFollowsTheCamera) {
    const auto reach = [&](Point box) {
        float most = 0;
        for (const fx::Sprite& sprite : Still(box).Sprites)
            most = std::max(most, std::hypot(sprite.Centre.X - box.X / 2, sprite.Centre.Y - box.Y / 2));
        return most;
    };
    // The cloud's radius is 0.55 at most, of half of 400 pixels.
    EXPECT_NEAR(reach({400, 900}), 108, 5);
    EXPECT_NEAR(reach({1600, 400}), 108, 5);

    Camera& eye = effect.SeenThrough->Eye;
    eye.Distance = 2;
    EXPECT_NEAR(reach(Box), 54, 3);
    for (float* angle : {&eye.Yaw, &eye.Pitch}) {
        const fx::Picture before = Still();
        *angle = 30;
        EXPECT_FALSE(Still() == before);
    }
}

// The sheet is a row of two cells of 32 pixels for each ink, its light and what of it hides the ground. Once handed
// over it is drawn again for other inks, or to paint without a graphics card.
TEST_F(EffectTest, TheSpriteSheetIsHandedOverWholeAndDrawnAgainForOtherInksOrAPaint) {
    const std::vector<fx::Ink> two{{fx::SpriteShape::Glow, Color::Rgb(0xFF0000)}, {fx::SpriteShape::Star, White}};
    fx::SpriteSheet sheet;
    ASSERT_TRUE(sheet.Prepare(two));
    const fx::Bitmap taken = sheet.TakeImage();
    EXPECT_EQ(taken.Width, 64);
    EXPECT_EQ(taken.Height, 64);
    EXPECT_EQ(taken.Pixels.size(), 64u * 64);
    EXPECT_TRUE(sheet.Image().Pixels.empty());

    EXPECT_FALSE(sheet.Prepare(two));
    EXPECT_TRUE(sheet.Image().Pixels.empty());
    ASSERT_TRUE(sheet.Prepare({two[0]}));
    EXPECT_EQ(sheet.Image().Height, 32);

    // A white star at full light, 10 pixels across in the middle of a box of 20: lit at its heart, dark in a corner.
    // Handed over for the very inks that are painted.
    ASSERT_TRUE(sheet.Prepare({two[1]}));
    (void)sheet.TakeImage();
    const fx::Picture star{
        .Box = {20, 20}, .Inks = {two[1]}, .Sprites = {{{10, 10}, {1, 0}, 5, 5, 0, fx::Sprite::Levels - 1}}};
    fx::Bitmap canvas;
    sheet.Paint(star, canvas);
    ASSERT_EQ(canvas.Width, 20);
    EXPECT_GT(canvas.At(10, 10).R, 200);
    EXPECT_EQ(canvas.At(0, 0), fx::Pixel{});
}

// A stone dimmed to its lowest light still hides the glow behind it; a glow that dim lets it through.
TEST_F(EffectTest, ADimStoneHidesWhatIsBehindItWhereADimGlowDoesNot) {
    const std::vector<fx::Ink> inks{{fx::SpriteShape::Glow, White}, {fx::SpriteShape::Stone, White}};
    const auto over = [&inks](int ink) {
        fx::Bitmap canvas;
        fx::SpriteSheet().Paint({.Box = {20, 20},
                                 .Inks = inks,
                                 .Sprites = {{{10, 10}, {1, 0}, 9, 9, 0, fx::Sprite::Levels - 1},
                                             {{10, 10}, {1, 0}, 6, 6, static_cast<std::uint16_t>(ink), 0}}},
                                canvas);
        return canvas.At(10, 10).R;
    };
    EXPECT_GT(over(0), 200);
    EXPECT_LT(over(1), 20);
}

// Where no ink hides the ground, sprites are drawn with the light alone and the sheet's right half is never read: each
// shape that says so must leave that half empty, and the stone and the hole must not.
TEST_F(EffectTest, OnlyShapesThatHideTheGroundHaveAnyGroundInTheSheet) {
    for (int index = 0; index <= static_cast<int>(fx::SpriteShape::Void); ++index) {
        const auto shape = static_cast<fx::SpriteShape>(index);
        fx::SpriteSheet sheet;
        ASSERT_TRUE(sheet.Prepare({{shape, White}}));
        const fx::Bitmap& image = sheet.Image();
        bool anyGround = false;
        for (int y = 0; y < image.Height; ++y)
            for (int x = fx::SpriteSheet::Cell; x < image.Width; ++x) anyGround |= image.At(x, y).A > 0;
        EXPECT_EQ(fx::HidesGround(shape), anyGround) << "shape " << index;
        const bool hides = shape == fx::SpriteShape::Stone || shape == fx::SpriteShape::Void;
        EXPECT_EQ(fx::HidesGround(shape), hides) << "shape " << index;
    }
}

TEST_F(EffectTest, BloomFollowsItsSettings) {
    const auto haze = [&](Optics optics) {
        *effect.SeenThrough = optics;
        int sum = 0;
        for (const fx::Pixel pixel : Still().Haze.Pixels) sum += pixel.R;
        return sum;
    };
    const int usual = haze({});
    EXPECT_EQ(haze({.Glow = {.Intensity = 0}}), 0);
    EXPECT_GT(haze({.Glow = {.Intensity = 2}}), usual * 1.4);
    EXPECT_LT(haze({.Glow = {.Clamp = 2}}), usual * 0.7);
    EXPECT_LT(haze({.Glow = {.Scatter = 0.3f}}), usual * 0.8);
}

}  // namespace
}  // namespace orvak
