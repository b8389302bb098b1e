/*
 * Answers from the one table kFieldKeys which action a key press means, which key an action has
 * and what the spoken help says.
 */
#include "window/field_keys.h"

#include <QKeyEvent>
#include <QStringList>
#include <algorithm>

namespace window {
namespace {

bool binds(const FieldKey& row, int key) {
  // Key_unknown fills unused slots, so without this test an unknown key would match RowOrFieldEnd,
  // the first row with one.
  return key != Qt::Key_unknown &&
         std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end();
}

}  // namespace

Qt::Key keyOf(FieldAction action) {
  for (const FieldKey& row : kFieldKeys) {
    if (row.action == action) return row.keys.front();
  }
  return Qt::Key_unknown;
}

std::optional<FieldAction> fieldActionFor(const QKeyEvent& key) {
  const bool shifted = key.modifiers().testFlag(Qt::ShiftModifier);
  // The first match wins, so Step must stand before Jump: Left alone stops at Step, Shift+Left
  // passes on to Jump.
  for (const FieldKey& row : kFieldKeys) {
    if (!binds(row, key.key())) continue;
    // The arrows step, or with Shift jump.
    if (row.action == FieldAction::Step && shifted) continue;
    return row.action;
  }
  return std::nullopt;
}

QString describeKeys() {
  QStringList words;
  for (const FieldKey& row : kFieldKeys) {
    if (*row.help != '\0') words << QString::fromUtf8(row.help);
  }
  return words.join(u' ');
}

}  // namespace window
