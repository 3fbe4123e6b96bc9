// A protocol's zip package, read from memory: refused when it is damaged or
// holds two entries of one name (readers would disagree on which is meant),
// its parts read to a bounded size whatever the archive claims.
#pragma once

#include <zip.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvald::protocol::record {

class ZipPackage {
 public:
  // Throws RecordError when `bytes` is no sound zip archive.
  explicit ZipPackage(std::string_view bytes);

  bool has(const std::string& name) const;
  // The part `name` (no leading "/"), or nothing when the package has none;
  // throws RecordError when it is larger than kLargestPart or damaged.
  std::optional<std::string> part(const std::string& name) const;

 private:
  struct Close {
    void operator()(zip_t* archive) const { zip_discard(archive); }
  };
  std::unique_ptr<zip_t, Close> archive_;
};

// A relationship's target made a part name: relative to `base` (the folder of
// the part the relationships belong to, "" for the package), "." and ".."
// resolved, without a leading "/". Nothing for a target outside the package.
std::optional<std::string> resolvePartName(std::string_view base, std::string_view target);

}  // namespace korvald::protocol::record
