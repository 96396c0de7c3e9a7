// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"
#include "widgets/Dialog.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The project editor: every property of one project. Done stores them,
// rebuilds the list and saves; the close box leaves the project as it was.
class ProjPropF : public Dialog
{
    Q_OBJECT

public:
    ProjPropF();

    // Fills the subject and class lists, selects the current entries and
    // shows the window; returns when it has closed, true when by Done.
    bool Display();
    // Notes this long open read-only and shortened: an editor takes seconds
    // to lay out a few hundred kilobytes on one line.
    static constexpr qsizetype NotesEditLimit = 32 * 1024;
    // Shows the notes, or their beginning, read-only, when they are too long.
    void SetNotes(const QString& notes);
    bool NotesShortened() const { return m_notesShortened; }
    // The notes as typed, or as they were given when shown shortened.
    QString Notes() const;

    // The texts the fields show; what they showed at opening tells which
    // fields the user left alone.
    struct Texts
    {
        QString name, subject, dueDate, weighting, notes, mark;
        int classIndex = -1;
        bool operator==(const Texts&) const = default;
    };
    Texts Shown() const;
    Texts Opening;
    ProjectDef Opened; // the project as it was when the editor opened

    QString Subject;              // the subject name Done will store
    qint16 ClassV = 0;            // the class to preselect
    qint16 WeightingV = 0;        // what the weighting text stands for
    std::optional<qint16> EditID; // the ID of the project edited; none for a new one

    QLineEdit* NameTxt;
    QComboBox* SubjectCmb;
    QLineEdit* DueDateTxt;
    QLineEdit* WeightTxt;
    QComboBox* ClassCmb;
    QPlainTextEdit* NotesTxt;
    QLineEdit* MarkTxt;
    QPushButton* DoneBut;

private:
    void Open();
    void WeightTxt_TextChange(const QString& text);
    void SubjectCmb_TextChanged(const QString& text);
    // A subject that is not a registered one leaves its strip grey: said
    // beside the box, with a button that registers it.
    void ShowSubjectHint();
    void AddSubjectBut_Action();
    void DueDateTxt_TextChange();
    void DoneBut_Action();
    void ShowDateError(bool shown);
    // Tells of the other deadlines in the week of the date typed, when they
    // crowd it; Done is never held up by it.
    void ShowCrowd();

    QWidget* DateErrorLbl;
    QWidget* ClashLbl;
    QWidget* UnknownSubjectLbl;
    QPushButton* AddSubjectBut;
    QWidget* NotesShortenedLbl;
    bool Updating = false;
    bool m_notesShortened = false;
    QString m_notes;
    QWidget* m_markLbl = nullptr;
};
