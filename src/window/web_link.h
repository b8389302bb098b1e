#pragma once

#include <QObject>

namespace tk {
class TLabel;
}

namespace window {

// The maker's web address under the field: it lights up under the pointer and opens in the
// browser when clicked. It belongs to its label, and goes with it.
class WebLink : public QObject {
 public:
  explicit WebLink(tk::TLabel& label);

  void l_linkMouseEnter();
  void l_linkMouseLeave();
  void l_linkClick();

 private:
  tk::TLabel& label_;
};

}  // namespace window
