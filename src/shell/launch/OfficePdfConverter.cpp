#include "shell/launch/OfficePdfConverter.h"

#include <memory>
#include <stdexcept>

#include "excel/ExcelError.h"
#include "excel/PackagePartEdit.h"
#include "uOpenOffice/OfficeLocale.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::launch {

namespace {

class KeptOffice {
 public:
  void convert(const std::filesystem::path& workbook, const std::filesystem::path& pdf) {
    try {
      // Asked each time: an office that went away since the last copy (ended
      // by another of its users) is found or started again.
      calc_.Connect(true);
      if (!calc_.Connect()) {
        throw excel::AutomationError("PDF-копия «" + pdf.string() +
                                     "» не сделана: офис не отвечает.");
      }
      // The workbook stands for a Russian-locale Excel and is printed as the
      // fresh office's ru-RU profile prints it ("26,25", "12,50%"); the
      // office's own locale is back before anyone else's document loads.
      uoo::ScopedOfficeLocale russian(*calc_.Connection(), "ru-RU");
      calc_.OpenDocument(workbook.string(), uoo::oomHidden, uoo::ommNever);
      try {
        // The office reads a workbook's keywords split at every blank and
        // colon as well ("sha256:…" would print as "sha256, …"): the PDF gets
        // them as the workbook lists them.
        if (const auto keywords = excel::savedKeywords(workbook); !keywords.empty())
          calc_.SetKeywords(keywords);
        calc_.ExportToArchivalPDF(pdf.string());
      } catch (...) {
        calc_.CloseDocumentKeepOffice();
        throw;
      }
      calc_.CloseDocumentKeepOffice();
    } catch (const excel::AutomationError&) {
      throw;
    } catch (const std::exception& error) {
      calc_.Connect(false);
      throw excel::AutomationError(
          "Офис не смог сделать PDF-копию «" + pdf.string() + "» из «" + workbook.string() +
          "»: " + error.what());
    }
  }

 private:
  uoo::TOOCalc calc_;
};

}  // namespace

excel::PdfConverter keptOfficePdfConverter() {
  auto office = std::make_shared<KeptOffice>();
  return [office](const std::filesystem::path& workbook, const std::filesystem::path& pdf) {
    office->convert(workbook, pdf);
  };
}

}  // namespace korvald::launch
