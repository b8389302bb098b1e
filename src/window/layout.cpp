#include "window/layout.h"

#include "controls/flat_button.h"
#include "game/field_grid.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/maker_address.h"

namespace window {
namespace {

tk::TLabel* label(QWidget* parent, const char* name, QPoint at, const QString& caption,
                  const QString& spoken = {}) {
  auto* l = new tk::TLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->move(at);
  l->setCaption(caption, spoken);
  return l;
}

controls::TFlatButton* flatButton(QWidget* parent, const char* name, QRect geometry,
                                  const QString& caption) {
  auto* b = new controls::TFlatButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setText(caption);
  b->setColor(common::colors::btnFace);
  b->setBorderColor(common::colors::black);
  b->setShowFocus(false);
  return b;
}

// Cells with a bold face of their own, raised twice over, as the window makes them at start-up.
void createCells(tk::TForm& form, tk::TPanel* ground) {
  tk::TFont cellFont = form.textFont();
  cellFont.face.setBold(true);
  game::forEachCell([&](int i, int j) {
    auto* cell = new tk::TPanel(ground);
    cell->setObjectName(FieldName(i, j));
    cell->setGeometry(cellGeometry(i, j));
    cell->setTextFont(cellFont);
    cell->setBevelInner(tk::TBevel::Raised);
    cell->setBevelOuter(tk::TBevel::Raised);
    // Shown with the window, as every control of the layout is.
    form.ownComponent(cell);
  });
}

}  // namespace

QString FieldName(int column, int row) {
  return QStringLiteral("f%1_%2").arg(column).arg(row);
}

void ParseFieldName(const QString& name, int& column, int& row) {
  column = name.mid(1, 1).toInt();
  row = name.mid(3, 1).toInt();
}

Layout createLayout(tk::TForm& form) {
  Layout l{};
  l.border = new tk::TGroupBox(&form);
  l.border->setObjectName(QStringLiteral("border"));
  l.border->setGeometry(kBorderGeometry);

  l.l_bombcount = label(l.border, "l_bombcount", kBombCountAt, QStringLiteral(" 10"));
  l.l_bombcount->setAccessibleDescription(QStringLiteral("restliche Mienen"));
  l.l_timeleft = label(l.border, "l_timeleft", kTimeLeftAt, QStringLiteral("000"));
  l.l_timeleft->setAccessibleDescription(QStringLiteral("vergangene Zeit in Sekunden"));
  // A screen reader would read the captions' colons aloud.
  l.l1 = label(l.border, "l1", {12, 12}, QStringLiteral("restliche Mienen:"),
               QStringLiteral("restliche Mienen"));
  l.l1->setFocusControl(l.l_bombcount);
  l.l2 = label(l.border, "l2", {12, 28}, QStringLiteral("vergangene Zeit:"),
               QStringLiteral("vergangene Zeit"));
  l.l2->setFocusControl(l.l_timeleft);
  l.l_link = label(l.border, "l_link", kLinkAt, QString::fromLatin1(kMakerAddress));
  l.l_link->setCursor(Qt::PointingHandCursor);
  // Reached by Tab only, so that a click leaves the focus where it was and the window looks as
  // it always has to a player who never presses a key.
  l.l_link->setFocusPolicy(Qt::TabFocus);
  l.l_link->setAccessibleDescription(QStringLiteral("öffnet die Seite im Browser"));

  l.ground = new tk::TPanel(l.border);
  l.ground->setObjectName(QStringLiteral("ground"));
  l.ground->setGeometry(kGroundGeometry);
  l.ground->setBevelOuter(tk::TBevel::Raised);
  l.ground->setBevelInner(tk::TBevel::Lowered);
  l.ground->setAccessibleName(QStringLiteral("Spielfeld"));
  // The keys themselves come as news the first time the field has the keyboard; Orca 48 also reads
  // a table's description there, and would read them twice.
  l.ground->setAccessibleDescription(
      QStringLiteral("9 mal 9 Felder mit 10 Bomben H nennt die Tasten"));
  // Only Tab gives it the keyboard, so that a click on the field leaves the focus where it was.
  l.ground->setFocusPolicy(Qt::TabFocus);
  createCells(form, l.ground);

  l.fb_neu = flatButton(l.border, "fb_neu", kNeuGeometry, QStringLiteral("Neu"));
  l.fb_neu->setAccessibleDescription(QStringLiteral("Neues Spiel"));
  l.fb_info = flatButton(l.border, "fb_info", kInfoGeometry, QStringLiteral("?"));
  l.fb_info->setAccessibleName(QStringLiteral("Spielanleitung"));
  l.fb_info->setAccessibleDescription(QStringLiteral("Zeigt die Spielregeln"));
  // Tab goes "Neu", "?", the field, the link; the window opens with the keyboard on "Neu",
  // although the field and the link come first among the controls.
  QWidget::setTabOrder(l.fb_neu, l.fb_info);
  QWidget::setTabOrder(l.fb_info, l.ground);
  QWidget::setTabOrder(l.ground, l.l_link);
  l.fb_neu->setFocus();

  l.timer = new tk::TTimer(&form);
  l.timer->setObjectName(QStringLiteral("timer"));
  return l;
}

}  // namespace window
