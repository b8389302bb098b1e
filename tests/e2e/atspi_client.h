#pragma once

#include <atspi/atspi.h>

#include <QProcess>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

// The real program read and played as a screen reader does: through AT-SPI, with the same client
// library that screen readers use.
namespace atspi_client {

// An accessible object, owned.
struct Unref {
  void operator()(void* object) const { g_object_unref(object); }
};
using Object = std::unique_ptr<AtspiAccessible, Unref>;

QString take(gchar* text);
QString nameOf(AtspiAccessible* object);
QString descriptionOf(AtspiAccessible* object);
AtspiRole roleOf(AtspiAccessible* object);
bool has(AtspiAccessible* object, AtspiStateType state);

// Handles what the buses have delivered, until done or out of patience.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds patience = std::chrono::seconds(10));

// The first object below root, root included, that wanted picks.
Object find(AtspiAccessible* root, const std::function<bool(AtspiAccessible*)>& wanted);
std::function<bool(AtspiAccessible*)> byRole(AtspiRole role);
std::function<bool(AtspiAccessible*)> byName(const QString& name);
// The program on the accessibility bus, once it shows its field there.
Object application(const QString& name);

// Does the named action of the object; false if it has none such or the call failed.
bool act(AtspiAccessible* object, const QString& action);
// Does an object's action by the index a caller learnt earlier: empty if it acted, else the error's
// text.
QString actionError(AtspiAccessible* object, int index);

// A session bus of the test's own, and the accessibility bus that its launcher announces on the
// X server's root window, with the client library connected to it; all end with it.
class AccessibilityBus {
 public:
  AccessibilityBus();
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // Empty once it is up, else what failed.
  const QString& failure() const { return failure_; }

 private:
  QProcess bus_;
  QProcess launcher_;
  QString failure_;
  bool connected_ = false;
};

}  // namespace atspi_client
