/*
 * Returns the address compiled in as a macro, and tests URLs without network access.
 */
#include "homepage.h"

QString homepageAddress()
{
    return QStringLiteral(PONDARIL_HOMEPAGE);
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}
