#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "uOpenOffice/TOOPageStyles.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

class TOOModelCursor;

// A page style of a text document, with a cursor in its header or footer text.
class TOOWriterPageStyle : public TOOPageStyle {
 public:
  TOOWriterPageStyle();
  ~TOOWriterPageStyle() override;
  void ClearReferences() override;

  // A cursor in the header or footer part; the part must be switched on
  // (HeaderIsOn, FooterIsOn). Asking for the part the cursor stands in
  // returns it untouched. owhNone raises an LayerCheckError.
  TOOModelCursor& GetModelCursor(TOpenWH CursorType);
  TOOModelCursor& ModelCursor(TOpenWH CursorType) { return GetModelCursor(CursorType); }

 private:
  friend class TOOWriterPageStyles;
  void Aim(const OfficeRef& style, const OfficeRef& document);

  std::unique_ptr<TOOModelCursor> FModelCursor;
  TOpenWH FOldCursorType = owhNone;
  // The style the cursor was made in: a cursor never outlives a re-aim.
  OfficeRef FCursorStyleObj;
};

class TOOWriterPageStyles : public TOOPageStyles {
 public:
  void ClearReferences() override;
  TOOWriterPageStyle& GetPageStyleByName(const std::string& StyleName);
  TOOWriterPageStyle& ItemsByName(const std::string& StyleName) {
    return GetPageStyleByName(StyleName);
  }
  TOOWriterPageStyle& GetPageStyle(std::int32_t Index);
  TOOWriterPageStyle& Items(std::int32_t Index) { return GetPageStyle(Index); }

  void Aim(const OfficeRef& document) { FDocument = document; }

 private:
  TOOWriterPageStyle FStyle;
};

}  // namespace uoo
