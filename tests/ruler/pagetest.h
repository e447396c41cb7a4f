#pragma once

#include <QObject>

// The ruler page driven through its own controls.
class PageTest : public QObject {
    Q_OBJECT
private slots:
};
