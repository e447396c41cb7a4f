/*
 * Blocks on a Yes/No warning; closing the box or pressing Escape counts as No, so nothing but a
 * chosen Yes returns true.
 */
#include "replacequestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

bool replaceConfirmed(QWidget* parent, const QString& title, const QString& path)
{
    const QString question = QCoreApplication::translate("TScalec", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path));
    return QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
