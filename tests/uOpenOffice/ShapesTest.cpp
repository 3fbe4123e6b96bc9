/*
 * Tests the spreadsheet drawing-page shapes on the CalcTest fixture's sheet, working through the
 * collections for text, line, graphic, ellipse, rectangle and measure shapes. Settings are read
 * back through the same wrappers, and the first test also saves an .ods and queries its
 * content.xml with OdfPart. The tests pin down the LayerCheckError messages, show that shape names
 * must be unique across all kinds except the empty name, and show that a shape's text cursor is
 * kept until the shape is renamed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OdfReadBack.h"
#include "WriterEnvironment.h"

namespace uoo::testing {
namespace {

namespace fs = std::filesystem;

// Returns the message of the LayerCheckError the action raises. Other exception types pass through
// and fail the test. If nothing is raised, the sentinel text shows up as a readable mismatch in
// EXPECT_EQ.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const LayerCheckError& error) {
    return error.what();
  }
  return "(nothing raised)";
}

TEST_F(CalcTest, OneShapeOfEachKindIsSavedWithItsLook) {
  const fs::path folder = OfficeEnvironment::Folder("shapes");
  std::ofstream(folder / "mark.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
         "<rect width='40' height='20' fill='#0000c0'/></svg>";

  sheet().TextShapes().Append(1000, 1000, 6000, 1500, "Label");
  sheet().TextShapes().GetTextShape(0).Text().Cursor().Text("Надпись");
  sheet().LineShapes().Append(1000, 3000, 5000, 0, "Rule");
  TOOLineShape& rule = sheet().LineShapes().GetLineShapeByName("Rule");
  rule.Line().Color(0x0000FF);
  rule.Line().Width(50);
  sheet().GraphicShapes().Append(8000, 1000, 4000, 2000, "Logo");
  TOOGraphicShape& logo = sheet().GraphicShapes().GetGraphicShape(0);
  logo.LoadFromFile((folder / "mark.svg").string());
  logo.ColorMode(ocrGreys);
  EXPECT_EQ(logo.ColorMode(), ocrGreys);
  std::ofstream(folder / "notes.txt") << "no picture here\n";
  // The text file is refused with a LayerCheckError. The checks on the saved file still expect the
  // Logo image and the greyscale mode that were set before it.
  EXPECT_EQ(MessageOf([&] { logo.LoadFromFile((folder / "notes.txt").string()); }),
            "File format not support.");
  sheet().EllipseShapes().Append(1000, 4000, 3000, 3000, "Dial");
  TOOEllipseShape& dial = sheet().EllipseShapes().GetEllipseShape(0);
  dial.Kind(osckSection);
  dial.StartAngle(0);
  dial.EndAngle(9000);
  dial.Fill().Color(0x00FF00);
  sheet().RectangleShapes().Append(5000, 4000, 3000, 2000, "Box");
  TOORectangleShape& box = sheet().RectangleShapes().GetRectangleShape(0);
  box.CornerRadius(300);
  box.Shadow().Enable(true);
  box.Shadow().Color(0x808080);
  sheet().MeasureShapes().Append(1000, 8000, 5000, 500, "Span");
  TOOMeasureShape& span = sheet().MeasureShapes().GetMeasureShape(0);
  span.StartPosition({1000, 8000});
  span.EndPosition({6000, 8000});

  EXPECT_EQ(dial.Kind(), osckSection);
  EXPECT_EQ(box.Shadow().Color(), 0x808080);
  EXPECT_EQ(sheet().LineShapes().GetLineShape(0).Line().Color(), 0x0000FF);
  EXPECT_EQ(sheet().MeasureShapes().GetMeasureShape(0).EndPosition(), (TOpenPoint{6000, 8000}));

  const fs::path file = folder / "shapes.ods";
  calc().SaveDocument(file.string(), "");
  const OdfPart content(file, "content.xml");
  EXPECT_EQ(content.first("//draw:frame[@draw:name='Label']//text:p"), "Надпись");
  EXPECT_EQ(content.count("//draw:line[@draw:name='Rule']"), 1);
  // GE rather than EQ, because the frame may carry more than one image element for one picture.
  EXPECT_GE(content.count("//draw:frame[@draw:name='Logo']/draw:image[@xlink:href]"), 1);
  EXPECT_EQ(content.count("//style:graphic-properties[@draw:color-mode='greyscale']"), 1);
  // The union accepts either element, since this 3000 by 3000 shape may be written as a circle or
  // as an ellipse.
  EXPECT_EQ(content.count("//draw:ellipse[@draw:name='Dial'] | //draw:circle[@draw:name='Dial']"),
            1);
  EXPECT_EQ(content.count("//draw:rect[@draw:name='Box']"), 1);
  EXPECT_EQ(content.count("//draw:measure[@draw:name='Span']"), 1);
  // Red as the application writes it reaches the file as #ff0000.
  EXPECT_EQ(content.count("//style:graphic-properties[@svg:stroke-color='#ff0000']"), 1);
}

TEST_F(CalcTest, ShapesAreCountedAndNamedPerKindAcrossThePage) {
  sheet().TextShapes().Append(0, 0, 2000, 1000, "First");
  sheet().EllipseShapes().Append(0, 2000, 2000, 1000, "Round");
  sheet().TextShapes().Append(0, 4000, 2000, 1000, "Third");

  // The count is two, not three: counts are per kind, so the ellipse appended between the text
  // shapes is left out.
  EXPECT_EQ(sheet().TextShapes().Count(), 2);
  // Index 1 also skips the ellipse and lands on the second text shape.
  EXPECT_EQ(sheet().TextShapes().GetTextShape(1).Name(), "Third");
  EXPECT_EQ(MessageOf([&] { sheet().TextShapes().GetTextShape(2); }),
            "Text shape index out of bounds.");
  EXPECT_EQ(MessageOf([&] { sheet().MeasureShapes().GetMeasureShape(0); }),
            "Measure shape index out of bounds.");
  // Name lookups are per kind as well: First exists only as a text shape.
  EXPECT_EQ(MessageOf([&] { sheet().EllipseShapes().GetEllipseShapeByName("First"); }),
            "Ellipse shape with specified name does not exist.");

  // Name uniqueness spans all kinds, so a rectangle cannot take a text shape's name. The refused
  // Append adds nothing, as the next two checks show.
  EXPECT_EQ(MessageOf([&] { sheet().RectangleShapes().Append(0, 0, 10, 10, "First"); }),
            "Shape with specified name already exist.");
  EXPECT_FALSE(sheet().RectangleShapes().IsExist("First"));
  EXPECT_EQ(sheet().RectangleShapes().Count(), 0);
  // Shapes without a name do not clash with each other.
  sheet().RectangleShapes().Append(0, 6000, 10, 10, "");
  sheet().RectangleShapes().Append(0, 7000, 10, 10, "");
  EXPECT_EQ(sheet().RectangleShapes().Count(), 2);

  TOOTextShape& first = sheet().TextShapes().GetTextShapeByName("First");
  first.Position({1000, 2000});
  first.Size({3000, 1500});
  // The office keeps lengths in twips: they come back up to 2/100 mm off.
  const TOpenMatrix matrix = first.Transformation();
  // The diagonal holds the size: C1 of row 1 is the width and C2 of row 2 the height. Column 3
  // holds the position. Here that is 3000 by 1500 at (1000, 2000), with no shear and a last row of
  // 0, 0, 1.
  EXPECT_NEAR(matrix.L1.C1, 3000, 2);
  EXPECT_NEAR(matrix.L1.C3, 1000, 2);
  EXPECT_NEAR(matrix.L2.C2, 1500, 2);
  EXPECT_NEAR(matrix.L2.C3, 2000, 2);
  EXPECT_EQ(matrix.L1.C2, 0);
  EXPECT_EQ(matrix.L3, (TOpenLine{0, 0, 1}));
  TOpenMatrix wider = matrix;
  wider.L1.C1 = 4000;
  // Writing back a matrix with only the x scale changed resizes the shape to 4000 wide and keeps
  // the height at 1500.
  first.Transformation(wider);
  EXPECT_NEAR(first.Size().Width, 4000, 2);
  EXPECT_NEAR(first.Size().Height, 1500, 2);
}

TEST_F(CalcTest, ShapeTextCursorIsKeptUntilTheShapeIsRenamed) {
  sheet().TextShapes().Append(0, 0, 4000, 1000, "Note");
  // The cursor wrapper is kept per shape, so looking it up again reaches the same office object
  // until the shape is renamed.
  TOOShapeCursor& cursor = sheet().TextShapes().GetTextShape(0).Text().Cursor();
  cursor.Text("ab");
  const OfficeRef made = cursor.Object();  // kept alive: its address stays its own
  EXPECT_EQ(sheet().TextShapes().GetTextShape(0).Text().Cursor().Object().get(), made.get());
  EXPECT_EQ(cursor.CursorType(), octOther);

  sheet().TextShapes().GetTextShape(0).Name("Renamed");
  TOOShapeCursor& renewed = sheet().TextShapes().GetTextShape(0).Text().Cursor();
  // After the rename a new cursor object is made, so the held reference no longer matches.
  EXPECT_NE(renewed.Object().get(), made.get());
  renewed.GotoEnd(false);
  renewed.Text("c");
  // The new cursor is kept in turn: a lookup by the new name returns the same object.
  EXPECT_EQ(sheet().TextShapes().GetTextShapeByName("Renamed").Text().Cursor().Object().get(),
            renewed.Object().get());

  // Unnamed shapes share the empty name, yet each gets a cursor of its own.
  sheet().TextShapes().Append(0, 2000, 4000, 1000, "");
  sheet().TextShapes().Append(0, 4000, 4000, 1000, "");
  // Indices 1 and 2 are the two unnamed shapes, and each gets its own cursor despite the shared
  // empty name.
  sheet().TextShapes().GetTextShape(1).Text().Cursor().Text("второй");
  sheet().TextShapes().GetTextShape(2).Text().Cursor().Text("третий");
  TOOShapeCursor& second = sheet().TextShapes().GetTextShape(1).Text().Cursor();
  second.GotoStart(false);
  second.GotoEnd(true);
  // Selecting all of the second shape's text yields only its own word, so the text written to the
  // third shape went through a different cursor.
  EXPECT_EQ(second.Text(), "второй");
}

}  // namespace
}  // namespace uoo::testing
