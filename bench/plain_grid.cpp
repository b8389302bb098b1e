// The yardstick for a screen reader's speed: a plain Qt window of 9 x 9 push buttons whose arrow
// keys move the focus, as a toolkit gives it with nothing of the game's. Qt 6.4 shows a plain
// widget's window to a screen reader as a filler, not as a frame; with "framed" the grid sits in
// a main window, which it shows as a frame, as it shows the game's.
//
// usage: plain_grid [framed]
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr int kSize = 9;

class Grid : public QWidget {
 public:
  Grid() {
    auto* layout = new QGridLayout(this);
    for (int row = 0; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        QPushButton*& button = buttons_[static_cast<std::size_t>(row * kSize + column)];
        button = new QPushButton(QStringLiteral("Feld %1 %2").arg(column + 1).arg(row + 1), this);
        button->installEventFilter(this);
        layout->addWidget(button, row, column);
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    int at = 0;
    while (buttons_[static_cast<std::size_t>(at)] != watched)
      ++at;
    int row = at / kSize, column = at % kSize;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
        --column;
        break;
      case Qt::Key_Right:
        ++column;
        break;
      case Qt::Key_Up:
        --row;
        break;
      case Qt::Key_Down:
        ++row;
        break;
      default:
        return false;
    }
    if (row >= 0 && row < kSize && column >= 0 && column < kSize)
      buttons_[static_cast<std::size_t>(row * kSize + column)]->setFocus();
    return true;
  }

 private:
  std::array<QPushButton*, kSize * kSize> buttons_{};
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  if (argc > 1 && std::strcmp(argv[1], "framed") == 0) {
    auto frame = std::make_unique<QMainWindow>();
    frame->setCentralWidget(new Grid);
    window = std::move(frame);
  } else {
    window = std::make_unique<Grid>();
  }
  window->show();
  return QApplication::exec();
}
