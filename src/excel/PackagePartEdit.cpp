/*
 * Reads and rewrites XML parts inside a saved .xlsx zip package through libzip. editPackageParts
 * opens the package once and, for each named part, reads its text with partText, passes it to the
 * caller's edit and queues the result as a replacement. Nothing reaches disk until zip_close at
 * the end; an exception before that lets the Archive deleter discard every queued change.
 * savedKeywords opens the package read-only and splits the cp:keywords text of docProps/core.xml,
 * while withCoreLanguage is a plain text transform fit to be passed as a PartEdit.
 */
#include "excel/PackagePartEdit.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "excel/ExcelError.h"

namespace korvald::excel {
namespace {

// Deleter for Archive: a handle dropped without a successful zip_close is discarded, so its queued
// changes never reach the file.
struct ZipDiscard {
  void operator()(zip_t* archive) const {
    if (archive) zip_discard(archive);
  }
};

// Escapes only &, < and >, which is enough for element text; quotes pass through, so the result
// suits element content, not attribute values.
std::string escapedXmlText(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else
      escaped += c;
  }
  return escaped;
}

// Tries the five named entities at each position, left to right; numeric references such as &#38;
// and unknown entities are copied as they are. For "a&amp;lt;" the first match is &amp;, giving
// "a&lt;", not "a<".
std::string unescapedXmlText(const std::string& text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string plain;
  for (size_t at = 0; at < text.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.compare(at, entity.size(), entity) == 0) {
        plain += c;
        at += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) plain += text[at++];
  }
  return plain;
}

using Archive = std::unique_ptr<zip_t, ZipDiscard>;

// Reads the whole named part into a string of its stored size and reports its index through
// `index`, which zip_file_replace needs later; a missing part or a short read throws.
std::string partText(zip_t* archive, const std::string& name, zip_uint64_t& index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0)
    throw AutomationError("The saved workbook lacks " + name);
  std::string text(stat.size, '\0');
  zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
  const zip_int64_t read = file ? zip_fread(file, text.data(), stat.size) : -1;
  if (file) zip_fclose(file);
  // A failed open counts as -1, so it falls into the same short-read error.
  if (read != static_cast<zip_int64_t>(stat.size))
    throw AutomationError("Cannot read " + name + " of the saved workbook");
  index = stat.index;
  return text;
}

}  // namespace

void editPackageParts(const std::filesystem::path& path,
                      const std::vector<std::pair<std::string, PartEdit>>& edits) {
  int error = 0;
  // Flags 0 open the existing file without creating or truncating it.
  Archive archive(zip_open(path.c_str(), 0, &error));
  if (!archive) throw AutomationError("Cannot reopen " + path.string() + " to finish it");
  for (const auto& [name, edit] : edits) {
    zip_uint64_t index = 0;
    const std::string edited = edit(partText(archive.get(), name, index));
    // The text is copied into malloc memory because zip_source_buffer with freep 1 hands the
    // buffer to libzip, which frees it with free once the source is done.
    void* buffer = std::malloc(edited.size());
    if (!buffer) throw std::bad_alloc();
    std::memcpy(buffer, edited.data(), edited.size());
    zip_source_t* source = zip_source_buffer(archive.get(), buffer, edited.size(), 1);
    // When no source was made, libzip never took the buffer, so it is freed here.
    if (!source) {
      std::free(buffer);
      throw AutomationError("Cannot replace " + name);
    }
    // After a failed replace the source still belongs to the caller and must be freed; after a
    // successful one the archive owns it.
    if (zip_file_replace(archive.get(), index, source, ZIP_FL_ENC_UTF_8) != 0) {
      zip_source_free(source);
      throw AutomationError("Cannot replace " + name);
    }
  }
  // zip_close writes every queued replacement in one rewrite; on failure the handle stays valid,
  // so zip_strerror can still read it and the deleter then discards it.
  if (zip_close(archive.get()) != 0)
    throw AutomationError("Cannot write " + path.string() + ": " + zip_strerror(archive.get()));
  // A successful zip_close has already freed the handle; releasing it keeps the deleter from
  // discarding it a second time.
  archive.release();
}

void editPackagePart(const std::filesystem::path& path, const std::string& name,
                     const PartEdit& edit) {
  editPackageParts(path, {{name, edit}});
}

// Inserts before the last closing tag. Example: "ru-RU" turns "…</cp:coreProperties>" into
// "…<dc:language>ru-RU</dc:language></cp:coreProperties>".
std::string withCoreLanguage(const std::string& coreXml, const std::string& language) {
  static constexpr std::string_view kEnd = "</cp:coreProperties>";
  const size_t end = coreXml.rfind(kEnd);
  if (end == std::string::npos)
    throw AutomationError("The saved workbook's core properties have no end");
  std::string edited = coreXml;
  edited.insert(end, "<dc:language>" + escapedXmlText(language) + "</dc:language>");
  return edited;
}

std::vector<std::string> savedKeywords(const std::filesystem::path& path) {
  int error = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
  if (!archive) throw AutomationError("Cannot read " + path.string());
  zip_uint64_t index = 0;
  const std::string core = partText(archive.get(), "docProps/core.xml", index);
  static constexpr std::string_view kStart = "<cp:keywords>";
  const size_t start = core.find(kStart);
  const size_t end = core.find("</cp:keywords>");
  // A missing or self-closing cp:keywords element yields no keywords.
  if (start == std::string::npos || end == std::string::npos || end < start) return {};
  const std::string joined =
      unescapedXmlText(core.substr(start + kStart.size(), end - start - kStart.size()));
  std::vector<std::string> keywords;
  // Splits on ", " exactly: "a, , b" gives "a", "" and "b", and an empty element gives one empty
  // keyword. The bound from <= size lets a trailing ", " add a final empty keyword.
  for (size_t from = 0; from <= joined.size();) {
    const size_t comma = joined.find(", ", from);
    keywords.push_back(
        joined.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 2;
  }
  return keywords;
}

}  // namespace korvald::excel
