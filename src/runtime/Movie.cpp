/*
 * Loads a movie from its archive and answers lookups in it. The constructor decodes the clips and
 * masks, then reads each page and sound once, so that later use starts from entries that have been
 * read successfully. After that nothing changes, and the references and pointers handed out stay
 * good as long as the movie does.
 */
#include "runtime/Movie.h"

#include <algorithm>

#include "runtime/MovieFormat.h"

namespace duskmoor {

Movie::Movie(const std::filesystem::path& file) {
  const auto archive = std::make_shared<const Archive>(file);
  data_ = format::decode(archive->read(format::clipsEntry), archive->read(format::masksEntry));

  // Damage is found now, while it is still a load error, and not in the middle of a game.
  const auto checked = [&](const std::string& entry) {
    // The bytes are dropped: the read is only a test, and what is kept is the shared archive with
    // the entry's name.
    archive->read(entry);
    return ArchiveFile{archive, entry};
  };
  // Same order as `data_.pages`, so that `Picture::page` indexes both.
  for (const Page& page : data_.pages) textures_.push_back({checked(page.file), page.width, page.height});
  for (const std::string& name : data_.sounds) sounds_[name] = {name, checked(format::soundEntry(name))};
}

const Symbol* Movie::findSymbol(std::string_view name) const {
  const auto found = data_.symbolNames.find(name);
  return found == data_.symbolNames.end() ? nullptr : &data_.symbols[found->second];
}

const LibrarySound& Movie::sound(std::string_view name) const {
  const auto found = sounds_.find(name);
  if (found == sounds_.end()) throw std::logic_error("the movie has no sound " + std::string(name));
  return found->second;
}

const Texture& Movie::texture(const Picture& picture) const {
  return textures_[picture.page];
}

bool Movie::covers(const Picture& picture, Point point) const {
  if (!picture.bounds.contains(point)) return false;
  const auto cell = [](double points, int cells) {
    // The last cell may be cut off by the edge, and rounding could put a point just past it, hence
    // the upper limit. The bounds test above rules out negative offsets.
    return std::min(static_cast<int>(points / Picture::maskCell), cells - 1);
  };
  // Rows follow each other without padding, lowest bit first. With 3 columns, row 1 and column 2
  // give bit 5 of the first byte.
  const int bit = cell(point.y - picture.bounds.top, picture.maskRows()) * picture.maskColumns() +
                  cell(point.x - picture.bounds.left, picture.maskColumns());
  return (data_.masks[picture.mask + bit / 8] >> (bit % 8) & 1) != 0;
}

}  // namespace duskmoor
