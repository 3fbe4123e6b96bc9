#include "protocol/DesktopOpen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>

extern char** environ;

namespace korvald::protocol {

void openWithDefaultProgram(const std::filesystem::path& file) {
  std::string program = "xdg-open";
  std::string argument = std::filesystem::absolute(file).string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    throw std::runtime_error("Cannot open \"" + argument + "\": " + std::strerror(error));
  }
  // xdg-open hands the file over and ends at once; reap it so no zombie stays.
  int status = 0;
  ::waitpid(child, &status, 0);
}

}  // namespace korvald::protocol
