// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The program's modal dialogs. Tests install a script that answers them in
// place of a person and sees what was asked.
namespace platform {

struct DialogRequest
{
    enum class Kind {
        Message,
        Notice,
        Question,
        RetryOrQuit,
        Choice,
        SelectFolder,
        OpenFile,
        SaveFile
    };
    Kind kind = Kind::Message;
    QString title;
    QString text; // the message, the question or the prompt
    // File dialogs only:
    QString initialFolder;
    QString suggestedName;
    QString filter;      // "Duetide Subject Transfer (*.dtxf)"
    QStringList choices; // Choice: the buttons, in order; Notice: its action, if any
};

struct DialogAnswer
{
    bool accepted = false; // OK/Yes, or a folder or file was chosen
    QString path;          // the folder or file chosen
    int choice = -1;       // Choice: the button pressed, -1 for Escape or the close box; Notice: 0
                           // presses its action
};

using DialogScript = std::function<DialogAnswer(const DialogRequest&)>;
// An empty script brings the real dialogs back.
void SetDialogScript(DialogScript script);

// The planner's main window, which its dialogs and messages stand in front
// of (transient for it), so that none of them can be lost behind it.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// A message with an OK button.
void ShowMessage(const QString& text);
// A message that waits for nobody: it takes no focus and stops nothing, for
// what happened in the background.
void ShowNotice(const QString& text);
// The same with a button besides OK that does something about it while
// the message is up ("Undo").
void ShowNoticeWithAction(const QString& text, const QString& action,
                          std::function<void()> onAction);
// A question with Yes and No and a caution icon; true for Yes.
bool AskYesNo(const QString& text);
// Retry or Quit Anyway, with a caution icon; true for Retry.
bool AskRetryOrQuit(const QString& text);
// A question with a button for each answer, the first the default and the
// last the one Escape and the close box give; the index of the answer.
int AskChoice(const QString& text, const QStringList& choices);
// A folder chooser; an empty text when the user cancels.
QString SelectFolder(const QString& title, const QString& prompt);

// Open and save dialogs for one kind of file, starting in `folder`; an empty
// text when the user cancels.
struct FileDialog
{
    QString title;
    QString prompt;
    QString folder;
    QString filter;
    QString suggestedName; // save dialogs only
};
QString ChooseFileToOpen(const FileDialog& dialog);
QString ChooseFileToSave(const FileDialog& dialog);

} // namespace platform
