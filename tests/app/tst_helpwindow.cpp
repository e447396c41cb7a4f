/*
 * Checks besideWindow() on plain rectangles, without showing a window: each row gives a frame, a
 * help size and a screen area, and expects the help window's top-left corner, or an empty optional
 * when neither side fits.
 */
#include "app/helpwindow.h"

#include <QtTest>

#include <optional>

// The help window opens beside the main window where the screen has room.
class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void besideTheWindow_data();
    void besideTheWindow();
};

void TestHelpWindow::besideTheWindow_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    // Rows must stream their values in this column order and with these exact types, so an empty
    // place is spelled out as std::optional<QPoint>().
    QTest::addColumn<std::optional<QPoint>>("place");
    const QRect screen(0, 0, 1920, 1080);
    const QSize help(600, 480);
    QTest::newRow("room on the right") << QRect(100, 50, 935, 759) << help << screen << std::optional(QPoint(1035, 50));
    // 385 + 935 = 1320 and 1320 + 600 = 1920, so ending exactly at the screen's edge still fits.
    QTest::newRow("just room on the right")
        << QRect(385, 50, 935, 759) << help << screen << std::optional(QPoint(1320, 50));
    // The right side would end at 1921, and the left has 386 of the 600 pixels needed.
    QTest::newRow("a pixel short on the right, none on the left")
        << QRect(386, 50, 935, 759) << help << screen << std::optional<QPoint>();
    QTest::newRow("room on the left only")
        << QRect(985, 50, 935, 759) << help << screen << std::optional(QPoint(385, 50));
    QTest::newRow("small screen") << QRect(0, 0, 935, 759) << help << QRect(0, 0, 1024, 768)
                                  << std::optional<QPoint>();
    // 900 + 480 passes 1080, so the top moves up to 1080 - 480 = 600.
    QTest::newRow("main window low: the help window kept on the screen")
        << QRect(0, 900, 935, 150) << help << screen << std::optional(QPoint(935, 600));
    // Limits count from the area's own origin: 2855 + 600 = 3455 lies within 1920 + 1920 = 3840.
    QTest::newRow("second screen, a panel on top")
        << QRect(1920, 40, 935, 759) << help << QRect(1920, 32, 1920, 1048) << std::optional(QPoint(2855, 40));
}

void TestHelpWindow::besideTheWindow()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(std::optional<QPoint>, place);
    QCOMPARE(besideWindow(mainFrame, size, available), place);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
