// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubjectsFile.h"

#include "DataFile.h"
#include "Lines.h"
#include "Merge.h"
#include "Unsaved.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QSet>

namespace MainM {

namespace {

const QString FileName = QStringLiteral("Subjects.txt");

QByteArray Content()
{
    QString content;
    for (qint32 i = 0; i <= SubjectCount; ++i)
        AppendSubjectLine(content, Subjects[size_t(i)]->SName, *Subjects[size_t(i)]->Colour);
    return content.toUtf8();
}

// The file's lines as the planner writes them.
QStringList Records(const QByteArray& bytes)
{
    QStringList records;
    const QString text = DecodeText(bytes);
    for (const QStringView line : SplitLines(text)) {
        if (!IsBlankLine(line)) {
            const std::shared_ptr<SubjectDef> subject = ParseSubjectLine(line);
            records << SubjectLine(subject->SName, *subject->Colour);
        }
    }
    return records;
}

} // namespace

void FillSubjects(const QByteArray& bytes)
{
    QSet<QString> hidden;
    for (qint32 i = 0; i <= SubjectCount; ++i) {
        if (Subjects[size_t(i)]->Invisible)
            hidden.insert(Subjects[size_t(i)]->SName.toLower());
    }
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
    if (!reading.bytes) {
        platform::ShowMessage(
            QCoreApplication::translate("MainM", "NilObjectException in LoadSubject") + u'\n'
            + reading.reason);
        return false;
    }
    ClearSubjects();
    FillSubjects(*reading.bytes);
    return true;
}

bool WriteSubjectsFile()
{
    return SaveMerging(FileName, Content,
                       [](const QByteArray& lastKnown, const QByteArray& mine,
                          const QByteArray& onDisk) {
                           const QStringList merged =
                               MergeRecords(Records(lastKnown), Records(mine), Records(onDisk));
                           FillSubjects(merged.join(QString()).toUtf8());
                       });
}

bool SaveSubjects()
{
    return SaveStoreFile(StoreFile::Subjects);
}

} // namespace MainM
