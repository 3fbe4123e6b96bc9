// PDF copies through a headless office: the workbook is written with only the
// wanted sheet visible and converted by the office in a private profile.
#pragma once

#include <filesystem>

namespace korvald::excel {

class Workbook;
class Worksheet;

// The office program: KORVALD_SOFFICE, or /usr/lib/libreoffice/program/soffice.
std::filesystem::path officeProgram();

// Throws AutomationError when there is no office, when it fails or times out.
void exportSheetAsPdf(const Workbook& book, const Worksheet& sheet,
                      const std::filesystem::path& target);

}  // namespace korvald::excel
