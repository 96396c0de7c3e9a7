// SPDX-License-Identifier: GPL-3.0-or-later
// The log-in entry, run by a real reader of desktop entries (GLib's, through
// gio launch, as GNOME's session starts them): the program starts however
// awkward the folder it lives in.
#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8()); }

    void theEntryStartsThisProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "bin";
        QTest::newRow("a space") << "USB stick/Duetide";
        QTest::newRow("quotes, dollar, backquote, backslash") << "Tom's \"$HOME\" `x` back\\slash";
    }
    void theEntryStartsThisProgram()
    {
        QFETCH(QString, folder);
        QTemporaryDir place;
        QVERIFY(QDir().mkpath(place.filePath(folder)));
        const QString program = place.filePath(folder + QStringLiteral("/duetide"));
        const QString marker = place.filePath(QStringLiteral("started"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Written whole, then put in place: seen only once complete.
        script.write("#!/bin/sh\necho \"$0\" > '" + marker.toUtf8() + ".part' && mv '"
                     + marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);

        QVERIFY(!platform::StartsAtLogin());
        QCOMPARE(platform::SetStartsAtLogin(true, program), QString());
        QVERIFY(QFile::exists(
            m_config.filePath(QStringLiteral("autostart/org.duetide.duetide.desktop"))));
        QVERIFY(platform::StartsAtLogin());

        QProcess gio;
        gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), platform::AutostartFile()});
        QVERIFY(gio.waitForFinished(30000));
        QVERIFY2(gio.exitCode() == 0, qPrintable(QString::fromUtf8(gio.readAllStandardError())));
        QTRY_VERIFY(QFile::exists(marker));
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(), program);

        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {platform::AutostartFile()});
        QVERIFY(validate.waitForFinished(30000));
        QVERIFY2(validate.exitCode() == 0, qPrintable(QString::fromUtf8(validate.readAll())));
        // The program gone (a package removed, a USB stick elsewhere): the
        // desktop skips the entry rather than fail to start it.
        QVERIFY(QFile::remove(program));
        gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), platform::AutostartFile()});
        QVERIFY(gio.waitForFinished(30000));
        QVERIFY(gio.exitCode() != 0);

        QCOMPARE(platform::SetStartsAtLogin(false), QString());
        QVERIFY(!QFile::exists(platform::AutostartFile()));
        QVERIFY(!platform::StartsAtLogin());
    }

    // Read back from the file: an entry the desktop switched off is off.
    void anEntrySwitchedOffElsewhereReadsOff()
    {
        QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("autostart"))));
        QFile entry(platform::AutostartFile());
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nExec=duetide\nHidden=true\n");
        entry.close();
        QVERIFY(!platform::StartsAtLogin());
        QVERIFY(entry.remove());
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
