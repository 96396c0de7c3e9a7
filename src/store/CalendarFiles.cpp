// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarFiles.h"

#include "RecordFile.h"
#include "Unsaved.h"
#include "model/CalendarRecords.h"

#include <QUrl>

#include <optional>

namespace MainM {

// Four tables, the calendar items behind projects, the calendar links, the declined items and the
// course subjects, live here as globals, and each is tied to its own file through a TableFile
// given a line writer and a line parser. Every record is one line of tab-separated,
// percent-encoded fields ending in CRLF. A parser returns nullopt for a line that lacks its
// required fields. LoadCalendarFiles fills all four tables, and the Write functions hand them back
// to their TableFiles.
std::vector<CalendarOrigin> CalendarOrigins;
std::vector<CalendarLink> CalendarLinks;
std::vector<DeclinedItem> DeclinedItems;
std::vector<CourseSubject> CourseSubjects;

namespace {

const QString OriginsFile = QStringLiteral("Calendar Items.txt");
const QString LinksFile = QStringLiteral("Calendars.txt");
const QString DeclinedFile = QStringLiteral("Declined Items.txt");
const QString CoursesFile = QStringLiteral("Course Subjects.txt");
const QString SubscriptionWord = QStringLiteral("subscription");
const QString ExportWord = QStringLiteral("export");
const QString TasksWord = QStringLiteral("tasks");
const QString EventsWord = QStringLiteral("events");

// Percent-encoding turns any tab, CR or LF inside a field into an escape, so neither the tab join
// nor the line end can be confused with the field's content. The encoded bytes are plain ASCII, so
// fromLatin1 loses nothing.
QString Line(const QStringList& fields)
{
    QStringList encoded;
    for (const QString& field : fields)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(field));
    return encoded.join(u'\t') + QStringLiteral("\r\n");
}

// The line is split on tabs before decoding, which is what lets an encoded tab stay inside its
// field.
QStringList Fields(QStringView line)
{
    QStringList fields;
    for (const QStringView field : line.split(u'\t'))
        fields << QUrl::fromPercentEncoding(field.toLatin1());
    return fields;
}

// Times are kept in UTC ISO form, and an invalid time becomes an empty field; MomentOf reads an
// empty or unparsable field back as an invalid QDateTime, so the round trip holds.
QString Moment(const QDateTime& moment)
{
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODate) : QString();
}

QDateTime MomentOf(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    return moment.isValid() ? moment.toUTC() : QDateTime();
}

// The version fields came later: a line without them is of version 0.
QString OriginLine(const CalendarOrigin& origin)
{
    return Line({QString::number(origin.projectId), origin.uid, origin.recurrenceId, origin.source,
                 origin.name, QString::number(origin.dueDate), origin.subject, origin.notes,
                 QString::number(origin.sequence), Moment(origin.revised)});
}

// At least 8 fields are needed. Fields 8 and 9 are read with value(), which yields an empty string
// for a line of version 0; toInt of that is 0, so sequence becomes 0 and revised is invalid. An id
// must fit 0..32767 for the qint16 cast: 40000 drops the whole line.
std::optional<CalendarOrigin> ParseOrigin(QStringView line)
{
    const QStringList fields = Fields(line);
    if (fields.size() < 8)
        return std::nullopt;
    bool idRead = false;
    bool dateRead = false;
    CalendarOrigin origin;
    const int id = fields[0].toInt(&idRead);
    origin.dueDate = fields[5].toInt(&dateRead);
    if (!idRead || !dateRead || id < 0 || id > 32767 || fields[1].isEmpty())
        return std::nullopt;
    origin.projectId = qint16(id);
    origin.uid = fields[1];
    origin.recurrenceId = fields[2];
    origin.source = fields[3];
    origin.name = fields[4];
    origin.subject = fields[6];
    origin.notes = fields[7];
    // A negative sequence is clamped to 0.
    origin.sequence = std::max(0, fields.value(8).toInt());
    origin.revised = MomentOf(fields.value(9));
    return origin;
}

QString DeclinedLine(const DeclinedItem& item)
{
    return Line({item.uid, item.recurrenceId});
}

std::optional<DeclinedItem> ParseDeclined(QStringView line)
{
    const QStringList fields = Fields(line);
    // The recurrence id may be empty; only the uid is required.
    if (fields.size() < 2 || fields[0].isEmpty())
        return std::nullopt;
    return DeclinedItem{fields[0], fields[1]};
}

QString CourseLine(const CourseSubject& course)
{
    return Line({course.source, course.course, course.subject});
}

std::optional<CourseSubject> ParseCourse(QStringView line)
{
    const QStringList fields = Fields(line);
    // The source may be empty; the course and the subject may not.
    if (fields.size() < 3 || fields[1].isEmpty() || fields[2].isEmpty())
        return std::nullopt;
    return CourseSubject{fields[0], fields[1], fields[2]};
}

QString LinkLine(const CalendarLink& link)
{
    // Any kind other than KeptExport is written as a subscription.
    const bool kept = link.kind == CalendarLink::Kind::KeptExport;
    return Line({kept ? ExportWord : SubscriptionWord, link.address, link.subject,
                 link.tasks ? TasksWord : EventsWord, link.lastProblem, Moment(link.lastRead)});
}

std::optional<CalendarLink> ParseLink(QStringView line)
{
    const QStringList fields = Fields(line);
    // The first field must be exactly one of the two words, and the address must not be empty. The
    // sixth field is optional, so a line with five fields reads with an invalid lastRead.
    if (fields.size() < 5 || fields[1].isEmpty()
        || (fields[0] != ExportWord && fields[0] != SubscriptionWord))
        return std::nullopt;
    CalendarLink link;
    link.kind =
        fields[0] == ExportWord ? CalendarLink::Kind::KeptExport : CalendarLink::Kind::Subscription;
    link.address = fields[1];
    link.subject = fields[2];
    // Only the exact word "tasks" gives tasks; any other text reads as events.
    link.tasks = fields[3] == TasksWord;
    link.lastProblem = fields[4];
    link.lastRead = MomentOf(fields.value(5));
    return link;
}

// Both hold web addresses, which may carry a private token: for the user's
// eyes only.
const TableFile<CalendarOrigin> Origins{OriginsFile, CalendarOrigins, OriginLine, ParseOrigin,
                                        FileAccess::OwnerOnly};
const TableFile<CalendarLink> Links{LinksFile, CalendarLinks, LinkLine, ParseLink,
                                    FileAccess::OwnerOnly};
const TableFile<DeclinedItem> Declined{DeclinedFile, DeclinedItems, DeclinedLine, ParseDeclined,
                                       FileAccess::OwnerOnly};
const TableFile<CourseSubject> Courses{CoursesFile, CourseSubjects, CourseLine, ParseCourse,
                                       FileAccess::OwnerOnly};

} // namespace

void LoadCalendarFiles()
{
    Origins.Load();
    Declined.Load();
    Courses.Load();
    Links.Load();
}

bool WriteCalendarOriginsFile()
{
    // The && short-circuits: once origins fail to write, declined items and courses are not
    // attempted.
    return Origins.Write() && Declined.Write() && Courses.Write();
}

bool WriteCalendarLinksFile()
{
    return Links.Write();
}

bool SaveCalendarOrigins()
{
    return SaveStoreFile(StoreFile::CalendarItems);
}

bool SaveCalendarLinks()
{
    return SaveStoreFile(StoreFile::Calendars);
}

} // namespace MainM
