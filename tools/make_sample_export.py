#!/usr/bin/env python3
"""Writes examples/sample-export.txt: a made-up but realistic DS1921G mission.

2048 samples at a 10-minute interval from a cold-chain shipment kept between
2 and 8 °C, with a few short warm and cold spells, one long warm spell that the
logger records as two stretches meeting end to start, the device histogram in
2 °C bins and a label. Windows-1251 with CR LF, laid out column by column the
way the reader and the report computations cut it.
"""
import datetime as dt
import math
import os
import random

START = dt.datetime(2026, 12, 1, 8, 0)
STEP = dt.timedelta(minutes=10)
COUNT = 2048
UPPER, LOWER = 8.0, 2.0
MAX_RUN = 255  # the logger keeps at most 255 samples in one excursion record


def temperatures():
    rng = random.Random(1921)
    values = []
    for i in range(COUNT):
        hours = i / 6
        t = 5.0 + 1.2 * math.sin(hours / 24 * 2 * math.pi) + rng.uniform(-0.6, 0.6)
        if 150 <= i < 153:      # door open at loading: 30 minutes warm
            t = 9.5
        if 400 <= i < 406:      # one hour in the sun at a transfer
            t = 11.0
        if 700 <= i < 701:      # ten minutes below the lower bound
            t = 1.0
        if 900 <= i < 904:      # forty minutes too cold near the evaporator
            t = 0.5
        if 1300 <= i < 1300 + 270:  # refrigeration failure: 45 hours warm
            t = 12.0 + 2.0 * math.sin(i / 30)
        if 1900 <= i < 1902:    # twenty minutes warm at unloading
            t = 8.5
        values.append(round(t * 2) / 2)  # the G model resolves 0.5 °C
    return values


def fmt_time(t):
    return t.strftime("%d.%m.%Y %H:%M")


def duration_text(minutes):
    days, rest = divmod(minutes, 1440)
    hours, mins = divmod(rest, 60)
    return f"{days:02d} сут. {hours:02d} ч. {mins:02d} мин."


def excursion_line(kind, start, end, minutes):
    line = "   " + kind + "   с   " + fmt_time(start) + "   по   " + fmt_time(end)
    line = line.ljust(77) + duration_text(minutes)
    assert line[3:7] == kind and line[14:30] == fmt_time(start) and line[38:54] == fmt_time(end)
    return line


def excursions(values):
    lines = []
    i = 0
    while i < COUNT:
        kind = "Верх" if values[i] > UPPER else "Нижн" if values[i] < LOWER else None
        if kind is None:
            i += 1
            continue
        j = i
        while j < COUNT and j - i < MAX_RUN and (
            (values[j] > UPPER) if kind == "Верх" else (values[j] < LOWER)
        ):
            j += 1
        start = START + i * STEP
        lines.append(excursion_line(kind, start, start + (j - i) * STEP, (j - i) * 10))
        i = j
    return lines


def histogram_lines(values):
    lines = []
    for b in range(63):
        low, high = -40 + 2 * b, -38 + 2 * b
        count = sum(1 for v in values if low <= v < high)
        days, rest = divmod(count * 10, 1440)
        hours, mins = divmod(rest, 60)
        time = f"{days:05d} сут.{hours:02d} ч.{mins:02d} мин"
        line = f"{low:9.3f}°C -{high:9.3f}°C  {count:7d} {time}."
        assert len(line) == 56 and line[26:33].strip() == str(count)
        lines.append(line)
    return lines


def main():
    values = temperatures()
    out = [
        "Отчёт о миссии терморегистратора",
        "",
        "Устройство - 5C000000A1B2C321  DS1921G-F5: КАЛИНОР-Т термохрон, память на 2048 измерений",
        "Верхняя температурная граница: 8°C",
        "Нижняя температурная граница: 2°C",
        "Коэффициенты: Мультипликативный: 1,0; Аддитивный: 0,0.",
        "",
        "Ярлык:",
        "Рейс 0412 Москва - Екатеринбург",
        "Вакцины, паллета 3 из 5",
        "Ответственный: склад №2",
        "",
        "Данные считаны: 15.12.2026 16:05:12",
        "Миссия запущена: 01.12.2026 07:50:00",
        "Начало регистрации: 01.12.2026 08:00:00",
        "Интервал регистрации: 10 мин.",
        f"Количество измерений: {COUNT}",
        "Состояние: миссия завершена, память заполнена",
        "",
        "Выходы за пределы:",
        *excursions(values),
        "",
        "Гистограмма температуры:",
        *histogram_lines(values),
        "",
        "Значения температуры:",
    ]
    for i, v in enumerate(values):
        line = " " + fmt_time(START + i * STEP) + " -" + f"{v:6.1f}"
        assert line[18] == "-" and len(line) == 25
        out.append(line)
    path = os.path.join(os.path.dirname(__file__), "..", "examples", "sample-export.txt")
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("cp1251"))


if __name__ == "__main__":
    main()
