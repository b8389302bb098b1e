#pragma once

#include <QString>
#include <ostream>

// Readable failures for the Qt text that tests compare.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
