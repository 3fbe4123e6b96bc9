// The workbook's document properties in the saved file.
#include <gtest/gtest.h>

#include "XlsxReadBack.h"
#include "excel/Application.h"
#include "excel/ExcelError.h"
#include "excel/PackagePartEdit.h"
#include "support/TempFolder.h"

namespace korvald::excel {
namespace {

using testing::XlsxFile;

TEST(DocumentProperties, BuiltinAndCustomPropertiesAreSavedAsWritten) {
  korvald::testing::TempFolder dir;
  Application app([](const std::filesystem::path&) {});
  Workbook& book = app.Workbooks().Add();
  BuiltinDocumentProperties builtin = book.BuiltinDocumentProperties();
  // The title mixes Cyrillic text with &, < and >, and each must read back from the core part
  // exactly as set.
  builtin.Item("Title", "Протокол 1A & <2B>");
  builtin.Item("Subject", "01.12.2026 08:00 – 15.12.2026 13:10");
  builtin.Item("Keywords", "korvald, sha256:ab&cd, x");
  builtin.Item("Language", "ru-RU");
  EXPECT_EQ(builtin.Item("Title"), "Протокол 1A & <2B>");
  // A built-in property that was never set reads as an empty string instead of failing.
  EXPECT_EQ(builtin.Item("Author"), "");
  CustomDocumentProperties custom = book.CustomDocumentProperties();
  custom.Add("Korvald-Serial", false, msoPropertyTypeString, "1A2B");
  custom.Add("Korvald-Export", false, msoPropertyTypeString, "a <b> & c.txt");
  EXPECT_EQ(custom.Count(), 2);
  book.SaveAs((dir.path() / "props").string());

  const XlsxFile file(dir.path() / "props.xlsx");
  const auto core = file.part("docProps/core.xml");
  EXPECT_EQ(core.first("//*[local-name()='title']"), "Протокол 1A & <2B>");
  EXPECT_EQ(core.first("//*[local-name()='subject']"), "01.12.2026 08:00 – 15.12.2026 13:10");
  EXPECT_EQ(core.first("//*[local-name()='keywords']"), "korvald, sha256:ab&cd, x");
  EXPECT_EQ(core.first("//*[local-name()='language']"), "ru-RU");
  const auto properties = file.part("docProps/custom.xml");
  // Custom properties come back in the order they were added, and each value is stored as a string
  // element.
  EXPECT_EQ(properties.all("//*[local-name()='property']/@name"),
            (std::vector<std::string>{"Korvald-Serial", "Korvald-Export"}));
  EXPECT_EQ(properties.all("//*[local-name()='property']/*[local-name()='lpwstr']"),
            (std::vector<std::string>{"1A2B", "a <b> & c.txt"}));
  // The keywords text reads back as three entries split at its commas, and the ampersand stays
  // inside its entry.
  EXPECT_EQ(savedKeywords(dir.path() / "props.xlsx"),
            (std::vector<std::string>{"korvald", "sha256:ab&cd", "x"}));
}

TEST(DocumentProperties, AWorkbookWithoutThemHasNoLanguageAndNoCustomPart) {
  korvald::testing::TempFolder dir;
  Application app([](const std::filesystem::path&) {});
  Workbook& book = app.Workbooks().Add();
  book.SaveAs((dir.path() / "plain").string());
  const XlsxFile file(dir.path() / "plain.xlsx");
  // With no custom property added, the save writes no custom part, no language element and no
  // keywords.
  EXPECT_FALSE(file.has("docProps/custom.xml"));
  EXPECT_EQ(file.part("docProps/core.xml").count("//*[local-name()='language']"), 0);
  EXPECT_TRUE(savedKeywords(dir.path() / "plain.xlsx").empty());
}

TEST(DocumentProperties, WhatExcelRefusesIsRefused) {
  Application app([](const std::filesystem::path&) {});
  Workbook& book = app.Workbooks().Add();
  // A name outside the built-in set is refused rather than added as a new property.
  EXPECT_THROW(book.BuiltinDocumentProperties().Item("Colour", "red"), AutomationError);
  CustomDocumentProperties custom = book.CustomDocumentProperties();
  custom.Add("Checked", false, msoPropertyTypeString, "yes");
  // A second property under a name already in use is refused.
  EXPECT_THROW(custom.Add("Checked", false, msoPropertyTypeString, "no"), AutomationError);
  // A property linked to content is refused, even with a string type.
  EXPECT_THROW(custom.Add("Linked", true, msoPropertyTypeString, "A1"), AutomationError);
  // Any type other than msoPropertyTypeString is refused.
  EXPECT_THROW(custom.Add("Number", false, 1, "3"), AutomationError);
  // An empty name is refused.
  EXPECT_THROW(custom.Add("", false, msoPropertyTypeString, "x"), AutomationError);
  // Only the first Add took effect, so each refused call leaves the collection as it was.
  EXPECT_EQ(custom.Count(), 1);
}

}  // namespace
}  // namespace korvald::excel
