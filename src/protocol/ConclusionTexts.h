// The printed texts of the conclusion, the sign-off block and the source
// line: the words a signer reads, kept in one place for both generators.
#pragma once

namespace korvald::protocol {

inline constexpr const char* kConclusionHeading = "Заключение";

inline constexpr const char* kWithinBoundsVerdict = "Температура в заданных границах.";
inline constexpr const char* kExcursionVerdictLead = "Зафиксированы выходы за границы: ";
// A reading of the window beyond a bound that the excursion log does not list.
inline constexpr const char* kReadingsBeyondBoundsVerdict =
    "Зафиксированы выходы за границы: показания за границами, в журнале выходов их нет.";
inline constexpr const char* kNoReadingsLine = "Показаний в интервале графика нет.";

inline constexpr const char* kCorrectionApplied = "с поправкой";
inline constexpr const char* kNoCorrection = "без поправки";

inline constexpr const char* kCompiledBy = "Протокол составил: ____________ (ФИО, подпись, дата)";
inline constexpr const char* kCheckedBy = "Проверил: ____________ (ФИО, подпись, дата)";
inline constexpr const char* kDecision = "Решение: □ годен  □ не годен";

inline constexpr const char* kSourceLead = "Источник: ";
inline constexpr const char* kSourceWrittenLead = "составлен ";

}  // namespace korvald::protocol
