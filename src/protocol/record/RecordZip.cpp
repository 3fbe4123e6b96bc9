/*
 * Opens a zip archive held in memory through libzip's buffer source, then refuses it when libzip's
 * consistency checks fail, when it has more entries than the bound, or when two entries share one
 * raw name. Parts are found by exact raw name and read in fixed blocks. Their size is bounded
 * twice: by the size the archive records and by the bytes actually read. resolvePartName turns a
 * relationship target into such a name by walking its segments.
 */
#include "protocol/record/RecordZip.h"

#include <unordered_set>
#include <vector>

#include "protocol/RecordReader.h"
#include "protocol/record/RecordXml.h"

namespace korvald::protocol::record {
namespace {

// A protocol's package has a few dozen entries.
constexpr zip_int64_t kMostEntries = 100000;

}  // namespace

ZipPackage::ZipPackage(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // With 0 as the third argument the source is not told to free the buffer, and the bytes are read
  // where they lie, so whatever holds `bytes` must outlive the package.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    throw RecordError("the file cannot be read as a zip archive");
  }
  // With its consistency checks, the archive is refused when it holds two
  // entries of one name or headers that disagree with its directory.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  // The code is read before zip_error_fini clears the error, and it picks the message below.
  const int reason = zip_error_code_zip(&error);
  zip_error_fini(&error);
  if (!archive) {
    // The open failed, so the archive never took the source, and it is released here.
    zip_source_free(source);
    throw RecordError(reason == ZIP_ER_EXISTS
                          ? "the zip archive is damaged: it holds two entries of one name"
                      : reason == ZIP_ER_INCONS
                          ? "the zip archive is damaged: its headers disagree with its directory"
                          : "the file is a broken zip archive");
  }
  archive_.reset(archive);
  const zip_int64_t entries = zip_get_num_entries(archive, 0);
  // A negative count is libzip's error result and is refused the same way.
  if (entries < 0 || entries > kMostEntries)
    throw RecordError("the zip archive holds too many entries to be a protocol");
  std::unordered_set<std::string> names;
  for (zip_int64_t k = 0; k < entries; ++k) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(k), ZIP_FL_ENC_RAW);
    if (!name) throw RecordError("the zip archive is damaged: an entry has no name");
    // Names are compared as stored bytes, and the message shows at most 256 characters of the
    // name.
    if (!names.insert(name).second)
      throw RecordError("the zip archive is damaged: it holds two entries named " +
                        std::string(name).substr(0, 256));
  }
}

bool ZipPackage::has(const std::string& name) const {
  return zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<std::string> ZipPackage::part(const std::string& name) const {
  const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_RAW);
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  // A recorded size over the bound is refused before anything is inflated. When no size is
  // recorded, the read loop below still bounds the part.
  if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
      (stat.valid & ZIP_STAT_SIZE) && stat.size > kLargestPart)
    throw RecordError(name + " is too large");
  struct FileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
  };
  const std::unique_ptr<zip_file_t, FileClose> file(
      zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0));
  if (!file) throw RecordError(name + " cannot be read from the archive");
  std::string content;
  std::vector<char> block(16384);
  zip_int64_t n = 0;
  // The size is checked after each 16 KiB block, so at most kLargestPart plus one block is held
  // before an entry that inflates past the bound is refused. An empty part comes back as an empty
  // string, not as nothing.
  while ((n = zip_fread(file.get(), block.data(), block.size())) > 0) {
    content.append(block.data(), static_cast<size_t>(n));
    if (content.size() > kLargestPart) throw RecordError(name + " is too large");
  }
  // A negative read result ends the loop as an error rather than as a short part.
  if (n < 0) throw RecordError(name + " is damaged in the archive");
  return content;
}

std::optional<std::string> resolvePartName(std::string_view base, std::string_view target) {
  std::vector<std::string> segments;
  std::string path = target.starts_with('/') ? std::string(target.substr(1))
                                             : std::string(base) + "/" + std::string(target);
  size_t start = 0;
  // The `<=` takes the last segment after the final slash. Empty segments from leading, doubled or
  // trailing slashes are skipped.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    if (segment == "..") {
      // A ".." with no segment left would climb above the package root.
      if (segments.empty()) return std::nullopt;
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }
  std::string name;
  for (const std::string& segment : segments) name += (name.empty() ? "" : "/") + segment;
  // A path made only of "." or empty segments names no part.
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace korvald::protocol::record
