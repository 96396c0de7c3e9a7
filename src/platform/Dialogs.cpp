// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace platform {

namespace {

// A function-local QPointer, built on first use; it reads as null once the stored window has been
// destroyed, so Owner never gets a dangling widget.
QPointer<QWidget>& Main()
{
    static QPointer<QWidget> window;
    return window;
}

// The window a message or a file dialog stands in front of.
QWidget* Owner()
{
    // The active window comes first, so a dialog opened from another dialog stands in front of
    // that one; with none active, the main window owns it, which is null until SetMainWindow is
    // called.
    QWidget* active = QApplication::activeWindow();
    return active ? active : Main().data();
}

// Empty until SetDialogScript installs one; std::function's boolean test is what tells Scripted
// whether a test is answering.
DialogScript& Script()
{
    static DialogScript script;
    return script;
}

// No answer when no script is installed, so each caller falls through to its real Qt dialog; with
// a script, whatever it returns is the answer and no dialog is shown.
std::optional<DialogAnswer> Scripted(const DialogRequest& request)
{
    if (!Script())
        return std::nullopt;
    return Script()(request);
}

// Fills only kind, title and text; folder, suggested name, filter and choices stay empty for
// callers that need them.
DialogRequest Request(DialogRequest::Kind kind, const QString& title, const QString& text)
{
    return {kind, title, text, {}, {}, {}, {}};
}

// Qt's own file dialog for folders, opening and saving: the platform ones
// have no place for a prompt, which goes under the dialog's fields.
QString ChooseInFileDialog(DialogRequest::Kind kind, const FileDialog& request)
{
    // A scripted answer gives its path only when accepted and an empty string otherwise, the same
    // as a cancelled real dialog.
    if (const auto answer = Scripted({kind,
                                      request.title,
                                      request.prompt,
                                      request.folder,
                                      request.suggestedName,
                                      request.filter,
                                      {}}))
        return answer->accepted ? answer->path : QString();

    QFileDialog dialog(Owner(), request.title, request.folder, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The cast gives null if the dialog's layout is not a grid, and the dialog then shows without
    // its prompt.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* label = new QLabel(request.prompt, &dialog);
        label->setWordWrap(true);
        // A new row below every existing one, spanning all columns; the label's parent is the
        // dialog, which deletes it.
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    switch (kind) {
    case DialogRequest::Kind::SelectFolder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    case DialogRequest::Kind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    default:
        // OpenFile, and any kind not named above, asks for one existing file.
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    }
    // Applied to whichever kind passes a name, open dialogs included.
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    // A rejected dialog and an accepted one with nothing selected both give an empty string, the
    // callers' sign of cancelling; otherwise the first selected path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void SetMainWindow(QWidget* window)
{
    Main() = window;
}

QWidget* MainWindow()
{
    return Main();
}

void SetDialogScript(DialogScript script)
{
    Script() = std::move(script);
}

void ShowMessage(const QString& text)
{
    if (Scripted(Request(DialogRequest::Kind::Message, {}, text)))
        return;
    // No icon and no title; exec blocks in a nested event loop until OK, Escape or the close box.
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, Owner());
    box.exec();
}

void ShowNotice(const QString& text)
{
    if (Scripted(Request(DialogRequest::Kind::Notice, {}, text)))
        return;
    // On the heap because show() returns at once: WA_DeleteOnClose frees the box when it closes,
    // and an owner, being its parent, frees it earlier if destroyed first.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Duetide"), text,
                                QMessageBox::Ok, Owner());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void ShowNoticeWithAction(const QString& text, const QString& action,
                          std::function<void()> onAction)
{
    DialogRequest request = Request(DialogRequest::Kind::Notice, {}, text);
    // The action goes in as the only choice, so a script answers 0 to press it; any other choice,
    // the default -1 included, only dismisses the notice.
    request.choices = {action};
    if (const auto answer = Scripted(request)) {
        if (answer->choice == 0)
            onAction();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Duetide"), text,
                                QMessageBox::Ok, Owner());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowModality(Qt::NonModal);
    QPushButton* button = box->addButton(action, QMessageBox::ActionRole);
    // Escape is OK, as it is in a notice of one button.
    box->setEscapeButton(QMessageBox::Ok);
    // An action button would close the box without a word otherwise.
    QObject::connect(button, &QPushButton::clicked, box,
                     [onAction = std::move(onAction)] { onAction(); });
    box->show();
}

bool AskYesNo(const QString& text)
{
    if (const auto answer = Scripted(Request(DialogRequest::Kind::Question, {}, text)))
        return answer->accepted;
    // Only an exact Yes returns true; No, Escape and the close box all give false.
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Yes | QMessageBox::No,
                    Owner());
    return box.exec() == QMessageBox::Yes;
}

bool AskRetryOrQuit(const QString& text)
{
    if (const auto answer = Scripted(Request(DialogRequest::Kind::RetryOrQuit, {}, text)))
        return answer->accepted;
    // No standard buttons, so Retry and Quit Anyway are the only two; the quit label is translated
    // in the "platform" context.
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, Owner());
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    box.addButton(QCoreApplication::translate("platform", "Quit Anyway"),
                  QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // Only a click on Retry counts; Quit Anyway, Escape or the close box all give false.
    return box.clickedButton() == retry;
}

int AskChoice(const QString& text, const QStringList& choices)
{
    // With three choices last is 2, so a script answering 5 or -1 yields 2, the Escape answer;
    // with no choices last is -1 and every path returns -1.
    const int last = int(choices.size()) - 1;
    DialogRequest request = Request(DialogRequest::Kind::Choice, {}, text);
    request.choices = choices;
    if (const auto answer = Scripted(request))
        return answer->choice >= 0 && answer->choice <= last ? answer->choice : last;
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, Owner());
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    if (!buttons.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    // indexOf gives -1 when no button of ours was clicked, mapped to last as Escape would be.
    const int pressed = int(buttons.indexOf(box.clickedButton()));
    return pressed >= 0 ? pressed : last;
}

QString SelectFolder(const QString& title, const QString& prompt)
{
    // No folder, filter or suggested name: the dialog opens where Qt starts by default.
    return ChooseInFileDialog(DialogRequest::Kind::SelectFolder, {title, prompt, {}, {}, {}});
}

QString ChooseFileToOpen(const FileDialog& dialog)
{
    return ChooseInFileDialog(DialogRequest::Kind::OpenFile, dialog);
}

QString ChooseFileToSave(const FileDialog& dialog)
{
    return ChooseInFileDialog(DialogRequest::Kind::SaveFile, dialog);
}

} // namespace platform
