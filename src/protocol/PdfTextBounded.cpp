#include "protocol/PdfTextBounded.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

#include "protocol/PdfText.h"
#include "system/Descriptor.h"

// The sanitizers' allocator reserves terabytes of address space, and this
// toolchain's one keeps no live count a malloc hook could read: under it the
// child is watched from outside instead, by its resident size.
#if defined(__SANITIZE_ADDRESS__)
#define KORVALD_PDF_TEXT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVALD_PDF_TEXT_ASAN 1
#endif
#endif

namespace korvald::protocol {
namespace {

// How the child ends when it gives no texts (its exit status).
constexpr int kOutOfMemory = 3;
constexpr int kTextTooLong = 4;
constexpr int kFailed = 5;

// The answer's first byte: page texts follow, or the reader's refusal.
constexpr char kTexts = 'T';
constexpr char kRefused = 'X';

void appendSized(std::string& wire, std::string_view bytes) {
  const std::uint64_t size = bytes.size();
  wire.append(reinterpret_cast<const char*>(&size), sizeof size);
  wire.append(bytes);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The size of a process's address space and of what of it is resident,
// from /proc/PID/statm.
struct ProcessSize {
  std::size_t virtualBytes = 0;
  std::size_t residentBytes = 0;
};

ProcessSize processSize(const std::string& process = "self") {
  ProcessSize size;
  if (std::FILE* statm = std::fopen(("/proc/" + process + "/statm").c_str(), "re")) {
    unsigned long pages = 0, resident = 0;
    if (std::fscanf(statm, "%lu %lu", &pages, &resident) == 2) {
      const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
      size.virtualBytes = pages * page;
      size.residentBytes = resident * page;
    }
    std::fclose(statm);
  }
  return size;
}

#ifdef KORVALD_PDF_TEXT_ASAN
// The sanitizers' allocator pads every block and keeps freed ones aside for a
// while, so a reader's resident size grows several times what it allocates.
constexpr std::size_t kSanitizerGrowth = 4;
constexpr int kWatchMs = 50;
#else
constexpr int kWatchMs = 1000;
#endif

void setLimit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  ::setrlimit(resource, &limit);
}

// The child's whole life: limited first, then the library reads the PDF, and
// the texts go to `out`. Never returns.
[[noreturn]] void readInChild(std::string_view pdf, int out, pid_t parent,
                              const PdfTextBounds& bounds, const ProcessSize& start) {
  // Ends with the process that waits for it, however that one ends.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(kFailed);
  // The library's own complaints (and its "Out of memory") are no output of
  // this program.
  const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
  // Only its own pipe stays open: another reader's pipe held here would keep
  // that one's answer from ending.
  if (::dup2(out, 3) != 3) ::_exit(kFailed);
  out = 3;
  ::close_range(4, ~0u, 0);
  setLimit(RLIMIT_CORE, 0);
  const auto seconds = static_cast<rlim_t>(bounds.processorTime.count());
  const rlimit processor{seconds, seconds + 1};
  ::setrlimit(RLIMIT_CPU, &processor);
#ifdef KORVALD_PDF_TEXT_ASAN
  (void)start;  // watched by the parent
#else
  if (start.virtualBytes > 0) setLimit(RLIMIT_AS, start.virtualBytes + bounds.memory);
#endif
  int status = 0;
  try {
    std::string wire(1, kTexts);
    std::size_t textSize = 0;
    try {
      for (const std::string& page : readPdfPageTexts(pdf)) {
        textSize += page.size();
        if (textSize > bounds.longestText) ::_exit(kTextTooLong);
        appendSized(wire, page);
      }
    } catch (const ContentReadError& refused) {
      wire.assign(1, kRefused);
      appendSized(wire, refused.what());
    }
    if (!writeAll(out, wire)) status = kFailed;
  } catch (const std::bad_alloc&) {
    status = kOutOfMemory;
  } catch (...) {
    status = kFailed;
  }
  ::_exit(status);
}

// The child, ended and waited for when it is left before its answer.
class ReadingChild {
 public:
  explicit ReadingChild(pid_t pid) : pid_(pid) {}
  ~ReadingChild() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitStatus();
  }
  ReadingChild(const ReadingChild&) = delete;
  ReadingChild& operator=(const ReadingChild&) = delete;

