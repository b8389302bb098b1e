#pragma once

#include <gtest/gtest.h>
#include <QProcess>

#include "x_session.h"

// Readable failures for the Qt values the tests compare.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << s.width() << 'x' << s.height();
}

inline constexpr std::uint32_t kReturnKey = 0xff0d;
inline constexpr std::uint32_t kTabKey = 0xff09;

// The real program under the private X server, seen and played from outside. Positions are in the
// window's own pixels; at a scale factor above 1 the events and the pictures are scaled for it.
class GameSession : public ::testing::Test {
 public:
  static QString program;

 protected:
  QProcess game;
  xsession::Window window = 0;
  int scale = 1;

  // Starts the program and waits until its field is painted.
  void start(const QStringList& environment = {}, int expectedScale = 1);
  // The window of another fresh start at scale 1, once painted.
  static QImage freshPicture();
  void TearDown() override;

  // Where a cell lies in the window: group box, then ground, then the cell's own place.
  static QPoint cellOrigin(int i, int j) {
    return QPoint(6 + 10 + 16 * (i - 1) + 6, 6 + 48 + 16 * (j - 1) + 6);
  }
  static QPoint cellCentre(int i, int j) { return cellOrigin(i, j) + QPoint(8, 8); }
  static inline const QPoint kNeu{146, 25};

  // The window as it would look at scale 1.
  QImage shot() const;
  QImage cellImage(int i, int j) const { return cellIn(shot(), i, j); }
  static QImage cellIn(const QImage& shot, int i, int j) {
    return shot.copy(QRect(cellOrigin(i, j), QSize(16, 16)));
  }
  bool cellRaised(int i, int j) const { return cellRaisedIn(shot(), i, j); }
  static bool cellRaisedIn(const QImage& shot, int i, int j);
  bool cellRed(int i, int j) const { return cellImage(i, j).pixel(8, 13) == qRgb(255, 0, 0); }
  bool cellHasText(int i, int j) const;
  // Uncovered as far as the screen can tell: a number, a red bomb, or an empty cell whose
  // orthogonal neighbours the fill has opened. A sunk cell between opened ones looks the same, so
  // a test must not click one and wait for this.
  bool showsUncovered(int i, int j) const;
  bool freshBoard() const;
  QImage clockImage() const { return shot().copy(106, 34, 30, 13); }

  void moveTo(QPoint p) const { xsession::moveTo(window, p * scale); }
  void clickAt(QPoint p, xsession::Button b) const {
    moveTo(p);
    xsession::click(b);
  }
  void clickCell(int i, int j, xsession::Button b) const { clickAt(cellCentre(i, j), b); }

  // The open message box: the other window carrying the program's title; 0 if none.
  xsession::Window messageBox() const;
  // Closes it as a player does with the keyboard: Return, once the box holds the focus.
  void closeMessageBox(xsession::Window box) const;
  // Returns once the program has handled every event sent before: the link lights up under the
  // pointer and goes dark again, which it can only do after the earlier events.
  void settle() const;
};
