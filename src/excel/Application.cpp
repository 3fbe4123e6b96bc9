/*
 * Implements the emulated Application's checked members. Error-checking switches read as on until
 * put, and SheetsInNewWorkbook is limited to 1 to 255. When the application is visible, the
 * destructor hands each open workbook's saved file to the desktop opener.
 */
#include "excel/Application.h"

#include <iostream>

#include "excel/ExcelError.h"

namespace korvald::excel {

bool ErrorCheckingOptions::get(int dispid) const {
  const auto it = values_->find(dispid);
  // A DISPID that was never put reads as on.
  return it == values_->end() ? true : it->second;
}

Application::Application(DesktopOpener opener, std::string sheetBaseName)
    : opener_(std::move(opener)), sheetBaseName_(std::move(sheetBaseName)), workbooks_(*this) {}

Application::~Application() {
  // A visible Excel keeps showing its open workbooks after the automation
  // client lets go; here the desktop shows their saved files.
  if (!visible_ || !opener_) return;
  for (const auto& book : workbooks_.all()) {
    // Closed books and books never saved (empty FullName) have no file to show. An opener failure
    // is only printed, because a destructor must not throw.
    if (book->closed() || book->FullName().empty()) continue;
    try {
      opener_(book->FullName());
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
    }
  }
}

void Application::SheetsInNewWorkbook(int count) {
  if (count < 1 || count > 255) {
    throw AutomationError(
        "Unable to set the SheetsInNewWorkbook property of the Application class");
  }
  sheetsInNewWorkbook_ = count;
}

Workbook& Application::ActiveWorkbook() {
  if (Workbook* book = workbooks_.active()) return *book;
  throw AutomationError("Object variable or With block variable not set: no open workbook");
}

}  // namespace korvald::excel
