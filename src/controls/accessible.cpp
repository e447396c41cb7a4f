/*
 * Supplies the accessibility interfaces for the window's images and drop-down lists. A factory
 * registered with Qt picks the interface by class name: a list gets one that separates its name
 * from its shown item, an image one that can also offer its text. An image's text travels as a
 * dynamic property on the widget, written by setPictureText and read back on every query, so the
 * interface holds no copy that could go stale.
 */
#include "accessible.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

#include <mutex>

namespace {

// A drop-down list named by its accessible name, its shown item its value; an
// unnamed one is named by its shown item, as Qt's own interface names it.
class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString shown = static_cast<const QComboBox*>(widget())->currentText();
        if (kind == QAccessible::Value)
            return shown;
        // The base class is asked for the other kinds too, and only an empty name falls back to
        // the shown item.
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? shown : text;
    }
};

constexpr char pictureTextProperty[] = "pictureText";

// A picture; one given the text it shows reads as that text, of which nothing
// can be selected or edited.
class Picture : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Picture(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    // The text interface is offered only while there is text to read; an image without any stays a
    // plain graphic.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !shownText().isEmpty())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 1 to 3 of "Ruler" gives "ul".
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes, whatever offset is asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // An unset property reads as an empty string, which means no text.
    QString shownText() const { return widget()->property(pictureTextProperty).toString(); }
};

// Qt tries an object's own class name first and then those of its base classes, so "TComboBox" is
// met before "QComboBox". The casts rely on the name being the object's real class. Null leaves
// the object to Qt's other factories.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage"))
        return new Picture(static_cast<QWidget*>(object));
    if (className == QLatin1String("TComboBox"))
        return new NamedList(static_cast<QComboBox*>(object));
    return nullptr;
}

void installFactory()
{
    static std::once_flag installed;
    // Two public functions lead here and may be called repeatedly; the factory is registered on
    // the first call only.
    std::call_once(installed, [] { QAccessible::installFactory(accessibleControl); });
}

} // namespace

QString nameFromCaption(const QString& caption)
{
    // Without a colon the whole caption is the name; with several, the part before the first.
    return caption.section(u':', 0, 0).trimmed();
}

void setAccessibleControlName(QWidget* control, const QString& name)
{
    // The factory comes before the name, because Qt keeps an interface once it has made one for a
    // widget, and setting the name can make it.
    installFactory();
    control->setAccessibleName(name);
}

void setPictureText(QWidget* image, const QString& text)
{
    image->setProperty(pictureTextProperty, text);
}

void installAccessiblePictures()
{
    installFactory();
}
