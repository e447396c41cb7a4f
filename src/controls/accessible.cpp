/*
 * Decides what assistive technology hears from the window's widgets. The setters at the end leave
 * their data on a widget as dynamic properties, and a factory registered with QAccessible picks an
 * interface class from those properties or from the widget's class name. Qt caches the interface
 * it gets, but the interfaces read texts, values and children from the widget on each request, so
 * later changes show through without a new one. Only a change that calls for a different interface
 * class has to discard the cached object. The factory must be registered before Qt first builds an
 * interface for a widget.
 */
#include "accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QVariant>

#include <cmath>
#include <mutex>

namespace {

using SpokenValueSource = std::function<SpokenValue(int)>;
using Describer = std::function<QString()>;

// Keys of the dynamic properties that carry data from the setters to the interfaces. A key read
// under another spelling yields an invalid QVariant, which counts as false, an empty text or an
// empty function, so a mismatch fails silently.
constexpr char pictureTextProperty[] = "pictureText";
constexpr char describerProperty[] = "pictureDescriber";
constexpr char spokenValueProperty[] = "spokenValue";
constexpr char hiddenFromReadersProperty[] = "hiddenFromScreenReaders";
constexpr char holdsHiddenProperty[] = "holdsControlsHiddenFromScreenReaders";
constexpr char linkProperty[] = "accessibleLink";

// A text that a screen reader reads and the user cannot select or edit.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: offsets 0 and 4 of "32.9 mL" give "32.9".
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without formatting, whatever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    // Asked afresh for each query and never stored, so text and length follow the widget as it
    // changes.
    virtual QString shownText() const = 0;
};

// A drop-down list named by its accessible name, its shown item its value and
// its text; an unnamed one is named by its shown item, as Qt's own interface
// names it. Its items, the popup's list, are its last child, as in Qt's own.
class NamedList : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The popup's list is not among the children the base class counts, so it takes the index just
    // past them: with one base child, index 0 is that child and index 1 the list. child() and
    // indexOfChild() must keep to the same numbering.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(list()->view());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() == list()->view())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the text interface is a second base at its own address inside the
        // object, and the caller gets only a void pointer, so returning plain `this` would hand
        // out the wrong part.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shownText();
        const QString text = QAccessibleWidget::text(kind);
        // An accessible name that was set wins; the shown item steps in only for an empty name,
        // and other kinds of text pass through unchanged.
        return kind == QAccessible::Name && text.isEmpty() ? shownText() : text;
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString shownText() const override { return list()->currentText(); }
};

SpokenValueSource spokenValueSource(const QScrollBar* bar)
{
    // A bar without the property gives an empty function, which valueAt() tests for before
    // calling.
    return bar->property(spokenValueProperty).value<SpokenValueSource>();
}

// A scroll bar heard by its spoken value where it has one, by its position
// otherwise; its text is the value's words.
class SpokenBar : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    explicit SpokenBar(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? shownText() : QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return valueAt(bar()->value()).number; }
    // The values at the bar's ends, lowest first: a scale numbered from the
    // top reads less at the bar's far end.
    QVariant maximumValue() const override { return std::max(valueAt(bar()->minimum()).number, valueAt(bar()->maximum()).number); }
    QVariant minimumValue() const override { return std::min(valueAt(bar()->minimum()).number, valueAt(bar()->maximum()).number); }
    // The change in spoken number over one single step from the bar's minimum. The step is cut at
    // the maximum so that the source is not asked about a position outside the range, and the
    // absolute value keeps it positive on a scale that falls as the bar advances. A bar with equal
    // ends gives 0.
    QVariant minimumStepSize() const override
    {
        const QScrollBar* bar = this->bar();
        const int next = std::min(bar->minimum() + bar->singleStep(), bar->maximum());
        return std::abs(valueAt(next).number - valueAt(bar->minimum()).number);
    }
    // Moves the bar to the position whose value comes nearest to `value`.
    void setCurrentValue(const QVariant& value) override
    {
        // Tries each position, because the source may follow any curve and cannot be inverted. The
        // strict comparison keeps the current position on a tie. Without a source, on a bar from 0
        // to 10 standing at 5, a wanted 7.4 gives 7, 7.5 also gives 7 since 8 is no nearer, and 99
        // gives 10. The source runs twice for each position, so it should be cheap and free of
        // side effects.
        QScrollBar* bar = this->bar();
        const double wanted = value.toDouble();
        int nearest = bar->value();
        for (int position = bar->minimum(); position <= bar->maximum(); ++position)
            if (std::abs(valueAt(position).number - wanted) < std::abs(valueAt(nearest).number - wanted))
                nearest = position;
        bar->setValue(nearest);
    }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
    // Looks the source up on each call, so one set after this interface was made takes effect at
    // once. Number and text come from the same call and so belong to the same position.
    SpokenValue valueAt(int position) const
    {
        if (const SpokenValueSource source = spokenValueSource(bar()))
            return source(position);
        return {static_cast<double>(position), QString::number(position)};
    }
    QString shownText() const override { return valueAt(bar()->value()).text; }
};

bool hiddenFromReaders(const QObject* object)
{
    return object->isWidgetType() && object->property(hiddenFromReadersProperty).toBool();
}

