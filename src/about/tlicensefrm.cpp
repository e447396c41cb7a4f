/*
 * Shows a tall picture of the agreement through a smaller pane. The constructor loads the picture
 * into textim, which serves as the source, and links the scroll bar to updwnsbChange, which copies
 * a band of rows from textim to partim at a height worked out from the bar's position. A picture
 * holds no readable characters, so the texts are also read from the resources and given to screen
 * readers as partim's description.
 */
#include "tlicensefrm.h"

#include "ui_tlicensefrm.h"

#include <QFile>

#include "canvas/canvas.h"
#include "canvas/graduation.h"
#include "controls/accessible.h"
#include "controls/framing.h"
#include "controls/modalsight.h"

namespace {

constexpr QSize clientSize(488, 287);

// The agreement's texts as the picture shows them, one after the other.
QString agreementText()
{
    QStringList texts;
    for (const char* name : {":/about/LICENSE", ":/about/NOTICES.txt"}) {
        QFile file(QString::fromLatin1(name));
        // A text that does not open is left out, so the result may hold one text or be empty.
        if (file.open(QIODevice::ReadOnly))
            texts.append(QString::fromUtf8(file.readAll()).trimmed());
    }
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace

Tlicensefrm::Tlicensefrm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Tlicensefrm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setFont(TFont{QStringLiteral("System"), -13}.toControlFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor::fromRgb(rgbOf(clWhite)));
    setPalette(white);
    keepTextDark(this);
    keepInSightWhileModal(this);

    // The picture sizes its image (AutoSize); the one-bit format is kept.
    auto text = std::make_unique<TBitmap>(QImage(QStringLiteral(":/about/agreement.png")));
    // The size is read before the move, which leaves text null.
    ui->textim->resize(text->Width(), text->Height());
    ui->textim->setBitmap(std::move(text));

    nameForScreenReaders();

    connect(ui->okbt2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->updwnsb, &QScrollBar::valueChanged, this, &Tlicensefrm::updwnsbChange);
    FormCreate();
}

// Defined here because the unique_ptr can delete Ui::Tlicensefrm only where that class is
// complete.
Tlicensefrm::~Tlicensefrm() = default;

void Tlicensefrm::nameForScreenReaders()
{
    setAccessibleControlName(ui->partim, tr("License Agreement"));
    setPictureText(ui->partim, agreementText());
    setAccessibleControlName(ui->updwnsb, tr("Scroll the Agreement"));
    // The whole text, which the window shows a part of; no one sees it itself.
    hideFromScreenReaders(ui->textim);
}

void Tlicensefrm::FormCreate()
{
    ui->updwnsb->setMaximum(textimTag);
    ui->updwnsb->setValue(0);
}

void Tlicensefrm::updwnsbChange()
{
    TImage* textim = ui->textim;
    TImage* partim = ui->partim;
    // The span is the rows that do not fit the pane, so the last position ends at the picture's
    // bottom. With 1400 and 215 rows, 1185 / 100 gives 11.85 rows a step, and position 50 starts
    // at row 592.
    const double step = static_cast<double>(textim->height() - partim->height()) / textimTag;
    // The stored step lies below 11.85: position 20 gives row 236, not 237.
    const int y = truncatedProduct(step, ui->updwnsb->value());
    TCanvas& canvas = partim->Canvas();
    canvas.CopyMode = SRCCOPY;
    canvas.CopyRect(Rect(0, 0, partim->width(), partim->height()), textim->Canvas(),
                    Rect(0, y, textim->width(), y + partim->height()));
}
