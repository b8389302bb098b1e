#pragma once

#include <QAccessibleWidget>

class MainWindow;
namespace tk {
class TPanel;
}

// A cell as assistive technology sees it: what it says is worked out from the game whenever it is
// asked, so it is right however a move ordered its changes.
class CellAccessible : public QAccessibleWidget {
 public:
  CellAccessible(tk::TPanel* cell, const MainWindow& window, int column, int row);

  QString text(QAccessible::Text t) const override;

 private:
  const MainWindow& window_;
  int column_;
  int row_;
};

// Makes assistive technology use CellAccessible for the main window's cells.
void useCellAccessibles();

// Tells assistive technology that what a cell says may have changed.
void cellChanged(tk::TPanel* cell);
