// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFile.h"

#include "DataFile.h"
#include "Lines.h"
#include "Unsaved.h"
#include "model/Tables.h"
#include "model/Workload.h"
#include "reminders/Reminders.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <array>

namespace MainM {

namespace {

const QString FileName = QStringLiteral("View.txt");
const QString StripsKey = QStringLiteral("strips");
const QString ClashDeadlinesKey = QStringLiteral("clash-deadlines");
const QString ClashHeavyKey = QStringLiteral("clash-heavy-deadlines");
const QString HeavyWeightingKey = QStringLiteral("heavy-weighting");
const QString ViewKey = QStringLiteral("view");
const QString RemindersKey = QStringLiteral("reminders");
const QString RemindDaysKey = QStringLiteral("remind-days-before");
const QString RemindHeavyDaysKey = QStringLiteral("remind-heavy-days-before");
const QString HiddenKey = QStringLiteral("hidden-subjects");
const QString ColumnView = QStringLiteral("column");
const QString TimeLineView = QStringLiteral("time-line");

// Maps each stacking value to its word in the file. Both loading and saving scan this table, so an
// unknown word in the file leaves Normal.
constexpr std::array<std::pair<StripStacking, const char*>, 3> StackingNames = {{
    {StripStacking::Normal, "normal"},
    {StripStacking::OnTop, "on-top"},
    {StripStacking::Below, "below"},
}};

// The file's lines as read, so that what this planner does not know stays.
QList<QPair<QString, QString>>& Entries()
{
    // Kept in read order, so a rewrite keeps the lines where they were and appends new keys at the
    // end.
    static QList<QPair<QString, QString>> entries;
    return entries;
}

void Set(const QString& key, const QString& value)
{
    // Only the first entry with the key is changed, and later duplicates stay as read. A key not
    // found is appended.
    for (auto& entry : Entries()) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    Entries() << qMakePair(key, value);
}

QString Get(const QString& key)
{
    // The first match wins. A missing key gives an empty string, which GetNumber fails to read, so
    // the fallback is used.
    for (const auto& entry : std::as_const(Entries())) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

// Written once the user chose other than the default; then kept.
void SetUnlessDefault(const QString& key, const QString& value, const QString& fallback)
{
    // For example, with view at its default "column" and no entry, nothing is written. Once
    // "view=time-line" exists, switching back writes "view=column", because the entry is no longer
    // empty. An entry with an empty value counts as absent.
    if (value != fallback || !Get(key).isEmpty())
        Set(key, value);
}

void SetNumber(const QString& key, int value, int fallback)
{
    SetUnlessDefault(key, QString::number(value), QString::number(fallback));
}

// Subject names, percent-encoded so that any name fits, comma-separated.
QString HiddenSubjects()
{
    QStringList names;
    // The loop runs up to and including SubjectCount, so SubjectCount is the last index, not a
    // count.
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        if (Subjects[size_t(i)]->Invisible)
            names << QString::fromLatin1(QUrl::toPercentEncoding(Subjects[size_t(i)]->SName));
    }
    return names.join(u',');
}

void HideSubjects(const QString& list)
{
    QSet<QString> hidden;
    // Names are compared in lower case, so hiding ignores case. Listed names matching no subject
    // are ignored.
    for (const QString& name : list.split(u',', Qt::SkipEmptyParts))
        hidden.insert(QUrl::fromPercentEncoding(name.toLatin1()).toLower());
    for (qint32 i = 0; i <= SubjectCount; ++i)
        Subjects[size_t(i)]->Invisible = hidden.contains(Subjects[size_t(i)]->SName.toLower());
}

// A whole number within the bounds, else `fallback`.
int GetNumber(const QString& key, int low, int high, int fallback)
{
    bool read = false;
    const int value = Get(key).toInt(&read);
    // For example, remind-days-before=30 with bounds 1 to 14 yields the fallback, as does a
    // non-number.
    return read && value >= low && value <= high ? value : fallback;
}

void ReadEntries(const QByteArray& bytes)
{
    // Entries are replaced, not merged, and WriteViewFile's merge relies on this.
    Entries().clear();
    const QString text = DecodeText(bytes);
    for (const QStringView line : SplitLines(text)) {
        const qsizetype equals = line.indexOf(u'=');
        // The split is on the first '=', so a value may itself contain '='. Lines without a key
        // before '=' are dropped and are not kept on rewrite.
        if (equals > 0)
            Entries() << qMakePair(line.first(equals).trimmed().toString(),
                                   line.sliced(equals + 1).trimmed().toString());
    }
}

// The settings over the entries as read: keys this planner does not know
// stay as they are.
QByteArray Content()
{
    // Unlike the other settings, strips is always written, whatever its value.
    for (const auto& [stacking, name] : StackingNames) {
        if (Stacking == stacking)
            Set(StripsKey, QLatin1String(name));
    }
    SetUnlessDefault(ViewKey, ViewMode == 0 ? ColumnView : TimeLineView, ColumnView);
    // A default-built ReminderSettings supplies the defaults that decide whether a value counts as
    // changed.
    const ReminderSettings reminding;
    SetUnlessDefault(RemindersKey, Reminding.on ? QStringLiteral("on") : QStringLiteral("off"),
                     QStringLiteral("on"));
    SetNumber(RemindDaysKey, Reminding.dayBefore, reminding.dayBefore);
    SetNumber(RemindHeavyDaysKey, Reminding.weekBefore, reminding.weekBefore);
    SetUnlessDefault(HiddenKey, HiddenSubjects(), QString());
    const ClashRule defaults;
    SetNumber(ClashDeadlinesKey, Clashes.deadlines, defaults.deadlines);
    SetNumber(ClashHeavyKey, Clashes.heavyDeadlines, defaults.heavyDeadlines);
    SetNumber(HeavyWeightingKey, Clashes.heavyWeighting, defaults.heavyWeighting);
    QString content;
    for (const auto& [key, value] : std::as_const(Entries()))
        content += key + u'=' + value + QStringLiteral("\r\n");
    return content.toUtf8();
}

} // namespace

void LoadViewFile()
{
    Entries().clear();
    // Reset before reading, so a missing or unreadable file leaves these at their defaults.
    Stacking = StripStacking::Normal;
    Clashes = {};
    const FileReading reading = ReadDataFile(FileName);
    // With no bytes, the entries stay empty. The next save then writes only changed settings.
    if (!reading.bytes)
        return;
    ReadEntries(*reading.bytes);
    for (const auto& [stacking, name] : StackingNames) {
        if (Get(StripsKey) == QLatin1String(name))
            Stacking = stacking;
    }
    // Any value other than "time-line", including a missing key, gives the column view.
    ViewMode = Get(ViewKey) == TimeLineView ? 1 : 0;
    const ReminderSettings reminding;
    // Reminders are on unless the value is exactly "off". Each lead falls back to its default when
    // it is outside its bounds.
    Reminding = {Get(RemindersKey) != QLatin1String("off"),
                 GetNumber(RemindDaysKey, 1, 14, reminding.dayBefore),
                 GetNumber(RemindHeavyDaysKey, 1, 28, reminding.weekBefore)};
    // Subjects must already be loaded, since each subject's Invisible is overwritten here.
    HideSubjects(Get(HiddenKey));
    const ClashRule defaults;
    // The clash bounds: 2 to 20 deadlines, 1 to 20 heavy deadlines, and 1 to 100 per cent
    // weighting.
    Clashes = {GetNumber(ClashDeadlinesKey, 2, 20, defaults.deadlines),
               GetNumber(ClashHeavyKey, 1, 20, defaults.heavyDeadlines),
               GetNumber(HeavyWeightingKey, 1, 100, defaults.heavyWeighting)};
}

bool WriteViewFile()
{
    // Changed meanwhile by another program: its keys are taken in, and this
    // planner's settings written over them.
    return SaveMerging(
        FileName, Content,
        [](const QByteArray&, const QByteArray& onDisk) {
            // The disk's entries replace the ones held. Content then sets this planner's keys over
            // them, so unknown keys written by the other program survive. The list returned is
            // always empty.
            ReadEntries(onDisk);
            return QStringList();
        },
        [](const QByteArray& bytes) {
            const QString text = DecodeText(bytes);
            const QList<QStringView> lines = SplitLines(text);
            return std::all_of(lines.begin(), lines.end(), [](QStringView line) {
                // The check passed to SaveMerging accepts bytes only when every line is blank or
                // has a non-empty key before '=', which are the lines ReadEntries keeps.
                return IsBlankLine(line) || line.indexOf(u'=') > 0;
            });
        });
}

bool SaveViewFile()
{
    // Goes through SaveStoreFile for the unsaved mark and the retries.
    return SaveStoreFile(StoreFile::View);
}

} // namespace MainM
