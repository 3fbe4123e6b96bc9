#pragma once

#include <string>

namespace uoo {

// A file name as a file:// URL the office accepts: a backslash counts as a
// folder separator, a relative name is taken from the current folder, and
// blanks, non-ASCII letters and URL delimiters are percent-encoded (UTF-8).
std::string FileNameToURL(const std::string& FileName);

// Percent escapes decoded, so that two spellings of one URL compare equal.
std::string DecodePercent(const std::string& url);

// Only the letters a to z change; other bytes, UTF-8 included, stay as they are.
std::string UpperAscii(std::string text);

// The upper-cased extension with its dot, when the last dot comes after the
// last folder separator ("\", "/") and the last colon; otherwise empty.
std::string UpperExtension(const std::string& FileName);

}  // namespace uoo
