#pragma once

#include <QProcess>

#include "field_picture.h"
#include "x_session.h"

inline constexpr std::uint32_t kReturnKey = 0xff0d;
inline constexpr std::uint32_t kTabKey = 0xff09;
inline constexpr std::uint32_t kSpaceKey = 0x0020;
inline constexpr std::uint32_t kEscapeKey = 0xff1b;
inline constexpr std::uint32_t kHomeKey = 0xff50;
inline constexpr std::uint32_t kLeftKey = 0xff51;
inline constexpr std::uint32_t kRightKey = 0xff53;
inline constexpr std::uint32_t kDownKey = 0xff54;
inline constexpr std::uint32_t kF2Key = 0xffbf;
inline constexpr std::uint32_t kControlKey = 0xffe3;

// The real program's window as the X server shows it, and a player's hands on it. Positions are in
// the window's own pixels; at a scale factor above 1 the events and the pictures are scaled for it.
class GameScreen : public FieldPicture {
 public:
  static QString program;
  // Whether it runs under AddressSanitizer, which needs more address space than any limit.
  static bool sanitized;
  static inline const QString kTitle = QStringLiteral("Quarzfink v1.0");

  xsession::Window window = 0;
  int scale = 1;

  // Starts the program with extra NAME=VALUE settings (through command, if given, which ends in
  // the program), moves its window to the screen's corner, out of the way of the boxes that open
  // in the middle, and waits until its field is painted.
  bool start(QProcess& process, const QStringList& environment = {}, int expectedScale = 1,
             const QStringList& command = {});
  // The program, started with its address space limited to so many KiB.
  static QStringList limitedTo(int kib);
  // The window of another fresh start at scale 1, once painted.
  static QImage freshPicture();

  // Where a cell lies in the window.
  static QPoint cellOrigin(int i, int j) { return window::cellInWindow(i, j).topLeft(); }
  static QPoint cellCentre(int i, int j) { return cellOrigin(i, j) + QPoint(8, 8); }
  // Where the other controls lie in the window: a point on each button, the areas the clock's
  // digits and the link's text cover.
  static constexpr QPoint kNeu =
      window::kNeuGeometry.translated(window::kBorderGeometry.topLeft()).center();
  static constexpr QPoint kInfo =
      window::kInfoGeometry.translated(window::kBorderGeometry.topLeft()).center();
  static constexpr QRect kClock{window::kBorderGeometry.topLeft() + window::kTimeLeftAt,
                                QSize(30, 13)};
  static constexpr QRect kLink{window::kBorderGeometry.topLeft() + window::kLinkAt, QSize(70, 13)};

  // The window as it would look at scale 1.
  QImage shot() const;
  QImage cellImage(int i, int j) const { return cellIn(shot(), i, j); }
  bool cellRaised(int i, int j) const { return cellRaisedIn(shot(), i, j); }
  bool cellRed(int i, int j) const { return cellRedIn(shot(), i, j); }
  bool cellHasText(int i, int j) const { return cellHasTextIn(shot(), i, j); }
  bool showsUncovered(int i, int j) const;
  bool freshBoard() const;
  QImage clockImage() const { return shot().copy(kClock); }

  void moveTo(QPoint p) const { xsession::moveTo(window, p * scale); }
  void clickAt(QPoint p, xsession::Button b) const {
    moveTo(p);
    xsession::click(b);
  }
  void clickCell(int i, int j, xsession::Button b) const { clickAt(cellCentre(i, j), b); }

  // The open message box: the other window carrying the program's title; 0 if none.
  xsession::Window messageBox() const;
  // Where a box's OK button lies, in the box: centred, the box's margin above its bottom edge.
  static QPoint okButtonOf(xsession::Window box);
  // Closes it as a player does with the keyboard: Return, once the box holds the focus.
  bool closeMessageBox(xsession::Window box) const;
  // Closes it as a player does with the mouse: a click on its OK button.
  bool clickOk(xsession::Window box) const;
  // Returns once the program has handled every event sent before: the link lights up under the
  // pointer and goes dark again, which it can only do after the earlier events. False at once if a
  // box opens instead, as the window then answers nothing until it is closed.
  bool settle() const;
};
