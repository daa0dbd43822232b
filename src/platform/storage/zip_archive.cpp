/*
 * Unpacks a zip held in memory into a map of names to contents, and packs such a map again, using
 * libzip without a file on disk. Both ways open an archive over a memory source, and the smart
 * pointers give up ownership only where the library has taken it.
 */
#include "platform/storage/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace plummet {
namespace {

constexpr zip_uint64_t kMostUnpackedBytes = 256 << 20;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

void Expect(bool holds, const char* failure) {
  if (!holds) throw std::runtime_error(failure);
}

// The library neither copies nor frees the bytes, so they must outlive the archive.
Source SourceOver(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive Open(const Source& source, int flags) {
  // Discarding drops the archive without writing it, which is the right end for one only read or
  // abandoned by an exception.
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  // A failed open takes no reference, so this must throw before the keep below.
  Expect(archive != nullptr, "not a zip archive");
  zip_source_keep(source.get());  // the archive has taken a reference of its own
  return archive;
}

}  // namespace

ArchiveFiles Unzip(std::string_view bytes) {
  Expect(!bytes.empty(), "not a zip archive");
  const Source source = SourceOver(bytes);
  const Archive archive = Open(source, ZIP_RDONLY);
  ArchiveFiles files;
  zip_uint64_t room = kMostUnpackedBytes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    Expect(zip_stat_index(archive.get(), i, 0, &entry) == 0, "a damaged zip archive");
    // The declared size is checked before memory is set aside for it. Checking before subtracting
    // also keeps the unsigned room from wrapping.
    Expect(entry.size <= room, "too large a zip archive");
    room -= entry.size;

    // Reading past the end is what makes the library compare the checksum.
    std::string content(entry.size + 1, '\0');
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), i, 0),
                                                                 zip_fclose);
    // The last read must give 0: it gives 1 if the entry is longer than declared, and -1 if the
    // checksum differs.
    Expect(file &&
               zip_fread(file.get(), content.data(), entry.size) == static_cast<zip_int64_t>(entry.size) &&
               zip_fread(file.get(), &content.back(), 1) == 0,
           "a damaged zip archive");
    content.pop_back();
    files[entry.name] = std::move(content);
  }
  return files;
}

std::string Zip(const ArchiveFiles& files) {
  const Source target = SourceOver({});
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const auto& [name, content] : files) {
    Source source = SourceOver(content);
    // Only a successful add takes over the source, so it is released after the check. The contents
    // are read later, in zip_close, and must live until then.
    Expect(zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) >= 0,
           "cannot add to a zip");
    (void)source.release();
  }
  // This writes the zip into the target and frees the archive. On failure the archive is not
  // freed, and its pointer still discards it.
  Expect(zip_close(archive.get()) == 0, "cannot finish a zip");
  (void)archive.release();

  zip_stat_t whole;
  Expect(zip_source_stat(target.get(), &whole) == 0 && zip_source_open(target.get()) == 0,
         "cannot read a zip back");
  std::string bytes(whole.size, '\0');
  zip_source_read(target.get(), bytes.data(), bytes.size());
  zip_source_close(target.get());
  return bytes;
}

}  // namespace plummet
