#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOpenOffice.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

class TOOTables;
class TOOModelCursor;
class TOOViewCursor;
class TOOWriterPageStyles;
class TOOBookmarks;
class TOOTextFrames;
class TOOGraphicFrames;
class TOOWriterPrinter;

// A text document and the object tree under it. Opening a document aims the
// model cursor at its text and the view cursor at its view, both at the end.
class TOOWriter : public TOpenOffice {
 public:
  explicit TOOWriter(OfficeSettings settings = OfficeSettings::FromEnvironment());
  ~TOOWriter() override;

  void ClearReferences() override;
  void OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) override;
  // "writer8" and ".odt" unless FileType is "Word97" or the name ends in
  // ".doc"; FileType "Writer" or a name ending in ".odt" wins. The extension
  // is appended when the name lacks it.
  void SaveDocument(const std::string& FileName, const std::string& FileType) override;

  TOOTables& Tables();
  TOOWriterPageStyles& PageStyles();
  TOOBookmarks& Bookmarks();
  TOOTextFrames& TextFrames();
  TOOGraphicFrames& GraphicFrames();
  TOOWriterPrinter& Printer();
  TOOModelCursor& ModelCursor();
  // The cursor of the document's view. An office that shows no view gives
  // none: using it then raises an OfficeError saying so.
  TOOViewCursor& ViewCursor();

  // Pages as laid out now.
  std::int32_t PageCount();
  // Inserts the file's text at the model cursor, at the end, or at the end
  // on a new page.
  void InsertDocument(const std::string& FileName, TOpenIP InsertPosition);
  // Literal replacement in the whole text.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);

 private:
  std::unique_ptr<TOOTables> FTables;
  std::unique_ptr<TOOModelCursor> FModelCursor;
  std::unique_ptr<TOOViewCursor> FViewCursor;
  std::unique_ptr<TOOWriterPageStyles> FPageStyles;
  std::unique_ptr<TOOBookmarks> FBookmarks;
  std::unique_ptr<TOOTextFrames> FTextFrames;
  std::unique_ptr<TOOGraphicFrames> FGraphicFrames;
  std::unique_ptr<TOOWriterPrinter> FPrinter;
};

}  // namespace uoo
