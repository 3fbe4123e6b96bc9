// The names of a protocol's files in the output folder.
//
// The rule: the device serial alone, or serial + "-" + ddmmyy_hhmmss once any
// file in the folder has the serial in its name. Made safe for this platform:
// the serial is matched literally and cleaned into a valid file name that
// cannot leave the folder, and a name already taken gets "-2", "-3", ...
// Every name is claimed by creating it exclusively, so two runs (in one
// process or in several) never share a file, and no protocol is overwritten.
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

// The claimed names of one protocol. While the run writes, each final name
// holds an empty placeholder and the content goes to a hidden staging file
// beside it; `publish` renames the staging file over the placeholder, so the
// final name never shows a half-written file. Whatever was not published is
// removed when the claim ends (a failed run leaves nothing behind).
class OutputClaim {
 public:
  // `extensions` with their dots, e.g. {".xlsx", ".pdf"}. Throws
  // std::runtime_error when the folder cannot take the files.
  OutputClaim(const std::filesystem::path& directory, const std::string& serial,
              std::vector<std::string> extensions, std::chrono::system_clock::time_point now);
  ~OutputClaim();
  OutputClaim(const OutputClaim&) = delete;
  OutputClaim& operator=(const OutputClaim&) = delete;

  // Directory + name, without extension.
  const std::filesystem::path& baseName() const { return base_; }
  std::filesystem::path finalPath(const std::string& extension) const;
  // A hidden name in the same folder to write to, without extension.
  const std::filesystem::path& stagingBase() const { return staging_; }
  std::filesystem::path stagingPath(const std::string& extension) const;
  // Moves the staging file of `extension` into its final name.
  void publish(const std::string& extension);

 private:
  bool tryClaim(const std::filesystem::path& base);

  std::filesystem::path base_;
  std::filesystem::path staging_;
  std::vector<std::string> extensions_;
  std::vector<std::string> published_;
};

}  // namespace korvald::protocol
