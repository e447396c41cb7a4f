#pragma once

#include <QWidget>

class QAbstractButton;
class QScrollBar;
class TImage;

// The balance page: rider bars, readouts and the redraw command.
class BalancePage : public QWidget {
    Q_OBJECT
public:
    explicit BalancePage(QWidget* parent = nullptr);
    ~BalancePage() override;

    QScrollBar* midsb() const;
    QAbstractButton* plottbbt() const;
    QAbstractButton* copytbbt() const;
    TImage* beamim() const;
    // The size of a whole-picture copy: the image less its bottom 10 rows.
    QSize copySize() const;
};
