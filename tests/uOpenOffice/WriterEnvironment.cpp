/*
 * Keeps one TOOWriter for all WriterTest tests as a gtest global environment. It is made only when
 * the shared office environment has its Calc object, on settings with their own pipe, and
 * connected once. Each test then reconnects, opens a new hidden document, and closes it
 * afterwards.
 */
#include "WriterEnvironment.h"

#include <memory>

namespace uoo::testing {
namespace {

std::unique_ptr<TOOWriter> gWriter;

}  // namespace

void WriterEnvironment::SetUp() {
  // Without the shared office, gWriter stays null, so Writer() returns null, which
  // WriterTest::SetUp asserts against.
  if (!OfficeEnvironment::Calc()) return;
  gWriter = std::make_unique<TOOWriter>(OfficeEnvironment::SettingsWithOwnPipe("shared"));
  gWriter->Connect(true);
}

void WriterEnvironment::TearDown() { gWriter.reset(); }

TOOWriter* WriterEnvironment::Writer() { return gWriter.get(); }

void WriterTest::SetUp() {
  KORVALD_REQUIRE_OFFICE();
  ASSERT_TRUE(WriterEnvironment::Writer());
  writer().Connect(true);
  ASSERT_TRUE(writer().Connect());
  try {
    writer().OpenDocument("", oomHidden, ommNever);
  } catch (const OfficeError& error) {
    // A text document that cannot be made fails the test on CI but only skips it elsewhere.
    if (OfficeEnvironment::OnCi()) FAIL() << "no text document: " << error.what();
    GTEST_SKIP() << "the office makes no text document (install libreoffice-writer-nogui): "
                 << error.what();
  }
}

void WriterTest::TearDown() {
  if (!WriterEnvironment::Writer()) return;
  try {
    writer().CloseDocument();
  } catch (const std::exception&) {
    // A test may have closed or released its document itself.
  }
}

// Registered after the shared office environment, so torn down before it.
[[maybe_unused]] ::testing::Environment* const gWriterEnvironment =
    ::testing::AddGlobalTestEnvironment(new WriterEnvironment);

}  // namespace uoo::testing
