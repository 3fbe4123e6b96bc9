#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/TOOTextTable.h"

namespace uoo {

class TOOBaseCursor;

// The text tables of a text document.
class TOOTables {
 public:
  TOOTables() = default;
  TOOTables(const TOOTables&) = delete;
  TOOTables& operator=(const TOOTables&) = delete;
  virtual ~TOOTables() = default;
  virtual void ClearReferences();

  std::int32_t Count();
  TOOTable& GetTable(std::int32_t Index);
  TOOTable& Items(std::int32_t Index) { return GetTable(Index); }
  TOOTable& GetTableByName(const std::string& TableName);
  TOOTable& ItemsByName(const std::string& TableName) { return GetTableByName(TableName); }
  bool IsExist(const std::string& TableName);
  // A table of Rows x Cols at the cursor, in the document's body text. An
  // empty name keeps the office's own; a cursor that is no text cursor
  // raises an LayerCheckError.
  void Insert(std::int32_t Cols, std::int32_t Rows, const std::string& TableName,
              TOOBaseCursor& Cursor);
  // Any failure is reported as the table not being there.
  void DeleteByIndex(std::int32_t Index);
  void DeleteByName(const std::string& TableName);

  void Aim(const OfficeRef& document) { FDocument = document; }

 private:
  OfficeRef Collection();
  TOOTable& Point(const OfficeRef& table);

  OfficeRef FDocument;
  TOOTable FTable;
};

}  // namespace uoo
