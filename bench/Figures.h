#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>

// What scripts/bench.sh reads from both programs, beside their benchmarks.
namespace duskmoor {

// The script knows when it started the program.
inline void noteFirstPicture() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  benchmark::AddCustomContext("firstPicture", std::to_string(std::chrono::duration<double>(now).count()));
}

inline void notePeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A frame's time, as the least of three drawings of it: whatever else the machine does can only add to it.
template <class Draw>
double frameMilliseconds(Draw draw) {
  double least = millisecondsOf(draw);
  for (int again = 1; again < 3; ++again) least = std::min(least, millisecondsOf(draw));
  return least;
}

template <class Body>
void measure(const std::string& name, int iterations, Body body) {
  const auto run = [body](benchmark::State& state) {
    body(state);
    notePeakMemory(state);
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(iterations)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace duskmoor
