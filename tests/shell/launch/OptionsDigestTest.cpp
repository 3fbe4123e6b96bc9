/*
 * Checks that optionsTemplateBytes gives exactly what saveTemplate writes for the window, minus
 * the line naming the loaded export, and that optionsSha256 is sha256Hex of those bytes, 64
 * characters long. Changing only the export leaves the digest as it was, while changing an option
 * changes it. A folder name that code page 1251 cannot encode makes saveTemplate throw, but it
 * still gets the digest of the template written with '?' in place of each such character.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../support/TempFolder.h"
#include "export/Sha256.h"
#include "options/SettingsTemplate.h"
#include "shell/launch/OptionsDigest.h"
#include "text/Cp1251.h"

namespace korvald::launch {
namespace {

using options::MainControl;
using options::MainWindowModel;

// What the template writer puts on disk for the window, without the line
// naming the loaded export.
std::string savedTemplateWithoutExportLine(const MainWindowModel& window) {
  korvald::testing::TempFolder folder;
  const auto file = folder.path() / "Korvald_1.ini";
  options::saveTemplate(window, file);
  // The file is read raw, in binary mode, so the CRLF line ends and the code-page bytes stay as
  // written.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // The key is encoded to code page 1251 to match the bytes on disk.
  const std::string key = text::encodeCp1251("Последний загруженный=");
  // The search includes the preceding CRLF so that it matches the start of a line. The cut runs
  // from that CRLF up to the next one, which is kept, so the lines on either side join. If there
  // is no such line, the bytes are returned whole.
  const size_t start = bytes.find("\r\n" + key);
  if (start == std::string::npos) return bytes;
  const size_t end = bytes.find("\r\n", start + 2);
  return bytes.substr(0, start) + bytes.substr(end);
}

TEST(OptionsDigest, IsTheDigestOfTheSavedTemplateWithoutTheExportLine) {
  MainWindowModel defaults;

  MainWindowModel otherExport;
  otherExport.setText(MainControl::sourceFile, "/data/in/другой логгер.txt");

  MainWindowModel changed;
  changed.setText(MainControl::titleLine1, "Склад №3");
  changed.setChecked(MainControl::pdfCopy, !changed.control(MainControl::pdfCopy).checked);

  struct Case {
    const char* what;
    const MainWindowModel& window;
  } cases[] = {{"defaults", defaults}, {"another export", otherExport}, {"changed", changed}};
  for (const Case& c : cases) {
    const std::string saved = savedTemplateWithoutExportLine(c.window);
    EXPECT_EQ(optionsTemplateBytes(c.window), saved) << c.what;
    EXPECT_EQ(optionsSha256(c.window), sha256Hex(saved)) << c.what;
    EXPECT_EQ(optionsSha256(c.window).size(), 64u);
  }
  // Only the export's line differs: the same options.
  EXPECT_NE(otherExport.control(MainControl::sourceFile).text,
            defaults.control(MainControl::sourceFile).text);
  EXPECT_EQ(optionsSha256(otherExport), optionsSha256(defaults));
  EXPECT_NE(optionsSha256(changed), optionsSha256(defaults));
}

TEST(OptionsDigest, AFolderNameTheCodePageCannotHoldStillGetsADigest) {
  MainWindowModel foreign;
  foreign.setText(MainControl::outputDirectory, "/data/出荷/");
  MainWindowModel asked;
  asked.setText(MainControl::outputDirectory,
                "/data/?"
                "?/");
  // Writing the template itself fails for this name.
  EXPECT_THROW(savedTemplateWithoutExportLine(foreign), text::EncodingError);
  EXPECT_EQ(optionsTemplateBytes(foreign), optionsTemplateBytes(asked));
  EXPECT_EQ(optionsSha256(foreign), sha256Hex(savedTemplateWithoutExportLine(asked)));
}

}  // namespace
}  // namespace korvald::launch