// A container whose children hidden from screen readers are left out of its
// children; its role is the one Qt gives it (a dialog or a plain area).
class ShownChildren : public QAccessibleWidget {
public:
    explicit ShownChildren(QWidget* widget)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Dialog : QAccessible::Client)
    {
    }

    // Count, access by index and search all go through shownChildren(), rebuilt each time, so
    // their indexes agree as long as the children do not change in between.
    int childCount() const override { return static_cast<int>(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        // A hidden control or one from elsewhere is not in the list and gives -1.
        return static_cast<int>(shownChildren().indexOf(child->object()));
    }

private:
    // The child widgets as Qt lists them, less windows and hidden controls.
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> children;
        for (QObject* child : widget()->children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow() && !hiddenFromReaders(control))
                children.append(control);
        return children;
    }
};

// A label that opens something when clicked: a link named by its text.
class Link : public QAccessibleWidget {
public:
    explicit Link(QWidget* label) : QAccessibleWidget(label, QAccessible::Link) {}

    using QAccessibleWidget::text;
    QString text(QAccessible::Text kind) const override
    {
        // A name set explicitly comes first; the label's own text is used only where that is
        // empty.
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                text = label->text();
        return text;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // Actions other than the press are left to the base class. The press becomes a Space key
        // press followed by its release, in that order, and the event queue owns and deletes both
        // events.
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Posted, so that a window the link opens modally does not hold the
        // reader's request until it closes.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(widget(), new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }
};

// A picture; one given the text it shows is a text, of which nothing can be
// selected or edited.
class Picture : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit Picture(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    // Worked out on each request, so a text given or emptied later changes the role without a new
    // interface. The text interface below is offered under the same condition, so that role and
    // interface agree.
    QAccessible::Role role() const override
    {
        return shownText().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !shownText().isEmpty())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    using QAccessibleWidget::text;
    QString text(QAccessible::Text kind) const override
    {
        // The describer runs only here, when a description is asked for. Without one, the base
        // class answers with the accessible description set on the widget.
        if (kind == QAccessible::Description)
            if (const auto describe = widget()->property(describerProperty).value<Describer>())
                return describe();
        return QAccessibleWidget::text(kind);
    }

private:
    QString shownText() const override { return widget()->property(pictureTextProperty).toString(); }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    // Qt calls this with the object's own class name first and then with those of its base
    // classes, until a factory returns an interface. Null therefore means "not mine", and Qt goes
    // on to its own interfaces.
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Marks are tested before class names, so a marked widget gets its special interface whatever
    // its class; one with both marks becomes a link.
    if (widget->property(linkProperty).toBool())
        return new Link(widget);
    if (widget->property(holdsHiddenProperty).toBool())
        return new ShownChildren(widget);
    if (className == QLatin1String("TImage"))
        return new Picture(widget);
    if (className == QLatin1String("TComboBox"))
        return new NamedList(static_cast<QComboBox*>(object));
    if (className == QLatin1String("TScrollBar"))
        return new SpokenBar(static_cast<QScrollBar*>(object));
    return nullptr;
}

void installFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleControl); });
}

// Sets the mark `property` on `widget` and drops the interface a reader may
// already have been given for it, so that the next one follows the mark.
void markForReaders(QWidget* widget, const char* property)
{
    // The mark has to be set before the interface is looked up, because the lookup creates and
    // caches one where none exists. Deleting it makes Qt call the factory again on the next
    // request. Pointers to the widget's earlier interface are invalid afterwards.
    installFactory();
    widget->setProperty(property, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

QString nameFromCaption(const QString& caption)
{
    // Only the text before the first colon counts: "Ratio 1:2" gives "Ratio 1", and a caption
    // without a colon is returned whole, trimmed.
    return caption.section(u':', 0, 0).trimmed();
}

void setAccessibleControlName(QWidget* control, const QString& name)
{
    installFactory();
    control->setAccessibleName(name);
}

void setSpokenValue(QScrollBar* bar, std::function<SpokenValue(int position)> valueAt)
{
    installFactory();
    // Stored under exactly the type that spokenValueSource() asks for; another type would read
    // back as an empty function. Passing an empty function returns the bar to its raw position.
    bar->setProperty(spokenValueProperty, QVariant::fromValue(SpokenValueSource(std::move(valueAt))));
    announceReadingChange(nullptr, bar);
}

void setPictureDescription(QWidget* image, std::function<QString()> describe)
{
    installFactory();
    image->setProperty(describerProperty, QVariant::fromValue(Describer(std::move(describe))));
    announceReadingChange(image, nullptr);
}

void announceReadingChange(QWidget* image, QScrollBar* bar)
{
    // With no reader active, neither the describer nor the value source is run, so callers may
    // announce each change.
    if (!QAccessible::isActive())
        return;
    if (image) {
        QAccessibleEvent event(image, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A null bar skips the query, and an interface without a value part sends nothing. The event
    // carries the value from currentValue(), so the spoken number is announced rather than the
    // position.
    if (QAccessibleInterface* accessible = bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
        accessible && accessible->valueInterface()) {
        QAccessibleValueChangeEvent event(bar, accessible->valueInterface()->currentValue());
        QAccessible::updateAccessibility(&event);
    }
}

void hideFromScreenReaders(QWidget* control)
{
    // The mark on the control has no effect alone: the parent's interface does the filtering. The
    // control must already have its parent here, and one moved to another parent later is listed
    // there unless that parent is marked too.
    control->setProperty(hiddenFromReadersProperty, true);
    if (QWidget* parent = control->parentWidget())
        markForReaders(parent, holdsHiddenProperty);
}

void setAccessibleLink(QWidget* label)
{
    markForReaders(label, linkProperty);
}

void setPictureText(QWidget* image, const QString& text)
{
    // No cached interface needs dropping, since Picture reads this property on each request. No
    // change is announced to readers here.
    image->setProperty(pictureTextProperty, text);
}

void installAccessibleControls()
{
    installFactory();
}
