#pragma once

class QDialog;

// Brings `dialog` back whenever it is minimised while it shows modally. A
// modal window out of sight leaves the program taking no input at all, and
// some window managers offer to minimise any dialog, whatever its flags ask.
void keepInSightWhileModal(QDialog* dialog);
