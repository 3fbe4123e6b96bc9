// Excel's Workbook, its sheets (worksheets and chart sheets) and the
// Workbooks and Charts collections.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "excel/CellFormat.h"
#include "excel/Chart.h"
#include "excel/DocumentProperties.h"
#include "excel/Worksheet.h"
#include "excel/XlConstants.h"

namespace korvald::excel {

class Application;
class Workbook;

// A sheet of the workbook: a worksheet or a chart sheet.
using SheetEntry = std::variant<std::unique_ptr<Worksheet>, std::unique_ptr<Chart>>;

class Charts {
 public:
  explicit Charts(Workbook& book) : book_(&book) {}
  // A new chart sheet placed before or after a worksheet (after the active
  // sheet's position when both are missing). Count must be 1.
  Chart& Add(Worksheet* before = nullptr, Worksheet* after = nullptr, int count = 1);
  int Count() const;

 private:
  Workbook* book_;
};

class Workbook {
 public:
  Workbook(excel::Application& application, int worksheetCount, std::string_view sheetBaseName);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // 1-based over all sheets; the sheet there must be a worksheet.
  excel::Worksheet& Sheets(int index);
  excel::Worksheet& Worksheets(int index);
  excel::Worksheet& Worksheets(std::string_view name);
  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  excel::Charts Charts() { return excel::Charts(*this); }
  excel::Worksheet& ActiveSheet() { return Worksheets(1); }

  // Saves in the .xlsx format; a name without ".xlsx" gets it.
  void SaveAs(std::string_view filename, int accessMode = xlNoChange);
  void Save();
  // Closes without saving; unsaved changes are dropped (no prompts).
  void Close();
  bool closed() const { return closed_; }
  // Path of the saved file, empty before the first save.
  std::string FullName() const { return path_.string(); }
  std::string Name() const;
  excel::Application& Application() { return *application_; }
  excel::BuiltinDocumentProperties BuiltinDocumentProperties() {
    return excel::BuiltinDocumentProperties(properties_);
  }
  excel::CustomDocumentProperties CustomDocumentProperties() {
    return excel::CustomDocumentProperties(properties_);
  }

  const std::vector<SheetEntry>& sheets() const { return sheets_; }
  Worksheet* findWorksheet(std::string_view name);
  // Whether a sheet other than `except` (a Worksheet or a Chart) has the name.
  bool nameTaken(std::string_view name, const void* except) const;
  Chart& addChartSheet(size_t position);
  // Takes a chart sheet out of the sheets, for placing it on a worksheet.
  std::unique_ptr<Chart> takeChartSheet(const Chart& chart);
  size_t positionOf(const Worksheet& sheet) const;
  // Writes the workbook as it stands to `path`; with `onlyVisible`, every
  // other sheet is hidden in that file.
  void writeTo(const std::filesystem::path& path, const Worksheet* onlyVisible = nullptr) const;

 private:
  excel::Application* application_;
  FormatTable formats_;
  DocumentPropertiesData properties_;
  std::vector<SheetEntry> sheets_;
  std::filesystem::path path_;
  bool closed_ = false;
};

class Workbooks {
 public:
  explicit Workbooks(excel::Application& application) : application_(&application) {}
  ~Workbooks();
  // A new workbook with Application.SheetsInNewWorkbook worksheets.
  Workbook& Add();
  int Count() const;
  // 1-based over the open workbooks.
  Workbook& Item(int index);
  Workbook* active();
  const std::vector<std::unique_ptr<Workbook>>& all() const { return books_; }

 private:
  excel::Application* application_;
  std::vector<std::unique_ptr<Workbook>> books_;
};

}  // namespace korvald::excel
