// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileCalendars.h"

namespace {

// Every calendar built here is wrapped in Head and Tail, with CRLF line ends.
const QByteArray Head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Stranger//EN\r\n";
const QByteArray Tail = "END:VCALENDAR\r\n";

QByteArray Event(const QByteArray& uid, const QByteArray& lines)
{
    // `lines` must already end in CRLF, because nothing is added between it and END:VEVENT.
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20261201T090000Z\r\n" + lines
           + "END:VEVENT\r\n";
}

// A plain item due long after any test's today, so that a calendar that is
// read shows it came in.
QByteArray Anchor(const QByteArray& uid)
{
    // The "anchor-" prefix keeps the anchor's UID apart from the other events' UIDs in the same
    // calendar.
    return Event("anchor-" + uid, "SUMMARY:Anchor " + uid + "\r\nDTSTART;VALUE=DATE:20990101\r\n");
}

QByteArray Ruled(const QByteArray& rule)
{
    // Wraps one event that starts in January 2026 and repeats by `rule`, plus an anchor labelled
    // with the rule text.
    return Head
           + Event("rule", "SUMMARY:Ruled\r\nDTSTART:20260101T090000Z\r\nRRULE:" + rule + "\r\n")
           + Anchor(rule) + Tail;
}

// A zone whose offset changes every second or minute, and an event in it.
QByteArray RestlessZone(const QByteArray& tzid, const QByteArray& frequency)
{
    // STANDARD and DAYLIGHT both start in 1970, one second apart, and both repeat at `frequency`.
    // The offset therefore flips between +0000 and +0100 at every step. Reaching the event in 2027
    // means walking through transitions from 1970 onward.
    return Head + "BEGIN:VTIMEZONE\r\nTZID:" + tzid
           + "\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0000\r\n"
             "TZOFFSETTO:+0100\r\nRRULE:FREQ="
           + frequency
           + "\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700101T000001\r\nTZOFFSETFROM:+"
             "0100\r\n"
             "TZOFFSETTO:+0000\r\nRRULE:FREQ="
           + frequency + "\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
           + Event("zoned", "SUMMARY:Zoned\r\nDTSTART;TZID=" + tzid + ":20270301T090000\r\n")
           + Tail;
}

// One property of `size` bytes, folded as a writer should.
QByteArray LongLine(const QByteArray& name, int size, char fill)
{
    QByteArray folded = name + ':';
    // Writes 74 fill bytes plus a fold per step until at least `size` bytes are written, so the
    // length rounds up to a multiple of 74. For example, size 100 gives two chunks, 148 bytes. The
    // text ends in a fold followed by CRLF, so the last continuation line holds only the space.
    for (int written = 0; written < size; written += 74)
        folded += QByteArray(74, fill) + "\r\n ";
    return folded + "\r\n";
}

} // namespace

QByteArray ManyItems(int items)
{
    QByteArray text = Head;
    text.reserve(items * 200);
    // The cycles keep every date valid: months 1 to 9, days 1 to 28. For example, i = 30 gives
    // COURSE6 and DTSTART 20270403. The reserve assumes about 200 bytes per item.
    for (int i = 0; i < items; ++i)
        text += Event(QByteArray::number(i) + "@platform.example.edu",
                      "SUMMARY:Assignment " + QByteArray::number(i) + "\r\nCATEGORIES:COURSE"
                          + QByteArray::number(i % 12) + "\r\nDTSTART;VALUE=DATE:2027"
                          + QByteArray::number(1 + i % 9).rightJustified(2, '0')
                          + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "\r\n");
    return text + Tail;
}

QList<HostileCalendar> HostileCalendars()
{
    // The flag is true on the entries that carry an anchor, on the many-items calendar and on the
    // zone named Europe/London. It is false on the rest.
    QList<HostileCalendar> all;
    {
        QByteArray nested = Head;
        // All BEGIN lines come first and then all END lines, in lower case, giving nesting 270,000
        // deep.
        for (int i = 0; i < 270000; ++i)
            nested += "begin:x\r\n";
        for (int i = 0; i < 270000; ++i)
            nested += "end:x\r\n";
        all.append(
            {QStringLiteral("270,000 nested components in lower case"), nested + Tail, false});
    }
    {
        QByteArray folded = Head;
        for (int i = 0; i < 20001; ++i)
            folded += "BEG\r\n IN:VEVENT\r\nEND:VEVENT\r\n";
        all.append({QStringLiteral("20,001 components, their BEGIN folded"), folded + Tail, false});
    }
    all.append({QStringLiteral("every minute of 30 February"),
                Ruled("FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30"), true});
    all.append(
        {QStringLiteral("every second of day 366"), Ruled("FREQ=SECONDLY;BYYEARDAY=366"), true});
    {
        QByteArray february = Head;
        // Each event's yearly rule asks for 30 February. The anchor after them shows whether the
        // calendar was still read.
        for (int i = 0; i < 19989; ++i)
            february += Event("feb" + QByteArray::number(i),
                              "SUMMARY:x\r\nDTSTART;VALUE=DATE:20260101\r\n"
                              "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n");
        all.append({QStringLiteral("19,989 yearly 30 Februaries"),
                    february + Anchor("february") + Tail, true});
    }
    all.append({QStringLiteral("a zone that changes every second"),
                RestlessZone("Restless/Seconds", "SECONDLY"), false});
    all.append({QStringLiteral("a zone that changes every minute, named Europe/London"),
                RestlessZone("Europe/London", "MINUTELY"), true});
    all.append(
        {QStringLiteral("a summary of 7 MB"),
         Head + Event("long", "DTSTART:20270101T090000Z\r\n" + LongLine("SUMMARY", 7000000, 'a'))
             + Tail,
         false});
    all.append({QStringLiteral("a description of 7 MB of backslashes"),
                Head
                    + Event("slashes",
                            "DTSTART:20270101T090000Z\r\n" + LongLine("DESCRIPTION", 7000000, '\\'))
                    + Tail,
                false});
    {
        QByteArray dates = "RDATE;VALUE=DATE:20270101";
        // One first date plus 399,999 repeats, all the same date, on one unfolded line.
        for (int i = 1; i < 400000; ++i)
            dates += ",20270101";
        all.append({QStringLiteral("400,000 RDATE values on one line"),
                    Head + Event("rdate", "DTSTART:20270101T090000Z\r\n" + dates + "\r\n") + Tail,
                    false});
    }
    all.append({QStringLiteral("19,990 items"), ManyItems(19990), true});
    return all;
}
