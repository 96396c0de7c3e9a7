// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarksFile.h"

#include "RecordFile.h"
#include "Unsaved.h"
#include "model/MarkRecords.h"

#include <QUrl>

namespace MainM {

// The tables of "Marks.txt". Fill replaces both whole, and LinesOf borrows them and then puts them
// back.
std::vector<ProjectMark> ProjectMarks;
std::vector<SubjectTarget> SubjectTargets;

namespace {

const QString FileName = QStringLiteral("Marks.txt");
const QString MarkWord = QStringLiteral("mark");
const QString TargetWord = QStringLiteral("target");

// Percent-encoding each field keeps tabs and line ends inside a field from splitting the record.
// The encoded bytes are ASCII, so reading them as Latin-1 loses nothing.
QString Line(const QStringList& fields)
{
    QStringList encoded;
    for (const QString& field : fields)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(field));
    return encoded.join(u'\t') + QStringLiteral("\r\n");
}

QStringList Fields(QStringView line)
{
    QStringList fields;
    for (const QStringView field : line.split(u'\t'))
        fields << QUrl::fromPercentEncoding(field.toLatin1());
    return fields;
}

// Tenths to text with one decimal: 785 gives "78.5" and 1000 gives "100.0". TenthsOf keeps the
// value within 0 to 1000.
QString Percent(qint16 tenths)
{
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

// Accepts 0 to 100 per cent and rounds to the nearest tenth: "78.46" gives 784.6, which rounds to
// 785.
std::optional<qint16> TenthsOf(const QString& text)
{
    bool read = false;
    const double value = text.toDouble(&read);
    if (!read || value < 0 || value > 100)
        return std::nullopt;
    return qint16(qRound(value * 10));
}

QString MarkLine(const ProjectMark& mark)
{
    return Line({MarkWord, QString::number(mark.projectId), mark.subject, Percent(mark.mark)});
}

// Fields after the fourth are ignored. An ID outside 0 to 32767 rejects the line, so the qint16
// cast cannot wrap.
std::optional<ProjectMark> ParseMark(QStringView line)
{
    const QStringList fields = Fields(line);
    bool idRead = false;
    if (fields.size() < 4 || fields[0] != MarkWord)
        return std::nullopt;
    const int id = fields[1].toInt(&idRead);
    const std::optional<qint16> mark = TenthsOf(fields[3]);
    if (!idRead || id < 0 || id > 32767 || !mark)
        return std::nullopt;
    return ProjectMark{qint16(id), fields[2], *mark};
}

QString TargetLine(const SubjectTarget& target)
{
    return Line({TargetWord, target.subject, Percent(target.target)});
}

// Unlike a mark, a target with an empty subject is dropped.
std::optional<SubjectTarget> ParseTarget(QStringView line)
{
    const QStringList fields = Fields(line);
    if (fields.size() < 3 || fields[0] != TargetWord || fields[1].isEmpty())
        return std::nullopt;
    const std::optional<qint16> target = TenthsOf(fields[2]);
    if (!target)
        return std::nullopt;
    return SubjectTarget{fields[1], *target};
}

// One file of two kinds of line: each table reads its own and passes over
// the other's.
void Fill(const QByteArray& bytes)
{
    ProjectMarks.clear();
    SubjectTargets.clear();
    const QString text = DecodeText(bytes);
    // A mark is tried first. A line that is neither a mark nor a target is dropped.
    for (const QStringView line : SplitLines(text)) {
        if (std::optional<ProjectMark> mark = ParseMark(line))
            ProjectMarks.push_back(*mark);
        else if (std::optional<SubjectTarget> target = ParseTarget(line))
            SubjectTargets.push_back(*target);
    }
}

QStringList Lines()
{
    QStringList lines;
    for (const ProjectMark& mark : ProjectMarks)
        lines << MarkLine(mark);
    for (const SubjectTarget& target : SubjectTargets)
        lines << TargetLine(target);
    return lines;
}

// Parses bytes into lines written exactly as Lines() writes them, so the merge compares like with
// like. The live tables are restored afterwards.
QStringList LinesOf(const QByteArray& bytes)
{
    const std::vector<ProjectMark> marks = ProjectMarks;
    const std::vector<SubjectTarget> targets = SubjectTargets;
    Fill(bytes);
    const QStringList lines = Lines();
    ProjectMarks = marks;
    SubjectTargets = targets;
    return lines;
}

// Blank lines pass, so an empty file counts as a marks file.
bool ReadsAsMarks(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    return std::all_of(lines.begin(), lines.end(), [](QStringView line) {
        return IsBlankLine(line) || ParseMark(line) || ParseTarget(line);
    });
}

} // namespace

void LoadMarksFile()
{
    // Cleared first, so a missing or unreadable file leaves both tables empty.
    ProjectMarks.clear();
    SubjectTargets.clear();
    if (const FileReading reading = ReadDataFile(FileName); reading.bytes)
        Fill(*reading.bytes);
}

bool WriteMarksFile()
{
    return SaveMerging(
        FileName, [] { return Lines().join(QString()).toUtf8(); },
        [](const QByteArray& lastKnown, const QByteArray& onDisk) {
            // The merged lines become the tables through Fill. The empty list returned means there
            // is nothing to tell the user.
            const QStringList merged = MergeRecords(LinesOf(lastKnown), Lines(), LinesOf(onDisk));
            Fill(merged.join(QString()).toUtf8());
            return QStringList();
        },
        ReadsAsMarks);
}

bool SaveMarksFile()
{
    return SaveStoreFile(StoreFile::Marks);
}

} // namespace MainM
