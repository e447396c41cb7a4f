/*
 * Qt Test runs the private slots here as tests, except that a slot ending in _data fills the table
 * for its namesake, which then runs once per row. Rename the two together, or the test runs
 * without its table.
 */
#pragma once

#include <QObject>

// The ruler picture, pixel by pixel, drawn straight from inputs.
class RendererTest : public QObject {
    Q_OBJECT
private slots:
    void tickColumns_data();
    void tickColumns();
    void printTicksAtExactPlaces_data();
    void printTicksAtExactPlaces();
    void tickLengths_data();
    void tickLengths();
    void numbers_data();
    void numbers();
    void body_data();
    void body();
    void marker_data();
    void marker();
    void markerOff_data();
    void markerOff();
    void repaintsEveryPixel_data();
    void repaintsEveryPixel();
    void readings_data();
    void readings();
    void markerOnMajorTickAcceptsItsNumber_data();
    void markerOnMajorTickAcceptsItsNumber();
    void readingRisesAlongTheRuler_data();
    void readingRisesAlongTheRuler();
    void markerSpanIsTheGraduations_data();
    void markerSpanIsTheGraduations();
};
