#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Tlicensefrm;
}

// The agreement viewer: a window of 447 x 215 pixels on the tall one-bit picture
// of the agreement text, moved by a scroll bar in 100 steps. Closing it only
// hides it, so the next showing keeps the position.
class Tlicensefrm : public QDialog {
    Q_OBJECT
public:
    // textim's Tag: the number of scroll steps over the text.
    static constexpr int textimTag = 100;

    explicit Tlicensefrm(QWidget* parent = nullptr);
    ~Tlicensefrm() override;

public slots:
    // Shows the rows of the text that the scroll bar's position selects.
    void updwnsbChange();

private:
    void FormCreate();
    void nameForScreenReaders();

    std::unique_ptr<Ui::Tlicensefrm> ui;
};
