// Excel's Application: the root of the object model. It behaves as a
// Russian-locale Excel: worksheets are named "Лист1", "Лист2", ...
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "excel/DesktopOpener.h"
#include "excel/PdfExport.h"
#include "excel/Workbook.h"

namespace korvald::excel {

// The application-wide error-checking switches, reached by DISPID.
class ErrorCheckingOptions {
 public:
  explicit ErrorCheckingOptions(std::map<int, bool>& values) : values_(&values) {}
  void put(int dispid, bool on) { (*values_)[dispid] = on; }
  bool get(int dispid) const;

 private:
  std::map<int, bool>* values_;
};

class Application {
 public:
  // `opener` shows the workbooks left open in a visible application when it
  // is released; `sheetBaseName` is "Лист" for a Russian Excel, "Sheet" for
  // an English one.
  explicit Application(DesktopOpener opener = openWithDesktopApplication,
                       std::string sheetBaseName = "Лист");
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void SheetsInNewWorkbook(int count);
  int SheetsInNewWorkbook() const { return sheetsInNewWorkbook_; }
  excel::Workbooks& Workbooks() { return workbooks_; }
  excel::Workbook& ActiveWorkbook();
  excel::Worksheet& ActiveSheet() { return ActiveWorkbook().ActiveSheet(); }
  excel::Worksheet& Sheets(int index) { return ActiveWorkbook().Sheets(index); }

  void Visible(bool on) { visible_ = on; }
  bool Visible() const { return visible_; }
  void ScreenUpdating(bool on) { screenUpdating_ = on; }
  bool ScreenUpdating() const { return screenUpdating_; }
  void Calculation(int mode) { calculation_ = mode; }
  int Calculation() const { return calculation_; }
  void DisplayAlerts(bool on) { displayAlerts_ = on; }
  bool DisplayAlerts() const { return displayAlerts_; }
  excel::ErrorCheckingOptions ErrorCheckingOptions() {
    return excel::ErrorCheckingOptions(errorChecking_);
  }

  const std::string& sheetBaseName() const { return sheetBaseName_; }

  // How ExportAsFixedFormat makes its PDF; empty means convertWithFreshOffice.
  void pdfConverter(PdfConverter converter) { pdfConverter_ = std::move(converter); }
  const PdfConverter& pdfConverter() const { return pdfConverter_; }

 private:
  DesktopOpener opener_;
  std::string sheetBaseName_;
  int sheetsInNewWorkbook_ = 3;
  bool visible_ = false;
  bool screenUpdating_ = true;
  int calculation_ = xlCalculationAutomatic;
  bool displayAlerts_ = true;
  std::map<int, bool> errorChecking_;
  PdfConverter pdfConverter_;
  excel::Workbooks workbooks_;
};

}  // namespace korvald::excel
