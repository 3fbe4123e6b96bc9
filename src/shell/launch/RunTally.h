// What the window says once a run or a batch has ended: which files were
// written, into which folder, and which exports got no protocol and why.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "protocol/RunInputs.h"

namespace korvald::launch {

// The files a run or a batch wrote and the exports that got no protocol.
struct RunTally {
  struct Failure {
    std::string exportPath;
    std::string message;
  };
  std::vector<protocol::ProtocolFiles> written;
  std::vector<Failure> failed;
};

// One line for the window's status line, in Russian: "Записано в папку
// «/out/»: A.xlsx, A.pdf." and, after a batch, the failures by file.
std::string runTallyText(const RunTally& record);

// The one message a batch ends with: "Записано протоколов: 2 из 4." and, when
// any failed, "Не записаны: «notes.txt»: не является выгрузкой логгера; …".
std::string batchClosingText(const RunTally& record);

}  // namespace korvald::launch
