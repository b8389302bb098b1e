#pragma once

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

// BORROWED(qt-private-accessibility): switches the platform's accessibility on through Qt's private
// platform integration, as nothing public does without a screen reader on the bus.
// While it lives, a screen reader listens: the platform's accessibility is on, and the events the
// program tells it are kept in order, the news among them with its text. Readers may be nested:
// each keeps what came while it lived.
class ScreenReader {
 public:
  ScreenReader() {
    if (listening().empty()) {
      before() = QAccessible::installUpdateHandler(keep);
      platform()->setActive(true);
    }
    listening().push_back(this);
  }
  ~ScreenReader() {
    listening().erase(std::find(listening().begin(), listening().end(), this));
    if (listening().empty()) {
      platform()->setActive(false);
      QAccessible::installUpdateHandler(before());
    }
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Where in the order of all events the first one of this kind for the object came; -1 if none.
  int placeOf(QObject* object, QAccessible::Event event) const {
    for (size_t k = 0; k < told_.size(); ++k) {
      if (told_[k].object == object && told_[k].event == event) return static_cast<int>(k);
    }
    return -1;
  }

  // The same for the last one.
  int lastPlaceOf(QObject* object, QAccessible::Event event) const {
    for (size_t k = told_.size(); k-- > 0;) {
      if (told_[k].object == object && told_[k].event == event) return static_cast<int>(k);
    }
    return -1;
  }

  // Where the first and the last news came; -1 if none.
  int placeOfNews() const {
    for (size_t k = 0; k < told_.size(); ++k) {
      if (told_[k].news) return static_cast<int>(k);
    }
    return -1;
  }
  int lastPlaceOfNews() const {
    for (size_t k = told_.size(); k-- > 0;) {
      if (told_[k].news) return static_cast<int>(k);
    }
    return -1;
  }

  // How many events were told in all.
  int count() const { return static_cast<int>(told_.size()); }

  std::vector<QAccessible::Event> toldOf(QObject* object) const {
    std::vector<QAccessible::Event> events;
    for (const Told& told : told_) {
      if (told.object == object) events.push_back(told.event);
    }
    return events;
  }

  // The last piece of news; empty if none came.
  QString lastNews() const {
    const int k = lastPlaceOfNews();
    return k < 0 ? QString() : *told_[k].news;
  }

  // Every piece of news, in order.
  QStringList news() const {
    QStringList all;
    for (const Told& told : told_) {
      if (told.news) all << *told.news;
    }
    return all;
  }

 private:
  struct Told {
    QObject* object;
    QAccessible::Event event;
    std::optional<QString> news;
  };

  // News as a screen reader gets it: from Qt 6.8 on an announcement, before it a notification
  // shown anew, read from the line inside it.
  static std::optional<QString> newsOf(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
      return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    QAccessibleInterface* shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown != nullptr &&
        shown->role() == QAccessible::Notification && shown->childCount() > 0)
      return shown->child(0)->text(QAccessible::Name);
#endif
    return std::nullopt;
  }

  static void keep(QAccessibleEvent* event) {
    const Told told{event->object(), event->type(), newsOf(event)};
    for (ScreenReader* reader : listening())
      reader->told_.push_back(told);
  }
  static std::vector<ScreenReader*>& listening() {
    static std::vector<ScreenReader*> readers;
    return readers;
  }
  static QAccessible::UpdateHandler& before() {
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
  }
  static QPlatformAccessibility* platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }

  std::vector<Told> told_;
};
