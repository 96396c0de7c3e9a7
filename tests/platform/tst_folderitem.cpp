// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderItem.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

using platform::FolderItem;

// Covers how FolderItem turns native paths into colon-form paths, how far Parent climbs, the order
// and kinds of entries Items lists, and how CreateAsFolder and Writable behave.
class TestFolderItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a volume top and a native path with the expected colon form. The volume's
    // last name comes first, so "/mnt/school/users/staff/jo" under "/mnt/school" gives
    // "school:users:staff:jo". Under "/" no volume name is added, so "/home/jo" gives "home:jo".
    void absolutePathIsColonFormVolumeFirst_data()
    {
        QTest::addColumn<QString>("volumeTop");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("absolute");
        QTest::newRow("staff home on a mounted volume") << "/mnt/school"
                                                        << "/mnt/school/users/staff/jo"
                                                        << "school:users:staff:jo";
        QTest::newRow("root volume adds no name") << "/"
                                                  << "/home/jo"
                                                  << "home:jo";
        QTest::newRow("volume top") << "/mnt/school"
                                    << "/mnt/school"
                                    << "school";
    }
    void absolutePathIsColonFormVolumeFirst()
    {
        QFETCH(QString, volumeTop);
        QFETCH(QString, path);
        QFETCH(QString, absolute);
        // Not on disk, so not a folder: no closing colon.
        QCOMPARE(FolderItem(path, volumeTop).AbsolutePath(), absolute);
    }

    // Only items that exist on disk as folders get the closing colon; a file in the same volume
    // does not.
    void aFolderPathEndsInAColon()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("users/staff/jo"));
        volume.WriteFile(QStringLiteral("users/notes.txt"), "x");
        // The temporary volume's directory name is not known in advance, so the expected prefix is
        // read from a FolderItem of the volume top itself.
        const QString name = FolderItem(volume.Path(), volume.Path()).Name();
        QCOMPARE(
            FolderItem(volume.Path(QStringLiteral("users/staff/jo")), volume.Path()).AbsolutePath(),
            name + QStringLiteral(":users:staff:jo:"));
        QCOMPARE(FolderItem(volume.Path(QStringLiteral("users/notes.txt")), volume.Path())
                     .AbsolutePath(),
                 name + QStringLiteral(":users:notes.txt"));
    }

    // Parent stops at the volume top given to the item, not at the file-system root.
    void theTopOfAVolumeHasNoParent()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("a/b"));
        const FolderItem b(volume.Path(QStringLiteral("a/b")), volume.Path());
        // Two steps up from "a/b" pass through "a" and land on the volume top.
        QCOMPARE(b.Parent().Parent().NativePath(), volume.Path());
        QVERIFY(b.Parent().Parent().Parent().IsNull());
        // With "/" as both path and volume top, the item is its own top, so it has no parent
        // either.
        QVERIFY(FolderItem(QStringLiteral("/"), QStringLiteral("/")).Parent().IsNull());
    }

    // Items lists hidden entries too, and a symbolic link is reported as itself rather than as the
    // folder it points to.
    void itemsAreInByteOrderAndLinksAreNotFollowed()
    {
        TempVolume volume;
        volume.MakeFolder(QStringLiteral("top/ferrowind"));
        volume.MakeFolder(QStringLiteral("top/Ferrowind"));
        volume.MakeFolder(QStringLiteral("top/FERROWIND"));
        volume.WriteFile(QStringLiteral("top/.hidden"), "");
        // On Unix, QFile::link makes a symbolic link, here pointing at the lower-case folder.
        QVERIFY(QFile::link(volume.Path(QStringLiteral("top/ferrowind")),
                            volume.Path(QStringLiteral("top/Link"))));
        const FolderItem top(volume.Path(QStringLiteral("top")), volume.Path());
        QStringList names;
        for (const FolderItem& item : top.Items())
            names << item.Name();
        // Byte order puts "." (0x2E) before upper case and upper case before lower case. So
        // "FERROWIND" comes before "Ferrowind", because 'E' sorts before 'e'.
        QCOMPARE(names, (QStringList{".hidden", "FERROWIND", "Ferrowind", "Link", "ferrowind"}));
        const FolderItem link = top.Child(QStringLiteral("Link"));
        QVERIFY(link.Exists());
        // The link resolves to a folder, yet Directory is false: the link is not followed.
        QVERIFY(!link.Directory());
    }

    // CreateAsFolder makes only the last level and fails when that folder is already there.
    void createAsFolderMakesOneLevel()
    {
        TempVolume volume;
        const FolderItem top(volume.Path(), volume.Path());
        QVERIFY(top.Child(QStringLiteral("new")).CreateAsFolder());
        QVERIFY(top.Child(QStringLiteral("new")).Directory());
        QVERIFY(!top.Child(QStringLiteral("new")).CreateAsFolder()); // already there
        // "x" does not exist, so "x/y" is not made, and neither is "x".
        QVERIFY(!top.Child(QStringLiteral("x")).Child(QStringLiteral("y")).CreateAsFolder());
        QVERIFY(top.Writable());
        // The single item is "new": the failed "x/y" left no "x" behind.
        QCOMPARE(top.Items().size(), 1); // the probe leaves nothing behind
    }
};

// FolderItem needs no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestFolderItem)
#include "tst_folderitem.moc"
