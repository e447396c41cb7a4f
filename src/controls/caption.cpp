#include "caption.h"

#include <QEvent>
#include <QImage>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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

// The room left between neighbours that give way.
constexpr int clearGap = 6;

// Paints `control` onto `image` as it paints itself. A caption or a radio
// button is drawn by its style directly: rendering a widget of a window not yet
// shown would lay out and create the whole window ahead of its placing on the
// screen, where the desktop's frame is not yet known.
void paintAlone(QWidget* control, QImage& image)
{
    QPainter painter(&image);
    painter.setFont(control->font());
    QStyle* style = control->style();
    if (auto* button = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
        style->drawControl(QStyle::CE_RadioButton, &option, &painter, button);
    } else if (auto* label = qobject_cast<QLabel*>(control); label && label->textFormat() != Qt::RichText
                                                                && !label->wordWrap() && label->indent() <= 0
                                                                && label->margin() == 0 && label->frameWidth() == 0) {
        const int alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        style->drawItemText(&painter, label->contentsRect(), alignment, label->palette(), label->isEnabled(),
                            label->text(), label->foregroundRole());
    } else {
        painter.end();
        control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    }
}

// The first and last columns in which `control` paints a pixel at least half
// opaque, its background left out; the faint edge of a smoothed letter marks
// nothing. An empty range (first after last) where it paints nothing.
std::pair<int, int> paintedColumns(QWidget* control)
{
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paintAlone(control, image);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) >= 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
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
    if (control->geometry().right() < neighbour->x())
        return;
    neighbour->move(control->geometry().right() + 1 + clearGap, neighbour->y());
}

void moveClearOfInk(QWidget* control, QWidget* neighbour)
{
    const int last = control->x() + paintedColumns(control).second;
    if (last < neighbour->x())
        return;
    neighbour->move(last + 1 + clearGap, neighbour->y());
}

void moveInkClearOf(const QWidget* neighbour, QWidget* control)
{
    const int first = paintedColumns(control).first;
    const int right = neighbour->geometry().right();
    if (control->x() + first > right)
        return;
    control->move(right + 1 + clearGap - first, control->y());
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
