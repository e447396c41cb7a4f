#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"
#include "controls/timage.h"

#include <QtTest>

#include <QTimer>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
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
// boxes and pictures, those the page does not show (the hidden redraw
// buttons, a scroll area's bar with nothing to scroll) left out.
QList<QWidget*> pageControls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QScrollBar*>(widget) || qobject_cast<QComboBox*>(widget)
                             || qobject_cast<QAbstractButton*>(widget) || qobject_cast<TImage*>(widget);
        if (control && widget->isVisibleTo(page))
            controls.append(widget);
    }
    return controls;
}

// Every object a screen reader finds under `root`, as it walks the tree.
QList<QObject*> treeObjects(QAccessibleInterface* root)
{
    QList<QObject*> objects;
    for (int index = 0; index < root->childCount(); ++index) {
        QAccessibleInterface* child = root->child(index);
        if (!child)
            continue;
        objects.append(child->object());
        objects.append(treeObjects(child));
    }
    return objects;
}

// The words a bar says, which its text interface gives whole too.
QString spokenText(QScrollBar* bar)
{
    QAccessibleInterface* accessible = accessibleOf(bar);
    const QString value = accessible->text(QAccessible::Value);
    QAccessibleTextInterface* text = accessible->textInterface();
    if (!text || text->text(0, text->characterCount()) != value)
        qFatal("the text of %s is not its value %s", qPrintable(bar->objectName()), qPrintable(value));
    return value;
}

// The reading of the status bar's key ("Liquid level reads 32.9 mL" gives "32.9 mL").
QString statusReading(const TScalec& window)
{
    return window.readinglb->text().section(QStringLiteral(" reads "), 1);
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
    void barsSayWhatTheirCaptionsSay_data();
    void barsSayWhatTheirCaptionsSay();
    void readingBarsFollowThePicture();
    void readerMovesReadingBarToNearestReading();
    void hiddenControlsLeftOut();
    void picturesNamedAndDescribed_data();
    void picturesNamedAndDescribed();
    void pictureDescriptionFollowsReading();
    void agreementViewerExposesText();
    void agreementLinkIsALink();
    void worksheetControlsNamedByLabels();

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

// The bars whose words are not their positions.
const QStringList spokenBars{QStringLiteral("rlensb"), QStringLiteral("minsb"), QStringLiteral("levelsb"),
                             QStringLiteral("readsb"), QStringLiteral("bigsb"), QStringLiteral("midsb"),
                             QStringLiteral("smsb")};

// A bar whose caption shows its position is heard by its position; a list by
// the item it shows, as its value and as its text, as they change.
void TestAccessible::valuesAreTheControlsValues()
{
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (spokenBars.contains(bar->objectName()))
            continue;
        QAccessibleValueInterface* value = accessibleOf(bar)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), bar->value());
        QCOMPARE(value->maximumValue().toInt(), bar->maximum());
    }
    auto* length = window->findChild<QScrollBar*>(QStringLiteral("rwsb"));
    length->setValue(length->value() - 7);
    QCOMPARE(accessibleOf(length)->valueInterface()->currentValue().toInt(), length->value());
    QCOMPARE(spokenText(length), QString::number(length->value()));

    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QAccessibleInterface* accessible = accessibleOf(list);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY2(text, qPrintable(list->objectName()));
        for (int item = 0; item < list->count(); ++item) {
            list->setCurrentIndex(item);
            QCOMPARE(accessible->text(QAccessible::Value), list->itemText(item));
            QCOMPARE(text->text(0, text->characterCount()), list->itemText(item));
            QVERIFY(accessible->text(QAccessible::Name) != list->itemText(item));
        }
        // Its items are found under it, as a reader walks the tree.
        QAccessibleInterface* items = accessible->child(accessible->childCount() - 1);
        QVERIFY2(items && items->role() == QAccessible::List, qPrintable(list->objectName()));
        QCOMPARE(items->parent()->object(), list);
        QCOMPARE(accessible->indexOfChild(items), accessible->childCount() - 1);
        QCOMPARE(items->childCount(), list->count());
        QCOMPARE(items->child(list->count() - 1)->text(QAccessible::Name), list->itemText(list->count() - 1));
    }
}

