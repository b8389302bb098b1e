#pragma once

#include <QHash>
#include <QWidget>

#include "toolkit/centring.h"
#include "toolkit/font.h"

namespace tk {

class MouseRouter;

// A top-level window of fixed size with a dialog frame (close box only), filled with the button
// face colour, placed in the middle of the desktop when it is first shown. Mouse buttons inside it
// are delivered by a MouseRouter.
class TForm : public QWidget {
  Q_OBJECT

 public:
  TForm(const QString& caption, QSize clientSize);

  const TFont& textFont() const { return font_; }

  // The components the window owns, found by the name they had when it took them.
  void ownComponent(QObject* component);
  QObject* findComponent(const QString& name) const { return components_.value(name); }
  MouseRouter* mouseRouter() const { return router_; }

  // The window pixel under the pointer at this moment (on X11, asked of the server; elsewhere,
  // where the window's last mouse event left it).
  QPoint pointerPos() const;

 signals:
  // The window takes no input for now: a box holds it, or it is hidden. A press made in it cannot
  // end there.
  void inputLost();
  // The first key pressed in the window, after which it shows which control has the keyboard, as
  // the classic desktop shows its focus cues only to a player who uses keys.
  void keyboardUsed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  TFont font_;
  MouseRouter* router_;
  QHash<QString, QObject*> components_;
  Centring centring_{this};
  bool keyboardUsed_ = false;
};

}  // namespace tk
