#pragma once

#include <QString>
#include <QUrl>

// The product's web page, as configured when the program was built.
QString homepageAddress();

// Whether `url` is a valid absolute http or https address with a host: the only
// kind of address the About window hands to the desktop.
bool isWebAddress(const QUrl& url);
