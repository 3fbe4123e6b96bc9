#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/TOOCalcSheet.h"

namespace uoo {

class TOOCalc;

// The sheets of the document. GetSheet(0) and GetSheet(1) return the same
// sheet wrapper, aimed at the sheet asked for last.
class TOOCalcSheets {
 public:
  TOOCalcSheets() = default;
  TOOCalcSheets(const TOOCalcSheets&) = delete;
  TOOCalcSheets& operator=(const TOOCalcSheets&) = delete;
  virtual ~TOOCalcSheets() = default;
  virtual void ClearReferences();

  TOOCalcSheet& GetSheet(std::int32_t Index);
  TOOCalcSheet& Items(std::int32_t Index) { return GetSheet(Index); }
  TOOCalcSheet& Active();
  std::int32_t Count();

  void Insert(const std::string& NewSheetName, std::int32_t NewSheetIndex, bool SetActive);
  void DeleteByName(const std::string& Name);
  void DeleteByIndex(std::int32_t Index);
  bool IsExist(const std::string& SheetName);
  std::string ActiveByName();
  void ActiveByName(const std::string& value);
  // -1 when no sheet has the active sheet's name.
  std::int32_t ActiveByIndex();
  void ActiveByIndex(std::int32_t value);

 private:
  friend class TOOCalc;
  TOOCalcSheet FSheet;
  OfficeRef FDocument;
};

}  // namespace uoo
