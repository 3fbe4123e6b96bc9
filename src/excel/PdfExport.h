// PDF copies through a headless office: the workbook is written with only the
// wanted sheet visible and converted by the office in a private profile.
#pragma once

#include <filesystem>
#include <functional>

namespace korvald::excel {

class Workbook;
class Worksheet;

// The office program: KORVALD_SOFFICE, or /usr/lib/libreoffice/program/soffice.
std::filesystem::path officeProgram();

// Turns a saved workbook, whose only visible sheet is the one to print, into
// a PDF at `pdf`. Throws AutomationError when it cannot.
using PdfConverter =
    std::function<void(const std::filesystem::path& workbook, const std::filesystem::path& pdf)>;

// The plain converter: a fresh headless office in a private profile for each
// conversion (`--convert-to`), as PDF/A-2b. Needs no running office, pays its start each time.
void convertWithFreshOffice(const std::filesystem::path& workbook,
                            const std::filesystem::path& pdf);

// Writes `sheet` alone into a scratch workbook, converts it with `converter`
// and moves the PDF into place. Throws AutomationError when there is no
// office, when it fails or times out.
void exportSheetAsPdf(const Workbook& book, const Worksheet& sheet,
                      const std::filesystem::path& target, const PdfConverter& converter);

}  // namespace korvald::excel
