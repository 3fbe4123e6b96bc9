#!/usr/bin/env python3
"""Writes examples/sample-export.txt: a made-up but realistic DS1921G mission.

2048 samples at a 10-minute interval from a cold-chain shipment kept between
2 and 8 °C, with a few short warm and cold spells, one long warm spell that the
logger records as two stretches meeting end to start, the device histogram in
2 °C bins and a label. Windows-1251 with CR LF, laid out column by column the
way the reader and the report computations cut it.

With --seed N it writes another mission of the same shape instead (another
device serial, start and spells, every section still present: warm and cold
excursions, a long warm spell split in two records, the histogram and a full
2048-sample log), for batches of different exports:

    make_sample_export.py --seed 7 --out /tmp/x7.txt
"""
import argparse
import datetime as dt
import math
import os
import random

START = dt.datetime(2026, 12, 1, 8, 0)
STEP = dt.timedelta(minutes=10)
COUNT = 2048
UPPER, LOWER = 8.0, 2.0
MAX_RUN = 255  # the logger keeps at most 255 samples in one excursion record


# The sample's spells: (first sample, length, temperature or None for the
# failure's wave).
SAMPLE_SPELLS = [
    (150, 3, 9.5),    # door open at loading: 30 minutes warm
    (400, 6, 11.0),   # one hour in the sun at a transfer
    (700, 1, 1.0),    # ten minutes below the lower bound
    (900, 4, 0.5),    # forty minutes too cold near the evaporator
    (1300, 270, None),  # refrigeration failure: 45 hours warm
    (1900, 2, 8.5),   # twenty minutes warm at unloading
]


def other_spells(rng):
    """Spells of another mission: a few short warm and cold ones apart from
    each other and one failure longer than a single excursion record."""
    spells = []
    failure = rng.randrange(300, COUNT - 600)
    spells.append((failure, rng.randrange(MAX_RUN + 5, 2 * MAX_RUN), None))
    taken = [(failure - 5, failure + 2 * MAX_RUN + 5)]
    for k in range(rng.randrange(4, 9)):
        for _ in range(100):
            start, length = rng.randrange(5, COUNT - 40), rng.randrange(1, 30)
            if all(start + length + 5 < a or start > b for a, b in taken):
                break
        else:
            continue
        warm = k % 2 == 0
        value = rng.choice([8.5, 9.5, 11.0]) if warm else rng.choice([0.5, 1.0, 1.5])
        spells.append((start, length, value))
        taken.append((start - 5, start + length + 5))
    return spells


def temperatures(rng, spells):
    values = []
    for i in range(COUNT):
        hours = i / 6
        t = 5.0 + 1.2 * math.sin(hours / 24 * 2 * math.pi) + rng.uniform(-0.6, 0.6)
        for start, length, value in spells:
            if start <= i < start + length:
                t = 12.0 + 2.0 * math.sin(i / 30) if value is None else value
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


def excursions(values, first):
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
        start = first + i * STEP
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
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, help="write another mission, made from this seed")
    parser.add_argument("--out", help="file to write (default: examples/sample-export.txt)")
    args = parser.parse_args()
    if args.seed is None:
        rng, spells, start, serial = random.Random(1921), SAMPLE_SPELLS, START, "5C000000A1B2C321"
        trip = "Рейс 0412 Москва - Екатеринбург"
        read_at = dt.datetime(2026, 12, 15, 16, 5, 12)
    else:
        rng = random.Random(args.seed)
        spells = other_spells(rng)
        start = START + dt.timedelta(days=rng.randrange(-300, 0), minutes=10 * rng.randrange(144))
        serial = f"21{args.seed % 0x1000000:06X}{rng.randrange(1 << 32):08X}"
        trip = f"Рейс {rng.randrange(10000):04d} Санкт-Петербург - Новосибирск"
        read_at = start + (COUNT - 1) * STEP + dt.timedelta(hours=2, minutes=5, seconds=12)
    values = temperatures(rng, spells)
    out = [
        "Отчёт о миссии терморегистратора",
        "",
        f"Устройство - {serial}  DS1921G-F5: КАЛИНОР-Т термохрон, память на 2048 измерений",
        "Верхняя температурная граница: 8°C",
        "Нижняя температурная граница: 2°C",
        "Коэффициенты: Мультипликативный: 1,0; Аддитивный: 0,0.",
        "",
        "Ярлык:",
        trip,
        "Вакцины, паллета 3 из 5",
        "Ответственный: склад №2",
        "",
        "Данные считаны: " + read_at.strftime("%d.%m.%Y %H:%M:%S"),
        "Миссия запущена: " + (start - dt.timedelta(minutes=10)).strftime("%d.%m.%Y %H:%M:%S"),
        "Начало регистрации: " + start.strftime("%d.%m.%Y %H:%M:%S"),
        "Интервал регистрации: 10 мин.",
        f"Количество измерений: {COUNT}",
        "Состояние: миссия завершена, память заполнена",
        "",
        "Выходы за пределы:",
        *excursions(values, start),
        "",
        "Гистограмма температуры:",
        *histogram_lines(values),
        "",
        "Значения температуры:",
    ]
    for i, v in enumerate(values):
        line = " " + fmt_time(start + i * STEP) + " -" + f"{v:6.1f}"
        assert line[18] == "-" and len(line) == 25
        out.append(line)
    path = args.out or os.path.join(
        os.path.dirname(__file__), "..", "examples", "sample-export.txt")
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("cp1251"))


if __name__ == "__main__":
    main()
