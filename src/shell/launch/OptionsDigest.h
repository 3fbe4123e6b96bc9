// The digest of a run's options for the protocol's record: the bytes a
// settings template of the window's state would hold, without the line that
// names the loaded export, so that the same options give the same digest
// whichever export they are applied to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "options/MainWindowModel.h"

namespace korvald::launch {

// The template's bytes (Windows-1251, CR LF) without its
// "Последний загруженный=" line. A character Windows-1251 cannot hold (a
// folder name in another script) is taken as "?", as the code page's own
// replacement has it: the options still get a digest, where a template of
// them could not be saved at all.
std::string optionsTemplateBytes(const options::MainWindowModel& window);

// The same template as UTF-8 text, each line ended by "\n" alone (a CR would
// not survive the XML of a document property): what a protocol's record
// carries so that its content can be computed again.
std::string optionsTemplateText(const options::MainWindowModel& window);

// The lines of such a text, and the template bytes they stand for (the
// digest is taken over these).
std::vector<std::string> optionsTextLines(std::string_view text);
std::string optionsTextBytes(std::string_view text);

// Lower-case hex SHA-256 of optionsTemplateBytes.
std::string optionsSha256(const options::MainWindowModel& window);

}  // namespace korvald::launch