void TestAccessible::barsSayWhatTheirCaptionsSay_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("words");
    QTest::addColumn<double>("number");
    // At start, by the pictures' readings (in the status bar once their
    // pages show) and the riders' readouts.
    QTest::newRow("marker") << "rlensb" << 0 << "" << "36.1 mm" << 36.1;
    QTest::newRow("liquid level") << "minsb" << 1 << "" << "32.9 mL" << 32.9;
    QTest::newRow("thermometer") << "levelsb" << 3 << "" << "32.4 °C" << 32.4;
    QTest::newRow("caliper") << "readsb" << 4 << "" << "23.4 mm" << 23.4;
    QTest::newRow("top rider") << "bigsb" << 2 << "biglb" << "0 g" << 0.0;
    QTest::newRow("middle rider") << "midsb" << 2 << "midlb" << "50 g" << 50.0;
    QTest::newRow("bottom rider") << "smsb" << 2 << "smlb" << "0.00 g" << 0.0;
}

// A bar that moves a picture's mark says what the picture reads there, as the
// status bar says it once its page shows; a rider's bar what its readout says.
void TestAccessible::barsSayWhatTheirCaptionsSay()
{
    QFETCH(QString, bar);
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, words);
    QFETCH(double, number);
    auto* control = window->findChild<QScrollBar*>(bar);
    QCOMPARE(spokenText(control), words);
    QCOMPARE(accessibleOf(control)->valueInterface()->currentValue().toDouble(), number);
    window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(caption.isEmpty() ? statusReading(*window) : window->findChild<QLabel*>(caption)->text(), words);
    // The ends of the bar, lowest first, with the value between them.
    QAccessibleValueInterface* value = accessibleOf(control)->valueInterface();
    QVERIFY(value->minimumValue().toDouble() <= number);
    QVERIFY(number <= value->maximumValue().toDouble());
}

// The words follow the bar and the settings the reading depends on: the
// rule, a grid's value, the numbering, the least count.
void TestAccessible::readingBarsFollowThePicture()
{
    window->TabbedNotebook1->setCurrentIndex(1);
    auto* level = window->findChild<QScrollBar*>(QStringLiteral("minsb"));
    level->setValue(level->value() + 13);
    QCOMPARE(spokenText(level), statusReading(*window));
    auto* gridValue = window->findChild<QScrollBar*>(QStringLiteral("Startsb"));
    gridValue->setValue(gridValue->value() + 20);
    QCOMPARE(spokenText(level), statusReading(*window));
    window->findChild<QAction*>(QStringLiteral("HalfRule1"))->trigger();
    QCOMPARE(spokenText(level), statusReading(*window));
    QVERIFY2(spokenText(level).endsWith(QStringLiteral("0 mL")) || spokenText(level).endsWith(QStringLiteral("5 mL")),
             qPrintable(spokenText(level)));

    // A page not showing: the caliper's least count changes its reading's words.
    auto* reading = window->findChild<QScrollBar*>(QStringLiteral("readsb"));
    auto* leastCount = window->findChild<QComboBox*>(QStringLiteral("lccb"));
    leastCount->setCurrentIndex(1);
    emit leastCount->activated(1);
    reading->setValue(471);
    QCOMPARE(spokenText(reading), QStringLiteral("23.55 mm"));
    // A hidden marker is still where its bar stands.
    auto* marker = window->findChild<QScrollBar*>(QStringLiteral("rlensb"));
    const QString shown = spokenText(marker);
    window->findChild<QCheckBox*>(QStringLiteral("Smarkcb"))->setChecked(false);
    window->TabbedNotebook1->setCurrentIndex(0);
    QCOMPARE(window->readinglb->text(), QStringLiteral("No marker shown"));
    QCOMPARE(spokenText(marker), shown);
}

// A reader that sets a reading bar's value moves it to the nearest position
// that reads so.
void TestAccessible::readerMovesReadingBarToNearestReading()
{
    window->TabbedNotebook1->setCurrentIndex(1);
    auto* level = window->findChild<QScrollBar*>(QStringLiteral("minsb"));
    QAccessibleValueInterface* value = accessibleOf(level)->valueInterface();
    const int start = level->value();
    level->setValue(start - 40);
    const QString wanted = statusReading(*window);
    const double number = value->currentValue().toDouble();
    level->setValue(start);
    QVERIFY(statusReading(*window) != wanted);

    value->setCurrentValue(number);
    QCOMPARE(level->value(), start - 40);
    QCOMPARE(statusReading(*window), wanted);
}

