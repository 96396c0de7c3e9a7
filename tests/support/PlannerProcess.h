// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <sys/types.h>

// The real program as a process of its own, in a little machine inside a
// temporary folder: copied into a pupil's folder (a name of digits), with a
// home folder, so that its data store is made beside it. Without an X
// server it runs on Qt's offscreen platform.
class PlannerProcess
{
public:
    explicit PlannerProcess(const QString& pupil = QStringLiteral("012345"));
    ~PlannerProcess();
    PlannerProcess(const PlannerProcess&) = delete;
    PlannerProcess& operator=(const PlannerProcess&) = delete;

    // A path inside the machine; "" is its top.
    QString Path(const QString& relative = {}) const;
    QString Program() const;
    QString StorePath(const QString& name = {}) const;
    void WriteStore(const QString& name, const QByteArray& content) const;
    QByteArray ReadStore(const QString& name) const;
    QProcessEnvironment& Environment() { return m_env; }

    // Runs it as that user (the test must be root): the whole machine is
    // handed over to the user first.
    void RunAs(uid_t uid);
    // Starts the planner; returns at once.
    void Start(const QStringList& arguments = {});
    QProcess& Process() { return m_planner; }
    bool Running() const { return m_planner.state() == QProcess::Running; }
    // Sends the running planner a signal.
    void Signal(int signal);
    // Waits for it to end by itself; false when it did not in time.
    bool WaitForExit(int milliseconds = 30000);

    // Another start of the same program, run to its end.
    struct Run
    {
        int status = -1; // -1: it did not end in time, or crashed
        QByteArray out;
        QByteArray err;
    };
    Run RunOnce(const QStringList& arguments, int milliseconds = 60000) const;

private:
    QStringList Command(const QStringList& arguments, QString* program) const;

    QTemporaryDir m_dir;
    QString m_pupil;
    QProcessEnvironment m_env;
    QProcess m_planner;
    uid_t m_uid = 0;
    bool m_otherUser = false;
};

// Polls until the condition holds, letting events run; false when the time
// ran out.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 30000);
