// SPDX-License-Identifier: GPL-3.0-or-later
// Sync against a real Radicale server on loopback: the first pass of 300
// projects (aim: under 5 s) and a pass with nothing new (aim: under
// 100 ms), which must send nothing and write no file. Medians of several
// runs, each on a new calendar.
#include "model/DayNumbers.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "platform/FolderItem.h"
#include "support/DavServer.h"
#include "sync/CalDav.h"
#include "sync/SyncPass.h"
#include "sync/SyncTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace MainM;

namespace {

// Takes a copy, sorts it and picks index size / 2; with five runs that is the third smallest. With
// an even count it would be the upper of the two middle values.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    DavServer server(DavServer::Kind::Radicale);
    if (!server.Running()) {
        std::fprintf(stderr, "Radicale did not start\n");
        return 1;
    }
    // One subject, History, which every project and the account name.
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = QStringLiteral("History");
    subject->Colour = std::make_shared<ColourTriplet>();
    AddSubjectEntry(subject);
    std::vector<double> first;
    std::vector<double> quiet;
    bool quietWasQuiet = true;
    // Five runs, each with a fresh store folder and a new calendar, so no run sees another's
    // records.
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir store;
        DataRoot = platform::FolderItem::FromPath(store.path());
        ClearProjects();
        for (int i = 0; i < 300; ++i) {
            auto project = std::make_shared<ProjectDef>();
            project->ID = IssueProjectID();
            project->PName = QStringLiteral("Project %1").arg(i);
            project->Subject = QStringLiteral("History");
            // Due dates spread over 120 days from 1 January 2027.
            project->DueDate = DayNumberOf(QDate(2027, 1, 1)) + i % 120;
            project->Weighting = i % 40;
            AddProjectEntry(project);
        }
        // The run number in the name makes each calendar new on the server.
        const QUrl calendar = server.MakeTaskCalendar(QStringLiteral("Bench %1").arg(run));
        SyncAccounts = {SyncAccount{server.Base().toString(),
                                    server.User(),
                                    calendar.toString(),
                                    {},
                                    QStringLiteral("History"),
                                    {},
                                    false}};
        // Cleared so that a run does not start from the previous calendar's sync records.
        SyncedItems.clear();
        SyncConflicts.clear();
        // Each pass uses a new client. It snapshots the tables, runs against the server, then
        // applies the outcome, so the second pass sees what the first recorded.
        const auto pass = [&] {
            CalDavClient client(server.User(), server.Password());
            const SyncOutcome outcome =
                RunSyncPass(TakeSyncInput(QDateTime::currentDateTimeUtc()), client);
            TakeSyncOutcome(outcome);
            return outcome;
        };
        QElapsedTimer timer;
        timer.start();
        const SyncOutcome up = pass();
        first.push_back(double(timer.nsecsElapsed()) / 1e6);
        // A short first pass is reported but still timed.
        if (up.sent != 300)
            std::fprintf(stderr, "first pass sent %d: %s\n", up.sent, qPrintable(up.error));
        // The file's modification time after the first pass, compared after the quiet pass.
        const QDateTime written =
            QFileInfo(QDir(store.path()).filePath(QStringLiteral("Sync Items.txt"))).lastModified();
        timer.restart();
        const SyncOutcome nothing = pass();
        quiet.push_back(double(timer.nsecsElapsed()) / 1e6);
        // This stays true only if every run's quiet pass sent nothing, received nothing and left
        // the file's time unchanged.
        quietWasQuiet = quietWasQuiet && nothing.sent == 0 && nothing.received == 0
                        && QFileInfo(QDir(store.path()).filePath(QStringLiteral("Sync Items.txt")))
                                   .lastModified()
                               == written;
    }
    // Each store folder was removed at the end of its loop, so DataRoot is reset rather than left
    // pointing at it.
    DataRoot = {};
    std::printf("first pass, 300 projects:   %8.1f ms (median of %zu; aim under 5000)\n",
                Median(first), first.size());
    std::printf("a pass with nothing new:    %8.1f ms (median of %zu; aim under 100)\n",
                Median(quiet), quiet.size());
    std::printf("the pass with nothing new sent nothing and wrote nothing: %s\n",
                quietWasQuiet ? "yes" : "NO");
    // Only the quiet-pass check sets the exit code; the times do not.
    return quietWasQuiet ? 0 : 1;
}
