#pragma once
// The caption and value labels that the WIN5 tab and the status panel share:
// values are fixed-width number texts, so they sit in sunken boxes in the
// tables' monospace gothic face, as wide as the longest value.
#include <string>

class QLabel;
class QWidget;

QLabel* WinFiveCaption(QWidget* parent, const char* utf8);
// A value box named `objectName`, room for `chars` half-width characters.
QLabel* WinFiveValueBox(QWidget* parent, const char* objectName, int chars);
void SetWinFiveValue(QLabel* box, const std::string& utf8);
