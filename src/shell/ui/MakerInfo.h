// Who makes Korvald, as the About box shows it.
#pragma once

namespace korvald::ui {

struct MakerInfo {
  static constexpr const char* name = "Команда Korvald";
  static constexpr const char* webAddress = "https://korvald.example";
  static constexpr const char* mailAddress = "support@korvald.example";
  static constexpr const char* version = "Версия 0.1";
  static constexpr const char* year = "2026";
};

}  // namespace korvald::ui
