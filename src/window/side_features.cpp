#include <QDesktopServices>
#include <QUrl>

#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "window/help_text.h"
#include "window/main_window.h"
#include "window/maker_address.h"

void MainWindow::l_linkMouseEnter() {
  tk::TFont font = l_link->textFont();
  font.color = common::colors::blue;
  font.face.setUnderline(true);
  l_link->setTextFont(font);
}

void MainWindow::l_linkMouseLeave() {
  tk::TFont font = l_link->textFont();
  font.color = common::colors::black;
  font.face.setUnderline(false);
  l_link->setTextFont(font);
}

void MainWindow::l_linkClick() {
  // Handed to the desktop's URL handler, never to a shell; whether it opens is not our concern.
  QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QString::fromLatin1(kMakerAddress)));
}

void MainWindow::fb_infoClick() {
  tk::showMessage(this, QString::fromUtf8(kHelpText));
}
