#pragma once

#include <cstdint>

#include "uOpenOffice/OfficeRef.h"

namespace uoo {

class TOOCalcRowCol {
 public:
  TOOCalcRowCol() = default;
  TOOCalcRowCol(const TOOCalcRowCol&) = delete;
  TOOCalcRowCol& operator=(const TOOCalcRowCol&) = delete;
  virtual ~TOOCalcRowCol() = default;
  virtual void ClearReferences() { FRowColObj.Clear(); }

  bool IsVisible();
  void IsVisible(bool value);
  bool IsStartOfNewPage();
  void IsStartOfNewPage(bool value);

 protected:
  friend class TOOCalcColumns;
  friend class TOOCalcRows;
  OfficeRef FRowColObj;
};

class TOOCalcColumn : public TOOCalcRowCol {
 public:
  // 1/100 mm.
  std::int32_t Width();
  void Width(std::int32_t value);
  bool OptimalWidth();
  void OptimalWidth(bool value);
};

class TOOCalcRow : public TOOCalcRowCol {
 public:
  // 1/100 mm.
  std::int32_t Height();
  void Height(std::int32_t value);
  bool OptimalHeight();
  void OptimalHeight(bool value);
};

class TOOCalcColumns {
 public:
  TOOCalcColumns() = default;
  TOOCalcColumns(const TOOCalcColumns&) = delete;
  TOOCalcColumns& operator=(const TOOCalcColumns&) = delete;
  virtual ~TOOCalcColumns() = default;
  virtual void ClearReferences();

  TOOCalcColumn& GetColumn(std::int32_t Index);
  TOOCalcColumn& Items(std::int32_t Index) { return GetColumn(Index); }
  void Insert(std::int32_t Index, std::int32_t Count);
  void Delete(std::int32_t Index, std::int32_t Count);

 private:
  friend class TOOCalcSheet;
  TOOCalcColumn FColumn;
  OfficeRef FParentSheetObj;
  // The sheet's container, kept while it serves the same sheet: the office's
  // bridge then answers the query for it without a message of its own.
  OfficeRef Container();
  OfficeRef FContainer;
  OfficeRef FContainerSheet;
};

class TOOCalcRows {
 public:
  TOOCalcRows() = default;
  TOOCalcRows(const TOOCalcRows&) = delete;
  TOOCalcRows& operator=(const TOOCalcRows&) = delete;
  virtual ~TOOCalcRows() = default;
  virtual void ClearReferences();

  TOOCalcRow& GetRow(std::int32_t Index);
  TOOCalcRow& Items(std::int32_t Index) { return GetRow(Index); }
  void Insert(std::int32_t Index, std::int32_t Count);
  void Delete(std::int32_t Index, std::int32_t Count);

 private:
  friend class TOOCalcSheet;
  TOOCalcRow FRow;
  OfficeRef FParentSheetObj;
  // The sheet's container, kept while it serves the same sheet: the office's
  // bridge then answers the query for it without a message of its own.
  OfficeRef Container();
  OfficeRef FContainer;
  OfficeRef FContainerSheet;
};

}  // namespace uoo
