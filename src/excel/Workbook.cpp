/*
 * Implements workbooks and their collections. A Workbook keeps its sheets in tab order as variants
 * of worksheet or chart sheet. Sheets() indexes all positions, while Worksheets() counts
 * worksheets only. Charts::Add inserts chart sheets by position and takeChartSheet removes them.
 * Saving passes the sheets, the shared format table and the document properties to writeXlsxFile.
 * Workbooks keeps closed books but skips them when counting, indexing and choosing the active one.
 */
#include "excel/Workbook.h"

#include <algorithm>
#include <cctype>

#include "excel/Application.h"
#include "excel/ExcelError.h"
#include "excel/XlsxFile.h"

namespace korvald::excel {
namespace {

// Compared case-insensitively, so ".XLSX" is accepted.
bool hasXlsxExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".xlsx";
}

}  // namespace

Chart& Charts::Add(Worksheet* before, Worksheet* after, int count) {
  // Giving both Before and After, or any Count other than 1, is refused.
  if (count != 1 || (before && after)) {
    throw AutomationError("Method 'Add' of object 'Sheets' failed");
  }
  // With neither Before nor After, the chart sheet goes to the front.
  size_t position = 0;
  if (after)
    position = book_->positionOf(*after) + 1;
  else if (before)
    position = book_->positionOf(*before);
  return book_->addChartSheet(position);
}

int Charts::Count() const {
  return static_cast<int>(
      std::count_if(book_->sheets().begin(), book_->sheets().end(), [](const SheetEntry& entry) {
        return std::holds_alternative<std::unique_ptr<Chart>>(entry);
      }));
}

Workbook::Workbook(excel::Application& application, int worksheetCount,
                   std::string_view sheetBaseName)
    : application_(&application) {
  for (int i = 1; i <= worksheetCount; ++i) {
    sheets_.emplace_back(std::make_unique<Worksheet>(
        *this, std::string(sheetBaseName) + std::to_string(i), formats_));
  }
}

Workbook::~Workbook() = default;

Worksheet& Workbook::Sheets(int index) {
  if (index < 1 || index > SheetCount()) {
    throw AutomationError("The index into the specified collection is out of bounds.");
  }
  // The index counts every sheet, so an index that lands on a chart sheet throws even though it is
  // in range.
  auto* sheet = std::get_if<std::unique_ptr<Worksheet>>(&sheets_[index - 1]);
  if (!sheet) throw AutomationError("Sheet " + std::to_string(index) + " is a chart sheet");
  return **sheet;
}

Worksheet& Workbook::Worksheets(int index) {
  // Only worksheets are counted: with sheets [W, C, W], Worksheets(2) is the third entry.
  int seen = 0;
  for (auto& entry : sheets_) {
    if (auto* sheet = std::get_if<std::unique_ptr<Worksheet>>(&entry)) {
      if (++seen == index) return **sheet;
    }
  }
  throw AutomationError("The index into the specified collection is out of bounds.");
}

Worksheet& Workbook::Worksheets(std::string_view name) {
  if (Worksheet* sheet = findWorksheet(name)) return *sheet;
  throw AutomationError("The index into the specified collection is out of bounds.");
}

Worksheet* Workbook::findWorksheet(std::string_view name) {
  for (auto& entry : sheets_) {
    if (auto* sheet = std::get_if<std::unique_ptr<Worksheet>>(&entry)) {
      // The first exact, case-sensitive match wins.
      if ((*sheet)->Name() == name) return sheet->get();
    }
  }
  return nullptr;
}

bool Workbook::nameTaken(std::string_view name, const void* except) const {
  return std::any_of(sheets_.begin(), sheets_.end(), [&](const SheetEntry& entry) {
    return std::visit(
        [&](const auto& sheet) { return sheet.get() != except && sheet->Name() == name; }, entry);
  });
}

