/*
 * Checks what screen readers and similar tools are told about the program's controls and pictures
 * through Qt's accessibility interfaces: names, roles, values, descriptions and text. init()
 * builds a new main window before each test or data row and cleanup() destroys it, so a page or
 * setting changed by one does not carry into the next. The tests fetch an interface through
 * accessibleOf() and compare it with the live widget, with a table row or with the reading shown
 * in readinglb. The last test works on an About window of its own instead.
 */
#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "app/tscalec.h"
#include "controls/timage.h"

#include <QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

namespace {

QAccessibleInterface* accessibleOf(QObject* object)
{
    // Qt keeps the interface in its own cache and owns it, so callers must not delete what they
    // get.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    // QVERIFY cannot be used in a function that returns a value, so a missing interface ends the
    // whole run here and callers can use the pointer without a check.
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

// The controls a user sets or reads on a page: scroll bars, lists, buttons,
// boxes and pictures, the hidden redraw buttons left out.
QList<QWidget*> pageControls(QWidget* page)
{
    QList<QWidget*> controls;
    // findChildren() searches at every depth, so controls inside group boxes and other containers
    // are found too.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // QAbstractButton takes in push buttons, check boxes and radio buttons alike.
        const bool control = qobject_cast<QScrollBar*>(widget) || qobject_cast<QComboBox*>(widget)
                             || qobject_cast<QAbstractButton*>(widget) || qobject_cast<TImage*>(widget);
        // isVisible() would not do here: init() does not show the window, and controls on a page
        // that is not current are invisible as well. isHidden() is true for a child only when it
        // has itself been hidden.
        if (control && !widget->isHidden())
            controls.append(widget);
    }
    return controls;
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    void init() { window = std::make_unique<TScalec>(); }
    void cleanup() { window.reset(); }

    void everyControlNamedApartFromItsValue();
    void namesOfSettings_data();
    void namesOfSettings();
    void valuesAreTheControlsValues();
    void picturesNamedAndDescribed_data();
    void picturesNamedAndDescribed();
    void pictureDescriptionFollowsReading();
    void agreementViewerExposesText();

private:
    // Tests reach controls through public members such as TabbedNotebook1 and readinglb, or look
    // them up by object name.
    std::unique_ptr<TScalec> window;
};

// On every page, each control has a name, no two share one, and no setting is
// named by the value it holds.
void TestAccessible::everyControlNamedApartFromItsValue()
{
    for (int index = 0; index < window->TabbedNotebook1->count(); ++index) {
        // A new set for each page, because a name may come back on another page: the table below
        // gives "Number of Grids" to both rngsb and majgsb.
        QSet<QString> names;
        const QList<QWidget*> controls = pageControls(window->TabbedNotebook1->widget(index));
        // Without a lower bound a page whose controls were not found would pass with nothing
        // checked.
        QVERIFY(controls.size() >= 6);
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = accessibleOf(control);
            const QString name = accessible->text(QAccessible::Name);
            // The message adds the class and the parent's name, since a control without an
            // accessible name may have no object name either.
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + u' ' + control->metaObject()->className() + u' ' + control->parentWidget()->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(control->objectName() + u' ' + name));
            names.insert(name);
            // Buttons and pictures hold no setting, so the checks against a value are for bars and
            // lists alone.
            if (qobject_cast<QScrollBar*>(control) || qobject_cast<QComboBox*>(control)) {
                QVERIFY2(name != accessible->text(QAccessible::Value), qPrintable(control->objectName()));
                // A leading digit would mean that a number is serving as the name. front() needs a
                // string that is not empty, which the first check on the name has made sure of.
                QVERIFY2(!name.front().isDigit(), qPrintable(control->objectName() + u' ' + name));
            }
        }
    }
}

void TestAccessible::namesOfSettings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    const auto bar = [](const char* control, const char* name) {
        // The object name is also the row's name, so a failure tells which control it was. Values
        // must be streamed in the order and with the types of the columns above.
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name) << QAccessible::ScrollBar;
    };
    const auto list = [](const char* control, const char* name) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name) << QAccessible::ComboBox;
    };
    bar("rwsb", "Ruler Length");
    bar("rhsb", "Ruler Height");
    bar("rngsb", "Number of Grids");
    bar("rminsb", "Minor Grids");
    bar("rmajsb", "Major Grid Starts at");
    bar("rstartsb", "Grid Value");
    bar("rlensb", "Marker Position");
    list("rinccb", "Scale Increment");
    list("smcb", "Marker Style");
    bar("minsb", "Liquid Level");
    bar("cwidthsb", "Cylinder Width");
    bar("chighsb", "Cylinder Height");
    bar("majgsb", "Number of Grids");
    bar("mingsb", "Minor Grids");
    bar("majssb", "Major Grid Starts at");
    bar("minssb", "Liquicurve size");
    bar("Startsb", "Grid Value");
    bar("csb", "Liquid Colour");
    list("scb", "Scale Increment");
    list("cb", "Numbered From");
    list("asccb", "Instrument");
    bar("bigsb", "Top Beam Rider");
    bar("midsb", "Middle Beam Rider");
    bar("smsb", "Bottom Beam Rider");
}

void TestAccessible::namesOfSettings()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    // The search covers the whole window, so a row needs no page and the control need not be on
    // the current one.
    QAccessibleInterface* accessible = accessibleOf(window->findChild<QWidget*>(control));
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), role);
}

