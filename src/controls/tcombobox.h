#pragma once

#include <QComboBox>

// The pages' drop-down lists. A class of their own lets screen readers be told
// their names (see accessible.h): Qt's own interface for a list, on Unix,
// gives its shown item as its name.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);
};
