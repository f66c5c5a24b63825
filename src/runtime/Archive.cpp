/*
 * Opens a zip read-only and copies whole entries into memory, checking size, length and checksum
 * before a caller sees any bytes.
 */
#include "runtime/Archive.h"

#include <zip.h>

namespace duskmoor {

namespace {
// 64 << 20 is 67,108,864 bytes. The size that the zip states is compared with this before a buffer
// of that size is allocated.
constexpr zip_uint64_t largestEntry = 64U << 20U;
}

Archive::Archive(const std::filesystem::path& file)
    : file_(file.string()), zip_(zip_open(file_.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
  if (!zip_) throw LoadError(file_ + " is missing or is not a movie");
}

Bytes Archive::read(const std::string& entry) const {
  zip_stat_t stat;
  if (zip_stat(zip_.get(), entry.c_str(), 0, &stat) != 0 || stat.size > largestEntry) {
    throw LoadError(file_ + " has no usable " + entry);
  }
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), stat.index, 0), zip_fclose);
  Bytes bytes(stat.size);
  std::uint8_t beyond = 0;
  // The checksum is only compared on reading past the end.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw LoadError(file_ + ": " + entry + " is damaged");
  }
  return bytes;
}

}  // namespace duskmoor
