// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "app/InstanceChannel.h"
#include "list/ListWindowF.h"
#include "list/ProjectF.h"
#include "list/WelcomeF.h"
#include "model/CalendarRecords.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "platform/DisplayPath.h"
#include "platform/Host.h"
#include "store/DataFile.h"
#include "store/StoreLock.h"
#include "store/Unsaved.h"
#include "windows/MenuButF.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

TempVolume::TempVolume()
{
    // A failed QVERIFY here returns from the constructor and marks the test failed.
    QVERIFY(m_dir.isValid());
}

TempVolume::~TempVolume()
{
    // Drops the paths PlaceProgram set, so a later test does not start against a removed folder.
    platform::ClearHostOverride();
}

QString TempVolume::Path(const QString& relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void TempVolume::MakeFolder(const QString& relative) const
{
    QVERIFY(QDir().mkpath(Path(relative)));
}

void TempVolume::WriteFile(const QString& relative, const QByteArray& content) const
{
    // The parent folders are made first; QFileInfo's path() is the folder holding the file.
    QDir().mkpath(QFileInfo(Path(relative)).path());
    QFile file(Path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray TempVolume::ReadFile(const QString& relative) const
{
    QFile file(Path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempVolume::Exists(const QString& relative) const
{
    const QFileInfo info(Path(relative));
    // exists() follows symbolic links, so isSymLink() is what makes a dangling link count as
    // present.
    return info.exists() || info.isSymLink();
}

// The program file holds only the bytes "program". The host override gets the program, volume top
// and home paths, and the volume top a second time as the system volume only with `systemVolume`,
// else an empty string. The default empty volumeTop makes the temporary folder's top the volume's.
void TempVolume::PlaceProgram(const QString& relative, const QString& home,
                              const QString& volumeTop, bool systemVolume)
{
    WriteFile(relative, "program");
    MakeFolder(home);
    platform::SetHostOverride(
        {Path(relative), Path(volumeTop), Path(home), systemVolume ? Path(volumeTop) : QString()});
}

TempStore::TempStore()
{
    QVERIFY(m_dir.isValid());
    // The planner's data root points into this folder until the destructor clears it.
    MainM::DataRoot = platform::FolderItem::FromPath(m_dir.path());
}

TempStore::~TempStore()
{
    MainM::DataRoot = {};
}

QString TempStore::Path(const QString& name) const
{
    return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
}

void TempStore::Write(const QString& name, const QByteArray& content) const
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray TempStore::Read(const QString& name) const
{
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempStore::Exists(const QString& name) const
{
    // Unlike TempVolume::Exists, a dangling symbolic link counts as absent here.
    return QFileInfo::exists(Path(name));
}

ScriptedDialogs::ScriptedDialogs()
{
    // Every request is kept, answered or not; answers are taken first in, first out. When they run
    // out, a default answer is given and counted, which Unanswered() reports. The destructor
    // removes the script, so the captured `this` is not used afterwards.
    platform::SetDialogScript([this](const platform::DialogRequest& request) {
        m_asked << request;
        if (m_answers.isEmpty()) {
            ++m_unanswered;
            return platform::DialogAnswer{};
        }
        return m_answers.takeFirst();
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    platform::SetDialogScript({});
}

namespace {
// Source of MakeProject's IDs; ClearTables sets it back to 0.
qint16 nextTestProjectID = 0;
}

// The project forms and the welcome window go first, and posted deferred deletions run at once,
// before the tables those windows were built from are emptied.
void ClearTables()
{
    nextTestProjectID = 0;
    for (const auto& project : MainM::Projects)
        delete project->Form;
    WelcomeF::Remove();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainM::ClearProjects();
    MainM::ClearSubjects();
    MainM::CalendarOrigins.clear();
    MainM::CalendarLinks.clear();
    MainM::DeclinedItems.clear();
    MainM::CourseSubjects.clear();
}

// The bar and the list window go first, the display path is set back, and listening, the store
// lock, the known data files and unsaved state are dropped. The three callbacks are set to empty
// functions before the tables are cleared, then the settings take their defaults.
void ResetPlanner()
{
    MenuButF::Discard();
    delete ListWindowF::Current(); // and what it still holds
    platform::SetDisplayPath(platform::DisplayPath::PlacedWindows);
    MainM::StopListening();
    MainM::UnlockStore();
    MainM::ForgetDataFiles();
    MainM::ForgetUnsaved();
    MainM::OnTablesMerged({});
    MainM::OnStoreTakenBack({});
    MainM::OnSaved({});
    ClearTables();
    MainM::NextProjectID = 0;
    MainM::DataRoot = {};
    MainM::TodayInt = 0;
    MainM::ViewMode = 0;
    MainM::DaysView = 1;
    MainM::DaysViewDays = 14;
    MainM::Stacking = MainM::StripStacking::Normal;
    platform::ResetQuitRequest();
    platform::SetCurrentDate({});
}

void StartPlanner(TempVolume& volume)
{
    // The program goes to 012345/duetide with the default home folder home/user, the temporary
    // folder's top as the volume, and not the system volume. Getting the bar runs the start-up;
    // QVERIFY then checks that it did not ask to quit.
    volume.PlaceProgram(QStringLiteral("012345/duetide"));
    MenuButF::Get();
    QVERIFY(!platform::QuitRequested());
}

namespace {
// Relative to the volume's top, the store sits beside the program file StartPlanner places, the
// same layout PlannerProcess::StorePath uses under its pupil folder.
const QString PlannerStore = QStringLiteral("012345/Ferrowind/Duetide/");
}

// An invalid `today` is passed on as well, leaving the date unpinned. The previous volume, if any,
// is destroyed when m_volume is assigned, and its ClearHostOverride runs before StartPlanner sets
// the new override.
void RunningPlanner::Start(const QDate& today)
{
    ResetPlanner();
    platform::SetCurrentDate(today);
    m_today = today;
    m_volume = std::make_unique<TempVolume>();
    StartPlanner(*m_volume);
}

// m_volume and its host override stay, so the planner starts again on the same program path and
// store; Start must have run first.
void RunningPlanner::Restart()
{
    ResetPlanner();
    platform::SetCurrentDate(m_today);
    MenuButF::Get();
    QVERIFY(!platform::QuitRequested());
}

// The planner is reset before the volume is dropped, so its store lock is released before the
// folder is removed.
void RunningPlanner::Stop()
{
    ResetPlanner();
    m_volume.reset();
}

QString RunningPlanner::StorePath(const QString& name) const
{
    // Every store accessor needs Start to have made m_volume.
    return m_volume->Path(PlannerStore + name);
}

QByteArray RunningPlanner::ReadStore(const QString& name) const
{
    return m_volume->ReadFile(PlannerStore + name);
}

void RunningPlanner::WriteStore(const QString& name, const QByteArray& content) const
{
    m_volume->WriteFile(PlannerStore + name, content);
    MainM::ForgetDataFiles();
}

bool RunningPlanner::InStore(const QString& name) const
{
    return m_volume->Exists(PlannerStore + name);
}

LocalWebServer::LocalWebServer(const QString& folder)
    : m_server(std::make_unique<QProcess>())
{
    m_server->setWorkingDirectory(folder);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                     QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")});
    QString said;
    // The trailing space demands the whole number, so a banner read only as far as "port 435" is
    // not taken as the port.
    const QRegularExpression port(QStringLiteral("port (\\d+) "));
    while (!port.match(said).hasMatch() && m_server->waitForReadyRead(10000))
        said += QString::fromUtf8(m_server->readAll());
    if (const QRegularExpressionMatch match = port.match(said); match.hasMatch())
        m_base = QStringLiteral("http://127.0.0.1:%1/").arg(match.captured(1));
}

LocalWebServer::~LocalWebServer()
{
    Stop();
}

// Kills only a server still running, so the destructor's call after an explicit Stop does nothing.
void LocalWebServer::Stop()
{
    if (m_server->state() != QProcess::NotRunning) {
        m_server->kill();
        m_server->waitForFinished();
    }
}

// The server's output is kept in m_said after the port is found, because SawClosed searches all of
// it.
HostileWebServer::HostileWebServer()
    : m_server(std::make_unique<QProcess>())
{
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-u"), QStringLiteral(DUETIDE_TESTS_SOURCE "/calendar/hostile_server.py")});
    const QRegularExpression port(QStringLiteral("port (\\d+)"));
    while (!port.match(m_said).hasMatch() && m_server->waitForReadyRead(10000))
        m_said += QString::fromUtf8(m_server->readAll());
    if (const QRegularExpressionMatch match = port.match(m_said); match.hasMatch())
        m_base = QStringLiteral("http://127.0.0.1:%1/").arg(match.captured(1));
}

HostileWebServer::~HostileWebServer()
{
    m_server->kill();
    m_server->waitForFinished();
}

// waitForReadyRead(0) takes in output already waiting without blocking. The search runs over
// everything said since the start, so once a close is seen it stays true; for `path` "slow" it
// looks for the line "closed /slow".
bool HostileWebServer::SawClosed(const QString& path)
{
    m_server->waitForReadyRead(0);
    m_said += QString::fromUtf8(m_server->readAll());
    return m_said.contains(QStringLiteral("closed /") + path + u'\n');
}

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::shared_ptr<SubjectDef> MakeSubject(const QString& name, QColor colour)
{
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = name;
    // The colour's channels are stored as 8-bit values; its alpha is not kept.
    subject->Colour = std::make_shared<ColourTriplet>(
        ColourTriplet{quint8(colour.red()), quint8(colour.green()), quint8(colour.blue())});
    return subject;
}

std::shared_ptr<ProjectDef> MakeProject(const QString& name, const QString& subject, qint32 dueDate,
                                        qint16 classV)
{
    auto project = std::make_shared<ProjectDef>();
    project->PName = name;
    project->Subject = subject;
    project->DueDate = dueDate;
    project->ClassV = classV;
    // Every project gets weighting 10 and the next ID from the counter.
    project->Weighting = 10;
    project->ID = nextTestProjectID++;
    return project;
}

// The timer has no parent and polls every 10 ms from the event loop of the popup's exec(); the
// 10-second deadline counts from this call. On success or timeout the timer is stopped and deleted
// later, as it is still inside its own slot, and the deadline deleted. A timeout only warns. After
// `act`, a failed check closes a popup still up, so its exec() returns.
void WhenPopupIsUp(const std::function<void(QWidget*)>& act)
{
    auto* poll = new QTimer;
    auto* deadline = new QDeadlineTimer(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, act] {
        QWidget* popup = QApplication::activePopupWidget();
        const bool ready = popup && popup->isVisible();
        if (!ready && !deadline->hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        delete deadline;
        if (!ready) {
            qWarning("the expected popup did not appear");
            return;
        }
        act(popup);
        if (QTest::currentTestFailed() && popup->isVisible())
            popup->close();
    });
    poll->start(10);
}

// Polls like WhenPopupIsUp, but only a visible active modal window that `isTheOne` accepts counts;
// a modal window of another kind keeps the poll waiting until the deadline.
void WhenModalIsUp(const std::function<bool(QWidget*)>& isTheOne,
                   const std::function<void(QWidget*)>& act)
{
    auto* poll = new QTimer;
    auto* deadline = new QDeadlineTimer(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, isTheOne, act] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool ready = modal && modal->isVisible() && isTheOne(modal);
        if (!ready && !deadline->hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        delete deadline;
        if (!ready) {
            qWarning("the expected modal window did not appear");
            return;
        }
        act(modal);
        // A check that failed inside must not leave the test waiting forever.
        auto* dialog = qobject_cast<QDialog*>(modal);
        // done(Rejected) ends the dialog's exec(), so control returns to the test.
        if (QTest::currentTestFailed() && dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    poll->start(10);
}
