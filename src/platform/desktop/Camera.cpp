/*
 * Saves a stage as a PNG by drawing it in an offscreen window, which is made for the first picture
 * and kept for later ones.
 */
#include "platform/Camera.h"

#include <SDL_image.h>

#include "platform/Renderer.h"
#include "platform/Window.h"

namespace duskmoor {

struct Camera::Studio {
  explicit Studio(ScreenSize size) : window(size, Window::Mode::offscreen), renderer(window.canvas()) {}

  // Declared before the renderer, which draws on its canvas and so has to be destroyed first.
  Window window;
  Renderer renderer;
};

Camera::Camera(ScreenSize size) : size_(size) {}

Camera::~Camera() = default;

void Camera::savePng(const Stage& stage, const std::filesystem::path& file) {
  if (!studio_) studio_ = std::make_unique<Studio>(size_);
  Renderer& renderer = studio_->renderer;
  renderer.textures().sceneChanged();  // pictures may lie any time apart
  renderer.draw(stage.draw(), stage.area());
  if (IMG_SavePNG(renderer.capture().get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

}  // namespace duskmoor