// The buttons that only carry a command, and the agreement's whole picture,
// are nowhere in the tree; every control shown is.
void TestAccessible::hiddenControlsLeftOut()
{
    const QList<QObject*> found = treeObjects(accessibleOf(window.get()));
    for (const char* hidden : {"plotrbt", "cdrawbt", "plottbbt", "tdrawbt", "caldrawbt"})
        QVERIFY2(!found.contains(window->findChild<QWidget*>(QString::fromLatin1(hidden))), hidden);
    for (int index = 0; index < window->TabbedNotebook1->count(); ++index)
        for (QWidget* control : pageControls(window->TabbedNotebook1->widget(index)))
            QVERIFY2(found.contains(control), qPrintable(control->objectName()));

    Taboutboxp about;
    const QList<QObject*> inAbout = treeObjects(accessibleOf(&about));
    QVERIFY(!inAbout.contains(about.findChild<QWidget*>(QStringLiteral("returnbt"))));
    QVERIFY(inAbout.contains(about.findChild<QWidget*>(QStringLiteral("Licenselb"))));
    Tlicensefrm& viewer = about.agreementViewer();
    const QList<QObject*> inViewer = treeObjects(accessibleOf(&viewer));
    QVERIFY(!inViewer.contains(viewer.findChild<QWidget*>(QStringLiteral("textim"))));
    QVERIFY(inViewer.contains(viewer.findChild<QWidget*>(QStringLiteral("partim"))));
    QVERIFY(inViewer.contains(viewer.findChild<QWidget*>(QStringLiteral("okbt2"))));
}

void TestAccessible::picturesNamedAndDescribed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("reading");
    QTest::newRow("ruler") << 0 << QStringLiteral("Ruler")
                           << QStringLiteral("A metric ruler with 100 divisions and a major tick every 10 divisions, "
                                             "numbered from 0 mm at the left to 100 mm at the right in steps of 10 mm")
                           << QStringLiteral("Marker reads 36.1 mm");
    QTest::newRow("cylinder") << 1 << QStringLiteral("Graduated Cylinder/Burette")
                              << QStringLiteral("A graduated cylinder holding a liquid, with 10 divisions and a major "
                                                "tick every 10 divisions, numbered from 40 mL at the top to 30 mL at "
                                                "the bottom in steps of 10 mL")
                              << QStringLiteral("Liquid level reads 32.9 mL");
    QTest::newRow("balance") << 2 << QStringLiteral("Triple Beam Balance")
                             << QStringLiteral("A triple beam balance with three beams, each numbered from 0 at the "
                                               "left: the top one to 500 g in steps of 100 g, the middle one to 100 g "
                                               "in steps of 10 g, and the bottom one to 10 g in steps of 1 g with a "
                                               "tick every 0.1 g")
                             << QStringLiteral("Balance reads 50.00 g");
    QTest::newRow("thermometer") << 3 << QStringLiteral("Thermometer")
                                 << QStringLiteral("A liquid-in-glass thermometer with a scale ticked from -10 °C to "
                                                   "110 °C in divisions of 2 °C, numbered from -10 °C at the bottom "
                                                   "to 110 °C at the top in steps of 10 °C")
                                 << QStringLiteral("Thermometer reads 32.4 °C");
    QTest::newRow("caliper") << 4 << QStringLiteral("Vernier Caliper")
                             << QStringLiteral("The scales of a vernier caliper, magnified")
                             << QStringLiteral("Caliper reads 23.4 mm");
}

