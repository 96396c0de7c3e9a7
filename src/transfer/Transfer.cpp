// SPDX-License-Identifier: GPL-3.0-or-later
#include "Transfer.h"

#include "TransferFile.h"
#include "list/DisplayList.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Dialogs.h"
#include "store/ProjectsFile.h"
#include "store/SafeRead.h"
#include "store/SafeSave.h"
#include "store/SubjectsFile.h"

#include <QDir>
#include <QStandardPaths>

namespace MainM {

namespace {

// The user's Documents folder, where both dialogs start.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QString();
}

// Adds the dot and the extension unless the path already ends in them, in any letter case. With
// "dtxf", "plan" becomes "plan.dtxf" and "plan.DTXF" stays as it is. A path shorter than the
// suffix always gets it added.
QString WithSuffix(const QString& path, const QString& extension)
{
    const QString suffix = u'.' + extension;
    return path.right(suffix.size()).toLower() == suffix ? path : path + suffix;
}

} // namespace

std::vector<std::shared_ptr<ProjectDef>> FindProjectsBySubject(const QString& name)
{
    std::vector<std::shared_ptr<ProjectDef>> found;
    // ProjectCount is the index of the last project, so the bound is inclusive. The table's shared
    // records are collected, not new ones, so changes made through them reach the table.
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (Projects[size_t(i)]->Subject.compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(Projects[size_t(i)]);
    }
    return found;
}

void ExportSubject(const QString& subjectName, const QString& newName)
{
    const std::shared_ptr<SubjectDef> found = FindSubject(subjectName);
    // FindSubject's answer is used only when its name matches the asked name, ignoring case.
    // Otherwise no file is asked for and nothing is written.
    if (found->SName.compare(subjectName, Qt::CaseInsensitive) != 0)
        return;
    const SubjectDef& subject = *found;
    const QString exportName = newName.isEmpty() ? subject.SName : newName;
    const TransferFileType type = SubjectTransferType();
    // The suggested file name is the name the subject will carry in the file, with each slash
    // turned into a dash.
    QString suggested = exportName;
    suggested.replace(u'/', u'-'); // no folder in a file name
    const QString chosen = platform::ChooseFileToSave(
        {tr("Export Subject"), tr("Please choose a file name and location for the export file"),
         DocumentsFolder(), type.NameFilter(), suggested + u'.' + type.extension});
    if (chosen.isEmpty())
        return;
    // The extension is added when the user left it off, so the file matches the import dialog's
    // filter later.
    const QString path = WithSuffix(chosen, type.extension);

    // Projects are gathered under the subject's stored name and then narrowed to the open ones, so
    // delivered projects stay out of the file.
    std::vector<std::shared_ptr<ProjectDef>> projects = FindProjectsBySubject(subject.SName);
    std::erase_if(projects, [](const auto& p) { return !p->IsOpen(); });
    const QString reason =
        WriteWholeFile(path, WriteTransfer(exportName, *subject.Colour, projects));
    // An empty reason means the whole file was written. Any other reason is shown with the path in
    // the platform's separators.
    if (!reason.isEmpty())
        platform::ShowMessage(
            tr("Duetide could not write \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason));
}

void ImportSubject()
{
    const TransferFileType type = SubjectTransferType();
    const QString path = platform::ChooseFileToOpen({tr("Import Subject"),
                                                     tr("Please open the file you wish to import."),
                                                     DocumentsFolder(),
                                                     type.NameFilter(),
                                                     {}});
    if (!path.isEmpty())
        ImportSubjectFile(path);
}

void ImportSubjectFile(const QString& path)
{
    // A subject with its projects is a few kilobytes; anything far larger,
    // a device or a pipe is no transfer file, and must not hang the planner.
    const FileReading file = ReadWholeFile(path, MaxTransferFileSize);
    if (!file.bytes) {
        platform::ShowMessage(tr("Duetide could not open \"%1\": %2.")
                                  .arg(QDir::toNativeSeparators(path), file.reason));
        return;
    }
    // Any other file chosen by mistake must not put rubbish into the store.
    const TransferReading reading = ReadTransfer(*file.bytes);
    if (!reading.content) {
        platform::ShowMessage(tr("This file is not a Duetide subject transfer file.") + u'\n'
                              + tr("Line %1 cannot be read.").arg(reading.badLine));
        return;
    }
    // False means the new projects would not fit. MergeTransfer has then added nothing, so there
    // is nothing to redraw or save.
    if (!MergeTransfer(*reading.content)) {
        platform::ShowMessage(tr("Duetide could not import \"%1\": %2.")
                                  .arg(QDir::toNativeSeparators(path), NoRoomForProjects()));
        return;
    }
    // The list is rebuilt and both data files are saved only after a merge succeeds, subjects
    // before projects.
    DisplayList();
    SaveSubjects();
    SaveProjects();
}

} // namespace MainM