  void kill() { ::kill(pid_, SIGKILL); }
  int waitStatus() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_;
};

std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// What the child's end says, where it gave no answer.
[[noreturn]] void throwEnd(int status, const PdfTextBounds& bounds, bool tooLate) {
  const std::string memory = "reading the PDF's text takes more than " + megabytes(bounds.memory) +
                             " of memory, far more than a protocol's";
  if (tooLate || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU))
    throw ContentLimitError("reading the PDF's text takes longer than " +
                            std::to_string(bounds.processorTime.count()) +
                            " s, far longer than a protocol's");
  if (WIFEXITED(status) && WEXITSTATUS(status) == kOutOfMemory) throw ContentLimitError(memory);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kTextTooLong)
    throw ContentLimitError("the PDF's text is longer than " + megabytes(bounds.longestText) +
                            ", far longer than a protocol's");
  // The library ends the process when an allocation fails.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT)
    throw ContentLimitError(memory + " (or its reader failed)");
  if (WIFSIGNALED(status))
    throw ContentLimitError("the PDF's text reader ended by signal " +
                            std::to_string(WTERMSIG(status)));
  throw ContentLimitError("the PDF's text reader failed");
}

// The answer's parts, each a size and its bytes; throws on a broken answer.
std::vector<std::string> sizedParts(std::string_view wire) {
  std::vector<std::string> parts;
  while (!wire.empty()) {
    std::uint64_t size = 0;
    if (wire.size() < sizeof size) throw ContentLimitError("the PDF's text reader failed");
    std::memcpy(&size, wire.data(), sizeof size);
    wire.remove_prefix(sizeof size);
    if (size > wire.size()) throw ContentLimitError("the PDF's text reader failed");
    parts.emplace_back(wire.substr(0, size));
    wire.remove_prefix(size);
  }
  return parts;
}

}  // namespace

std::vector<std::string> readPdfPageTextsBounded(std::string_view pdf,
                                                 const PdfTextBounds& bounds) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw ContentLimitError(std::string("cannot start the PDF's text reader: ") +
                            std::strerror(errno));
  system::Descriptor in(ends[0]);
  std::optional<system::Descriptor> out(std::in_place, ends[1]);
  const ProcessSize start = processSize();
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0)
    throw ContentLimitError(std::string("cannot start the PDF's text reader: ") +
                            std::strerror(errno));
  if (pid == 0) readInChild(pdf, out->get(), parent, bounds, start);
  ReadingChild child(pid);
  out.reset();

  // The answer, read as it comes (a pipe holds little), to its bound.
  const std::size_t longestAnswer = bounds.longestText + (64u << 10);
  const auto deadline = std::chrono::steady_clock::now() + bounds.clockTime;
  std::string wire;
  bool tooLate = false, tooLong = false, tooLarge = false;
  char buffer[1 << 16];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      tooLate = true;
      break;
    }
#ifdef KORVALD_PDF_TEXT_ASAN
    if (processSize(std::to_string(pid)).residentBytes >
        start.residentBytes + kSanitizerGrowth * bounds.memory) {
      tooLarge = true;
      break;
    }
#endif
    pollfd ready{in.get(), POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long>(left.count(), kWatchMs)));
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) continue;
    const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    wire.append(buffer, static_cast<size_t>(got));
    if (wire.size() > longestAnswer) {
      tooLong = true;
      break;
    }
  }
  if (tooLate || tooLong || tooLarge) child.kill();
  const int status = child.waitStatus();
  if (tooLarge) throwEnd(W_EXITCODE(kOutOfMemory, 0), bounds, false);
  if (tooLong) {
    throw ContentLimitError("the PDF's text is longer than " + megabytes(bounds.longestText) +
                            ", far longer than a protocol's");
  }
  if (tooLate || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || wire.empty())
    throwEnd(status, bounds, tooLate);
  const char kind = wire.front();
  std::vector<std::string> parts = sizedParts(std::string_view(wire).substr(1));
  if (kind == kRefused && parts.size() == 1) throw ContentReadError(parts.front());
  if (kind != kTexts) throw ContentLimitError("the PDF's text reader failed");
  return parts;
}

}  // namespace korvald::protocol
