/*
 * Keeps captions whole by resizing and moving widgets that have fixed places. The fitting
 * functions only enlarge a control; clearOf and moveClearOf then make room in its neighbour, so
 * they belong after the fitting. Since the sizes needed depend on the font, fitOnFontChange takes
 * such a sequence as one callback and repeats it on each font change.
 */
#include "caption.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>

namespace {

class FontChangeWatch : public QObject {
public:
    // The page owns the watch, so the callback lives no longer than the page.
    FontChangeWatch(QWidget* page, std::function<void()> fit) : QObject(page), m_fit(std::move(fit))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            m_fit();
        // The event is only observed; the page still handles it itself.
        return false;
    }

private:
    std::function<void()> m_fit;
};

// A wrapped text keeps its lines by widening, up to its parent's right edge;
// only a text that needs more lines even there grows in height.
void fitWrapped(QLabel* label)
{
    if (label->heightForWidth(label->width()) <= label->height())
        return;
    // Without a parent there is no edge to widen to: the loop below does not run and the label
    // grows in height.
    const int widest = label->parentWidget() ? label->parentWidget()->width() - label->x() : label->width();
    // Going up pixel by pixel finds the narrowest width that keeps the present height.
    for (int width = label->width() + 1; width <= widest; ++width) {
        if (label->heightForWidth(width) <= label->height()) {
            label->resize(width, label->height());
            return;
        }
    }
    // The label grows taller at its old width, not at the widest one tried.
    label->resize(label->width(), label->heightForWidth(label->width()));
}

// The value from lowest to highest whose figures are widest. Figures do not
// kern, so adding up their advances ranks the values without laying out a
// caption for each.
int widestValue(const QFontMetricsF& metrics, int lowest, int highest)
{
    qreal figure[10];
    for (int digit = 0; digit < 10; ++digit)
        figure[digit] = metrics.horizontalAdvance(QChar(u'0' + digit));
    int widest = lowest;
    qreal widestWidth = -1;
    for (int value = lowest; value <= highest; ++value) {
        qreal width = 0;
        // The test for a zero width lets the value 0 count its one figure, where the loop would
        // otherwise not run.
        for (int rest = std::abs(value); rest > 0 || width == 0; rest /= 10)
            width += figure[rest % 10];
        // Of equally wide values the first stays: with figures of one width, 1 to 20 gives 10.
        if (width > widestWidth) {
            widestWidth = width;
            widest = value;
        }
    }
    return widest;
}

} // namespace

void fitToText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
        fitWrapped(label);
        return;
    }
    // For a single-line control the size hint covers the caption and the control's own extras,
    // such as a check box's mark.
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

void fitToText(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        fitToText(control);
}

void fitToWidestValue(QLabel* label, const QString& prefix, int lowest, int highest)
{
    const QFontMetricsF metrics(label->font());
    const QString widest = prefix + QString::number(widestValue(metrics, lowest, highest));
    const QMargins margins = label->contentsMargins();
    const int needed = int(std::ceil(metrics.horizontalAdvance(widest))) + margins.left() + margins.right()
        + 2 * label->margin();
    if (needed > label->width())
        label->resize(needed, label->height());
    // The text shown now may be wider than any value's caption, so it is fitted as well.
    fitToText(label);
}

void fitToWidestValue(QLabel* label, const QString& prefix, const QScrollBar* bar)
{
    fitToWidestValue(label, prefix, bar->minimum(), bar->maximum());
}

// Both geometries must be in the same parent's coordinates. QRect's right() is the last column
// inside: a control at 10, 50 wide, ends at 59, so a neighbour at 60 is left alone, while one at
// 55, 100 wide, becomes 60, 95 wide.
void clearOf(const QWidget* control, QWidget* neighbour)
{
    QRect place = neighbour->geometry();
    if (control->geometry().right() < place.left())
        return;
    place.setLeft(control->geometry().right() + 1);
    neighbour->setGeometry(place);
}

void moveClearOf(const QWidget* control, QWidget* neighbour)
{
    constexpr int gap = 6;
    if (control->geometry().right() < neighbour->x())
        return;
    // A control ending at 59 sends the neighbour to 66. The gap is added only on a move; a
    // neighbour that merely touches stays put.
    neighbour->move(control->geometry().right() + 1 + gap, neighbour->y());
}

void fitOnFontChange(QWidget* page, std::function<void()> fit)
{
    // The first run comes before the callback is moved into the watch, which leaves `fit` unusable
    // here.
    fit();
    new FontChangeWatch(page, std::move(fit));
}

void showValue(QLabel* label, const QString& prefix, int value)
{
    label->setText(prefix + QString::number(value));
}
