#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "toolkit/message_box.h"

// The next modal message box, closed from inside its own event loop once it may be: handed to
// inspect, then closed. The test that expects the box owns the wait: it polls only while this
// object lives, so a box that never came cannot close a later test's box, and the test fails where
// it expected it. A box that stays open ten seconds after it appeared is failed and closed.
class NextBox {
 public:
  using Inspect = std::function<void(tk::TMessageBox&)>;
  using Ready = std::function<bool(const tk::TMessageBox&)>;
  using Close = std::function<void(tk::TMessageBox&)>;

  explicit NextBox(Inspect inspect = {}, Ready ready = {}, Close close = {})
      : inspect_(std::move(inspect)), ready_(std::move(ready)), close_(std::move(close)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start(10);
  }
  ~NextBox() {
    if (!closed()) ADD_FAILURE() << "no message box opened and closed";
  }
  NextBox(const NextBox&) = delete;
  NextBox& operator=(const NextBox&) = delete;

  bool closed() const {
    return seen_ && (box_ == nullptr || QApplication::activeModalWidget() != box_);
  }

 private:
  static constexpr qint64 kDeadlineMs = 10000;

  void look() {
    auto* open = qobject_cast<tk::TMessageBox*>(QApplication::activeModalWidget());
    if (!seen_) {
      if (open == nullptr) return;
      seen_ = true;
      box_ = open;
      since_.start();
    }
    if (closed()) {
      poll_.stop();
      return;
    }
    if (!closing_ && (!ready_ || ready_(*box_))) {
      closing_ = true;
      if (inspect_) inspect_(*box_);
      if (close_) {
        close_(*box_);
      } else {
        box_->accept();
      }
    } else if (since_.hasExpired(kDeadlineMs)) {
      ADD_FAILURE() << (closing_ ? "the message box did not close"
                                 : "the message box never got ready to close");
      box_->accept();
    }
  }

  Inspect inspect_;
  Ready ready_;
  Close close_;
  QTimer poll_;
  QPointer<tk::TMessageBox> box_;
  QElapsedTimer since_;
  bool seen_ = false;
  bool closing_ = false;
};
