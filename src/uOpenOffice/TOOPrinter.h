#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"

namespace uoo {

// What Print sends besides the printer's own settings: a set of flags.
enum TOpenPTFlag : unsigned {
  optCopyCount = 1u << 0,
  optFileName = 1u << 1,
  optCollate = 1u << 2,
  optPages = 1u << 3,
};
using TOpenPT = unsigned;

// Paper format and orientation; the ordinals are the office's own values.
enum class TOpenPF {
  opfA3 = 0,
  opfA4 = 1,
  opfA5 = 2,
  opfB4 = 3,
  opfB5 = 4,
  opfLetter = 5,
  opfLegal = 6,
  opfTabloid = 7,
  opfUser = 8,
};
using enum TOpenPF;
enum class TOpenPO { opoPortrait = 0, opoLandscape = 1 };
using enum TOpenPO;

// The printer of a document. Name, paper and busy state are the office's
// printer settings; copy count, file, collation and pages are kept here and
// sent with each print.
class TOOPrinter {
 public:
  TOOPrinter(const TOOPrinter&) = delete;
  TOOPrinter& operator=(const TOOPrinter&) = delete;
  virtual ~TOOPrinter() = default;
  virtual void ClearReferences() { FDocument.Clear(); }

  // Empty when the office knows no printer.
  std::string Name();
  void Name(const std::string& value);
  TOpenPF PaperFormat();
  void PaperFormat(TOpenPF value);
  TOpenPO PaperOrientation();
  void PaperOrientation(TOpenPO value);
  bool IsBusy();
  TOpenSize PaperSize();
  void PaperSize(const TOpenSize& value);

  std::int32_t CopyCount() const { return FCopyCount; }
  // A count of 0 or less raises std::out_of_range and keeps the count.
  void CopyCount(std::int32_t value);
  // Kept as a file URL.
  std::string FileName() const { return FFileName; }
  void FileName(const std::string& value);
  bool Collate() const { return FCollate; }
  void Collate(bool value) { FCollate = value; }
  std::string Pages() const { return FPages; }
  void Pages(const std::string& value) { FPages = value; }

  // Prints with the stored values the options name, and returns when the
  // office has printed. An office that knows no printer (a headless one)
  // writes the print to the file as PDF when optFileName is given, only the
  // pages asked for with optPages; without a file it raises an OfficeError
  // rather than print nothing.
  void Print(TOpenPT Options);

  void Aim(const OfficeRef& document) { FDocument = document; }

 protected:
  explicit TOOPrinter(std::string pdfFilter) : FPdfFilter(std::move(pdfFilter)) {}
  void PrintWith(TOpenPT Options, bool pageWise);

  OfficeRef FDocument;
  std::int32_t FCopyCount = 1;
  std::string FFileName;
  bool FCollate = false;
  std::string FPages;

 private:
  void PrintToPdf(TOpenPT Options);
  std::string FPdfFilter;
};

class TOOCalcPrinter : public TOOPrinter {
 public:
  TOOCalcPrinter() : TOOPrinter("calc_pdf_Export") {}
};

// The printer of a text document, with the page print settings (several
// pages on one sheet).
class TOOWriterPrinter : public TOOPrinter {
 public:
  TOOWriterPrinter() : TOOPrinter("writer_pdf_Export") {}
  void PrintPages(TOpenPT Options);

  std::int32_t LeftMargin();
  void LeftMargin(std::int32_t value);
  std::int32_t RightMargin();
  void RightMargin(std::int32_t value);
  std::int32_t TopMargin();
  void TopMargin(std::int32_t value);
  std::int32_t BottomMargin();
  void BottomMargin(std::int32_t value);
  std::int32_t PageRows();
  void PageRows(std::int32_t value);
  std::int32_t PageColumns();
  void PageColumns(std::int32_t value);
  std::int32_t HoriMargin();
  void HoriMargin(std::int32_t value);
  std::int32_t VertMargin();
  void VertMargin(std::int32_t value);
  bool Landscape();
  void Landscape(bool value);
};

}  // namespace uoo
