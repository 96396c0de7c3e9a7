// SPDX-License-Identifier: GPL-3.0-or-later
// Which way to the screen a start takes, from what the session offers and
// what the user's settings name.
#include "platform/DisplayPath.h"

#include <QTest>

using platform::DisplayChoice;
using platform::DisplayPath;

// Lets the expected path be a data column.
Q_DECLARE_METATYPE(platform::DisplayPath)

class TestDisplayPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the X display value, the Wayland value, the platforms the settings name,
    // whether our option asks for Wayland, and whether layer surfaces are offered. It then gives
    // the expected path and the platform to use, empty where the named one is kept.
    void theWayToTheScreen_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("layers"); // the compositor offers layer surfaces
        QTest::addColumn<DisplayPath>("path");
        QTest::addColumn<QByteArray>("platform");
        const auto placed = DisplayPath::PlacedWindows;
        const auto one = DisplayPath::OneWindow;
        QTest::newRow("plain X") << QByteArray(":0") << QByteArray() << QByteArray() << false
                                 << false << placed << QByteArray("xcb");
        // With both offered and nothing asked or named, X wins with placed windows.
        QTest::newRow("GNOME: X through XWayland")
            << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << false << false
            << placed << QByteArray("xcb");
        // When X is there, settings that name Wayland, first or in any flavour, are still replaced
        // by xcb.
        QTest::newRow("settings name Wayland first")
            << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland;xcb") << false
            << false << placed << QByteArray("xcb");
        QTest::newRow("settings name a Wayland flavour")
            << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland-egl") << false
            << false << placed << QByteArray("xcb");
        // Only the option turns a session with both into a single Wayland window.
        QTest::newRow("our option asks for Wayland")
            << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << true << false << one
            << QByteArray("wayland");
        // The option needs a Wayland value; without one, X is used.
        QTest::newRow("asked, but only X there") << QByteArray(":0") << QByteArray() << QByteArray()
                                                 << true << false << placed << QByteArray("xcb");
        // With only Wayland there, it is used as one window without being asked for, whatever the
        // settings name.
        QTest::newRow("Wayland alone") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                       << false << false << one << QByteArray("wayland");
        QTest::newRow("Wayland alone, named")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland;xcb") << false
            << false << one << QByteArray("wayland");
        // A named platform that is not Wayland, such as offscreen, is left alone: no platform is
        // chosen, with or without a display.
        QTest::newRow("the tests' offscreen stays")
            << QByteArray(":0") << QByteArray() << QByteArray("offscreen") << false << false
            << placed << QByteArray();
        QTest::newRow("offscreen, no display at all")
            << QByteArray() << QByteArray() << QByteArray("offscreen") << false << false << placed
            << QByteArray();
        const auto layers = DisplayPath::LayerShell;
        // Layer surfaces win over X even when X is offered and nothing is asked for.
        QTest::newRow("sway: layer surfaces, though XWayland is there")
            << QByteArray(":0") << QByteArray("wayland-1") << QByteArray() << false << true
            << layers << QByteArray("wayland");
        QTest::newRow("sway without XWayland")
            << QByteArray() << QByteArray("wayland-1") << QByteArray() << false << true << layers
            << QByteArray("wayland");
        QTest::newRow("sway, our option") << QByteArray() << QByteArray("wayland-1") << QByteArray()
                                          << true << true << layers << QByteArray("wayland");
        // Naming xcb outweighs layer surfaces: placed windows, with the named platform kept.
        QTest::newRow("sway, the user named X")
            << QByteArray(":0") << QByteArray("wayland-1") << QByteArray("xcb") << false << true
            << placed << QByteArray();
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << false << false
                                 << DisplayPath::None << QByteArray();
    }
    void theWayToTheScreen()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, named);
        QFETCH(bool, asked);
        QFETCH(bool, layers);
        QFETCH(DisplayPath, path);
        QFETCH(QByteArray, platform);
        // The four session facts go in as one value and the option as a separate argument; path
        // and platform are compared together as one choice.
        QCOMPARE(platform::ChooseDisplay({display, wayland, named, layers}, asked),
                 (DisplayChoice{path, platform}));
    }
};

QTEST_GUILESS_MAIN(TestDisplayPath)
#include "tst_displaypath.moc"
