/*
 * Converts a PDF to text by running pdftotext in a child process, which writes a .txt file beside
 * the PDF, and returns that text.
 */
#include "OdfReadBack.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace uoo::testing {

std::string PdfText(const std::filesystem::path& pdf) {
  const auto out = std::filesystem::path(pdf).replace_extension(".txt");
  const pid_t child = ::fork();
  if (child == 0) {
    ::execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), out.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  // A failed fork, a missing tool (exit 127 from the child) or any non-zero exit all give an empty
  // string.
  if (child < 0 || ::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return {};
  }
  std::ifstream in(out);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace uoo::testing
