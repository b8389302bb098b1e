#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Waits, outside the current handler, for the next modal message box; hands it to inspect and
// closes it. Gives up after about five seconds so a missing box fails instead of hanging.
inline void closeNextMessageBox(std::function<void(QMessageBox&)> inspect = {}) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, inspect] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr && ++*tries < 500) return;
    poll->stop();
    poll->deleteLater();
    if (box == nullptr) return;
    if (inspect) inspect(*box);
    box->accept();
  });
  poll->start(10);
}
