// What a run of the Excel protocol needs from its surroundings besides its
// inputs: how a finished protocol is shown, and which Excel answers.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "excel/PdfExport.h"
#include "protocol/RunInputs.h"

namespace korvald::protocol {

struct ExcelHost {
  // Shows the finished protocol to the user; called at most once per run.
  std::function<void(const std::filesystem::path&)> open;
  // Names of the new workbook's worksheets: "Лист" for a Russian Excel,
  // "Sheet" for an English one.
  std::string sheetBaseName = "Лист";
  // Makes the PDF copy; empty means a fresh office for each copy.
  excel::PdfConverter pdfConverter;
};

// The desktop's default program and a Russian Excel.
ExcelHost defaultExcelHost();

ProtocolFiles writeExcelProtocolOn(const RunInputs& run, const ExcelHost& host);

}  // namespace korvald::protocol
