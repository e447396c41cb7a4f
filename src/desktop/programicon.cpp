/*
 * Builds one QIcon from a PNG resource per listed square size.
 */
#include "programicon.h"

#include <QString>

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {PONDARIL_WINDOW_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}
