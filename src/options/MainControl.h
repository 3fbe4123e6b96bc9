// Identities of the main window's controls, for binding views to the model.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvald::options {

// X(identity, initial caption)
#define KORVALD_MAIN_CONTROLS(X)                                  \
  X(window, "Korvald")                                            \
  X(sourceFile, "")                                               \
  X(sourceBrowse, "...")                                          \
  X(outputDirectory, "")                                          \
  X(outputBrowse, "...")                                          \
  X(openWhenDone, "Открыть файл по окончанию работы.")            \
  X(pdfCopy, "Сделать копию в формате PDF")                       \
  X(titleLine1, "")                                               \
  X(titleLine2, "")                                               \
  X(clearTitles, "X")                                             \
  X(showSetup, "Установочные параметры")                          \
  X(showLabel, "Ярлык")                                           \
  X(showStatus, "Статус")                                         \
  X(showProtocolSettings, "Параметры протокола")                  \
  X(showExcursions, "Выходы за температурные границы")            \
  X(excursionsUpper, "Верхняя")                                   \
  X(excursionsLower, "Нижняя")                                    \
  X(minExcursionLabel, "Не выводить превышения меньше, чем:")     \
  X(minExcursionMinutes, "")                                      \
  X(minExcursionUnit, "мин.")                                     \
  X(showHistogram, "Гистограмма температур")                      \
  X(minBinLabel, "Не выводить карманы, заполненные меньше, чем:") \
  X(minBinMinutes, "")                                            \
  X(minBinUnit, "мин.")                                           \
  X(chartKindGroup, "Тип диаграммы")                              \
  X(chartBar, "Гистограмма")                                      \
  X(chartPie, "Круговая")                                         \
  X(valuesGroup, "Значения")                                      \
  X(valuesTime, "Время, сут:ч:м")                                 \
  X(valuesShare, "Доля, %")                                       \
  X(rangeGroup, "Диапазон температур")                            \
  X(rangeFull, "Полностью")                                       \
  X(rangePartial, "Частично")                                     \
  X(rangeFromLabel, "от")                                         \
  X(rangeFrom, "")                                                \
  X(rangeToLabel, "до")                                           \
  X(rangeTo, "")                                                  \
  X(rangeUnit, "°C")                                              \
  X(showGraph, "График температуры")                              \
  X(sampleStepLabel, "Шаг в отсчетах:")                           \
  X(sampleStep, "")                                               \
  X(compress, "Сжатие")                                           \
  X(coefficientLabel, "Коэффициент T = at + b")                   \
  X(coefALabel, "a = ")                                           \
  X(coefA, "")                                                    \
  X(coefBLabel, "b = ")                                           \
  X(coefB, "")                                                    \
  X(showMkt, "Ср. кинетическая T  ΔH=")                           \
  X(activationEnergy, "")                                         \
  X(activationEnergyUnit, "кДж/моль")                             \
  X(windowGroup, "Отобразить на графике данные")                  \
  X(windowStartDate, "")                                          \
  X(windowStartHour, "")                                          \
  X(windowStartMinute, "")                                        \
  X(windowEndDate, "")                                            \
  X(windowEndHour, "")                                            \
  X(windowEndMinute, "")                                          \
  X(fullRange, "Весь диапазон")                                   \
  X(chartSettings, "Настройка графика")                           \
  X(labelList, "")                                                \
  X(about, "О программе")                                         \
  X(openOffice, "Open Office")                                    \
  X(microsoftOffice, "Microsoft Office")                          \
  X(exit, "Выход")                                                \
  X(stageGauge, "")                                               \
  X(stepGauge, "")                                                \
  X(loadTemplate1, "1")                                           \
  X(loadTemplate2, "2")                                           \
  X(loadTemplate3, "3")                                           \
  X(loadTemplate4, "4")                                           \
  X(loadTemplate5, "5")                                           \
  X(loadTemplateFile, "...")                                      \
  X(saveTemplate1, "1")                                           \
  X(saveTemplate2, "2")                                           \
  X(saveTemplate3, "3")                                           \
  X(saveTemplate4, "4")                                           \
  X(saveTemplate5, "5")                                           \
  X(saveTemplateFile, "...")

// Each X-macro entry becomes one enumerator, in list order and numbered from zero, so window is 0
// and sourceFile is 1. The name and caption tables in MainControl.cpp are expanded from the same
// list in the same order, and controlName and initialCaption index them by the enumerator's value.
// Adding, removing or reordering an entry therefore changes all three together. Any code that
// steps through the values by arithmetic, as the slot buttons do, depends on the order of the
// list.
enum class MainControl {
// Only the first macro argument is used here. The caption is dropped, so two entries with the same
// caption still give distinct enumerators.
#define KORVALD_ENUMERATOR(name, caption) name,
  // The list holds no explicit values, so each enumerator is one more than the one before it. This
  // lets the constructor of MainWindowModel visit every control with a plain loop from 0 to
  // kMainControlCount.
  KORVALD_MAIN_CONTROLS(KORVALD_ENUMERATOR)
#undef KORVALD_ENUMERATOR
};

// Expands to 0 followed by one +1 for each entry, so the count always matches the number of
// enumerators. It sizes the name and caption arrays and the ControlBoard. An entry added to the
// list without being added here cannot happen, because the count comes from the same list.
inline constexpr std::size_t kMainControlCount = 0
#define KORVALD_COUNT(name, caption) +1
    KORVALD_MAIN_CONTROLS(KORVALD_COUNT)
#undef KORVALD_COUNT
    ;

// The identity as text ("showSetup"), for views and diagnostics.
std::string_view controlName(MainControl id);

// The caption a control has when the window is created.
std::string_view initialCaption(MainControl id);

// The buttons "Загрузить шаблон:" N and "Сохранить шаблон:" N of slot 1 to 5.
MainControl loadTemplateButton(int slot);
// Both functions throw std::out_of_range for a slot below 1 or above 5. Otherwise they add slot −
// 1 to loadTemplate1 or saveTemplate1, so slot 1 gives the first button and slot 5 the fifth. The
// File buttons ("...") follow the fifth slot and cannot be reached this way.
MainControl saveTemplateButton(int slot);

}  // namespace korvald::options
