#include "protocol/OutputName.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "text/Cut.h"

namespace korvald::protocol {
namespace fs = std::filesystem;

namespace {

// Leaves room for a time stamp, a counter, an extension and the staging
// prefix within the 255 bytes of a file name.
constexpr std::size_t kMaxStemBytes = 180;

// Hidden files of claims: ".korvald-PID-RANDOM.lock" and the claim's private
// folder ".korvald-PID-RANDOM.part", which holds its staging files and
// whatever the office writes beside them (its lock and temporary files).
// Earlier versions staged in the output folder itself: ".korvald-PID-RANDOM.part.EXT",
// the office's lock file of one, ".~lock..korvald-...#", and a writer's
// temporary file of one, "..korvald-....partial"; those are still recognised.
constexpr std::string_view kClaimPrefix = ".korvald-";
constexpr std::string_view kOfficeLockPrefix = ".~lock.";

// The owner token ("korvald-PID-RANDOM") of a claim's hidden file, empty for
// any other name.
std::string claimTokenOf(std::string_view name) {
  // A writer's own temporary file beside a staging file is hidden once more.
  if (name.starts_with(kOfficeLockPrefix)) {
    name.remove_prefix(kOfficeLockPrefix.size());
  } else if (name.starts_with("..")) {
    name.remove_prefix(1);
  }
  if (!name.starts_with(kClaimPrefix)) return {};
  name.remove_prefix(1);
  const auto dash = name.find('-', kClaimPrefix.size() - 1);
  if (dash == std::string_view::npos) return {};
  const auto end = name.find('.', dash);
  if (end == std::string_view::npos) return {};
  const std::string_view pid = name.substr(kClaimPrefix.size() - 1, dash - kClaimPrefix.size() + 1);
  const std::string_view random = name.substr(dash + 1, end - dash - 1);
  const std::string_view rest = name.substr(end);
  const bool ours =
      !pid.empty() && pid.size() < 10 &&
      pid.find_first_not_of("0123456789") == std::string_view::npos && random.size() == 8 &&
      random.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") == std::string_view::npos &&
      (rest == ".lock" || rest.starts_with(".part"));
  return ours ? std::string(name.substr(0, end)) : std::string();
}

pid_t pidOfToken(const std::string& token) {
  const auto first = token.find('-') + 1;
  const auto last = token.find('-', first);
  return static_cast<pid_t>(std::stol(token.substr(first, last - first)));
}

bool processRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

bool folderHasFileOf(const fs::path& directory, const std::string& stem) {
  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) {
    throw std::runtime_error("Не удалось прочитать папку вывода \"" + directory.string() +
                             "\": " + error.message());
  }
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // Another run's files under way carry no serial of their own.
    if (claimTokenOf(name).empty() && name.find(stem) != std::string::npos) return true;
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

// The content reaches the disk before any name shows it.
void flushToDisk(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw std::runtime_error("Не удалось открыть файл \"" + path.string() +
                             "\": " + std::strerror(errno));
  }
  ::fsync(fd);
  ::close(fd);
}

enum class Placed { linked, moved, taken };

// Gives `from` the name `to` unless `to` exists. A hard link where the file
// system has them (the staging name stays until it is removed), else a rename
// that refuses to replace.
Placed placeWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return Placed::linked;
  int reason = errno;
  if (reason == EPERM || reason == EOPNOTSUPP || reason == ENOSYS || reason == EMLINK) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
      return Placed::moved;
    reason = errno;
  }
  if (reason == EEXIST) return Placed::taken;
  throw std::runtime_error("Не удалось сохранить файл \"" + to.string() +
                           "\": " + std::strerror(reason));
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
  stem = std::string(text::prefixWithinBytes(stem, kMaxStemBytes));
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