// Each picture is an image named for its instrument, described by its scale
// and by what it reads, from the start, before its page has shown; once it
// shows, the reading is the status bar's text.
void TestAccessible::picturesNamedAndDescribed()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, scale);
    QFETCH(QString, reading);
    auto* picture = window->TabbedNotebook1->widget(page)->findChildren<TImage*>().constFirst();
    for (TImage* image : window->TabbedNotebook1->widget(page)->findChildren<TImage*>())
        if (image->width() > picture->width())
            picture = image;
    QAccessibleInterface* accessible = accessibleOf(picture);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(description.startsWith(scale), qPrintable(description));
    QVERIFY2(description.endsWith(QStringLiteral(". ") + reading), qPrintable(description));
    window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(window->readinglb->text(), reading);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void TestAccessible::pictureDescriptionFollowsReading()
{
    window->TabbedNotebook1->setCurrentIndex(1);
    QAccessibleInterface* cylinder = accessibleOf(window->findChild<TImage*>(QStringLiteral("minim")));
    const QString before = cylinder->text(QAccessible::Description);
    // A new random reading can land where the last one was: draw until it moves.
    const QString reading = window->readinglb->text();
    for (int draw = 0; draw < 20 && window->readinglb->text() == reading; ++draw)
        window->NewRandom1->trigger();
    QVERIFY(window->readinglb->text() != reading);
    const QString after = cylinder->text(QAccessible::Description);
    QVERIFY(after != before);
    QVERIFY2(after.endsWith(QStringLiteral(". ") + window->readinglb->text()), qPrintable(after));
    // Numbered from the bottom, chosen as the user chooses it: the first
    // number, 40, moves to the bottom and the numbers rise to the top.
    auto* numbering = window->findChild<QComboBox*>(QStringLiteral("cb"));
    numbering->setCurrentIndex(1);
    emit numbering->activated(1);
    QVERIFY2(cylinder->text(QAccessible::Description).contains(QStringLiteral("numbered from 50 mL at the top to 40 mL at the bottom")),
             qPrintable(cylinder->text(QAccessible::Description)));

    // A page not showing follows its own changes, and the rule chosen on another.
    window->TabbedNotebook1->setCurrentIndex(2);
    QAccessibleInterface* thermometer = accessibleOf(window->findChild<TImage*>(QStringLiteral("thermim")));
    auto* level = window->findChild<QScrollBar*>(QStringLiteral("levelsb"));
    level->setValue(level->value() + 10);
    const QString raised = thermometer->text(QAccessible::Description);
    QVERIFY2(raised.endsWith(QStringLiteral(". Thermometer reads ") + spokenText(level)), qPrintable(raised));
    window->findChild<QAction*>(QStringLiteral("HalfRule1"))->trigger();
    const QString halves = thermometer->text(QAccessible::Description);
    QVERIFY(halves != raised);
    QVERIFY2(halves.endsWith(QStringLiteral(". Thermometer reads ") + spokenText(level)), qPrintable(halves));
    window->TabbedNotebook1->setCurrentIndex(3);
    QVERIFY2(halves.endsWith(QStringLiteral(". ") + window->readinglb->text()), qPrintable(halves));
}

// The viewer's picture of the agreement reads as the agreement's text.
void TestAccessible::agreementViewerExposesText()
{
    Taboutboxp about;
    Tlicensefrm& viewer = about.agreementViewer();
    QAccessibleInterface* picture = accessibleOf(viewer.findChild<TImage*>(QStringLiteral("partim")));
    QCOMPARE(picture->role(), QAccessible::StaticText);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("License Agreement"));
    QAccessibleTextInterface* text = picture->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    QFile licence(QStringLiteral(PONDARIL_SOURCE_DIR "/LICENSE"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QVERIFY(whole.startsWith(QString::fromUtf8(licence.readAll()).trimmed()));
    QVERIFY(whole.size() > licence.size());
    QCOMPARE(text->text(0, 11), QStringLiteral("MIT License"));
}

// "View License Agreement" is a link by its text, and a reader's press opens
// the viewer as a click does.
void TestAccessible::agreementLinkIsALink()
{
    Taboutboxp about;
    Tlicensefrm& viewer = about.agreementViewer();
    QAccessibleInterface* link = accessibleOf(about.findChild<QLabel*>(QStringLiteral("Licenselb")));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("View License Agreement"));
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The viewer's showing is modal: it is closed from inside it.
    bool opened = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, &viewer, [&] {
        if (viewer.isVisible()) {
            opened = true;
            viewer.accept();
        }
    });
    closer.start(10);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(opened);
}

// Every control of the worksheet dialog is named by its label, and no list
// by the item it shows; the preview's bars have names of their own.
void TestAccessible::worksheetControlsNamedByLabels()
{
    WorksheetDialog* dialog = window->worksheetDialog();
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        const bool counted = qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)
                             || qobject_cast<QAbstractButton*>(control) || qobject_cast<QScrollBar*>(control)
                             || (qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractSpinBox*>(control->parent()));
        // A bar the dialog never shows (its settings' bar across) stays out of sight.
        if (!counted || !control->isVisibleTo(dialog))
            continue;
        QAccessibleInterface* accessible = accessibleOf(control);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + u' ' + control->metaObject()->className()));
        QVERIFY2(name != accessible->text(QAccessible::Value), qPrintable(name));
    }
    auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paper"));
    QAccessibleInterface* list = accessibleOf(paper);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Paper"));
    QCOMPARE(list->text(QAccessible::Value), paper->currentText());
}

// Makes main() with the application object that widgets need. The .moc file has to be included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
