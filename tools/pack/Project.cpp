/*
 * Reads the clips, motions and drawings below the assets folder into tables by full name, then
 * keeps the cache of baked drawings in step with them. The constructor does all the reading;
 * `bake` works on the drawings it found and drops cache folders whose names match no current
 * fingerprint.
 */
#include "pack/Project.h"

#include <atomic>
#include <future>
#include <set>

namespace duskmoor::pack {

namespace fs = std::filesystem;

Project::Project(const fs::path& assets) : assets_(assets), movies_(Node::load(assets / "movies.yaml")) {
  // The set sorts the paths, so files are read in the same order however the file system lists
  // them.
  const std::set<fs::path> files(fs::recursive_directory_iterator(assets), {});
  for (const fs::path& file : files) {
    if (file.parent_path() == (assets / "").parent_path()) continue;
    if (file.extension() == ".yaml") addClips(file);
    if (file.extension() == ".svg") addDrawing(file);
  }
}

void Project::addClips(const fs::path& file) {
  const Node document = Node::load(file);
  document.without({"motions"}).forEachEntry([&](const std::string& name, const Node& clip) {
    clips_.add(name, {.where = clip.where, .clip = clip});
  });
  document["motions"].forEachEntry([&](const std::string& name, const Node& motion) { motions_.add(name, motion); });
}

void Project::addDrawing(const fs::path& file) {
  // A list never moves its elements, so the pointer kept in each definition stays valid as more
  // drawings are added.
  const Drawing& drawing = drawings_.emplace_back(file, assets_);
  int index = 0;
  for (const Drawing::Group& group : drawing.groups()) {
    clips_.add(group.id, {.where = group.where, .drawing = &drawing, .group = index++});
  }
}

void Project::bake(const fs::path& cache) {
  fs::create_directories(cache);
  std::set<fs::path> current;
  std::vector<Drawing*> queue;
  for (Drawing& drawing : drawings_) {
    current.insert(cache / drawing.fingerprint());
    queue.push_back(&drawing);
  }

  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < queue.size(); index = next++) queue[index]->bake(cache);
    });
  }
  // `get` rethrows a worker's error, so a failed bake ends here, before old entries are cleared.
  for (auto& worker : workers) worker.get();

  for (const fs::path& entry : std::set<fs::path>(fs::directory_iterator(cache), {})) {
    if (fs::is_directory(entry) && !current.contains(entry)) fs::remove_all(entry);
  }
}

}  // namespace duskmoor::pack