void removeDeadClaims(const fs::path& directory) {
  std::error_code error;
  std::map<std::string, std::vector<fs::path>> byOwner;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string token = claimTokenOf(it->path().filename().string());
    if (!token.empty()) byOwner[token].push_back(it->path());
  }
  for (auto& [token, files] : byOwner) {
    const fs::path lockFile = directory / ("." + token + ".lock");
    const int lock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // A held lock is a live writer, wherever it runs; without the lock, a
    // process of that number still running may be one that has just made it.
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
      ::close(lock);
      continue;
    }
    if (processRuns(pidOfToken(token))) {
      if (lock >= 0) ::close(lock);
      continue;
    }
    for (const auto& file : files) {
      if (file != lockFile) fs::remove_all(file, error);
    }
    fs::remove(lockFile, error);
    if (lock >= 0) ::close(lock);
  }
}

OutputClaim::OutputClaim(const fs::path& directory, const std::string& serial,
                         std::vector<std::string> extensions,
                         std::chrono::system_clock::time_point now, Taken taken)
    : directory_(directory),
      stem_(safeFileStem(serial)),
      stamp_(timeStamp(now)),
      extensions_(std::move(extensions)),
      taken_(taken) {
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    throw std::runtime_error("Папка вывода \"" + directory.string() + "\" не существует.");
  }
  removeDeadClaims(directory);
  const std::string token =
      std::string(kClaimPrefix.substr(1)) + std::to_string(::getpid()) + "-" + randomSuffix();
  lockFile_ = directory / ("." + token + ".lock");
  lock_ = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) {
    const int reason = errno;
    throw std::runtime_error("Не удалось создать файл в папке вывода \"" + directory.string() +
                             "\": " + std::strerror(reason));
  }
  ::flock(lock_, LOCK_EX);
  // The office writes its lock and temporary files beside the document it
  // saves: in this folder of ours, never in the output folder itself.
  privateFolder_ = directory / ("." + token + ".part");
  if (::mkdir(privateFolder_.c_str(), 0700) != 0) {
    const int reason = errno;
    ::unlink(lockFile_.c_str());
    ::close(lock_);
    throw std::runtime_error("Не удалось создать папку в папке вывода \"" + directory.string() +
                             "\": " + std::strerror(reason));
  }
  staging_ = privateFolder_ / stem_;
}

bool OutputClaim::tryPublishAs(const fs::path& base) {
  std::vector<Placed> placed;
  // Takes back what this name got so far: it is not ours after all.
  const auto undo = [&] {
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const fs::path given = withExtension(base, extensions_[i]);
      if (placed[i] == Placed::moved) {
        ::rename(given.c_str(), stagingPath(extensions_[i]).c_str());
      } else {
        ::unlink(given.c_str());
      }
    }
  };
  for (const auto& extension : extensions_) {
    Placed how = Placed::taken;
    try {
      how = placeWithoutReplacing(stagingPath(extension), withExtension(base, extension));
    } catch (...) {
      undo();
      throw;
    }
    if (how == Placed::taken) {
      undo();
      return false;
    }
    placed.push_back(how);
  }
  base_ = base;
  return true;
}

void OutputClaim::publish() {
  if (published()) return;
  for (const auto& extension : extensions_) flushToDisk(stagingPath(extension));
  // A name of that very file is found taken by the link itself.
  const bool serialTaken =
      taken_ == Taken::byAnyFileWithTheName && folderHasFileOf(directory_, stem_);
  if (!serialTaken && tryPublishAs(directory_ / stem_)) return;
  // The serial alone is taken, now if not before.
  const std::string name = stem_ + "-" + stamp_;
  for (int counter = 1; counter <= 100000; ++counter) {
    const std::string candidate = counter == 1 ? name : name + "-" + std::to_string(counter);
    if (tryPublishAs(directory_ / candidate)) return;
  }
  throw std::runtime_error("Нет свободного имени для протокола \"" + stem_ + "\" в папке \"" +
                           directory_.string() + "\".");
}

fs::path OutputClaim::finalPath(const std::string& extension) const {
  return base_.empty() ? fs::path() : withExtension(base_, extension);
}

fs::path OutputClaim::stagingPath(const std::string& extension) const {
  return withExtension(staging_, extension);
}

OutputClaim::~OutputClaim() {
  // The staging files and whatever the office left beside them.
  std::error_code ignored;
  fs::remove_all(privateFolder_, ignored);
  ::unlink(lockFile_.c_str());
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace korvald::protocol
