/*
 * Ties the label's click, enter and leave signals to handlers that open the address or restyle the
 * label.
 */
#include "window/web_link.h"

#include <QDesktopServices>
#include <QUrl>

#include "toolkit/label.h"
#include "window/maker_address.h"

namespace window {

WebLink::WebLink(tk::TLabel& label) : label_(label) {
  // This class is no QObject, so the label is both sender and context, and the connections end
  // with it.
  QObject::connect(&label_, &tk::TLabel::clicked, &label_, [this] { l_linkClick(); });
  QObject::connect(&label_, &tk::TLabel::mouseEnter, &label_, [this] { l_linkMouseEnter(); });
  QObject::connect(&label_, &tk::TLabel::mouseLeave, &label_, [this] { l_linkMouseLeave(); });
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
