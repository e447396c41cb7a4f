#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "export/clipboard.h"
#include "ruler/rulerpage.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Keeps the last text it is given.
struct TextClipboard : ClipboardSink {
    bool setPicture(const QImage&) override { return true; }
    bool setText(const QString& given) override
    {
        text = given;
        return true;
    }
    QString text;
};

} // namespace

// File > Reading Rule, and the keys the status bar and Copy Answer give by
// the rule, the settings and the locale.
class TestReadingRule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuItems();
    void ruleReadsEveryPicture_data();
    void ruleReadsEveryPicture();
    void inchRulerKeepsItsOwnRule();
    void rulerUnitFollowsTheSettings();
    void locales_data();
    void locales();

private:
    template <class Widget>
    Widget* control(const char* name) const
    {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString statusBar() const { return window->readinglb->text(); }
    QString copiedAnswer()
    {
        window->CopyAnswer1->trigger();
        return clipboard.text;
    }
    // The ruler's increment list, moved one item by the keyboard as the user moves it.
    void stepIncrementList(Qt::Key key)
    {
        auto* list = control<QComboBox>("rinccb");
        list->setFocus();
        QTest::keyClick(list, key);
    }

    TextClipboard clipboard;
    std::unique_ptr<TScalec> window;
};

void TestReadingRule::init()
{
    QLocale::setDefault(QLocale::c());
    window = std::make_unique<TScalec>();
    window->copier.setClipboard(clipboard);
}

void TestReadingRule::cleanup()
{
    window.reset();
    QLocale::setDefault(QLocale::system());
}

void TestReadingRule::menuItems()
{
    const QList<QAction*> items = window->ReadingRule1->actions();
    QCOMPARE(items.size(), 4);
    const QStringList texts{"&Tenth of a Division", "&Fifth of a Division", "&Half a Division", "&Nearest Mark"};
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->text(), texts[i]);
        QVERIFY(items[i]->isCheckable());
        QCOMPARE(items[i]->actionGroup(), window->readingRules);
    }
    QVERIFY(window->readingRules->isExclusive());
    QCOMPARE(window->readingRules->checkedAction(), window->TenthRule1);
    // Nearest Mark is the inch ruler's alone: not for the balance that shows at start.
    QVERIFY(!window->NearestMarkRule1->isEnabled());
    window->HalfRule1->trigger();
    QCOMPARE(window->readingRules->checkedAction(), window->HalfRule1);
    QVERIFY(!window->TenthRule1->isChecked());
}

void TestReadingRule::ruleReadsEveryPicture_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("key");
    QTest::newRow("ruler, a tenth") << 0 << "TenthRule1" << "Marker reads 36.1 mm";
    QTest::newRow("ruler, a fifth") << 0 << "FifthRule1" << "Marker reads 36.2 mm";
    QTest::newRow("ruler, a half") << 0 << "HalfRule1" << "Marker reads 36.0 mm";
    QTest::newRow("cylinder, a tenth") << 1 << "TenthRule1" << "Liquid level reads 32.9 mL";
    QTest::newRow("cylinder, a fifth") << 1 << "FifthRule1" << "Liquid level reads 32.8 mL";
    QTest::newRow("cylinder, a half") << 1 << "HalfRule1" << "Liquid level reads 33.0 mL";
    // Riders on 300 g, 70 g and 5.37 g: the notch's tip reads 5.35 g.
    QTest::newRow("balance, a tenth") << 2 << "TenthRule1" << "Balance reads 375.35 g";
    QTest::newRow("balance, a fifth") << 2 << "FifthRule1" << "Balance reads 375.36 g";
    QTest::newRow("balance, a half") << 2 << "HalfRule1" << "Balance reads 375.35 g";
    // A caliper reads to its least count, whatever the rule.
    QTest::newRow("caliper, a tenth") << 4 << "TenthRule1" << "Caliper reads 23.4 mm";
    QTest::newRow("caliper, a half") << 4 << "HalfRule1" << "Caliper reads 23.4 mm";
}

