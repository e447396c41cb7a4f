/*
 * Makes each drop-down list call for the accessible controls as it is constructed.
 */
#include "tcombobox.h"

#include "accessible.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    installAccessibleControls();
}
