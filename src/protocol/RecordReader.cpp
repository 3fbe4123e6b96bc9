// Tells the file kinds apart by what a file holds and hands each to its
// reader; reads a protocol's file only when it is a regular one.
#include "protocol/RecordReader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/record/RecordKinds.h"
#include "protocol/record/RecordZip.h"
#include "system/RegularFile.h"

namespace korvald::protocol {
namespace {

// Protocols are a few megabytes at most; anything far larger is no protocol
// of ours and is refused before it is read.
constexpr std::uintmax_t kLargestFile = 32 << 20;

std::string kindOfSpecialFile(system::FileKind kind) {
  switch (kind) {
    case system::FileKind::folder:
      return "it is a folder, not a protocol file";
    case system::FileKind::fifo:
      return "it is a FIFO, not a protocol file";
    case system::FileKind::socket:
      return "it is a socket, not a protocol file";
    case system::FileKind::device:
      return "it is a device, not a protocol file";
    case system::FileKind::other:
      break;
  }
  return "it is not a regular file";
}

}  // namespace

FoundRecord readRecordBytes(std::string_view bytes) {
  if (bytes.starts_with("%PDF-")) return record::readPdfRecord(bytes);
  if (bytes.starts_with("PK\x03\x04")) {
    const record::ZipPackage package(bytes);
    if (package.has("[Content_Types].xml")) return record::readXlsxRecord(package);
    if (package.has("mimetype") || package.has("META-INF/manifest.xml"))
      return record::readOdsRecord(package);
    throw RecordError("the file is neither a workbook nor a spreadsheet");
  }
  throw RecordError("the file is no protocol: neither a workbook, a spreadsheet nor a PDF");
}

FoundRecord readRecordFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes;
  try {
    bytes = system::readRegularFile(path, kLargestFile);
  } catch (const system::NotARegularFile& refused) {
    throw RecordError(kindOfSpecialFile(refused.kind()));
  } catch (const system::FileReadError& failed) {
    throw RecordError(failed.code().message());
  }
  if (!bytes) throw RecordError("the file is too large to be a protocol");
  return readRecordBytes(*bytes);
}

}  // namespace korvald::protocol
