/*
 * Gives access to a spreadsheet document's sheets by position, by name and through the current
 * view's active sheet. Each office request runs inside Call, and each object handed back is
 * wrapped by Keep or KeepAny. GetSheet and Active both re-aim the one FSheet wrapper, together
 * with FDocument, so every reference they return is the same object. Every method reads FDocument,
 * so it must already refer to a spreadsheet document before any of them is called.
 */
#include "uOpenOffice/TOOCalcSheets.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "uOpenOffice/detail/SheetIndex.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// The sheets container is asked for again on every call; nothing here keeps it.
Reference<css::sheet::XSpreadsheets> SheetsOf(const OfficeRef& document) {
  return As<css::sheet::XSpreadsheetDocument>(document)->getSheets();
}

// UNO_QUERY_THROW makes a container without index access raise an exception instead of yielding an
// empty reference.
Reference<css::container::XIndexAccess> IndexedSheetsOf(const OfficeRef& document) {
  return Reference<css::container::XIndexAccess>(SheetsOf(document), css::uno::UNO_QUERY_THROW);
}

// The active sheet belongs to the view, so this goes through the model's current controller;
// UNO_QUERY_THROW raises when that controller is not a spreadsheet view.
Reference<css::sheet::XSpreadsheetView> ViewOf(const OfficeRef& document) {
  return Reference<css::sheet::XSpreadsheetView>(
      As<css::frame::XModel>(document)->getCurrentController(), css::uno::UNO_QUERY_THROW);
}

}  // namespace

// FSheet keeps its own references, so clearing FDocument alone would leave them alive.
void TOOCalcSheets::ClearReferences() {
  FDocument.Clear();
  FSheet.ClearReferences();
}

// Fetches the sheet at Index, then re-aims the shared FSheet: after GetSheet(0) and then
// GetSheet(1), both returned references stand for sheet 1.
TOOCalcSheet& TOOCalcSheets::GetSheet(std::int32_t Index) {
  const OfficeRef sheet =
      Call([&] { return KeepAny(IndexedSheetsOf(FDocument)->getByIndex(Index)); });
  FSheet.Aim(sheet, FDocument);
  return FSheet;
}

TOOCalcSheet& TOOCalcSheets::Active() {
  const OfficeRef sheet = Call([&] { return Keep(ViewOf(FDocument)->getActiveSheet()); });
  FSheet.Aim(sheet, FDocument);
  return FSheet;
}

std::int32_t TOOCalcSheets::Count() {
  return Call([&] { return static_cast<std::int32_t>(IndexedSheetsOf(FDocument)->getCount()); });
}

void TOOCalcSheets::Insert(const std::string& NewSheetName, std::int32_t NewSheetIndex,
                           bool SetActive) {
  Call([&] {
    SheetsOf(FDocument)->insertNewByName(U(NewSheetName), static_cast<sal_Int16>(NewSheetIndex));
    // The new sheet is found again by NewSheetIndex, the position it was asked to take, and made
    // active in the view.
    if (SetActive) {
      auto sheet = As<css::sheet::XSpreadsheet>(
          KeepAny(IndexedSheetsOf(FDocument)->getByIndex(NewSheetIndex)));
      ViewOf(FDocument)->setActiveSheet(sheet);
    }
  });
}

void TOOCalcSheets::DeleteByName(const std::string& Name) {
  Call([&] { SheetsOf(FDocument)->removeByName(U(Name)); });
}

// removeByName takes only a name, so the sheet at Index is read first and then removed under its
// own name.
void TOOCalcSheets::DeleteByIndex(std::int32_t Index) {
  Call([&] {
    auto sheet = As<css::container::XNamed>(KeepAny(IndexedSheetsOf(FDocument)->getByIndex(Index)));
    SheetsOf(FDocument)->removeByName(sheet->getName());
  });
}

bool TOOCalcSheets::IsExist(const std::string& SheetName) {
  return Call([&] { return static_cast<bool>(SheetsOf(FDocument)->hasByName(U(SheetName))); });
}

std::string TOOCalcSheets::ActiveByName() {
  return Call([&] {
    return S(As<css::container::XNamed>(Keep(ViewOf(FDocument)->getActiveSheet()))->getName());
  });
}

void TOOCalcSheets::ActiveByName(const std::string& value) {
  Call([&] {
    auto sheet = As<css::sheet::XSpreadsheet>(KeepAny(SheetsOf(FDocument)->getByName(U(value))));
    ViewOf(FDocument)->setActiveSheet(sheet);
  });
}

std::int32_t TOOCalcSheets::ActiveByIndex() {
  return Call([&] {
    // The view hands back the sheet object but not its position, so the position is found by
    // comparing names.
    const auto active =
        As<css::container::XNamed>(Keep(ViewOf(FDocument)->getActiveSheet()))->getName();
    return IndexOfSheetNamed(FDocument, active);
  });
}

// setActiveSheet needs the XSpreadsheet interface, so the indexed element is converted to it
// first.
void TOOCalcSheets::ActiveByIndex(std::int32_t value) {
  Call([&] {
    auto sheet =
        As<css::sheet::XSpreadsheet>(KeepAny(IndexedSheetsOf(FDocument)->getByIndex(value)));
    ViewOf(FDocument)->setActiveSheet(sheet);
  });
}

}  // namespace uoo
