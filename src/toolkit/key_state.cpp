#include "toolkit/key_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>

#include "platform/x11.h"

namespace tk {
namespace {

class KeyWatch : public QObject {
 public:
  explicit KeyWatch(QObject* application) : QObject(application) {
    application->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { keyboardMoved(); });
  }

  bool heldFromBefore(const QKeyEvent& press) {
    const auto down = down_.find(press.key());
    if (down == down_.end() || !down->stale) return false;
    // Where the X server is asked, it tells each key's releases, also those Qt passed on to no
    // window; elsewhere a held key's presses are flagged as its repeats.
    const std::optional<platform::X11Key> key = platform::keyNow(down->scanCode);
    const bool letGo = key ? key->releases != down->releasesWhenMoved : !press.isAutoRepeat();
    if (letGo) down->stale = false;
    return !letGo;
  }

  bool shortcutHeldFromBefore(int key) const { return shortcutStale_.value(key); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // A shortcut sees no key event; the override comes ahead of it.
        const auto& key = *static_cast<QKeyEvent*>(event);
        pressed(key);
        shortcutStale_.insert(key.key(), heldFromBefore(key));
        break;
      }
      case QEvent::KeyPress:
        pressed(*static_cast<QKeyEvent*>(event));
        break;
      case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!key.isAutoRepeat()) down_.remove(key.key());
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  struct Down {
    quint32 scanCode = 0;
    bool stale = false;
    quint64 releasesWhenMoved = 0;
  };

  void pressed(const QKeyEvent& key) {
    if (!down_.contains(key.key())) down_.insert(key.key(), Down{key.nativeScanCode()});
  }

  // The server may have told of a release that Qt passed on to no window.
  void keyboardMoved() {
    down_.removeIf([](auto& entry) {
      Down& down = entry.value();
      const std::optional<platform::X11Key> key = platform::keyNow(down.scanCode);
      if (key && !key->down) return true;
      down.stale = true;
      down.releasesWhenMoved = key ? key->releases : 0;
      return false;
    });
  }

  QHash<int, Down> down_;
  QHash<int, bool> shortcutStale_;
};

QPointer<KeyWatch>& keyWatch() {
  static QPointer<KeyWatch> watch;
  return watch;
}

}  // namespace

void watchKeys() {
  platform::watchKeys();
  if (keyWatch().isNull()) keyWatch() = new KeyWatch(qApp);
}

bool heldFromBefore(const QKeyEvent& press) {
  return !keyWatch().isNull() && keyWatch()->heldFromBefore(press);
}

void addShortcut(QWidget* window, Qt::Key key, std::function<void()> act) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  QObject::connect(shortcut, &QShortcut::activated, window, [key, act = std::move(act)] {
    if (keyWatch().isNull() || !keyWatch()->shortcutHeldFromBefore(key)) act();
  });
}

}  // namespace tk
