/*
 * Drives a spreadsheet document on top of TOpenOffice. The constructor sets the factory name and
 * program type for new documents and builds the sheets, page-style and printer wrappers once. Each
 * accessor points its wrapper at the current FDocument before returning it, so the wrappers follow
 * whatever document is open. ClearReferences and the destructor release that tree. The
 * document-wide operations (replace, screen locking, freezing, global sheet settings) run through
 * Call on FDocument.
 */
#include "uOpenOffice/TOOCalc.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XActionLockable.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/TOOCalcSheets.h"
#include "uOpenOffice/TOOPageStyles.h"
#include "uOpenOffice/TOOPrinter.h"
#include "uOpenOffice/detail/Replace.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

TOOCalc::TOOCalc(OfficeSettings settings)
    : TOpenOffice(std::move(settings)),
      FSheets(std::make_unique<TOOCalcSheets>()),
      FPageStyles(std::make_unique<TOOCalcPageStyles>()),
      FPrinter(std::make_unique<TOOCalcPrinter>()) {
  FNewName = "private:factory/scalc";
  FProgType = "calc";
  // The sheet wrapper makes services through this object's CreateService; the lambda captures
  // this, so it must not be used after the TOOCalc object is gone.
  FSheets->FSheet.ServiceMaker(
      [this](const std::string& service) { return CreateService(service); });
}

TOOCalc::~TOOCalc() {
  // The tree lets go before the base class releases the desktop and,
  // with the last document object, perhaps the office.
  FSheets->ClearReferences();
  FPageStyles->ClearReferences();
  FPrinter->ClearReferences();
}

// The base class is cleared first, then every wrapper of the tree.
void TOOCalc::ClearReferences() {
  TOpenOffice::ClearReferences();
  FSheets->ClearReferences();
  FPageStyles->ClearReferences();
  FPrinter->ClearReferences();
}

void TOOCalc::OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) {
  TOpenOffice::OpenDocument(FileName, OpenMode, Macro);
  // Only a new document, opened with an empty name, gets the extra sheet.
  if (!FileName.empty()) return;
  Call([&] {
    auto sheets = As<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets();
    auto indexed = As<css::container::XIndexAccess>(Keep(sheets));
    if (indexed->getCount() >= 2) return;
    // The search starts at the sheet count plus one, skipping taken names: with one sheet it tries
    // "Sheet2", then "Sheet3" if that exists. The new sheet goes at the end, and only one sheet is
    // ever inserted.
    for (int number = indexed->getCount() + 1;; ++number) {
      const auto name = U("Sheet" + std::to_string(number));
      if (sheets->hasByName(name)) continue;
      sheets->insertNewByName(name, static_cast<sal_Int16>(indexed->getCount()));
      return;
    }
  });
}

void TOOCalc::SaveDocument(const std::string& FileName, const std::string& FileType) {
  std::string filter = "calc8";
  std::string extension = ".ods";
  const std::string ext = UpperExtension(FileName);
  if (FileType == "Excel97" || ext == ".XLS") {
    filter = "MS Excel 97";
    extension = ".xls";
  }
  // This test comes after the Excel test, so "data.ods" with FileType "Excel97" is still saved as
  // calc8.
  if (FileType == "Calc" || ext == ".ODS") {
    filter = "calc8";
    extension = ".ods";
  }
  // The comparison is in upper case: "REPORT.XLS" keeps its name, while "report" saved as Excel97
  // becomes "report.xls".
  const std::string name = ext != UpperAscii(extension) ? FileName + extension : FileName;
  StoreDocument(name, filter, false);
}

TOOCalcSheets& TOOCalc::Sheets() {
  FSheets->FDocument = FDocument;
  return *FSheets;
}

TOOCalcPrinter& TOOCalc::Printer() {
  FPrinter->Aim(FDocument);
  return *FPrinter;
}

TOOCalcPageStyles& TOOCalc::PageStyles() {
  FPageStyles->FDocument = FDocument;
  return *FPageStyles;
}

void TOOCalc::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString,
                         TOpenRP Param) {
  Call([&] {
    // Needs a current controller. The descriptor is built against the sheet shown in the view and
    // then reused for every sheet, one index at a time.
    auto view = As<css::sheet::XSpreadsheetView>(
        Keep(As<css::frame::XModel>(FDocument)->getCurrentController()));
    auto descriptor =
        MakeReplaceDescriptor(Keep(view->getActiveSheet()), SearchString, ReplaceString, Param);
    auto sheets = As<css::container::XIndexAccess>(
        Keep(As<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets()));
    const sal_Int32 count = sheets->getCount();
    for (sal_Int32 index = 0; index < count; ++index) {
      As<css::util::XReplaceable>(KeepAny(sheets->getByIndex(index)))->replaceAll(descriptor);
    }
  });
}

// Locks the controllers and adds an action lock together; unlocking undoes both in the reverse
// order. The office counts these locks, so each false needs a matching true. The flag is stored
// only after the office calls return.
void TOOCalc::ScreenUpdating(bool value) {
  Call([&] {
    auto model = As<css::frame::XModel>(FDocument);
    auto locks = As<css::document::XActionLockable>(FDocument);
    if (value) {
      model->unlockControllers();
      locks->removeActionLock();
    } else {
      model->lockControllers();
      locks->addActionLock();
    }
  });
  FScreenUpdating = value;
}

// Acts on the sheet shown in the current view, not on a sheet chosen by index.
void TOOCalc::FreezeAtCurrentSheet(std::int32_t Cols, std::int32_t Rows) {
  Call([&] {
    As<css::sheet::XViewFreezable>(Keep(As<css::frame::XModel>(FDocument)->getCurrentController()))
        ->freezeAtPosition(Cols, Rows);
  });
}

// A fresh settings service is made on every call; its values apply to the whole office, not to one
// document.
OfficeRef TOOCalc::GlobalSheetSettings() {
  return CreateService("com.sun.star.sheet.GlobalSheetSettings");
}

bool TOOCalc::ExpandReferences() {
  return ToBool(ReadProp(GlobalSheetSettings(), "ExpandReferences"));
}
void TOOCalc::ExpandReferences(bool value) {
  WriteProp(GlobalSheetSettings(), "ExpandReferences", Any(value));
}
bool TOOCalc::ExtendFormat() { return ToBool(ReadProp(GlobalSheetSettings(), "ExtendFormat")); }
void TOOCalc::ExtendFormat(bool value) {
  WriteProp(GlobalSheetSettings(), "ExtendFormat", Any(value));
}

}  // namespace uoo
