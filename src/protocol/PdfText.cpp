/*
 * Extracts per-page text from PDF bytes with Poppler and compares two page lists: readPdfPageTexts
 * loads the document under size and page limits with Poppler's messages silenced, and
 * firstPageDifference passes every page through linesOf, so only trimmed, non-blank lines are
 * compared and the first mismatch is reported in Russian.
 */
#include "protocol/PdfText.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <memory>

namespace korvald::protocol {
namespace {

// A protocol of the longest mission has a few dozen pages.
constexpr int kMostPages = 2000;
// 256 MiB; the INT_MAX check beside it is needed because the load call takes the length as an int.
constexpr size_t kLargestPdf = 256u << 20;

void ignorePopplerMessages(const std::string&, void*) {}

// The page's lines without the blanks around them, empty lines left out:
// the layout of the text, not its spacing, is what a reader sees.
std::vector<std::string> linesOf(const std::string& page) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With `<=`, a page ending in "\n" gets one last empty line, which is skipped, and an empty page
  // yields no lines.
  while (start <= page.size()) {
    size_t end = page.find('\n', start);
    if (end == std::string::npos) end = page.size();
    std::string line = page.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t\r\f");
    if (first != std::string::npos) {
      const size_t last = line.find_last_not_of(" \t\r\f");
      lines.push_back(line.substr(first, last - first + 1));
    }
    start = end + 1;
  }
  return lines;
}

// A null pointer stands for a line or page that is not there and prints as "ничего" without
// quotes.
std::string quoted(const std::string* line) { return line ? "«" + briefly(*line) + "»" : "ничего"; }

}  // namespace

std::vector<std::string> readPdfPageTexts(std::string_view pdf) {
  if (pdf.size() > kLargestPdf || pdf.size() > static_cast<size_t>(INT_MAX))
    throw ContentReadError("the PDF is too large");
  poppler::set_debug_error_function(ignorePopplerMessages, nullptr);
  // Poppler reads the bytes in place: they outlive the document here.
  std::unique_ptr<poppler::document> document(
      poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
  if (!document) throw ContentReadError("the file is no readable PDF");
  if (document->is_locked()) throw ContentReadError("the PDF is locked");
  const int pages = document->pages();
  // A negative count is rejected as well, not taken as zero pages.
  if (pages < 0 || pages > kMostPages) throw ContentReadError("the PDF has too many pages");
  std::vector<std::string> texts;
  for (int i = 0; i < pages; ++i) {
    std::unique_ptr<poppler::page> page(document->create_page(i));
    if (!page) throw ContentReadError("page " + std::to_string(i + 1) + " cannot be read");
    const poppler::byte_array utf8 = page->text().to_utf8();
    texts.emplace_back(utf8.begin(), utf8.end());
  }
  return texts;
}

std::optional<std::string> firstPageDifference(const std::vector<std::string>& printed,
                                               const std::vector<std::string>& expected) {
  const size_t pages = std::max(printed.size(), expected.size());
  for (size_t p = 0; p < pages; ++p) {
    const std::vector<std::string> a =
        p < printed.size() ? linesOf(printed[p]) : std::vector<std::string>{};
    const std::vector<std::string> b =
        p < expected.size() ? linesOf(expected[p]) : std::vector<std::string>{};
    const std::string where = "стр. " + std::to_string(p + 1);
    // A missing page on either side is reported at once, against the first line of the other
    // side's page.
    if (p >= printed.size())
      return where + ": напечатано: нет страницы; по выгрузке " +
             quoted(b.empty() ? nullptr : &b[0]);
    if (p >= expected.size())
      return where + ": напечатано " + quoted(a.empty() ? nullptr : &a[0]) +
             "; по выгрузке: нет страницы";
    const size_t lines = std::max(a.size(), b.size());
    for (size_t l = 0; l < lines; ++l) {
      const std::string* x = l < a.size() ? &a[l] : nullptr;
      const std::string* y = l < b.size() ? &b[l] : nullptr;
      // When one page merely has more lines, the first extra line is reported against "ничего":
      // equal first three lines, with four expected, name line four.
      if (x && y && *x == *y) continue;
      return where + ": напечатано " + quoted(x) + "; по выгрузке " + quoted(y);
    }
  }
  return std::nullopt;
}

}  // namespace korvald::protocol
