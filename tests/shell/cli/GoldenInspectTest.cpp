// The whole `korvald inspect` output of every export fixture, pinned beside it
// in tests/data/golden/<fixture>.<variant>.json, so that a change to any
// digit of what a protocol is built from shows in review.
//
// scripts/update-golden.sh rewrites the files on purpose (it runs this test
// with KORVALD_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "options/ProgramFolders.h"
#include "shell/cli/InspectCommand.h"

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;

const fs::path kData = KORVALD_TEST_DATA;
const fs::path kGolden = kData / "golden";

struct Variant {
  const char* name;
  const char* generator;
  bool withTemplate;
};
constexpr Variant kVariants[] = {
    {"excel", protocol::kExcelGenerator, false},
    {"openoffice", protocol::kOpenOfficeGenerator, false},
    {"template.excel", protocol::kExcelGenerator, true},
    {"template.openoffice", protocol::kOpenOfficeGenerator, true},
};

std::vector<fs::path> exportFixtures() {
  std::vector<fs::path> fixtures;
  for (const auto& entry : fs::directory_iterator(kData))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      fixtures.push_back(entry.path());
  std::sort(fixtures.begin(), fixtures.end());
  return fixtures;
}

std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pinned texts hold no path of the machine they were made on: the
// fixture's folder and, without a template, the output directory (the
// program's own folder) are named by placeholders; nor the program's
// version, which the source line names and every release changes.
void replaceFirst(std::string& text, const std::string& from, const std::string& to) {
  if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

std::string withPlaceholders(std::string json) {
  replaceFirst(json, "\"sourceFile\": \"" + kData.string() + "/", "\"sourceFile\": \"<test data>/");
  replaceFirst(json,
               "\"outputDirectory\": \"" +
                   options::withTrailingSeparator(options::programFolders().output) + "\"",
               "\"outputDirectory\": \"<program folder>/\"");
  replaceFirst(json, "; Korvald " KORVALD_VERSION "\"", "; Korvald <version>\"");
  return json;
}

std::string inspectOutput(const fs::path& fixture, const Variant& variant) {
  InspectRequest request;
  request.exportPath = fixture.string();
  if (variant.withTemplate) request.templatePath = (kData / "options-template.ini").string();
  request.generator = variant.generator;
  std::ostringstream out, err;
  EXPECT_EQ(runInspect(request, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  return withPlaceholders(out.str());
}

fs::path goldenPath(const fs::path& fixture, const Variant& variant) {
  return kGolden / (fixture.stem().string() + "." + variant.name + ".json");
}

bool updating() {
  const char* update = std::getenv("KORVALD_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

TEST(GoldenInspect, EveryExportFixtureGivesItsPinnedOutput) {
  const auto fixtures = exportFixtures();
  ASSERT_GE(fixtures.size(), 10u);
  for (const fs::path& fixture : fixtures) {
    for (const Variant& variant : kVariants) {
      SCOPED_TRACE(fixture.filename().string() + " " + variant.name);
      const std::string actual = inspectOutput(fixture, variant);
      const fs::path golden = goldenPath(fixture, variant);
      if (updating()) {
        fs::create_directories(kGolden);
        std::ofstream(golden, std::ios::binary) << actual;
        continue;
      }
      ASSERT_TRUE(fs::exists(golden)) << golden << " is missing: run scripts/update-golden.sh";
      EXPECT_EQ(actual, readWhole(golden)) << "differs from " << golden;
    }
  }
}

// A pinned file whose fixture or variant is gone would pin nothing.
TEST(GoldenInspect, EveryPinnedFileBelongsToAFixture) {
  if (updating()) GTEST_SKIP() << "rewriting the pinned files";
  std::set<fs::path> expected;
  for (const fs::path& fixture : exportFixtures())
    for (const Variant& variant : kVariants) expected.insert(goldenPath(fixture, variant));
  for (const auto& entry : fs::directory_iterator(kGolden))
    EXPECT_TRUE(expected.contains(entry.path())) << entry.path() << " has no fixture";
}

}  // namespace
}  // namespace korvald::cli
