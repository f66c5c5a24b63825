/*
 * Collects symbols, motions, pictures and sounds for one movie and writes them as a zip archive.
 * Each add returns an index into the movie's lists, and equal content gets the index it had
 * before. Lettering is the exception in timing: its pictures are reserved at once but packed into
 * atlases only in write(), when all the words of a folder are known. write() then checks the
 * movie, encodes it and saves it along with its pages and sounds.
 */
#include "pack/MovieBuilder.h"

#include <zip.h>

#include <utility>

#include "runtime/MovieCheck.h"
#include "runtime/MovieFormat.h"

namespace duskmoor::pack {

namespace fs = std::filesystem;

namespace {

template <class T>
int append(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

void writeZip(const fs::path& file, const std::map<std::string, Bytes>& entries) {
  constexpr zip_uint16_t firstDosDate = 0x21;  // the same assets give the same file
  // The deleter discards the archive, so an exception on the way leaves no half-written file.
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                   zip_discard);
  if (!archive) throw DataError({file}, "cannot be written");
  for (const auto& [name, bytes] : entries) {
    // libzip does not copy the bytes, so `entries` must stay unchanged until zip_close has written
    // them.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, 0);
    if (index < 0) throw DataError({file}, zip_strerror(archive.get()));
    // PNG and Ogg data is compressed already, so deflating it again would cost time for next to no
    // gain.
    const bool isPacked = name.ends_with(".png") || name.ends_with(".ogg");
    zip_set_file_compression(archive.get(), index, isPacked ? ZIP_CM_STORE : ZIP_CM_DEFLATE, isPacked ? 0 : 5);
    zip_file_set_dostime(archive.get(), index, 0, firstDosDate, 0);
  }
  // The actual writing happens here, so errors such as a full disk show up only now. After a
  // failure the archive still exists and its owner discards it.
  if (zip_close(archive.get()) != 0) throw DataError({file}, zip_strerror(archive.get()));
  std::ignore = archive.release();  // closing has freed it
}

}  // namespace

int MovieBuilder::add(const Symbol& symbol) {
  // The key is the encoding of a movie that holds nothing but this symbol, so symbols are equal
  // when their encoded bytes are.
  const auto [entry, isNew] = known_.try_emplace(format::encode({.symbols = {symbol}}));
  if (isNew) entry->second = append(data_.symbols, symbol);
  return entry->second;
}

int MovieBuilder::add(const Motion& motion) {
  const auto [entry, isNew] = known_.try_emplace(format::encode({.motions = {motion}}));
  if (isNew) entry->second = append(data_.motions, motion);
  return entry->second;
}

int MovieBuilder::addCopy(int symbol) {
  // append() takes its item by value, so the copy is made before the list can grow and move. The
  // copy is not entered in known_, so a later add() does not hand it out.
  return append(data_.symbols, data_.symbols[symbol]);
}

int MovieBuilder::add(const Drawing& drawing, int group) {
  // Drawings are told apart by address, so they must stay in place while the builder is in use.
  // The atlas keeps its pictures in group order: if the first is at 12, group 3 is at 15.
  const auto [entry, isNew] = firstPictures_.try_emplace(&drawing, static_cast<int>(data_.pictures.size()));
  if (isNew) {
    const fs::path name = drawing.file().parent_path().filename() / drawing.file().stem();
    for (const Picture& picture : addPages(drawing.atlas(), name)) data_.pictures.push_back(picture);
  }
  return entry->second + group;
}

// Equal bitmaps share a picture only within their folder. A new one gets an empty Picture, whose
// index can be used right away and which write() fills in.
int MovieBuilder::addLettering(Bitmap bitmap, const std::string& folder) {
  Lettered& lettered = lettering_[folder];
  for (std::size_t index = 0; index < lettered.bitmaps.size(); ++index) {
    const Bitmap& known = lettered.bitmaps[index];
    if (known.bounds == bitmap.bounds && known.pixels == bitmap.pixels) return lettered.pictures[index];
  }
  lettered.bitmaps.push_back(std::move(bitmap));
  return lettered.pictures.emplace_back(append(data_.pictures, Picture{}));
}

void MovieBuilder::addSound(const fs::path& ogg) {
  const std::string bytes = readFile(ogg);
  if (!bytes.starts_with("OggS")) throw DataError({ogg}, "is not an Ogg file");
  data_.sounds.push_back(ogg.stem());
  files_[format::soundEntry(ogg.stem())] = {bytes.begin(), bytes.end()};
}

std::vector<Picture> MovieBuilder::addPages(const Atlas& atlas, const std::string& name) {
  std::vector<Picture> pictures = atlas.data.pictures;
  for (Picture& picture : pictures) {
    // The atlas counts from 0, so its numbers are moved past what the movie holds. This must
    // happen before the lists grow: with 3 pages present, page 0 becomes 3.
    picture.page += static_cast<int>(data_.pages.size());
    picture.mask += static_cast<int>(data_.masks.size());
  }
  data_.masks.insert(data_.masks.end(), atlas.data.masks.begin(), atlas.data.masks.end());
  for (std::size_t index = 0; index < atlas.pngs.size(); ++index) {
    Page& page = data_.pages.emplace_back(atlas.data.pages[index]);
    page.file = "pages/" + name + "-" + std::to_string(index + 1) + ".png";
    files_[page.file] = atlas.pngs[index];
  }
  return pictures;
}

void MovieBuilder::write(const fs::path& file) {
  // Taking the lettering out of the member means that a second write() would not pack it again.
  for (const auto& [folder, lettered] : std::exchange(lettering_, {})) {
    const std::vector<Picture> pictures = addPages(Atlas::of(lettered.bitmaps), folder + "/(words)");
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      data_.pictures[lettered.pictures[index]] = pictures[index];
    }
  }
  // The reserved pictures have to be filled in before the check and the encoding.
  checkMovie(data_);
  files_[format::clipsEntry] = format::encode(data_);
  files_[format::masksEntry] = data_.masks;
  writeZip(file, files_);
}

}  // namespace duskmoor::pack
