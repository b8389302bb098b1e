#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "toolkit/message_box.h"

// Waits, outside the current handler, for the next modal message box; hands it to inspect and
// closes it. Gives up after about five seconds so a missing box fails instead of hanging.
inline void closeNextMessageBox(std::function<void(tk::TMessageBox&)> inspect = {}) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, inspect] {
    auto* box = qobject_cast<tk::TMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr && ++*tries < 500) return;
    poll->stop();
    poll->deleteLater();
    if (box == nullptr) return;
    if (inspect) inspect(*box);
    box->accept();
  });
  poll->start(10);
}
