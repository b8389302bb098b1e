#include "window/web_link.h"

#include <QDesktopServices>
#include <QUrl>

#include "toolkit/label.h"
#include "window/maker_address.h"

namespace window {

WebLink::WebLink(tk::TLabel& label) : QObject(&label), label_(label) {
  connect(&label_, &tk::TLabel::clicked, this, &WebLink::l_linkClick);
  connect(&label_, &tk::TLabel::mouseEnter, this, &WebLink::l_linkMouseEnter);
  connect(&label_, &tk::TLabel::mouseLeave, this, &WebLink::l_linkMouseLeave);
}

void WebLink::l_linkMouseEnter() {
  // Changes a copy of the current font, so that its other settings survive.
  tk::TFont font = label_.textFont();
  font.color = common::colors::blue;
  font.face.setUnderline(true);
  label_.setTextFont(font);
}

// Sets plain black without underline rather than restoring a remembered font.
void WebLink::l_linkMouseLeave() {
  tk::TFont font = label_.textFont();
  font.color = common::colors::black;
  font.face.setUnderline(false);
  label_.setTextFont(font);
}

void WebLink::l_linkClick() {
  // Handed to the desktop's URL handler, never to a shell; whether it opens is not our concern.
  QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QString::fromLatin1(kMakerAddress)));
}

}  // namespace window
