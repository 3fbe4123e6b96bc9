// The workbook model in memory written as a real .xlsx file.
#pragma once

#include <filesystem>
#include <vector>

#include "excel/CellFormat.h"
#include "excel/DocumentProperties.h"
#include "excel/Workbook.h"

namespace korvald::excel {

// Writes `sheets` with their cell formats and the document's properties to `path`: into a partial
// file beside it, renamed over it only once complete. With `onlyVisible`, every other sheet is
// hidden in that file. Throws AutomationError when writing fails; `path` is then untouched.
void writeXlsxFile(const std::filesystem::path& path, const std::vector<SheetEntry>& sheets,
                   const FormatTable& formats, const DocumentPropertiesData& properties,
                   const Worksheet* onlyVisible);

}  // namespace korvald::excel
