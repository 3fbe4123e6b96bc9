#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/RangeTypes.h"
#include "uOpenOffice/TOOTableBorder.h"
#include "uOpenOffice/TOpenCellLook.h"

namespace uoo {

class TOOCalcSheet;

// A cell or a range of cells. Single and re-pointed: the sheet owns one cell
// wrapper and one range wrapper and aims them anew on every access, so a
// returned wrapper is used at once and never kept beside a second one.
class TOOBaseCell {
 public:
  TOOBaseCell() = default;
  TOOBaseCell(const TOOBaseCell&) = delete;
  TOOBaseCell& operator=(const TOOBaseCell&) = delete;
  virtual ~TOOBaseCell() = default;

  virtual void ClearReferences();
  virtual TOOCharProperties& Font();
  virtual TOOParaProperties& Para();
  TOOBorder& Border();

  // A number-format key of the document, or a built-in key of the office.
  std::int32_t Format();
  void Format(std::int32_t value);

 protected:
  TOOCharProperties FFont;
  TOOParaProperties FPara;
  TOOBorder FBorder;
  OfficeRef FCellObj;
};

class TOOCalcBaseCell : public TOOBaseCell {
 public:
  void ClearReferences() override;

  bool Merge();
  void Merge(bool value);
  TColor BackColor();
  void BackColor(TColor value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  void Rotate(std::int32_t value);
  void HoriAlignment(TOpenHA value);
  void VertAlignment(TOpenVA value);
  void TextWrap(bool value);
  TOpenRangeAddress Address();
  // Several formatting properties in one office call (TOOCalcCellLook.cpp).
  void Look(const TOpenCellLook& value);
  // Literal search over this cell or range only.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);

  // Range operations on the sheet this object lies on (TOOCalcRangeOps.cpp).
  void Copy(std::int32_t ToSheet, std::int32_t ToCol, std::int32_t ToRow);
  // Makes room of this object's size at the destination first, then copies
  // from wherever the insertion left the source.
  void Copy(std::int32_t ToSheet, std::int32_t ToCol, std::int32_t ToRow, TOpenIM Mode);
  void Move(std::int32_t ToSheet, std::int32_t ToCol, std::int32_t ToRow);
  void Insert(TOpenIM Mode);
  void Remove(TOpenDM Mode);
  // Defines a document-wide named range over this cell or range.
  void CellName(const std::string& Value);

 protected:
  friend class TOOCalcSheet;
  void Aim(const OfficeRef& object, const OfficeRef& sheet, const OfficeRef& document);

  OfficeRef FDocument;
  OfficeRef FParentSheetObj;
};

class TOOCalcCell : public TOOCalcBaseCell {
 public:
  std::string AsText();
  void AsText(const std::string& value);
  double AsNumber();
  void AsNumber(double value);
  // An automation date: days since 30 December 1899, the time of day as the
  // fraction. The cell shows it through its number format.
  double AsDate();
  void AsDate(double value);
  void AsDate(std::chrono::local_time<std::chrono::seconds> value);
  std::string AsFormula();
  void AsFormula(const std::string& value);
  TOpenDT DataType();
  std::int32_t Left();
  std::int32_t Top();
  std::int32_t Width();
  std::int32_t Height();
  // Left, top, width and height together, in one office call.
  TOpenRect Box();
};

class TOOCalcCellRange : public TOOCalcBaseCell {
 public:
  void ClearReferences() override;
  TOOTableBorder& TableBorder();

  // Rows first; exactly the range's size, each element a number or a text.
  // One office call for the whole block.
  TOpenCellArray AsArray();
  void AsArray(const TOpenCellArray& value);
  TOpenFormulaArray AsFormulaArray();
  void AsFormulaArray(const TOpenFormulaArray& value);
  // The height of every row the range spans, in 1/100 mm, in one office call
  // (defined in TOOCalcRangeRows.cpp).
  void RowHeight(std::int32_t value);
  // The width of every column the range spans, in 1/100 mm, in one office
  // call (TOOCalcRangeRows.cpp).
  void ColumnWidth(std::int32_t value);

  // The range's columns (rows) repeat on every printed page.
  void SetAsTitleColumns();
  void SetAsTitleRows();
  void FillSeries(TOpenFD FDirection, TOpenFM FMode, TOpenFDM FDateMode, double Step,
                  double EndValue);
  // The office's limit of sort keys; 0 when it names none.
  std::int32_t MaxSortFieldsCount();
  void Sort(bool SortColumns, bool ContainsHeader, const TOpenSortFields& FieldsArray);
  // Writes the sorted copy at (Col, Row) of sheet Sheet; the range stays as it is.
  void SortTo(std::int32_t Sheet, std::int32_t Col, std::int32_t Row, bool SortColumns,
              bool BindFormatsToContent, bool ContainsHeader, const TOpenSortFields& FieldsArray);

 private:
  TOOTableBorder FTableBorder;
};

// The automation date of a local date and time.
double ToAutomationDate(std::chrono::local_time<std::chrono::seconds> value);

}  // namespace uoo
