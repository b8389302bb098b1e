#include "controls/flat_button.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/field_cells.h"
#include "window/main_window.h"
#include "window/maker_address.h"

namespace {

tk::TLabel* label(QWidget* parent, const char* name, int left, int top, const QString& caption) {
  auto* l = new tk::TLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->move(left, top);
  l->setCaption(caption);
  return l;
}

controls::TFlatButton* flatButton(QWidget* parent, const char* name, int left, int top,
                                  const QString& caption) {
  auto* b = new controls::TFlatButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(left, top, 33, 15);
  b->setText(caption);
  b->setColor(common::colors::btnFace);
  b->setBorderColor(common::colors::black);
  b->setShowFocus(false);
  return b;
}

}  // namespace

// The window's controls, in the order they are stacked: later ones lie above earlier ones.
void MainWindow::createControls() {
  border = new tk::TGroupBox(this);
  border->setObjectName(QStringLiteral("border"));
  border->setGeometry(kBorderGeometry);

  l_bombcount = label(border, "l_bombcount", 100, 12, QStringLiteral(" 10"));
  l_bombcount->setAccessibleDescription(QStringLiteral("restliche Mienen"));
  l_timeleft = label(border, "l_timeleft", 100, 28, QStringLiteral("000"));
  l_timeleft->setAccessibleDescription(QStringLiteral("vergangene Zeit in Sekunden"));
  l1 = label(border, "l1", 12, 12, QStringLiteral("restliche Mienen:"));
  l1->setFocusControl(l_bombcount);
  l2 = label(border, "l2", 12, 28, QStringLiteral("vergangene Zeit:"));
  l2->setFocusControl(l_timeleft);
  l_link = label(border, "l_link", 53, 208, QString::fromLatin1(kMakerAddress));
  l_link->setCursor(Qt::PointingHandCursor);
  // Reached by Tab only, so that a click leaves the focus where it was and the window looks as
  // it always has to a player who never presses a key.
  l_link->setFocusPolicy(Qt::TabFocus);
  l_link->setAccessibleDescription(QStringLiteral("Link: öffnet die Seite im Browser"));
  connect(l_link, &tk::TLabel::clicked, this, &MainWindow::l_linkClick);
  connect(l_link, &tk::TLabel::mouseEnter, this, &MainWindow::l_linkMouseEnter);
  connect(l_link, &tk::TLabel::mouseLeave, this, &MainWindow::l_linkMouseLeave);

  ground = new tk::TPanel(border);
  ground->setObjectName(QStringLiteral("ground"));
  ground->setGeometry(kGroundGeometry);
  ground->setBevelOuter(tk::TBevel::Raised);
  ground->setBevelInner(tk::TBevel::Lowered);
  ground->setAccessibleName(QStringLiteral("Spielfeld"));
  ground->setAccessibleDescription(
      QStringLiteral("9 mal 9 Felder mit 10 Bomben. Pfeiltasten wählen ein Feld, Leertaste deckt "
                     "es auf, M markiert es, S sagt restliche Mienen und Zeit"));
  // Only Tab gives it the keyboard, so that a click on the field leaves the focus where it was.
  ground->setFocusPolicy(Qt::TabFocus);

  fb_neu = flatButton(border, "fb_neu", 130, 12, QStringLiteral("Neu"));
  fb_neu->setAccessibleDescription(QStringLiteral("Neues Spiel"));
  fb_info = flatButton(border, "fb_info", 130, 26, QStringLiteral("?"));
  fb_info->setAccessibleName(QStringLiteral("Spielanleitung"));
  fb_info->setAccessibleDescription(QStringLiteral("Zeigt die Spielregeln"));
  // Tab goes "Neu", "?", the field, the link; the window opens with the keyboard on "Neu",
  // although the field and the link come first among the controls.
  setTabOrder(fb_neu, fb_info);
  setTabOrder(fb_info, ground);
  setTabOrder(ground, l_link);
  fb_neu->setFocus();
  connect(fb_neu, &QPushButton::clicked, this, &MainWindow::fb_neuClick);
  connect(fb_info, &QPushButton::clicked, this, &MainWindow::fb_infoClick);

  timer = new tk::TTimer(this);
  timer->setObjectName(QStringLiteral("timer"));
  connect(timer, &tk::TTimer::timer, this, &MainWindow::timerTimer);
}
