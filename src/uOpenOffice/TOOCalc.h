#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOpenOffice.h"

namespace uoo {

class TOOCalcSheets;
class TOOCalcPageStyles;
class TOOCalcPrinter;

// A spreadsheet document and the object tree under it. The wrappers are made
// once with the object and serve every document opened later.
class TOOCalc : public TOpenOffice {
 public:
  explicit TOOCalc(OfficeSettings settings = OfficeSettings::FromEnvironment());
  ~TOOCalc() override;

  void ClearReferences() override;
  // A new spreadsheet gets a second sheet when the office made only one, so
  // that chart data always has a sheet of its own.
  void OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) override;
  // "calc8" and ".ods" unless FileType is "Excel97" or the name ends in ".xls";
  // FileType "Calc" or a name ending in ".ods" wins. The extension is appended
  // when the name lacks it.
  void SaveDocument(const std::string& FileName, const std::string& FileType) override;

  TOOCalcSheets& Sheets();
  TOOCalcPageStyles& PageStyles();
  TOOCalcPrinter& Printer();

  // Literal replacement in every sheet of the document.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);
  bool ScreenUpdating() const { return FScreenUpdating; }
  void ScreenUpdating(bool value);
  void FreezeAtCurrentSheet(std::int32_t Cols, std::int32_t Rows);
  bool ExpandReferences();
  void ExpandReferences(bool value);
  bool ExtendFormat();
  void ExtendFormat(bool value);

 private:
  OfficeRef GlobalSheetSettings();

  std::unique_ptr<TOOCalcSheets> FSheets;
  bool FScreenUpdating = false;
  std::unique_ptr<TOOCalcPageStyles> FPageStyles;
  std::unique_ptr<TOOCalcPrinter> FPrinter;
};

}  // namespace uoo
