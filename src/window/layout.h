#pragma once

#include <QPoint>
#include <QRect>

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
// ones. The keyboard starts on "Neu".
Layout createLayout(tk::TForm& form);

}  // namespace window
