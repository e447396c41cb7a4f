#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "app/program.h"

#include <QtTest>

#include <QApplication>
#include <QPushButton>

namespace {

template <class Window>
int windowsOfType()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<Window*>(widget) != nullptr;
    return count;
}

// Presses the About window's button as soon as the window shows, from its
// modal event loop, and notes how many agreement viewers existed by then.
class CloseAboutWhenShown : public QObject {
public:
    CloseAboutWhenShown() { QCoreApplication::instance()->installEventFilter(this); }

    bool shown = false;
    int viewersWhenShown = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* about = qobject_cast<Taboutboxp*>(watched);
        if (about && event->type() == QEvent::Show && !shown) {
            shown = true;
            viewersWhenShown = windowsOfType<Tlicensefrm>();
            QTimer::singleShot(0, about, [about] { about->findChild<QPushButton*>(QStringLiteral("returnbt"))->click(); });
        }
        return false;
    }
};

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheMainWindowAlone();
};

// The program's start-up makes the main window and nothing that its first
// paint does not need: the About window comes when it is first shown, after
// the first paint or activation, and the agreement viewer not even then.
void TestProgram::startsWithTheMainWindowAlone()
{
    prepareApplication();
    Program program;
    QVERIFY(!program.aboutboxp);
    QCOMPARE(windowsOfType<Taboutboxp>(), 0);
    QCOMPARE(windowsOfType<Tlicensefrm>(), 0);

    CloseAboutWhenShown closer;
    program.window.show();
    QTRY_VERIFY(closer.shown);
    QVERIFY(program.aboutboxp);
    QCOMPARE(windowsOfType<Taboutboxp>(), 1);
    QCOMPARE(closer.viewersWhenShown, 0);
    QTRY_VERIFY(!program.aboutboxp->isVisible());
    QCOMPARE(windowsOfType<Tlicensefrm>(), 0);
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