size_t Workbook::positionOf(const Worksheet& sheet) const {
  for (size_t i = 0; i < sheets_.size(); ++i) {
    const auto* entry = std::get_if<std::unique_ptr<Worksheet>>(&sheets_[i]);
    if (entry && entry->get() == &sheet) return i;
  }
  throw AutomationError("The sheet does not belong to this workbook");
}

Chart& Workbook::addChartSheet(size_t position) {
  // Only chart sheet names are searched for a free number: with Chart1 and Chart3 present, the new
  // sheet is Chart2.
  const std::string word = application_->sheetBaseName() == "Лист" ? "Диаграмма" : "Chart";
  int number = 1;
  auto taken = [&](const std::string& name) {
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const SheetEntry& entry) {
      const auto* chart = std::get_if<std::unique_ptr<Chart>>(&entry);
      return chart && (*chart)->Name() == name;
    });
  };
  while (taken(word + std::to_string(number))) ++number;
  auto chart = std::make_unique<Chart>(*this, word + std::to_string(number));
  // The reference is taken before the move, which leaves `chart` empty.
  Chart& added = *chart;
  // A position past the end appends.
  sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(std::min(position, sheets_.size())),
                 std::move(chart));
  return added;
}

std::unique_ptr<Chart> Workbook::takeChartSheet(const Chart& chart) {
  for (auto it = sheets_.begin(); it != sheets_.end(); ++it) {
    auto* entry = std::get_if<std::unique_ptr<Chart>>(&*it);
    if (entry && entry->get() == &chart) {
      // The chart is moved out before erase destroys the variant that held it.
      std::unique_ptr<Chart> taken = std::move(*entry);
      sheets_.erase(it);
      return taken;
    }
  }
  throw AutomationError("Method 'Location' of object '_Chart' failed");
}

void Workbook::SaveAs(std::string_view filename, int accessMode) {
  if (filename.empty()) throw AutomationError("Method 'SaveAs' of object '_Workbook' failed");
  std::filesystem::path path{std::string(filename)};
  // "report" becomes "report.xlsx", and "a.xls" becomes "a.xls.xlsx".
  if (!hasXlsxExtension(path)) path += ".xlsx";
  writeTo(path);
  // path_ changes only after writeTo returns, so a failed write leaves Save aimed at the earlier
  // file; a relative name is resolved against the current directory.
  path_ = std::filesystem::absolute(path);
}

void Workbook::Save() {
  if (path_.empty()) throw AutomationError("The workbook has no file yet: use SaveAs");
  writeTo(path_);
}

void Workbook::writeTo(const std::filesystem::path& path, const Worksheet* onlyVisible) const {
  writeXlsxFile(path, sheets_, formats_, properties_, onlyVisible);
}

// The book only gets a flag and stays in Workbooks; Count, Item and active skip it.
void Workbook::Close() { closed_ = true; }

std::string Workbook::Name() const {
  return path_.empty() ? std::string() : path_.filename().string();
}

Workbooks::~Workbooks() = default;

Workbook& Workbooks::Add() {
  // The sheet count and base name are read at the time of each Add.
  books_.push_back(std::make_unique<Workbook>(*application_, application_->SheetsInNewWorkbook(),
                                              application_->sheetBaseName()));
  return *books_.back();
}

int Workbooks::Count() const {
  return static_cast<int>(std::count_if(books_.begin(), books_.end(),
                                        [](const auto& book) { return !book->closed(); }));
}

Workbook& Workbooks::Item(int index) {
  int seen = 0;
  for (auto& book : books_) {
    // Only open books are counted toward the index.
    if (!book->closed() && ++seen == index) return *book;
  }
  throw AutomationError("The index into the specified collection is out of bounds.");
}

Workbook* Workbooks::active() {
  // The most recently added open book is active; when all are closed, the result is nullptr.
  for (auto it = books_.rbegin(); it != books_.rend(); ++it) {
    if (!(*it)->closed()) return it->get();
  }
  return nullptr;
}

}  // namespace korvald::excel
