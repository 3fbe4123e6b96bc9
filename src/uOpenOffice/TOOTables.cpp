/*
 * Gives access to the text tables of a text document: it counts them, finds them by index or name,
 * inserts new ones at a cursor and removes them. Each lookup asks the document for its tables
 * collection again through Collection(), then repoints the single shared FTable at the object
 * found and returns it. A TOOTable reference from an earlier lookup therefore follows the latest
 * lookup. Aim must have set the document before any call.
 */
#include "uOpenOffice/TOOTables.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

// Drops the document and lets the shared table drop every reference it holds.
void TOOTables::ClearReferences() {
  FDocument.Clear();
  FTable.ClearReferences();
}

// The collection is fetched again on every call, so counts and lookups see tables inserted or
// removed in between.
OfficeRef TOOTables::Collection() {
  return Call([&] { return Keep(As<css::text::XTextTablesSupplier>(FDocument)->getTextTables()); });
}

// Rebinds the one shared FTable; no new TOOTable is made.
TOOTable& TOOTables::Point(const OfficeRef& table) {
  FTable.FTableObj = table;
  return FTable;
}

std::int32_t TOOTables::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(As<css::container::XIndexAccess>(Collection())->getCount());
  });
}

// Index goes to the office unchanged, so the range check is the office's own.
TOOTable& TOOTables::GetTable(std::int32_t Index) {
  return Point(Call(
      [&] { return KeepAny(As<css::container::XIndexAccess>(Collection())->getByIndex(Index)); }));
}

TOOTable& TOOTables::GetTableByName(const std::string& TableName) {
  return Point(Call([&] {
    return KeepAny(As<css::container::XNameAccess>(Collection())->getByName(U(TableName)));
  }));
}

bool TOOTables::IsExist(const std::string& TableName) {
  return Call([&] {
    return static_cast<bool>(
        As<css::container::XNameAccess>(Collection())->hasByName(U(TableName)));
  });
}

// Note the argument order: Insert(3, 2, ...) gives 2 rows of 3 columns, because initialize takes
// Rows first.
void TOOTables::Insert(std::int32_t Cols, std::int32_t Rows, const std::string& TableName,
                       TOOBaseCursor& Cursor) {
  // Checked before any office call, so a rejected cursor leaves the document untouched.
  if (Cursor.CursorType() == octOther) throw LayerCheckError("Cursor must be a Writer property.");
  Call([&] {
    auto table = As<css::text::XTextTable>(
        Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
            U("com.sun.star.text.TextTable"))));
    // The table is sized before insertTextContent puts it into the body text.
    table->initialize(Rows, Cols);
    As<css::text::XTextDocument>(FDocument)->getText()->insertTextContent(
        As<css::text::XTextRange>(Cursor.Object()), As<css::text::XTextContent>(Keep(table)),
        false);
    // An empty name skips setName, so the table keeps the office's own name.
    if (!TableName.empty()) As<css::container::XNamed>(Keep(table))->setName(U(TableName));
  });
}

namespace {

void RemoveContent(const OfficeRef& document, const Any& content) {
  As<css::text::XTextDocument>(document)->getText()->removeTextContent(
      As<css::text::XTextContent>(KeepAny(content)));
}

}  // namespace

// Office exceptions from the lookup or the removal, and OfficeError from this layer, all end in
// the same LayerCheckError.
void TOOTables::DeleteByIndex(std::int32_t Index) {
  try {
    RemoveContent(FDocument, As<css::container::XIndexAccess>(Collection())->getByIndex(Index));
  } catch (const css::uno::Exception&) {
    throw LayerCheckError("Table index out of bounds.");
  } catch (const OfficeError&) {
    throw LayerCheckError("Table index out of bounds.");
  }
}

void TOOTables::DeleteByName(const std::string& TableName) {
  try {
    RemoveContent(FDocument,
                  As<css::container::XNameAccess>(Collection())->getByName(U(TableName)));
  } catch (const css::uno::Exception&) {
    throw LayerCheckError("Table with specified name not exist.");
  } catch (const OfficeError&) {
    throw LayerCheckError("Table with specified name not exist.");
  }
}

}  // namespace uoo
