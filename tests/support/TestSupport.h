// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/App.h"
#include "model/Records.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <QTest>
#include <functional>
#include <memory>

// A whole little machine inside a temporary folder: a volume, a home folder,
// and the program file placed somewhere on the volume. The start-up then runs
// against it as it would against the real disk.
class TempVolume
{
public:
    TempVolume();
    ~TempVolume();
    TempVolume(const TempVolume&) = delete;
    TempVolume& operator=(const TempVolume&) = delete;

    // Paths are relative to the volume's top; "" is the top itself.
    QString Path(const QString& relative = {}) const;
    void MakeFolder(const QString& relative) const;
    void WriteFile(const QString& relative, const QByteArray& content) const;
    QByteArray ReadFile(const QString& relative) const;
    bool Exists(const QString& relative) const;

    // Puts the program file there (creating its folders), makes `home` the
    // user's home folder and `volumeTop` the top of the volume; with
    // `systemVolume` the volume is the one the system is installed on.
    void PlaceProgram(const QString& relative, const QString& home = QStringLiteral("home/user"),
                      const QString& volumeTop = {}, bool systemVolume = false);

private:
    QTemporaryDir m_dir;
};

// A data store in a temporary folder, made the planner's DataRoot.
class TempStore
{
public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    QString Path(const QString& name = {}) const;
    void Write(const QString& name, const QByteArray& content) const;
    QByteArray Read(const QString& name) const;
    bool Exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Answers the program's dialogs in place of a person, in order, and keeps
// what was asked. Unexpected dialogs are answered "cancel" and fail the test
// at the end through Unanswered().
class ScriptedDialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    void Answer(platform::DialogAnswer answer) { m_answers << answer; }
    void AnswerYes() { Answer({true, {}}); }
    void AnswerNo() { Answer({false, {}}); }
    void Choose(const QString& path) { Answer({true, path}); }    // a folder or a file
    void AnswerChoice(int choice) { Answer({true, {}, choice}); } // a button, by index

    const QList<platform::DialogRequest>& Asked() const { return m_asked; }
    int Unanswered() const { return m_unanswered; }

private:
    QList<platform::DialogAnswer> m_answers;
    QList<platform::DialogRequest> m_asked;
    int m_unanswered = 0;
};

// Back to an empty planner: strips and bar gone, tables emptied, settings,
// quit request and pinned date back to their defaults.
void ResetPlanner();
// Empties the tables and closes their strips; the bar and the store stay.
void ClearTables();

// Starts the planner as the program does, on a new data store inside
// `volume`; the button bar is then up.
void StartPlanner(TempVolume& volume);

// A planner running on a new data store in a temporary volume: Start() in a
// test's init(), Stop() in its cleanup(). The store's files are named by
// their file names.
class RunningPlanner
{
public:
    // Starts from an empty planner; a valid `today` pins the date.
    void Start(const QDate& today = {});
    // Ends the planner and starts it again on the same store and day.
    void Restart();
    void Stop();

    QString StorePath(const QString& name) const;
    QByteArray ReadStore(const QString& name) const;
    // A file laid out for the test: the planner takes it as never read, so
    // that its next save writes its tables without merging this in.
    void WriteStore(const QString& name, const QByteArray& content) const;
    bool InStore(const QString& name) const;

private:
    std::unique_ptr<TempVolume> m_volume;
    QDate m_today;
};

// A real web server on 127.0.0.1 (Python's http.server) serving a folder.
class LocalWebServer
{
public:
    explicit LocalWebServer(const QString& folder);
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    bool Running() const { return !m_base.isEmpty(); }
    // The address of a file in the folder; `path` may carry a query.
    QString Address(const QString& path) const { return m_base + path; }
    void Stop();

private:
    std::unique_ptr<QProcess> m_server;
    QString m_base;
};

// A web server on 127.0.0.1 that answers at its worst, by path (see
// tests/calendar/hostile_server.py), and tells when a client went away in
// the middle of an answer.
class HostileWebServer
{
public:
    HostileWebServer();
    ~HostileWebServer();
    HostileWebServer(const HostileWebServer&) = delete;
    HostileWebServer& operator=(const HostileWebServer&) = delete;

    bool Running() const { return !m_base.isEmpty(); }
    QString Address(const QString& path) const { return m_base + path; }
    // Whether a client went away from an answer to `path` so far.
    bool SawClosed(const QString& path);

private:
    std::unique_ptr<QProcess> m_server;
    QString m_base;
    QString m_said;
};

// A file's bytes; nothing when it cannot be read.
QByteArray FileContent(const QString& path);

// A subject or a project for a test's tables. Projects made after
// ClearTables() get the IDs 0, 1, 2, ...: no two open projects share one.
std::shared_ptr<SubjectDef> MakeSubject(const QString& name, QColor colour = QColor(128, 128, 128));
std::shared_ptr<ProjectDef> MakeProject(const QString& name, const QString& subject, qint32 dueDate,
                                        qint16 classV = ClassNormal);

// Runs `act` on the modal window of type W as soon as it is up, from inside
// its exec(): the way a test drives a modal window.
void WhenModalIsUp(const std::function<bool(QWidget*)>& isTheOne,
                   const std::function<void(QWidget*)>& act);
template <typename W> void WhenModal(const std::function<void(W*)>& act)
{
    WhenModalIsUp([](QWidget* w) { return qobject_cast<W*>(w) != nullptr; },
                  [act](QWidget* w) { act(qobject_cast<W*>(w)); });
}

// Runs `act` on the popup (a menu) as soon as it is up, from inside its
// exec().
void WhenPopupIsUp(const std::function<void(QWidget*)>& act);

// A control of a window by its name.
template <typename C> C* Control(QWidget* window, const char* name)
{
    C* control = window->findChild<C*>(QLatin1String(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Like QTEST_MAIN, but with the program's own application object, so that
// windows get the program's font and handlers.
#define DUETIDE_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        App app(argc, argv);                                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
