// The record readers of each file kind, which the dispatcher picks by what a
// file holds. Each throws RecordError naming what is wrong.
#pragma once

#include <string_view>

#include "protocol/RecordReader.h"

namespace korvald::protocol::record {

class ZipPackage;

// A workbook: the custom and core properties its package relationships name.
FoundRecord readXlsxRecord(const ZipPackage& package);
// A spreadsheet: the user-defined and descriptive properties of the meta
// part its manifest lists.
FoundRecord readOdsRecord(const ZipPackage& package);
// A PDF: the document information and XMP metadata its trailer names.
FoundRecord readPdfRecord(std::string_view pdf);

}  // namespace korvald::protocol::record
