#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OfficeSettings.h"
#include "uOpenOffice/OpenTypes.h"

namespace uoo {

class OfficeConnection;
class TOONumberFormats;

// The root of the office object tree: the connection to the office desktop and
// the current document. Calling order: Connect(true) and read Connect();
// OpenDocument; work through the tree; ExportToPDF and/or SaveDocument;
// CloseDocument. The office's errors leave as OfficeError; the layer's own
// checks raise LayerCheckError.
class TOpenOffice {
 public:
  explicit TOpenOffice(OfficeSettings settings = OfficeSettings::FromEnvironment());
  TOpenOffice(const TOpenOffice&) = delete;
  TOpenOffice& operator=(const TOpenOffice&) = delete;
  // Lets go of every office reference; makes no call to the office, so an
  // open document stays open.
  virtual ~TOpenOffice();

  // Empties the object's own references and those of every wrapper it owns.
  virtual void ClearReferences();
  // An empty FileName creates a new document of the class's kind.
  virtual void OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro);
  virtual void SaveDocument(const std::string& FileName, const std::string& FileType) = 0;
  virtual void ExportToPDF(const std::string& FileName);
  // ExportToPDF as PDF/A-2b: fonts embedded, an output intent, the document's
  // title, subject and keywords in the document information and in XMP
  // (defined in TOpenOfficeDocumentInfo.cpp).
  void ExportToArchivalPDF(const std::string& FileName);
  // The current document's title, subject, keywords and language ("ru-RU"),
  // and text properties of the caller's own, set or added by name (defined
  // in TOpenOfficeDocumentInfo.cpp).
  void SetDocumentInfo(const std::string& Title, const std::string& Subject,
                       const std::vector<std::string>& Keywords, const std::string& Language,
                       const std::vector<std::pair<std::string, std::string>>& UserDefined);
  // The current document's keywords alone.
  void SetKeywords(const std::vector<std::string>& Keywords);

  // True while the desktop reference is set. Writing true connects (starting a
  // private office when none answers) and never raises; writing false releases
  // the document and the wrapper tree but keeps the desktop.
  bool Connect() const;
  void Connect(bool value);

  bool ConnectTo(const std::string& FileName);
  void CloseDocument();
  // Closes the current document like CloseDocument but leaves the office
  // running even when no window remains, for a caller that opens the next
  // document soon (defined in TOpenOfficeKeep.cpp).
  void CloseDocumentKeepOffice();

  void ShowPreview();
  void ClosePreview();
  void ExecMacro(const std::string& MacroName);

  // An office this program started itself is headless: its windows never
  // show, and Visible reads false.
  bool Visible();
  void Visible(bool value);
  bool Modified();
  void Modified(bool value);

  TOONumberFormats& NumberFormats();

  // The bridge this object talks through; null before the first Connect(true).
  const OfficeConnection* Connection() const { return connection_.get(); }

 protected:
  // Closes the current document after letting go of every reference into it
  // (defined in TOpenOfficeKeep.cpp).
  void CloseLettingGoFirst();
  // Stores the document: a copy (StoreToURL) or a move to the new location
  // (StoreAsURL), with "FilterName" and "Overwrite" = true.
  void StoreDocument(const std::string& name, const std::string& filter, bool asCopy);
  // A helper service of the office, made through its service manager.
  OfficeRef CreateService(const std::string& service);

  std::string FNewName;
  std::string FProgType;
  std::unique_ptr<TOONumberFormats> FNumberFormats;
  OfficeRef FDesktop;
  OfficeRef FDocument;

 private:
  void Dispatch(const OfficeRef& frame, const std::string& command);

  OfficeSettings settings_;
  std::shared_ptr<OfficeConnection> connection_;
};

}  // namespace uoo
