// SPDX-License-Identifier: GPL-3.0-or-later
// Reading calendars: a learning platform's school year (2,000 dated items,
// a tenth repeating), and the worst a rule can do (2,000 rules repeating
// every second since 1970), each against the floor of libical parsing the
// same text and nothing more.
#include "BenchSupport.h"

#include "calendar/CalendarImport.h"

#include <QDate>

#include <libical/ical.h>

using namespace MainM;

namespace {

// A fixed reference day, so that runs do not depend on the clock: ReadCalendar gets it, and
// SchoolYear dates every item from it.
const QDate Today(2026, 12, 12);

// Builds the school-year calendar once; for example, item 437 is due 437 % 200 = 37 days after
// Today. So 2,000 items spread over 200 days, ten to a day.
QByteArray SchoolYear()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Platform//EN\r\n";
    for (int i = 0; i < 2000; ++i) {
        const QDate due = Today.addDays(i % 200);
        // The description holds an escaped newline and comma, so the reader has to unescape them.
        // Every tenth item (200 in all) repeats weekly 30 times, and categories cycle through
        // twelve course names.
        text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "@platform.example.edu\r\nSUMMARY:Assignment "
                + QByteArray::number(i) + " is due\r\nDESCRIPTION:Submit through the course page.\\nAt most "
                + "2\\,000 words.\r\nCATEGORIES:COURSE" + QByteArray::number(i % 12) + "\r\nDTSTART:"
                + due.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "T225900Z\r\n"
                + (i % 10 == 0 ? "RRULE:FREQ=WEEKLY;COUNT=30\r\n" : "") + "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// Each of the 2,000 events asks for 100,000,000 occurrences one second apart, starting at 1970;
// Read finishes only if it avoids expanding them.
QByteArray EndlessRules()
{
    QByteArray text = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 2000; ++i)
        text += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i)
                + "\r\nSUMMARY:x\r\nDTSTART:19700101T000000Z\r\nRRULE:FREQ=SECONDLY;COUNT=100000000\r\n"
                  "END:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

// The floor is libical's parse and free and nothing else. DoNotOptimize keeps the parse from being
// dropped, and freeing inside the loop stops memory from growing across iterations.
void ParseOnly(benchmark::State& state, const QByteArray& text)
{
    for (auto _ : state) {
        icalcomponent* calendar = icalparser_parse_string(text.constData());
        benchmark::DoNotOptimize(calendar);
        icalcomponent_free(calendar);
    }
}

// The full reading with the same reference day; its ratio to ParseOnly is the cost above parsing.
void Read(benchmark::State& state, const QByteArray& text)
{
    for (auto _ : state) {
        const CalendarReading reading = ReadCalendar(text, Today);
        benchmark::DoNotOptimize(reading);
    }
}

// A function-local static builds the text on first use, before the timed loop starts, so the floor
// and the reading time the same bytes without the cost of building them.
const QByteArray& Year()
{
    static const QByteArray text = SchoolYear();
    return text;
}
const QByteArray& Endless()
{
    static const QByteArray text = EndlessRules();
    return text;
}

void Floor_SchoolYear(benchmark::State& state)
{
    ParseOnly(state, Year());
}
void Read_SchoolYear(benchmark::State& state)
{
    Read(state, Year());
}
void Floor_EndlessRules(benchmark::State& state)
{
    ParseOnly(state, Endless());
}
void Read_EndlessRules(benchmark::State& state)
{
    Read(state, Endless());
}

} // namespace

// These names must match the strings passed to PrintRatio in main; a pair with a missing run
// prints nothing.
BENCHMARK(Floor_SchoolYear)->Unit(benchmark::kMillisecond);
BENCHMARK(Read_SchoolYear)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor_EndlessRules)->Unit(benchmark::kMillisecond);
BENCHMARK(Read_EndlessRules)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter records seconds per iteration while it prints, so the ratios can only be
    // printed after this returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAgainst the floor of libical parsing the same text:\n");
    reporter.PrintRatio("Read_SchoolYear", "Floor_SchoolYear");
    reporter.PrintRatio("Read_EndlessRules", "Floor_EndlessRules");
    return 0;
}
