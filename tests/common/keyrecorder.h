#pragma once

// The short form of the key to a page's picture, taken at each of the page's
// readingChanged signals from the settings the page holds then.

#include "canvas/answerkey.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

template <typename Page>
class KeyRecorder {
public:
    // `keyOf` is the page's key function: rulerKey, cylinderKey or balanceKey.
    template <typename KeyOf>
    KeyRecorder(Page& page, KeyOf keyOf)
    {
        QObject::connect(&page, &Page::readingChanged, &m_context, [this, &page, keyOf] {
            m_keys << keyOf(page.currentInputs(), ReadingRule::TenthOfDivision).shortText(QLocale::c());
        });
    }

    qsizetype count() const { return m_keys.size(); }
    const QString& at(qsizetype i) const { return m_keys.at(i); }
    const QString& last() const { return m_keys.last(); }

private:
    // Ends the connection with the recorder.
    QObject m_context;
    QStringList m_keys;
};
