#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace controls {
class TFlatButton;
}  // namespace controls
namespace tk {
class TForm;
class TGroupBox;
class TLabel;
class TPanel;
class TTimer;
}  // namespace tk

namespace window {

// Where the layout puts the controls: the group box in the window, the others in the group box.
// The labels size themselves to their texts.
inline constexpr QRect kBorderGeometry{6, 6, 177, 229};
inline constexpr QRect kGroundGeometry{10, 48, 155, 155};
inline constexpr QRect kNeuGeometry{130, 12, 33, 15};
// One row over "Neu": "?" covers its last row.
inline constexpr QRect kInfoGeometry{130, 26, 33, 15};
inline constexpr QPoint kBombCountAt{100, 12};
inline constexpr QPoint kTimeLeftAt{100, 28};
inline constexpr QPoint kLinkAt{53, 208};

// The 81 cells tile ground from (6, 6), 16 x 16 pixels each: column i, row j from 1 to 9.
inline constexpr int kCellSize = 16;
constexpr QRect cellGeometry(int column, int row) {
  return QRect(6 + kCellSize * (column - 1), 6 + kCellSize * (row - 1), kCellSize, kCellSize);
}
// The same in the window's coordinates; only the tests ask, to find a cell in the window's picture.
constexpr QRect cellInWindow(int column, int row) {
  return cellGeometry(column, row)
      .translated(kBorderGeometry.topLeft() + kGroundGeometry.topLeft());
}

// "f3_7" names the cell of column 3, row 7.
QString FieldName(int column, int row);
void ParseFieldName(const QString& name, int& column, int& row);

// The window's controls by the layout's names, in the order the window declares them.
struct Layout {
  tk::TTimer* timer;               // ticks the clock once a second
  tk::TGroupBox* border;           // the frame around everything
  tk::TPanel* ground;              // the field: the sunken panel that holds the 81 cells
  tk::TLabel* l_bombcount;         // the bombs left
  tk::TLabel* l_timeleft;          // the seconds since the first uncovering
  tk::TLabel* l1;                  // the caption "restliche Mienen:"
  tk::TLabel* l2;                  // the caption "vergangene Zeit:"
  controls::TFlatButton* fb_neu;   // "Neu": a new game
  controls::TFlatButton* fb_info;  // "?": the rules box
  tk::TLabel* l_link;              // the web address
};

// Creates the controls on the window, in the order they are stacked: later ones lie above earlier
// ones, and the 81 cells on ground, column by column, each owned by the window under its name.
// The keyboard starts on "Neu".
Layout createLayout(tk::TForm& form);

}  // namespace window
