#include "protocol/OutputName.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <stdexcept>
#include <system_error>

namespace korvald::protocol {
namespace fs = std::filesystem;

namespace {

// Leaves room for a time stamp, a counter, an extension and the staging
// prefix within the 255 bytes of a file name.
constexpr std::size_t kMaxStemBytes = 180;

std::string cutAtCharacter(std::string text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Never split a UTF-8 sequence.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

bool nameContains(const fs::path& entry, const std::string& stem) {
  return entry.filename().string().find(stem) != std::string::npos;
}

bool folderHasFileOf(const fs::path& directory, const std::string& stem) {
  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) {
    throw std::runtime_error("Cannot read the output folder \"" + directory.string() +
                             "\": " + error.message());
  }
  for (const auto& entry : it) {
    if (nameContains(entry.path(), stem)) return true;
  }
  return false;
}

std::string randomSuffix() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += digits[engine() % 36];
  return suffix;
}

fs::path withExtension(const fs::path& base, const std::string& extension) {
  return fs::path(base.string() + extension);
}

}  // namespace

std::string safeFileStem(const std::string& serial) {
  std::string stem;
  stem.reserve(serial.size());
  for (const char c : serial) {
    const auto byte = static_cast<unsigned char>(c);
    stem += (c == '/' || byte < 0x20 || byte == 0x7F) ? '_' : c;
  }
  // Leading dots would hide the file or make "." and ".."; blanks around the
  // serial are no part of it.
  const auto firstKept = stem.find_first_not_of(". \t");
  stem.erase(0, firstKept == std::string::npos ? stem.size() : firstKept);
  stem = cutAtCharacter(std::move(stem), kMaxStemBytes);
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '\t')) stem.pop_back();
  return stem.empty() ? std::string("protocol") : stem;
}

std::string timeStamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d%m%y_%H%M%S", &local);
  return text;
}

std::string withTrailingSeparator(const std::string& directory) {
  if (!directory.empty() && directory.back() == '/') return directory;
  return directory + "/";
}

OutputClaim::OutputClaim(const fs::path& directory, const std::string& serial,
                         std::vector<std::string> extensions,
                         std::chrono::system_clock::time_point now)
    : extensions_(std::move(extensions)) {
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    throw std::runtime_error("The output folder \"" + directory.string() + "\" does not exist.");
  }
  const std::string stem = safeFileStem(serial);
  std::string name = stem;
  if (folderHasFileOf(directory, stem)) name += "-" + timeStamp(now);
  for (int counter = 1;; ++counter) {
    const std::string candidate = counter == 1 ? name : name + "-" + std::to_string(counter);
    if (tryClaim(directory / candidate)) break;
    if (counter > 100000) {
      throw std::runtime_error("No free protocol name for \"" + stem + "\" in \"" +
                               directory.string() + "\".");
    }
  }
  staging_ = directory / ("." + base_.filename().string() + ".part-" + randomSuffix());
}

bool OutputClaim::tryClaim(const fs::path& base) {
  std::vector<fs::path> created;
  for (const auto& extension : extensions_) {
    const fs::path path = withExtension(base, extension);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      const int reason = errno;
      for (const auto& done : created) ::unlink(done.c_str());
      if (reason == EEXIST) return false;
      throw std::runtime_error("Cannot create \"" + path.string() + "\": " + std::strerror(reason));
    }
    ::close(fd);
    created.push_back(path);
  }
  base_ = base;
  return true;
}

fs::path OutputClaim::finalPath(const std::string& extension) const {
  return withExtension(base_, extension);
}

fs::path OutputClaim::stagingPath(const std::string& extension) const {
  return withExtension(staging_, extension);
}

void OutputClaim::publish(const std::string& extension) {
  const fs::path from = stagingPath(extension);
  const fs::path to = finalPath(extension);
  if (::rename(from.c_str(), to.c_str()) != 0) {
    throw std::runtime_error("Cannot move \"" + from.string() + "\" to \"" + to.string() +
                             "\": " + std::strerror(errno));
  }
  published_.push_back(extension);
}

OutputClaim::~OutputClaim() {
  for (const auto& extension : extensions_) {
    ::unlink(stagingPath(extension).c_str());
    if (std::find(published_.begin(), published_.end(), extension) == published_.end()) {
      ::unlink(finalPath(extension).c_str());
    }
  }
}

}  // namespace korvald::protocol
