// SPDX-License-Identifier: GPL-3.0-or-later
// A rebuild of the list with 50 and 500 shown projects after one project's
// date changed, against the floor of moving and repainting the same strips.
// Needs an X server tall enough for 500 strips in two columns (scripts/bench
// starts one).
#include "BenchSupport.h"

#include "app/App.h"
#include "list/DisplayList.h"
#include "list/ProjectF.h"
#include "model/Tables.h"
#include "platform/Host.h"
#include "windows/MenuButF.h"

#include <QDir>
#include <QTemporaryDir>

using namespace MainM;

namespace {

// Deletes each project's strip widget before the tables are cleared, then refills them. Due dates
// spread over 60 days from TodayInt, and subjects cycle through the ten "Subject n" names that
// main registers.
void FillTables(int count)
{
    for (const auto& project : Projects)
        delete project->Form;
    ClearProjects();
    for (int i = 0; i < count; ++i) {
        auto project = std::make_shared<ProjectDef>();
        project->PName = QStringLiteral("Project %1").arg(i);
        project->Subject = QStringLiteral("Subject %1").arg(i % 10);
        project->DueDate = TodayInt + i % 60;
        project->Weighting = i % 100;
        AddProjectEntry(project);
    }
}

// Counts the projects that have a strip; if the screen has no room for some, their Form stays
// null.
int ShownStrips()
{
    int shown = 0;
    for (const auto& project : Projects)
        shown += project->Form ? 1 : 0;
    return shown;
}

void Rebuild(benchmark::State& state)
{
    FillTables(int(state.range(0)));
    DisplayList();
    // With fewer strips shown than projects made, the ratio would compare unlike work, so the run
    // is marked as failed.
    if (ShownStrips() != state.range(0))
        state.SkipWithError("the screen is too small for every strip");
    qint32 moved = 0;
    for (auto _ : state) {
        // One project's date moves a week on and back again.
        Projects[size_t(moved)]->DueDate += Projects[size_t(moved)]->DueDate % 2 ? 7 : -7;
        // ProjectCount is the last index, as the loops up to <= ProjectCount show, so this steps
        // by 7 modulo the count. Because 7 shares no factor with 50 or 500, every project takes
        // its turn.
        moved = (moved + 7) % (ProjectCount + 1);
        DisplayList();
        // Runs the deferred deletes of the old strips inside the timed iteration, so their cost
        // counts and they do not pile up; processEvents then paints.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void Floor_MoveAndRepaint(benchmark::State& state)
{
    FillTables(int(state.range(0)));
    DisplayList();
    if (ShownStrips() != state.range(0))
        state.SkipWithError("the screen is too small for every strip");
    int shift = 0;
    for (auto _ : state) {
        // shift alternates between 1 and 0, so every second iteration moves each strip one pixel
        // left. repaint() paints at once rather than queueing.
        shift = 1 - shift;
        for (qint32 i = 0; i <= ProjectCount; ++i) {
            ProjectF* strip = Projects[size_t(i)]->Form;
            if (!strip)
                continue;
            strip->move(strip->x() - shift, strip->y());
            strip->repaint();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace

// Each Arg adds a "/50" or "/500" suffix to the name, which PrintRatio in main uses.
BENCHMARK(Floor_MoveAndRepaint)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(Rebuild)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("012345")));
    platform::SetHostOverride({dir.filePath(QStringLiteral("012345/duetide")), dir.path(),
                               dir.filePath(QStringLiteral("home")), {}});
    MenuButF::Get();
    // Ten subjects whose names match those FillTables assigns; the red channel is i * 25, from 0
    // to 225, which fits quint8.
    for (int i = 0; i < 10; ++i) {
        auto subject = std::make_shared<SubjectDef>();
        subject->SName = QStringLiteral("Subject %1").arg(i);
        subject->Colour = std::make_shared<ColourTriplet>(ColourTriplet{quint8(i * 25), 90, 160});
        AddSubjectEntry(subject);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nA rebuild after one date changed, against moving and repainting the strips:\n");
    reporter.PrintRatio("Rebuild/50", "Floor_MoveAndRepaint/50");
    reporter.PrintRatio("Rebuild/500", "Floor_MoveAndRepaint/500");
    // Deletes every strip before the menu bar is discarded.
    FillTables(0);
    MenuButF::Discard();
    return 0;
}
