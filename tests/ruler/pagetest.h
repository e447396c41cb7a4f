/*
 * Declares the tests as private slots, which Qt Test finds and runs in the order given here; a
 * slot ending in _data fills the table whose rows its partner runs through. Each test builds its
 * own page, so none depends on another.
 */
#pragma once

#include <QObject>

// The ruler page driven through its own controls.
class PageTest : public QObject {
    Q_OBJECT
private slots:
    void startupCaptions_data();
    void startupCaptions();
    void startupControls();
    void layout_data();
    void layout();
    void tabOrder();
    void scrollBarRanges_data();
    void scrollBarRanges();
    void barKeys_data();
    void barKeys();
    void redrawShowsControls();
    void captionsFollowBars_data();
    void captionsFollowBars();
    void markerFollowsShrinkingRuler();
    void firstMajorFollowsMinorCount();
    void inchMode();
    void metricAfterInch();
    void checkedMetricAgainDoesNothing();
    void showMarking();
    void comboChoices();
    void numberFontChange();
    void readingAfterEveryRedraw();
    void randomReading_data();
    void randomReading();
    void randomReadingsStayOnGraduations();
};
