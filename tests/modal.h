#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "toolkit/message_box.h"

// Waits, outside the current handler, for the next modal message box; hands it to inspect and
// closes it. Ends the test program with a message if none opens within about five seconds: a box
// that opened later would wait for a click that never comes.
inline void closeNextMessageBox(std::function<void(tk::TMessageBox&)> inspect = {}) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, inspect] {
    auto* box = qobject_cast<tk::TMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr && ++*tries < 500) return;
    poll->stop();
    poll->deleteLater();
    if (box == nullptr) qFatal("no message box opened within 5 s");
    if (inspect) inspect(*box);
    box->accept();
  });
  poll->start(10);
}
