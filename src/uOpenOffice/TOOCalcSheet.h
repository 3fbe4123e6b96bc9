#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/ServiceMaker.h"
#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/TOOCalcRowCol.h"

namespace uoo {

class TOOBarCharts;
class TOOLineCharts;
class TOOPieCharts;
class TOOAreaCharts;
class TOOTextShapes;
class TOOLineShapes;
class TOOGraphicShapes;
class TOOEllipseShapes;
class TOORectangleShapes;
class TOOMeasureShapes;
struct TOOSheetShapes;

// One sheet. It owns one wrapper per kind of child and re-aims it on every
// access: GetCell(0, 0) and GetCell(1, 1) return the same object, which then
// stands for B2.
class TOOCalcSheet {
 public:
  TOOCalcSheet();
  TOOCalcSheet(const TOOCalcSheet&) = delete;
  TOOCalcSheet& operator=(const TOOCalcSheet&) = delete;
  virtual ~TOOCalcSheet();
  virtual void ClearReferences();

  TOOCalcCell& GetCell(std::int32_t Col, std::int32_t Row);
  TOOCalcCell& Cell(std::int32_t Col, std::int32_t Row) { return GetCell(Col, Row); }
  // A single cell by name ("B2"); a range name raises an LayerCheckError.
  TOOCalcCell& GetCellByName(const std::string& CellName);
  TOOCalcCell& CellByName(const std::string& CellName) { return GetCellByName(CellName); }
  TOOCalcCellRange& GetCellRange(std::int32_t StartCol, std::int32_t StartRow, std::int32_t EndCol,
                                 std::int32_t EndRow);
  TOOCalcCellRange& CellRange(std::int32_t StartCol, std::int32_t StartRow, std::int32_t EndCol,
                              std::int32_t EndRow) {
    return GetCellRange(StartCol, StartRow, EndCol, EndRow);
  }
  TOOCalcCellRange& GetCellRangeByName(const std::string& CellRangeName);
  TOOCalcCellRange& CellRangeByName(const std::string& CellRangeName) {
    return GetCellRangeByName(CellRangeName);
  }
  TOOCalcColumns& Columns();
  TOOCalcRows& Rows();
  // One look for every cell of the ranges (each on this sheet, its index in
  // Sheet), in one office call (TOOCalcSheetLooks.cpp).
  void Look(const TOpenRangeAddresses& ranges, const TOpenCellLook& look);
  // Several such looks in a row, one office call each.
  struct RangesLook {
    TOpenRangeAddresses ranges;
    TOpenCellLook look;
  };
  void Looks(const std::vector<RangesLook>& looks);
  // Merges each range (on this sheet), as GetCellRange(...).Merge(true) would,
  // with a few office calls each (TOOCalcSheetMerges.cpp).
  void MergeAll(const TOpenRangeAddresses& ranges);

  TOOBarCharts& BarCharts();
  TOOLineCharts& LineCharts();
  TOOPieCharts& PieCharts();
  TOOAreaCharts& AreaCharts();

  // Drawing shapes of the sheet by kind (TOOCalcSheetShapes.cpp).
  TOOTextShapes& TextShapes();
  TOOLineShapes& LineShapes();
  TOOGraphicShapes& GraphicShapes();
  TOOEllipseShapes& EllipseShapes();
  TOORectangleShapes& RectangleShapes();
  TOOMeasureShapes& MeasureShapes();
  // How picture shapes reach the office's picture loader.
  void ServiceMaker(OfficeServiceMaker maker);

  std::string Name();
  void Name(const std::string& value);
  std::string PageStyle();
  void PageStyle(const std::string& value);
  bool Visible();
  void Visible(bool value);
  bool RepeatTitleColumns();
  void RepeatTitleColumns(bool value);
  bool RepeatTitleRows();
  void RepeatTitleRows(bool value);
  // The one block that prints (the sheet's own number is taken from the sheet).
  void PrintArea(const TOpenRangeAddress& area);

  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);
  // The index of the first sheet of the document with this sheet's name; -1 when none.
  std::int32_t SheetIndex();
  TOpenRangeAddress UsedArea();
  void Copy(const std::string& NewSheetName, std::int32_t Index);

 private:
  friend class TOOCalcSheets;
  void Aim(const OfficeRef& sheet, const OfficeRef& document);

  TOOCalcColumns FColumns;
  TOOCalcRows FRows;
  TOOCalcCell FCell;
  TOOCalcCellRange FCellRange;
  std::unique_ptr<TOOBarCharts> FBarCharts;
  std::unique_ptr<TOOLineCharts> FLineCharts;
  std::unique_ptr<TOOPieCharts> FPieCharts;
  std::unique_ptr<TOOAreaCharts> FAreaCharts;
  std::unique_ptr<TOOSheetShapes> FShapes;
  OfficeRef DrawPage();
  // The sheet's cell access, kept while the sheet is aimed at: the office's
  // bridge then answers the query for it without a message of its own.
  OfficeRef CellAccess();
  OfficeRef FSheetObj;
  OfficeRef FCellAccess;

  OfficeRef FDocument;
};

}  // namespace uoo
