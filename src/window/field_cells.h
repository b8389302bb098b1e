#pragma once

#include <QString>

namespace tk {
class TPanel;
}

// A cell shows its look through its inner bevel: raised while covered, none once pressed or
// uncovered. The outer raised frame stays either way.
void SetFieldRaised(tk::TPanel* cell, bool raised);

// "f3_7" names the cell of column 3, row 7.
QString FieldName(int column, int row);
void ParseFieldName(const QString& name, int& column, int& row);
