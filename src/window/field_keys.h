#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <optional>

class QKeyEvent;

namespace window {

// What a key does on the field; the last two anywhere in the window.
enum class FieldAction {
  Step,
  Jump,
  RowOrFieldEnd,
  Uncover,
  Mark,
  Status,
  Neighbours,
  Keys,
  NewGame,
  Rules,
};

// One key (or family of keys) of the field, with the names the tables of the README, the player's
// guide and the manual page give it, row for row in this order (a test holds them to it), and the
// words the help a screen reader hears has for it.
struct FieldKey {
  FieldAction action;
  std::array<Qt::Key, 4> keys;  // Qt::Key_unknown fills the rest
  const char* readme;
  const char* manual;
  const char* help;  // empty where the help leaves the key out
};

inline constexpr FieldKey kFieldKeys[] = {
    {FieldAction::Step,
     {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down},
     "arrow keys",
     "Pfeiltasten",
     "Pfeiltasten gehen ein Feld weiter"},
    {FieldAction::Jump,
     {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down},
     "Shift + arrow key",
     "Umschalt+Pfeiltaste",
     "und mit Umschalt zum nächsten verdeckten Feld"},
    {FieldAction::RowOrFieldEnd,
     {Qt::Key_Home, Qt::Key_End, Qt::Key_unknown, Qt::Key_unknown},
     "Home, End",
     "Pos1, Ende",
     ""},
    {FieldAction::Uncover,
     {Qt::Key_Space, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown},
     "Space",
     "Leertaste",
     "Leertaste deckt auf"},
    {FieldAction::Mark,
     {Qt::Key_M, Qt::Key_Menu, Qt::Key_unknown, Qt::Key_unknown},
     "M, menu key",
     "M, Menütaste",
     "M markiert"},
    {FieldAction::Status,
     {Qt::Key_S, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown},
     "S",
     "S",
     "S nennt restliche Mienen und Zeit"},
    {FieldAction::Neighbours,
     {Qt::Key_N, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown},
     "N",
     "N",
     "N nennt die Nachbarn"},
    {FieldAction::Keys,
     {Qt::Key_H, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown},
     "H",
     "H",
     "H nennt diese Tasten"},
    {FieldAction::NewGame,
     {Qt::Key_F2, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown},
     "F2",
     "F2",
     "F2 startet ein neues Spiel"},
    {FieldAction::Rules,
     {Qt::Key_F1, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown},
     "F1",
     "F1",
     "F1 zeigt die Spielregeln"},
};

// The one key of an action that has one, as the window's shortcuts take it (F2, F1).
Qt::Key keyOf(FieldAction action);

// What a key press means on the field; none for a key the field leaves alone. Shift makes an
// arrow jump.
std::optional<FieldAction> fieldActionFor(const QKeyEvent& key);

// The help a screen reader hears: each key's words, in the table's order.
QString describeKeys();

}  // namespace window