void TestReadingRule::ruleReadsEveryPicture()
{
    QFETCH(int, page);
    QFETCH(QString, rule);
    QFETCH(QString, key);
    window->TabbedNotebook1->setCurrentIndex(page);
    if (page == 2) {
        control<QScrollBar>("bigsb")->setValue(3);
        control<QScrollBar>("midsb")->setValue(7);
        control<QScrollBar>("smsb")->setValue(537);
    }
    window->findChild<QAction*>(rule)->trigger();
    QCOMPARE(statusBar(), key);
    QVERIFY(copiedAnswer().startsWith(key + QStringLiteral(" (accept ")));
}

// The inch ruler reads to the nearest sixteenth until a rule is chosen while
// it shows; the other pictures keep theirs meanwhile.
void TestReadingRule::inchRulerKeepsItsOwnRule()
{
    window->TabbedNotebook1->setCurrentIndex(1);
    window->HalfRule1->trigger();
    QCOMPARE(statusBar(), QStringLiteral("Liquid level reads 33.0 mL"));

    window->TabbedNotebook1->setCurrentIndex(0);
    QVERIFY(window->HalfRule1->isChecked());
    QVERIFY(!window->NearestMarkRule1->isEnabled());
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 36.0 mm"));

    // Sixteen minors to the inch, 5.4 columns each: the marker's centre at 36.1 sixteenths.
    control<QRadioButton>("irb")->click();
    QVERIFY(window->NearestMarkRule1->isEnabled());
    QVERIFY(window->NearestMarkRule1->isChecked());
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 2 1/4 in"));
    QCOMPARE(copiedAnswer(), QStringLiteral("Marker reads 2 1/4 in (accept 2 3/16 to 2 5/16)"));
    window->TenthRule1->trigger();
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 2.25625 in"));

    // Back in metric mode the numbers still step by 1, as inch mode left them: centimetres.
    control<QRadioButton>("mrb")->click();
    QVERIFY(window->HalfRule1->isChecked());
    QVERIFY(!window->NearestMarkRule1->isEnabled());
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 3.60 cm"));
    window->TabbedNotebook1->setCurrentIndex(1);
    QCOMPARE(statusBar(), QStringLiteral("Liquid level reads 33.0 mL"));

    window->TabbedNotebook1->setCurrentIndex(0);
    control<QRadioButton>("irb")->click();
    QVERIFY(window->TenthRule1->isChecked());
}

// The ruler states a unit only where its numbers count one, and only while it
// prints true to scale.
void TestReadingRule::rulerUnitFollowsTheSettings()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 36.1 mm"));
    stepIncrementList(Qt::Key_Up);
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 18.05"));
    stepIncrementList(Qt::Key_Up);
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 3.61 cm"));
    window->TrueScale1->trigger();
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 3.61"));
    window->TrueScale1->trigger();
    QCOMPARE(statusBar(), QStringLiteral("Marker reads 3.61 cm"));
}

void TestReadingRule::locales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("cylinderAnswer");
    QTest::newRow("en_US") << "en_US" << "Balance reads 50.00 g" << "Liquid level reads 32.9 mL (accept 32.8 to 33.0)";
    QTest::newRow("de_DE") << "de_DE" << "Balance reads 50,00 g" << "Liquid level reads 32,9 mL (accept 32,8 to 33,0)";
}

// What people read takes the locale's decimal separator; the pictures do not change.
void TestReadingRule::locales()
{
    QFETCH(QString, locale);
    QFETCH(QString, balance);
    QFETCH(QString, cylinderAnswer);
    const QImage picture = window->balancePage->beamim()->Canvas().bitmap().image().copy();
    QLocale::setDefault(QLocale(locale));
    window = std::make_unique<TScalec>();
    window->copier.setClipboard(clipboard);
    QCOMPARE(statusBar(), balance);
    QCOMPARE(window->balancePage->beamim()->Canvas().bitmap().image(), picture);
    window->TabbedNotebook1->setCurrentIndex(1);
    QCOMPARE(copiedAnswer(), cylinderAnswer);
}

QTEST_MAIN(TestReadingRule)
#include "tst_readingrule.moc"
