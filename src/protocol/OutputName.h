// The names of a protocol's files in the output folder.
//
// The rule: the device serial alone, or serial + "-" + ddmmyy_hhmmss once any
// file in the folder has the serial in its name. Made safe for this platform:
// the serial is matched literally and cleaned into a valid file name that
// cannot leave the folder, and a name already taken gets "-2", "-3", ...
// A name is claimed only by giving a complete file that name with an
// operation that fails when the name is taken, so two runs (in one process or
// in several) never share a file, no protocol is overwritten, and a final
// name never shows an empty or half-written file, whenever the writer dies.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace korvald::protocol {

// The serial as a file name: "/" and control characters become "_", leading
// dots and blanks and trailing blanks go, and the text is cut to a safe
// length; an empty result is "protocol".
std::string safeFileStem(const std::string& serial);

// "ddmmyy_hhmmss" of the local time.
std::string timeStamp(std::chrono::system_clock::time_point when);

// The output folder with its trailing "/" (the directory box's form).
std::string withTrailingSeparator(const std::string& directory);

// The files of one protocol. The run writes each file under a hidden staging
// name beside its final name; `publish` then links the complete files to the
// first free final name. The hidden names carry an owner token (this process
// and a random part) and a lock file held while the claim lives, so a later
// claim in the folder removes what a dead writer left and never touches the
// files of a live one. Whatever was not published is removed when the claim
// ends (a failed run leaves nothing behind).
class OutputClaim {
 public:
  // When the name alone is taken: a protocol's serial is taken by any file
  // whose name holds it; a file that claims its own name (a shipment
  // summary) only by a file of that very name.
  enum class Taken { byAnyFileWithTheName, byThatFileOnly };

  // `extensions` with their dots, e.g. {".xlsx", ".pdf"}. Throws
  // std::runtime_error when the folder cannot take the files.
  OutputClaim(const std::filesystem::path& directory, const std::string& serial,
              std::vector<std::string> extensions, std::chrono::system_clock::time_point now,
              Taken taken = Taken::byAnyFileWithTheName);
  ~OutputClaim();
  OutputClaim(const OutputClaim&) = delete;
  OutputClaim& operator=(const OutputClaim&) = delete;

  // The name to write to, without extension: in a private hidden folder
  // inside the output folder, so that nothing the office writes beside it
  // (its lock and temporary files) ever shows in the output folder.
  const std::filesystem::path& stagingBase() const { return staging_; }
  std::filesystem::path stagingPath(const std::string& extension) const;
  // Gives the staging files of every extension their final names, all under
  // one free name; each staging file must be complete by then.
  void publish();
  bool published() const { return !base_.empty(); }
  // Directory + name, without extension; empty until published.
  const std::filesystem::path& baseName() const { return base_; }
  std::filesystem::path finalPath(const std::string& extension) const;

 private:
  bool tryPublishAs(const std::filesystem::path& base);

  std::filesystem::path directory_;
  std::string stem_;
  std::string stamp_;
  std::filesystem::path base_;
  std::filesystem::path privateFolder_;
  std::filesystem::path staging_;
  std::filesystem::path lockFile_;
  int lock_ = -1;
  std::vector<std::string> extensions_;
  Taken taken_;
};

// Removes the hidden files of claims in `directory` whose writer is gone: its
// lock is free and its process no longer runs. Never throws.
void removeDeadClaims(const std::filesystem::path& directory);

}  // namespace korvald::protocol
