#pragma once

#include <QApplication>
#include <QTest>
#include <functional>

#include "modal.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "window/main_window.h"
#include "window_input.h"
#include "x_session.h"

// Real X input to a window of this process, waiting until the window has handled it.
namespace real_input {

inline void moveTo(const QWidget& window, QPoint at) {
  xsession::moveTo(static_cast<xsession::Window>(window.winId()), at);
}

// Returns once the window has handled every input sent before: the link lights up under the
// pointer and goes dark again, which it can only do after the earlier input.
inline bool settle(window::MainWindow& window) {
  auto* link = window.findChild<tk::TLabel*>(QStringLiteral("l_link"));
  moveTo(window, link->mapTo(&window, link->rect().center()));
  if (!QTest::qWaitFor([&] { return link->textFont().color == common::colors::blue; }))
    return false;
  moveTo(window, QPoint(2, 2));
  return QTest::qWaitFor([&] { return link->textFont().color == common::colors::black; });
}

// The next message box, closed with a real Return key once it holds the keyboard.
inline NextBox nextBoxClosedByReturn(NextBox::Inspect inspect = {}) {
  return NextBox(
      std::move(inspect),
      [](const tk::TMessageBox& box) {
        return xsession::focus() == static_cast<xsession::Window>(box.winId());
      },
      [](tk::TMessageBox&) { xsession::tapKey(0xff0d); });
}

}  // namespace real_input
