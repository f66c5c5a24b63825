/*
 * Draws small scenes into an offscreen window and reads pixels back to check colours, drawing
 * order and texture use. All pictures come from one tiny page that is packed into a zip archive,
 * as the renderer loads its pages from archives. The fixture opens the window with the SDL driver
 * under test, builds the renderer on its canvas, and runs every test once for each driver. The
 * stage is 100 by 100 but the window 200 by 50, so a stage x doubles and a stage y halves on the
 * way to a pixel.
 */
#include "platform/Renderer.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <zip.h>

#include <array>

#include "platform/Window.h"

namespace duskmoor {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

constexpr Rect area{0, 0, 100, 100};

// A page whose left half is orange and whose right half is white at half strength.
ArchiveFile makePage() {
  // The process id keeps test processes that run side by side from overwriting each other's files.
  const std::string file = testing::TempDir() + "duskmoor-page-" + std::to_string(getpid());
  const auto page = own(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 0, SDL_PIXELFORMAT_RGBA32), "no surface");
  const SDL_Rect rightHalf{8, 0, 8, 8};
  SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 128, 0, 255));
  SDL_FillRect(page.get(), &rightHalf, SDL_MapRGBA(page->format, 255, 255, 255, 128));
  IMG_SavePNG(page.get(), (file + ".png").c_str());

  zip_t* zip = zip_open((file + ".zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  zip_file_add(zip, "page", zip_source_file(zip, (file + ".png").c_str(), 0, 0), 0);
  // libzip reads the PNG when the archive is closed, so the picture file must still exist here.
  zip_close(zip);
  ArchiveFile opened{std::make_shared<const Archive>(file + ".zip"), "page"};
  // The files go before anything is drawn, so later loading has to work through the archive that
  // is already open.
  for (const char* extension : {".png", ".zip"}) std::filesystem::remove(file + extension);
  return opened;
}

auto isColour(double red, double green, double blue) {
  // A tolerance of 3 in 255 absorbs the different rounding of the drivers.
  return ElementsAre(DoubleNear(red, 3), DoubleNear(green, 3), DoubleNear(blue, 3));
}

// On each of SDL's renderers that the game may end up with.
struct Drawing : testing::TestWithParam<const char*> {
  static Window openWindow() {
    // SDL reads the hint when a renderer is created, so it must be set before the window is
    // opened.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    return Window({200, 50}, Window::Mode::offscreen);
  }
  ~Drawing() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  std::array<double, 3> colourAt(int x, int y) const {
    const auto picture = renderer.capture();
    // The capture has three bytes a pixel, and its rows are found by pitch because they may be
    // padded.
    const auto* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
    return {1.0 * pixel[0], 1.0 * pixel[1], 1.0 * pixel[2]};
  }

  // Members are built in this order: the renderer needs the window's canvas, and is destroyed
  // before it.
  Window window = openWindow();
  Renderer renderer{window.canvas()};
  Texture page{makePage(), 16, 8};
  // A copy with the same content counts as a page of its own, which lets the tests work with
  // several textures.
  Texture otherPage = page;
  // The source stays two pixels clear of the colour edge at x 8, so smoothing while stretching
  // cannot mix in white.
  Picture orange{.source = {2, 2, 6, 6}, .bounds = area, .opaque = true};
  Picture veil{.source = {10, 2, 14, 6}, .bounds = {0, 0, 20, 100}};
};

TEST_P(Drawing, StretchesBlendsTintsAndCrops) {
  // The second veil is mirrored, so it covers stage x 20 to 40, pixels 40 to 80. Half opacity on
  // half-strength white gives a quarter of blue: red 255 * 0.75 is 191, green 128 * 0.75 is 96,
  // blue 255 * 0.25 is 64. The last veil is cropped to the lower half, which starts at pixel row
  // 25.
  renderer.draw({{&page, &orange},
                 {&page, &veil},
                 {&page, &veil, {.a = -1, .tx = 40}, 0.5, 0x0000ff},
                 {.texture = &page, .picture = &veil, .matrix = {.tx = 80}, .crop = Rect{0, 50, 100, 100}}},
                area);
  EXPECT_THAT(colourAt(20, 25), isColour(255, 191, 128));
  EXPECT_THAT(colourAt(60, 25), isColour(191, 96, 64));
  EXPECT_THAT(colourAt(120, 25), isColour(255, 128, 0));
  EXPECT_THAT(colourAt(180, 20), isColour(255, 128, 0));
  EXPECT_THAT(colourAt(180, 30), isColour(255, 191, 128));
}

TEST_P(Drawing, ABackdropHidesWhatIsBeneathOnlyWhereItIsSolidAndWhole) {
  const Sprite blackGround{.texture = &page, .picture = &orange, .tint = 0};
  renderer.draw({blackGround, {.texture = &page, .picture = &orange, .opacity = 0.5}}, area);
  EXPECT_THAT(colourAt(100, 25), isColour(128, 64, 0));
  renderer.draw({blackGround, {.texture = &page, .picture = &orange, .crop = Rect{0, 0, 50, 100}}}, area);
  // Pixel 150 is stage x 75, outside the crop, so the black ground must still have been drawn
  // there.
  EXPECT_THAT(colourAt(150, 25), isColour(0, 0, 0));
}

TEST_P(Drawing, DrawsAPictureOverWhatOverlapsIt) {
  // The third sprite shares its page with the first but overlaps the black one from the other
  // page, so it cannot be drawn ahead of that one to save a texture change.
  renderer.draw({{&page, &orange},
                 {&otherPage, &orange, {.a = 0.2}, 1, 0},
                 {&page, &orange, {.a = 0.1}},
                 {&page, &orange, {.a = 0.1, .tx = 60}, 1, 0}},
                area);
  EXPECT_THAT(colourAt(10, 25), isColour(255, 128, 0)) << "drawn after the black one from another page";
  EXPECT_THAT(colourAt(30, 25), isColour(0, 0, 0));
  EXPECT_THAT(colourAt(130, 25), isColour(0, 0, 0));
}

TEST_P(Drawing, HoldsOnlyTheTexturesOfTheScene) {
  // The first veil lies behind the solid orange and the last starts at the stage's right edge, so
  // the other page is not loaded.
  renderer.draw({{&otherPage, &veil}, {&page, &orange}, {&otherPage, &veil, {.tx = 100}}}, area);
  EXPECT_EQ(renderer.textures().size(), 1U) << "hidden and off-screen pictures need no texture";

  renderer.draw({{&otherPage, &veil}}, area);
  EXPECT_EQ(renderer.textures().size(), 2U) << "a picture may come back within its scene";
  // A scene change alone does not say what is still needed; the page that is out of use is gone
  // after the next draw.
  renderer.textures().sceneChanged();
  renderer.draw({{&otherPage, &veil}}, area);
  EXPECT_EQ(renderer.textures().size(), 1U);
}

TEST_P(Drawing, PagesLoadedTogetherShareATextureUntilANewSceneShowsLittleOfIt) {
  const Texture thirdPage = page;
  // Three pages are needed at once and end up in one sheet, yet each picture must still find its
  // own part of it.
  renderer.draw({{&page, &orange}, {&otherPage, &orange, {.a = 0.5}, 1, 0}, {&thirdPage, &veil, {.tx = 60}}}, area);
  EXPECT_EQ(renderer.textures().sheets(), 1U);
  EXPECT_THAT(colourAt(50, 25), isColour(0, 0, 0));
  EXPECT_THAT(colourAt(110, 25), isColour(255, 128, 0));
  EXPECT_THAT(colourAt(140, 25), isColour(255, 191, 128));

  renderer.textures().sceneChanged();
  renderer.draw({{&thirdPage, &veil}}, area);
  // A width of 16 is that of the page itself and not of a shared sheet.
  EXPECT_EQ(renderer.textures()[thirdPage].width, 16) << "loaded again alone";
  // The veil is half white over the night colour 0x1d1233: red is 29 / 2 + 128, about 142.
  EXPECT_THAT(colourAt(20, 25), isColour(142, 137, 153)) << "the veil over the night";
}

// The frame before is shown between the two, so working a frame out must not yet touch the screen.
TEST_P(Drawing, PreparingAFrameDrawsNothingUntilItIsStarted) {
  renderer.draw({{&page, &orange}}, area);
  renderer.prepare({{&otherPage, &orange, {.a = 0.5}, 1, 0}}, area);
  EXPECT_THAT(colourAt(150, 25), isColour(255, 128, 0)) << "not yet cleared";
  EXPECT_EQ(renderer.textures().size(), 2U) << "but its page is loaded";

  renderer.present();
  renderer.start();
  EXPECT_THAT(colourAt(50, 25), isColour(0, 0, 0));
  EXPECT_THAT(colourAt(150, 25), isColour(0x1d, 0x12, 0x33)) << "the night behind the stage";
}

TEST_P(Drawing, APageOfAnotherSizeThanItsMovieGivesIsALoadError) {
  // The PNG is 16 wide, while this texture claims 32.
  const Texture wrong{page.png, 32, 8};
  EXPECT_THROW(renderer.draw({{&wrong, &orange}}, area), LoadError);
}

INSTANTIATE_TEST_SUITE_P(Renderer, Drawing, testing::Values("opengl", "software"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace duskmoor
