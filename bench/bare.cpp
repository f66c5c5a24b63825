// The yardstick: the least that an SDL program can do to show one backdrop. Usage: bench-bare BACKDROP.png

#include <SDL_image.h>

#include <iostream>

#include "Figures.h"
#include "platform/Options.h"
#include "platform/Sdl.h"

int main(int argc, char** argv) try {
  using namespace duskmoor;

  // Takes the benchmark's own flags out of argv, so that argc is 2 when just the backdrop's path
  // is left.
  benchmark::Initialize(&argc, argv);
  if (argc != 2) throw UsageError("name the backdrop");
  SDL_Init(SDL_INIT_VIDEO);
  const auto window =
      own(SDL_CreateWindow("Bare", 0, 0, defaultScreenSize.width, defaultScreenSize.height, SDL_WINDOW_OPENGL),
          "cannot open a window");
  const auto renderer = own(SDL_CreateRenderer(window.get(), -1, 0), "cannot draw");
  // Locals are destroyed in reverse order, so the texture goes before its renderer, and the
  // renderer before its window.
  const auto backdrop = own(IMG_LoadTexture(renderer.get(), argv[1]), "cannot read the backdrop");
  SDL_SetTextureScaleMode(backdrop.get(), SDL_ScaleModeLinear);
  const auto draw = [&] {
    SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
  };
  draw();
  noteFirstPicture();

  // Timed as the game's frames are.
  benchmark::RegisterBenchmark("frame",
                               [&](benchmark::State& state) {
                                 // SetIterationTime takes seconds, so a frame of 8 ms goes in as
                                 // 0.008. Each iteration draws three times and keeps the least, so
                                 // 600 iterations present 1800 frames.
                                 for (auto _ : state) state.SetIterationTime(frameMilliseconds(draw) / 1000);
                                 notePeakMemory(state);
                               })
      ->Iterations(600)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  // The benchmark holds draw by reference, so it has to run while main's locals still exist.
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench-bare: " << error.what() << '\n';
  return 1;
}