// A bar's value is its position, a list's the item it shows, as they change.
void TestAccessible::valuesAreTheControlsValues()
{
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        // valueInterface() returns null for an object that offers no value, hence the check before
        // it is used.
        QAccessibleValueInterface* value = accessibleOf(bar)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), bar->value());
        QCOMPARE(value->maximumValue().toInt(), bar->maximum());
    }
    auto* length = window->findChild<QScrollBar*>(QStringLiteral("rwsb"));
    // setValue() keeps within the bar's range, so the comparison below uses the value the bar ends
    // up with rather than the old one less 7.
    length->setValue(length->value() - 7);
    QCOMPARE(accessibleOf(length)->valueInterface()->currentValue().toInt(), length->value());

    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QAccessibleInterface* accessible = accessibleOf(list);
        for (int item = 0; item < list->count(); ++item) {
            // The interface was fetched once, before the loop, so its answer has to change with
            // the list. The name is compared with each item in turn, because it must not follow
            // the selection.
            list->setCurrentIndex(item);
            QCOMPARE(accessible->text(QAccessible::Value), list->itemText(item));
            QVERIFY(accessible->text(QAccessible::Name) != list->itemText(item));
        }
    }
}

void TestAccessible::picturesNamedAndDescribed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scale");
    // The scale texts hold for the settings a new window starts with, so a changed default needs a
    // change here too.
    QTest::newRow("ruler") << 0 << QStringLiteral("Ruler")
                           << QStringLiteral("Metric ruler of 100 grids, 10 minor grids to a major one, numbered from 0 "
                                             "in steps of 10");
    QTest::newRow("cylinder") << 1 << QStringLiteral("Graduated Cylinder/Burette")
                              << QStringLiteral("Cylinder of 10 grids, 10 minor grids to a major one, numbered from 40 "
                                                "in steps of 10 from the top");
    QTest::newRow("balance") << 2 << QStringLiteral("Triple Beam Balance")
                             << QStringLiteral("Beams numbered 0 to 500 g by 100 g, 0 to 100 g by 10 g and 0 to 10 g "
                                               "by 1 g");
}

// Each picture is an image named for its instrument, described by its scale
// and by what it reads, the status bar's text.
void TestAccessible::picturesNamedAndDescribed()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, scale);
    // One readinglb serves all three pages, so the page under test is made current before the
    // label's text is compared.
    window->TabbedNotebook1->setCurrentIndex(page);
    // A page may hold several images; the widest is taken as the instrument's picture.
    // constFirst() needs at least one image on the page.
    auto* picture = window->TabbedNotebook1->widget(page)->findChildren<TImage*>().constFirst();
    for (TImage* image : window->TabbedNotebook1->widget(page)->findChildren<TImage*>())
        if (image->width() > picture->width())
            picture = image;
    QAccessibleInterface* accessible = accessibleOf(picture);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), scale + QStringLiteral(". ") + window->readinglb->text());
}

void TestAccessible::pictureDescriptionFollowsReading()
{
    window->TabbedNotebook1->setCurrentIndex(1);
    // This one interface is kept through the changes below, so its description has to be worked
    // out anew each time it is asked for.
    QAccessibleInterface* cylinder = accessibleOf(window->findChild<TImage*>(QStringLiteral("minim")));
    const QString before = cylinder->text(QAccessible::Description);
    // A new random reading can land where the last one was: draw until it moves.
    const QString reading = window->readinglb->text();
    // The limit of 20 draws keeps the loop from running on if the reading never changes; the check
    // after it then fails.
    for (int draw = 0; draw < 20 && window->readinglb->text() == reading; ++draw)
        window->NewRandom1->trigger();
    QVERIFY(window->readinglb->text() != reading);
    const QString after = cylinder->text(QAccessible::Description);
    QVERIFY(after != before);
    QVERIFY2(after.endsWith(QStringLiteral(". ") + window->readinglb->text()), qPrintable(after));
    // Numbered from the bottom, chosen as the user chooses it.
    auto* numbering = window->findChild<QComboBox*>(QStringLiteral("cb"));
    numbering->setCurrentIndex(1);
    // QComboBox emits activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the signal is sent by hand.
    emit numbering->activated(1);
    QVERIFY2(cylinder->text(QAccessible::Description).contains(QStringLiteral("from the bottom")),
             qPrintable(cylinder->text(QAccessible::Description)));
}

// The viewer's picture of the agreement reads as the agreement's text.
void TestAccessible::agreementViewerExposesText()
{
    Taboutboxp about;
    Tlicensefrm& viewer = about.agreementViewer();
    QAccessibleInterface* picture = accessibleOf(viewer.findChild<TImage*>(QStringLiteral("partim")));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("License Agreement"));
    QAccessibleTextInterface* text = picture->textInterface();
    QVERIFY(text);
    // The end offset is exclusive, so 0 to characterCount() covers the whole text.
    const QString whole = text->text(0, text->characterCount());
    // The two literals are joined at compile time, so the build must define PONDARIL_SOURCE_DIR as
    // a string literal.
    QFile licence(QStringLiteral(PONDARIL_SOURCE_DIR "/LICENSE"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QVERIFY(whole.startsWith(QString::fromUtf8(licence.readAll()).trimmed()));
    // whole.size() counts UTF-16 units and licence.size() bytes. UTF-8 never takes fewer bytes
    // than that, so a larger count means the picture's text goes on after the licence.
    QVERIFY(whole.size() > licence.size());
    // "MIT License" is 11 characters long, so this also checks that a partial range starts and
    // stops where asked.
    QCOMPARE(text->text(0, 11), QStringLiteral("MIT License"));
}

// Makes main() with the application object that widgets need. The .moc file has to be included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
