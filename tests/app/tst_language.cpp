// SPDX-License-Identifier: GPL-3.0-or-later
// The planner in the user's language: started with German chosen, its own
// texts and Qt's standard buttons are German; the stored files are not.
#include "app/App.h"
#include "model/Tables.h"
#include "store/ProjectsFile.h"
#include "support/TestSupport.h"
#include "windows/MenuButF.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace MainM;

class TestLanguage : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

private Q_SLOTS:
    void init() { m_planner.Start(); }
    void cleanup() { m_planner.Stop(); }

    void theBarSpeaksGerman()
    {
        MenuButF* bar = MenuButF::Get();
        QCOMPARE(Control<QPushButton>(bar, "BevelButton1")->text(), QStringLiteral("+ Projekt"));
        QCOMPARE(Control<QPushButton>(bar, "BevelButton2")->text(), QStringLiteral("+ Fach"));
        QCOMPARE(bar->MenuItem(QStringLiteral("FileQuit"))->text(), QStringLiteral("Beenden"));
        // Qt's own texts follow too.
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
    }

    // The files stay as every other copy of the planner reads them.
    void theFilesDoNotChangeWithTheLanguage()
    {
        AddProjectEntry(MakeProject(QStringLiteral("Aufsatz"), QStringLiteral("Deutsch"), 46400));
        QVERIFY(SaveProjects());
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")),
                 QByteArray("0\r\n0,\"Aufsatz\",\"Deutsch\",46400,0,10,\"\"\r\n"));
    }
};

int main(int argc, char** argv)
{
    // Chosen before the application reads the user's languages.
    qputenv("LANGUAGE", "de");
    App app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_language.moc"
