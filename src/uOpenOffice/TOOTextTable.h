#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/TOOCursors.h"
#include "uOpenOffice/TOOTableBorder.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

// A cursor over cells of a text table: it carries the font and paragraph of
// the cells it spans, and merges and splits them.
class TOOTextTableCursor : public TOOBaseCursor {
 public:
  // "B2" or "B2:C3".
  std::string RangeName();
  bool GotoCellByName(const std::string& CellName, bool Expand);
  bool MergeRange();
  bool SplitRange(std::int32_t Count, bool Horizontal);
};

// A cell or a range of cells of a text table. Font and Para act through a
// table cursor over the same cells.
class TOOWriterBaseCell : public TOOBaseCell {
 public:
  void ClearReferences() override;
  TOOCharProperties& Font() override;
  TOOParaProperties& Para() override;

  TColor BackColor();
  void BackColor(TColor value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  void VertAlignment(TOpenFVO value);
  std::string RangeName();
  // Joins the cells into one; the office's answer.
  bool Merge();
  // Splits each cell into Count + 1 cells, across when Horizontal.
  bool Split(std::int32_t Count, bool Horizontal);

 protected:
  friend class TOOTable;
  void Aim(const OfficeRef& cell, const OfficeRef& cursor);
  OfficeRef FTTCursor;
};

class TOOWriterCell : public TOOWriterBaseCell {
 public:
  std::string AsText();
  void AsText(const std::string& value);
  double AsNumber();
  void AsNumber(double value);
  double AsDate();
  void AsDate(double value);
  std::string AsFormula();
  void AsFormula(const std::string& value);
  TOpenDT DataType();
};

class TOOWriterCellRange : public TOOWriterBaseCell {
 public:
  // Rows first, exactly the range's size.
  TOpenCellArray AsArray();
  void AsArray(const TOpenCellArray& value);
};

class TOOWriterTableRow {
 public:
  TOOWriterTableRow() = default;
  TOOWriterTableRow(const TOOWriterTableRow&) = delete;
  TOOWriterTableRow& operator=(const TOOWriterTableRow&) = delete;
  virtual ~TOOWriterTableRow() = default;
  virtual void ClearReferences() { FRowObj.Clear(); }

  TColor BackColor();
  void BackColor(TColor value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  std::int32_t Height();
  void Height(std::int32_t value);
  bool AutoHeight();
  void AutoHeight(bool value);
  // Position of column separator Num, in the office's relative units.
  std::int32_t GetSeparator(std::int32_t Num);
  void SetSeparator(std::int32_t Num, std::int32_t Value);
  std::int32_t Separator(std::int32_t Num) { return GetSeparator(Num); }

 private:
  friend class TOOWriterTableRows;
  OfficeRef FRowObj;
};

// The rows of a text table.
class TOOWriterTableRows {
 public:
  TOOWriterTableRows() = default;
  TOOWriterTableRows(const TOOWriterTableRows&) = delete;
  TOOWriterTableRows& operator=(const TOOWriterTableRows&) = delete;
  virtual ~TOOWriterTableRows() = default;
  virtual void ClearReferences();

  TOOWriterTableRow& GetRow(std::int32_t Index);
  TOOWriterTableRow& Items(std::int32_t Index) { return GetRow(Index); }
  // Count new rows at the end.
  void Append(std::int32_t Count);
  void Insert(std::int32_t Index, std::int32_t Count);
  void Delete(std::int32_t Index, std::int32_t Count);
  std::int32_t Count();

 private:
  friend class TOOTable;
  OfficeRef FParentTableObj;
  TOOWriterTableRow FRow;
};

class TOOWriterTableColumns {
 public:
  TOOWriterTableColumns() = default;
  TOOWriterTableColumns(const TOOWriterTableColumns&) = delete;
  TOOWriterTableColumns& operator=(const TOOWriterTableColumns&) = delete;
  virtual ~TOOWriterTableColumns() = default;
  virtual void ClearReferences() { FParentTableObj.Clear(); }

  void Append(std::int32_t Count);
  void Insert(std::int32_t Index, std::int32_t Count);
  void Delete(std::int32_t Index, std::int32_t Count);
  std::int32_t Count();

 private:
  friend class TOOTable;
  OfficeRef FParentTableObj;
};

// One text table. Cells are named as in a spreadsheet ("A1" is the top left);
// the office names the columns of a text table A..Z, then a..z.
class TOOTable {
 public:
  TOOTable() = default;
  TOOTable(const TOOTable&) = delete;
  TOOTable& operator=(const TOOTable&) = delete;
  virtual ~TOOTable() = default;
  virtual void ClearReferences();

  std::string Name();
  void Name(const std::string& value);
  TOOWriterTableRows& Rows();
  TOOWriterTableColumns& Columns();
  TOOTableBorder& TableBorder();
  TOOMargin& Margin();
  // A cursor at A1, made again only when the table's name has changed.
  TOOTextTableCursor& TextTableCursor();

  TOOWriterCell& GetCell(std::int32_t Col, std::int32_t Row);
  TOOWriterCell& Cell(std::int32_t Col, std::int32_t Row) { return GetCell(Col, Row); }
  TOOWriterCell& GetCellByName(const std::string& CellName);
  TOOWriterCell& CellByName(const std::string& CellName) { return GetCellByName(CellName); }
  TOOWriterCellRange& GetCellRange(std::int32_t StartCol, std::int32_t StartRow,
                                   std::int32_t EndCol, std::int32_t EndRow);
  TOOWriterCellRange& CellRange(std::int32_t StartCol, std::int32_t StartRow, std::int32_t EndCol,
                                std::int32_t EndRow) {
    return GetCellRange(StartCol, StartRow, EndCol, EndRow);
  }
  TOOWriterCellRange& GetCellRangeByName(const std::string& CellRange);
  TOOWriterCellRange& CellRangeByName(const std::string& CellRange) {
    return GetCellRangeByName(CellRange);
  }

  std::int32_t GetSeparator(std::int32_t Num);
  void SetSeparator(std::int32_t Num, std::int32_t Value);
  std::int32_t Separator(std::int32_t Num) { return GetSeparator(Num); }

  bool RepeatHeadline();
  void RepeatHeadline(bool value);
  TColor BackColor();
  void BackColor(TColor value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  TOpenShadowFormat ShadowFormat();
  void ShadowFormat(const TOpenShadowFormat& value);
  TOpenBT BreakType();
  void BreakType(TOpenBT value);
  TOpenFHO HoriOrient();
  void HoriOrient(TOpenFHO value);
  bool KeepTogether();
  void KeepTogether(bool value);
  bool Split();
  void Split(bool value);
  std::int32_t PageNumberOffset();
  void PageNumberOffset(std::int32_t value);
  std::string PageDescName();
  void PageDescName(const std::string& value);
  std::int32_t HeaderRowCount();
  void HeaderRowCount(std::int32_t value);
  std::int32_t Width();
  void Width(std::int32_t value);
  std::int32_t RelativeWidth();
  void RelativeWidth(std::int32_t value);
  bool IsWidthRelative();
  void IsWidthRelative(bool value);

 private:
  friend class TOOTables;
  OfficeRef CursorAt(const std::string& from, const std::string& to);

  TOOWriterTableRows FRows;
  TOOWriterTableColumns FColumns;
  TOOWriterCell FCell;
  TOOWriterCellRange FCellRange;
  TOOTableBorder FTableBorder;
  TOOTextTableCursor FTextTableCursor;
  TOOMargin FMargin;
  OfficeRef FTableObj;
  std::string FOldName;
};

}  // namespace uoo
