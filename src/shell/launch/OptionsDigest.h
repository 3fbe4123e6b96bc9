// The digest of a run's options for the protocol's record: the bytes a
// settings template of the window's state would hold, without the line that
// names the loaded export, so that the same options give the same digest
// whichever export they are applied to.
#pragma once

#include <string>

#include "options/MainWindowModel.h"

namespace korvald::launch {

// The template's bytes (Windows-1251, CR LF) without its
// "Последний загруженный=" line. A character Windows-1251 cannot hold (a
// folder name in another script) is taken as "?", as the code page's own
// replacement has it: the options still get a digest, where a template of
// them could not be saved at all.
std::string optionsTemplateBytes(const options::MainWindowModel& window);

// Lower-case hex SHA-256 of optionsTemplateBytes.
std::string optionsSha256(const options::MainWindowModel& window);

}  // namespace korvald::launch
