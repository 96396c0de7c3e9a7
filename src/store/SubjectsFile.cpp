// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjectsFile.h"

#include "DataFile.h"
#include "Lines.h"
#include "Merge.h"
#include "Unsaved.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace MainM {

namespace {

const QString FileName = QStringLiteral("Subjects.txt");

QByteArray Content()
{
    QString content;
    // The loop runs through SubjectCount inclusive, so it treats SubjectCount as the last index
    // into Subjects.
    for (qint32 i = 0; i <= SubjectCount; ++i)
        AppendSubjectLine(content, Subjects[size_t(i)]->SName, *Subjects[size_t(i)]->Colour);
    return content.toUtf8();
}

// A subject is known by its name in any letter case; its fields are the
// name as written and the colour.
KeyedRecord RecordOf(const SubjectDef& subject)
{
    // Case folding makes "Maths" and "maths" one key. The colour is kept as the text of its
    // integer.
    return {subject.SName.toCaseFolded(),
            {subject.SName, QString::number(subject.Colour->getInt())}};
}

std::vector<KeyedRecord> RecordsIn(const QByteArray& bytes)
{
    std::vector<KeyedRecord> records;
    const QString text = DecodeText(bytes);
    for (const QStringView line : SplitLines(text)) {
        // Blank lines are skipped. Every other line is parsed, and its result is dereferenced.
        if (!IsBlankLine(line))
            records.push_back(RecordOf(*ParseSubjectLine(line)));
    }
    // Records read from a file go through NumberRepeatedKeys, as mine does below, so both sides of
    // the merge treat repeated names alike.
    NumberRepeatedKeys(records);
    return records;
}

QString ClashLine(const FieldClash& clash, const QHash<QString, KeyedRecord>& mine)
{
    // The name comes from our own record. A key missing from `mine` gives an empty name.
    const QString name = ExpandStr(mine.value(clash.key).fields.value(0));
    // Field 0 is the name. Any other field number is reported as a colour clash.
    if (clash.field == 0)
        return QCoreApplication::translate(
                   "MainM", "\"%1\", name: kept yours; the other program had \"%2\".")
            .arg(name, ExpandStr(clash.theirs));
    // Their field is the colour's integer text, turned back into a colour so it can be shown by
    // name.
    ColourTriplet theirs;
    theirs.SetFromInt(clash.theirs.toInt());
    return QCoreApplication::translate("MainM",
                                       "\"%1\", colour: kept yours; the other program had %2.")
        .arg(name, theirs.getColor().name());
}

// The table becomes the merge; the subjects it holds keep their records,
// and with them whether they are hidden.
QStringList Merge(const QByteArray& lastKnown, const QByteArray& onDisk)
{
    std::vector<KeyedRecord> mine;
    for (const auto& subject : Subjects)
        mine.push_back(RecordOf(*subject));
    NumberRepeatedKeys(mine);
    QHash<QString, std::shared_ptr<SubjectDef>> held;
    QHash<QString, KeyedRecord> mineByKey;
    // Pairs keys with subjects by position. This holds only while `mine` stays in the same order
    // as Subjects, one record per subject.
    for (size_t i = 0; i < mine.size(); ++i) {
        held.insert(mine[i].key, Subjects[i]);
        mineByKey.insert(mine[i].key, mine[i]);
    }
    const KeyedMerge merge = MergeByKey(RecordsIn(lastKnown), mine, RecordsIn(onDisk));
    // The table is cleared only after `held` shares every existing subject. Those objects, and
    // their Invisible flags, survive and are added back.
    ClearSubjects();
    for (const KeyedRecord& record : merge.records) {
        std::shared_ptr<SubjectDef> subject = held.value(record.key);
        // A record with no held subject, one the other program added, gets a new SubjectDef with a
        // colour of its own.
        if (!subject) {
            subject = std::make_shared<SubjectDef>();
            subject->Colour = std::make_shared<ColourTriplet>();
        }
        subject->SName = record.fields.value(0);
        // An empty or non-numeric colour field gives 0.
        subject->Colour->SetFromInt(record.fields.value(1).toInt());
        AddSubjectEntry(std::move(subject));
    }
    QStringList told;
    // The heading is added only when there are clashes. With none, the returned list is empty.
    if (!merge.clashes.empty())
        told << QCoreApplication::translate(
            "MainM", "Where you both changed the same thing, Duetide kept yours:");
    for (const FieldClash& clash : merge.clashes)
        told << ClashLine(clash, mineByKey);
    return told;
}

} // namespace

void FillSubjects(const QByteArray& bytes)
{
    QSet<QString> hidden;
    // Hidden names are kept in lower case, so a subject stays hidden after a reload even if its
    // name's letter case differs.
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        if (Subjects[size_t(i)]->Invisible)
            hidden.insert(Subjects[size_t(i)]->SName.toLower());
    }
    // Cleared only after the hidden names are collected, because collecting them reads the old
    // subjects.
    ClearSubjects();
    const QString text = DecodeText(bytes);
    for (const QStringView line : SplitLines(text)) {
        if (!IsBlankLine(line)) {
            std::shared_ptr<SubjectDef> subject = ParseSubjectLine(line);
            subject->Invisible = hidden.contains(subject->SName.toLower());
            AddSubjectEntry(std::move(subject));
        }
    }
}

bool LoadSubjects()
{
    const FileReading reading = ReadDataFile(FileName);
    // Any failure, including a missing file, shows the message and returns false. The subjects are
    // left unchanged.
    if (!reading.bytes) {
        platform::ShowMessage(UnreadableDataFileText(
            QCoreApplication::translate("MainM", "NilObjectException in LoadSubject"), FileName,
            reading.reason));
        return false;
    }
    // Clearing first leaves FillSubjects no hidden names to carry over, so every subject loaded
    // here starts visible.
    ClearSubjects();
    FillSubjects(*reading.bytes);
    return true;
}

bool WriteSubjectsFile()
{
    // Content supplies the plain write, and Merge rebuilds the table from the last known file, our
    // subjects and the file now on disk.
    return SaveMerging(FileName, Content, Merge, ReadsAsSubjectsFile);
}

bool SaveSubjects()
{
    return SaveStoreFile(StoreFile::Subjects);
}

} // namespace MainM
