// Plays the real program under a private X server with random real input, as a hurried or hostile
// player might: the pointer anywhere, on and off the window, the three buttons pressed and released
// in any order, double clicks, Return, Space, Escape, Tab, M, F1 and F2, boxes opening and being
// closed by their OK button or by keys, also at once; and, as a screen reader does, the actions of
// the window's controls by an index learnt earlier, also under a box. After every box closes and at
// regular intervals it lets go of everything and checks what a player would see: no cell lies sunk
// with nothing holding it, and the program answers ("Neu" deals a game, a right click marks a cell,
// a left click uncovers one). Every action answers that it acted, or why not. Now and then it holds
// Space while a box opens and closes, and checks that its release does nothing; holds a key down
// in another X client before giving the game the keyboard, and checks that nothing comes of it;
// and fires actions from two clients at once, and checks that every uncovering answered true
// uncovered its cell. The same seed sends the same input (the program deals from its clock, so the
// games differ).
//
// usage: soak PROGRAM EVENTS [SEED [DEPTH]]   DEPTH: the screen's bits a pixel, 24 unless given

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QFile>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "atspi_client.h"
#include "game_screen.h"

namespace {

using atspi_client::Object;
using xsession::Button;
using xsession::Window;

constexpr int kCheckEvery = 1000;
// Where the program's own messages go, so that a full pipe can never stop it.
const QString kProgramLog = QStringLiteral("soak-program.log");
// The first three close a box.
constexpr std::array<std::uint32_t, 7> kKeys{kReturnKey,   kSpaceKey,       kEscapeKey, kTabKey,
                                             0x6d /* M */, 0xffbe /* F1 */, 0xffbf /* F2 */};
constexpr std::array<Button, 3> kButtons{xsession::kLeft, xsession::kMiddle, xsession::kRight};

struct Figures {
  long events = 0;
  int checks = 0;
  int deals = 0;  // games the checks dealt with "Neu" and saw on the screen
  int helpBoxes = 0;
  int lossBoxes = 0;
  int winBoxes = 0;
  int fieldsLookedAt = 0;      // checks that found every sunk cell held or uncovered
  int hoverLost = 0;           // checks after which the link did not follow the pointer
  int boxWithoutKeyboard = 0;  // boxes found open at a check without the keyboard's focus
  int actions = 0;             // actions asked as a screen reader asks them
  int actionsHeld = 0;         // of them, answered that a box held them
  int actionsRefused = 0;      // answered that the control offers no such action now
  int actionsGone = 0;         // asked of a cell whose accessible object was made anew meanwhile
  int heldAcrossBoxes = 0;     // times Space was held while a box opened and closed
  int heldElsewhere = 0;       // keys held in another program while the game got the keyboard
  int bursts = 0;              // times two clients fired actions at once
  int burstActions = 0;        // their actions, of which
  int burstActed = 0;          // answered that they acted
};

class Soak {
 public:
  Soak(QProcess& program, GameScreen& screen, unsigned seed)
      : program_(program),
        screen_(screen),
        random_(seed),
        app_(atspi_client::application(QStringLiteral("quarzfink"))) {
    const QString bus =
        QString::fromLatin1(xsession::textProperty(xsession::rootWindow(), "AT_SPI_BUS"));
    for (const char* name : {"soak-first", "soak-second"})
      clients_.push_back(QDBusConnection::connectToBus(bus, QString::fromLatin1(name)));
    xsession::countKeyPresses(screen_.window);
  }

  bool run(long events) {
    if (!app_) return fail("the program does not show on the accessibility bus");
    if (!learnMarks()) return fail("a right click shows no mark");
    for (figures_.events = 0; figures_.events < events; ++figures_.events) {
      step();
      if (failed_ || !watchBoxes()) return false;
      if (figures_.events % kCheckEvery == kCheckEvery - 1 && !check()) return false;
    }
    return check() && endsCleanly();
  }

  const Figures& figures() const { return figures_; }

 private:
  int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  // The last inputs, told on a failure.
  void note(const QString& what) {
    recent_.push_back(QStringLiteral("%1: %2").arg(figures_.events).arg(what));
    if (recent_.size() > 60) recent_.pop_front();
  }

  void step() {
    const int kind = pick(100);
    if (kind < 35) {
      moveSomewhere();
    } else if (kind < 60) {
      const Button b = kButtons[static_cast<std::size_t>(pick(3))];
      xsession::press(b);
      held_[b] = true;
      note(QStringLiteral("press %1").arg(b));
    } else if (kind < 85) {
      const Button b = kButtons[static_cast<std::size_t>(pick(3))];
      if (held_[b]) xsession::release(b);
      held_[b] = false;
      note(QStringLiteral("release %1").arg(b));
    } else if (kind < 90) {
      doubleClick(kButtons[static_cast<std::size_t>(pick(3))]);
    } else if (kind < 95) {
      key();
    } else if (kind < 98) {
      if (!askAsAScreenReader()) failed_ = true;
    } else if (box_ != 0) {
      closeBox();
    } else if (const int rare = pick(24); rare < 3) {
      const bool held = rare == 0   ? holdSpaceAcrossABox()
                        : rare == 1 ? holdAKeyInAnotherProgram()
                                    : askFromTwoClientsAtOnce();
      if (!held) failed_ = true;
    }
  }

  // Mostly on the cells, every pixel of them; also on the margins, the other controls, and
  // anywhere on the screen, message boxes included.
  void moveSomewhere() {
    const int where = pick(10);
    QPoint to;
    if (where < 7) {
      to = GameScreen::cellOrigin(pick(9) + 1, pick(9) + 1) +
           QPoint(pick(window::kCellSize), pick(window::kCellSize));
    } else if (where == 7) {
      const bool side = pick(2) == 0;
      to = side ? QPoint(pick(6), pick(242)) : QPoint(pick(190), 236 + pick(6));
    } else if (where == 8) {
      const std::array<QPoint, 5> controls{GameScreen::kNeu, GameScreen::kInfo,
                                           GameScreen::kLink.center(), QPoint(40, 24),
                                           QPoint(9, 120)};
      to = controls[static_cast<std::size_t>(pick(5))] + QPoint(pick(5) - 2, pick(5) - 2);
    } else {
      to = QPoint(pick(2560), pick(1600));
    }
    screen_.moveTo(to);
    note(QStringLiteral("move to %1, %2").arg(to.x()).arg(to.y()));
  }

  void doubleClick(Button b) {
    note(QStringLiteral("double click %1").arg(b));
    if (held_[b]) xsession::release(b);
    xsession::click(b);
    xsession::click(b);
    held_[b] = false;
  }

  // A key goes down now and comes up at one of the next key events, as fingers do.
  void key() {
    if (heldKey_ != 0) {
      note(QStringLiteral("key up %1").arg(heldKey_, 0, 16));
      xsession::releaseKey(heldKey_);
      heldKey_ = 0;
      return;
    }
    heldKey_ = kKeys[static_cast<std::size_t>(pick(static_cast<int>(kKeys.size())))];
    note(QStringLiteral("key down %1").arg(heldKey_, 0, 16));
    xsession::pressKey(heldKey_);
  }

  // An action of a control, asked as a screen reader asks it: by the index it learnt when it last
  // read the control's actions. It acts, or answers why not: a box holds it, or the control offers
  // no such action now (a field at rest). Only a cell's object may be gone, made anew since it was
  // found, as the cursor cell is on each of its moves.
  bool askAsAScreenReader() {
    static const std::array<QString, 4> kControls{QStringLiteral("Neu"),
                                                  QStringLiteral("Spielanleitung"),
                                                  QStringLiteral("quarzfinken.de"), QString()};
    const int which = pick(8);
    Object control;
    int index = 0;
    QString what;
    if (which < 4) {
      const QString& name = kControls[static_cast<std::size_t>(which)];
      control = name.isEmpty()
                    ? atspi_client::find(app_.get(), atspi_client::byRole(ATSPI_ROLE_TABLE))
                    : atspi_client::find(app_.get(), atspi_client::byName(name));
      what = name.isEmpty() ? QStringLiteral("the field") : name;
    } else {
      const int i = pick(9) + 1, j = pick(9) + 1;
      control = cellObject(i, j);
      index = pick(2);
      what = QStringLiteral("cell %1,%2").arg(i).arg(j);
    }
    note(QStringLiteral("action %1 of %2").arg(index).arg(what));
    if (!control)
      return fail(qPrintable(QStringLiteral("no %1 on the accessibility bus").arg(what)));
    ++figures_.actions;
    const QString error = atspi_client::actionError(control.get(), index);
    if (error.isEmpty()) return true;
    if (error.startsWith(QStringLiteral("held by the open box"))) {
      ++figures_.actionsHeld;
    } else if (error.contains(QStringLiteral("offers no action")) ||
               error.contains(QStringLiteral("no longer offers"))) {
      ++figures_.actionsRefused;
    } else if (which >= 4 && error.contains(QStringLiteral("No such object path"))) {
      ++figures_.actionsGone;
    } else {
      return fail(qPrintable(QStringLiteral("the action of %1 failed: %2").arg(what, error)));
    }
    return true;
  }

  Object cellObject(int i, int j) const {
    const Object table = atspi_client::find(app_.get(), atspi_client::byRole(ATSPI_ROLE_TABLE));
    if (!table) return nullptr;
    AtspiTable* grid = atspi_accessible_get_table_iface(table.get());
    Object cell(atspi_table_get_accessible_at(grid, j - 1, i - 1, nullptr));
    g_object_unref(grid);
    return cell;
  }

  // Space goes down on the field's cursor cell, the rules open (by a click on "?", which takes the
  // keyboard, or by the button's action, which leaves it on the field) and close by a click on
  // OK, and Space comes up: held into the box and after it, the key was pressed for neither. Its
  // release opens no box and changes no cell from what the window showed once the box had gone.
  // Its press may change one: it sinks the cursor cell, and an uncovered cell that a middle click
  // left raised stays down.
  bool holdSpaceAcrossABox() {
    note(QStringLiteral("Space held across a box"));
    letGo();
    // The window takes the keyboard by a click on its margin, as without a window manager it
    // takes it only so, and the field by its action.
    screen_.clickAt(QPoint(2, 2), xsession::kLeft);
    const Object field = atspi_client::find(app_.get(), atspi_client::byRole(ATSPI_ROLE_TABLE));
    if (!xsession::waitFor([&] { return xsession::focus() == screen_.window; }) || !field ||
        !atspi_client::act(field.get(), QStringLiteral("SetFocus")) ||
        !xsession::waitFor([&] { return atspi_client::has(field.get(), ATSPI_STATE_FOCUSED); }) ||
        !screen_.settle()) {
      return true;  // a box that the input before opened late: the next check closes it
    }
    xsession::pressKey(kSpaceKey);
    const bool byMouse = pick(2) == 0;
    note(byMouse ? QStringLiteral("the rules opened by a click")
                 : QStringLiteral("the rules opened by their action"));
    if (byMouse) {
      screen_.clickAt(GameScreen::kInfo, xsession::kLeft);
    } else {
      atspi_client::act(
          atspi_client::find(app_.get(), atspi_client::byName(QStringLiteral("Spielanleitung")))
              .get(),
          QStringLiteral("Press"));
    }
    Window box = 0;
    if (!xsession::waitFor([&] { return (box = screen_.messageBox()) != 0; })) {
      xsession::releaseKey(kSpaceKey);
      return fail("the rules box does not open");
    }
    // Held as long as a player holds a key: the server repeats it meanwhile, into the box and,
    // once the box has closed, into the window.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xsession::moveTo(box, GameScreen::okButtonOf(box));
    xsession::click(xsession::kLeft);
    if (!xsession::waitFor([&] { return screen_.messageBox() != box; })) {
      xsession::releaseKey(kSpaceKey);
      return fail("the rules box does not close by its OK button while Space is held");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (!screen_.settle()) {
      xsession::releaseKey(kSpaceKey);
      return fail("a box opened while Space, held since before the last box, was down");
    }
    const QImage before = screen_.shot();
    xsession::releaseKey(kSpaceKey);
    ++figures_.heldAcrossBoxes;
    if (!screen_.settle() || screen_.messageBox() != 0) {
      const Window open = screen_.messageBox();
      note(open == box ? QStringLiteral("the same box is open")
                       : QStringLiteral("another box is open"));
      return fail("a box opened when Space, held since before the last box, came up");
    }
    return cellsAsBefore(before, "when Space, held across a box, came up");
  }

  // A key goes down while another X client has the keyboard, the game gets the keyboard back and
  // the server repeats the key into it, and the key comes up: it was pressed for the other client,
  // and opens no box and changes no cell here.
  bool holdAKeyInAnotherProgram() {
    static constexpr std::array<std::uint32_t, 3> kHeld{kSpaceKey, 0x6d /* M */, 0xffbe /* F1 */};
    const std::uint32_t key = kHeld[static_cast<std::size_t>(pick(3))];
    note(QStringLiteral("key %1 held in another program").arg(key, 0, 16));
    letGo();
    if (!screen_.settle()) return true;  // a box that the input before opened late: see above
    const QImage before = screen_.shot();
    const Window other = xsession::otherProgramsWindow();
    xsession::giveKeyboard(other);
    if (!xsession::waitFor([&] { return xsession::focus() == other; })) {
      return fail("another program does not get the keyboard");
    }
    xsession::pressKey(key);
    const int presses = xsession::keyPressesCounted();
    xsession::giveKeyboard(screen_.window);
    const bool back = xsession::waitFor([&] { return xsession::focus() == screen_.window; });
    const bool repeated =
        back && xsession::waitFor([&] { return xsession::keyPressesCounted() > presses + 3; });
    xsession::releaseKey(key);
    if (!repeated) return fail("the key held in another program was not repeated into the game");
    ++figures_.heldElsewhere;
    if (!screen_.settle() || screen_.messageBox() != 0) {
      return fail("a box opened for a key held in another program");
    }
    return cellsAsBefore(before, "for a key held in another program");
  }

  // Two clients ask the cells for their actions at once, without waiting for the answers: each
  // answers what it did, and a cell whose uncovering answered true is uncovered, unless it shows
  // "!", which the left button leaves alone.
  bool askFromTwoClientsAtOnce() {
    note(QStringLiteral("actions from two clients at once"));
    // Nothing else plays meanwhile: no key repeats F2 and no button holds a cell.
    letGo();
    if (!screen_.settle()) return true;  // a box that the input before opened late: see above
    struct Asked {
      int i, j, index;
      QDBusPendingCall call;
    };
    std::vector<Asked> asked;
    for (int n = 0; n < 12; ++n) {
      const int i = pick(9) + 1, j = pick(9) + 1, index = pick(2);
      const Object target = cellObject(i, j);
      if (!target) return fail("a cell is not on the accessibility bus");
      const AtspiObject* object = ATSPI_OBJECT(target.get());
      QDBusMessage doAction = QDBusMessage::createMethodCall(
          QString::fromUtf8(object->app->bus_name), QString::fromUtf8(object->path),
          QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"));
      doAction << index;
      asked.push_back({i, j, index, clients_[n % 2].asyncCall(doAction, 20000)});
    }
    ++figures_.bursts;
    for (Asked& a : asked) {
      a.call.waitForFinished();
      ++figures_.burstActions;
      const QDBusPendingReply<bool> reply = a.call;
      const QString what = QStringLiteral("action %1 of cell %2,%3").arg(a.index).arg(a.i).arg(a.j);
      if (reply.isError()) {
        const QString error = reply.error().message();
        if (!error.contains(QStringLiteral("held by the open box")) &&
            !error.contains(QStringLiteral("no longer offers")) &&
            !error.contains(QStringLiteral("offers no action")) &&
            !error.contains(QStringLiteral("No such object path"))) {
          return fail(qPrintable(QStringLiteral("%1 failed: %2").arg(what, error)));
        }
        continue;
      }
      ++figures_.burstActed;
      const QString shown = atspi_client::nameOf(cellObject(a.i, a.j).get()).section(u' ', 3);
      if (a.index == 0 && !shown.startsWith(QStringLiteral("aufgedeckt")) &&
          !shown.startsWith(QStringLiteral("Bombe")) &&
          shown != QStringLiteral("mit Ausrufezeichen markiert")) {
        return fail(qPrintable(
            QStringLiteral("%1 answered that it acted, and the cell shows %2").arg(what, shown)));
      }
    }
    return true;
  }

  void closeBox() {
    note(QStringLiteral("close box"));
    if (pick(2) == 0) {
      if (held_[xsession::kLeft]) xsession::release(xsession::kLeft);
      held_[xsession::kLeft] = false;
      xsession::moveTo(box_, GameScreen::okButtonOf(box_));
      xsession::click(xsession::kLeft);
    } else if (xsession::waitFor(
                   [&] { return xsession::focus() == box_ || screen_.messageBox() != box_; },
                   2000) &&
               xsession::focus() == box_) {
      xsession::tapKey(kKeys[static_cast<std::size_t>(pick(3))]);  // Return, Space or Escape
    }
  }

  // Counts each box once, by what it says: the help is tall, a loss leaves red bombs on the
  // field, a win does not. A box that has closed calls for a check.
  bool watchBoxes() {
    const Window open = screen_.messageBox();
    if (open != 0 && open != box_) {
      note(QStringLiteral("a box opened"));
      box_ = open;
      count(open);
      if (pick(3) == 0) closeBox();  // at once
    } else if (open == 0 && box_ != 0) {
      note(QStringLiteral("the box closed"));
      box_ = 0;
      return check();
    }
    return true;
  }

  void count(Window box) {
    if (xsession::geometry(box).height() > 100) {
      ++figures_.helpBoxes;
    } else if (xsession::waitFor([&] { return redCells() > 0; }, 2000)) {
      ++figures_.lossBoxes;
    } else {
      ++figures_.winBoxes;
    }
  }

  int redCells() const {
    int red = 0;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j)
        red += screen_.cellRed(i, j) ? 1 : 0;
    }
    return red;
  }

  // What "!" and "?" look like inside a cell's bevels and a focus frame, learnt from a fresh game.
  bool learnMarks() {
    screen_.clickAt(GameScreen::kNeu, xsession::kLeft);
    if (!xsession::waitFor([&] { return screen_.freshBoard(); })) return false;
    for (QImage* mark : {&bang_, &unsure_}) {
      screen_.clickCell(5, 5, xsession::kRight);
      if (!xsession::waitFor([&] { return screen_.cellHasText(5, 5) && inside(5, 5) != bang_; })) {
        return false;
      }
      *mark = inside(5, 5);
    }
    screen_.clickCell(5, 5, xsession::kRight);
    return xsession::waitFor([&] { return !screen_.cellHasText(5, 5); });
  }

  QImage inside(int i, int j) const { return screen_.cellImage(i, j).copy(3, 3, 10, 10); }

  // With nothing held, a cell lies flat only once uncovered, or as a bomb after a loss. A flat
  // cell with a mark is wrong; so is a flat blank one beside a raised one, which the fill that
  // opens an empty cell would have opened too.
  QString sunkWithoutAHold() const {
    const QImage shot = screen_.shot();
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (GameScreen::cellRaisedIn(shot, i, j) || GameScreen::cellRedIn(shot, i, j)) continue;
        const QImage mark = GameScreen::cellIn(shot, i, j).copy(3, 3, 10, 10);
        if (mark == bang_ || mark == unsure_) {
          return QStringLiteral("cell %1,%2 lies sunk with a mark").arg(i).arg(j);
        }
        if (GameScreen::cellHasTextIn(shot, i, j)) continue;
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
          const int a = i + d.x(), b = j + d.y();
          if (a >= 1 && a <= 9 && b >= 1 && b <= 9 && GameScreen::cellRaisedIn(shot, a, b)) {
            return QStringLiteral("cell %1,%2 lies sunk and blank beside a covered one")
                .arg(i)
                .arg(j);
          }
        }
      }
    }
    return {};
  }

  // Lets go of everything, closes what is open, looks at the field, and plays a few moves whose
  // effect must show. A box that the input sent before opens late is closed, and the moves start
  // again.
  bool check() {
    ++figures_.checks;
    letGo();
    box_ = 0;
    const char* failed = nullptr;
    bool lookedAt = false;
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (const Window b = screen_.messageBox()) {
        // Closed as a player would whatever holds the keyboard: by its OK button.
        if (xsession::focus() != b) ++figures_.boxWithoutKeyboard;
        if (!screen_.clickOk(b)) return fail("a box does not close by its OK button");
        continue;
      }
      // Only once the program has handled every input is the picture its answer.
      if (!std::exchange(lookedAt, true) && screen_.settle() && screen_.messageBox() == 0) {
        const QString sunk = sunkWithoutAHold();
        if (!sunk.isEmpty()) return fail(qPrintable(sunk));
        ++figures_.fieldsLookedAt;
      }
      failed = answers();
      if (failed == nullptr) break;
      if (screen_.messageBox() == 0) return fail(failed);
    }
    if (failed != nullptr) return fail(failed);
    // Qt's X11 plugin can lose track of the pointer over the window after a box closed while a
    // button was down, until later input puts it right; the game plays on. Counted, not failed.
    if (!screen_.settle()) ++figures_.hoverLost;
    return true;
  }

  // "Neu" deals, a right click marks and takes the mark away again, a left click uncovers: what
  // did not happen, or nothing.
  const char* answers() {
    screen_.clickAt(GameScreen::kNeu, xsession::kLeft);
    if (!shows([&] { return screen_.freshBoard(); })) return "\"Neu\" deals no game";
    ++figures_.deals;

    screen_.clickCell(5, 5, xsession::kRight);
    if (!shows([&] { return screen_.cellHasText(5, 5); })) {
      return "a right click shows no mark";
    }
    screen_.clickCell(5, 5, xsession::kRight);
    screen_.clickCell(5, 5, xsession::kRight);
    if (!shows([&] { return !screen_.cellHasText(5, 5); })) {
      return "the mark does not go away";
    }

    screen_.moveTo(GameScreen::cellCentre(5, 5));
    xsession::press(xsession::kLeft);
    if (!shows([&] { return !screen_.cellRaised(5, 5); })) {
      xsession::release(xsession::kLeft);
      return "a left press does not sink the cell";
    }
    xsession::release(xsession::kLeft);
    Window box = 0;
    if (!xsession::waitFor(
            [&] { return (box = screen_.messageBox()) != 0 || screen_.showsUncovered(5, 5); })) {
      return "a left click uncovers nothing";
    }
    if (box == 0) box = screen_.messageBox();
    if (box != 0) {
      ++figures_.lossBoxes;
      if (!screen_.closeMessageBox(box)) return "the loss box does not close";
    }
    return nullptr;
  }

  // Waits for what a move of a check must show. A box that the earlier input opens late ends the
  // wait, as the window then answers nothing until the box is closed.
  template <typename Shown>
  bool shows(Shown shown) const {
    return xsession::waitFor([&] { return shown() || screen_.messageBox() != 0; }) && shown();
  }

  bool endsCleanly() {
    xsession::askToClose(screen_.window);
    if (!program_.waitForFinished(30000)) return fail("the window's close box does not end it");
    if (program_.exitStatus() != QProcess::NormalExit || program_.exitCode() != 0) {
      return fail("the program did not end with status 0");
    }
    return true;
  }

  // Lets go of every key and button, and forgets what it held.
  void letGo() {
    xsession::releaseAll();
    held_ = {};
    heldKey_ = 0;
  }

  // Fails, naming the first cell, where a cell of the window now differs from the picture before.
  bool cellsAsBefore(const QImage& before, const char* when) {
    const QImage after = screen_.shot();
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (GameScreen::cellIn(after, i, j) != GameScreen::cellIn(before, i, j)) {
          return fail(qPrintable(QStringLiteral("cell %1,%2 changed %3")
                                     .arg(i)
                                     .arg(j)
                                     .arg(QString::fromLatin1(when))));
        }
      }
    }
    return true;
  }

  bool fail(const char* what) {
    std::fprintf(stderr, "soak: after %ld events: %s\nsoak: the last input:\n", figures_.events,
                 what);
    for (const QString& line : recent_)
      std::fprintf(stderr, "  %s\n", qPrintable(line));
    std::fprintf(stderr, "soak: held now: %s; focus on window %u (the game's is %u)\n",
                 qPrintable(xsession::heldInput().join(u',')), xsession::focus(), screen_.window);
    if (program_.state() != QProcess::Running) {
      std::fprintf(stderr, "soak: the program ended with status %d\n", program_.exitCode());
    } else {
      xsession::grab(screen_.window).save(QStringLiteral("soak-failure.png"));
      std::fprintf(stderr, "soak: what the window showed: soak-failure.png\n");
    }
    QFile log(kProgramLog);
    if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s", log.readAll().constData());
    return false;
  }

  QProcess& program_;
  GameScreen& screen_;
  std::mt19937 random_;
  std::array<bool, 4> held_{};  // by button number
  std::uint32_t heldKey_ = 0;
  std::vector<QDBusConnection> clients_;
  Window box_ = 0;
  QImage bang_, unsure_;
  Figures figures_;
  std::deque<QString> recent_;
  Object app_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soak PROGRAM EVENTS [SEED [DEPTH]]\n");
    return 2;
  }
  GameScreen::program = QString::fromLocal8Bit(argv[1]);
  const long events = std::atol(argv[2]);
  const unsigned seed =
      argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
  std::printf("soak: seed %u, %ld events (replay: soak PROGRAM %ld %u)\n", seed, events, events,
              seed);
  std::fflush(stdout);
  const int depth = argc > 4 ? std::atoi(argv[4]) : 24;
  if (!xsession::startServer(QStringLiteral("2560x1600x%1").arg(depth))) {
    std::fprintf(stderr, "soak: cannot start Xvfb\n");
    return 1;
  }
  // A key held repeats after a tenth of a second, as quickly as players set it.
  QProcess::execute(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"),
                                             QStringLiteral("100"), QStringLiteral("40")});
  const atspi_client::AccessibilityBus buses;
  QProcess program;
  program.setStandardOutputFile(QProcess::nullDevice());
  program.setStandardErrorFile(kProgramLog);
  GameScreen screen;
  int status = 1;
  if (!buses.failure().isEmpty()) {
    std::fprintf(stderr, "soak: %s\n", qPrintable(buses.failure()));
  } else if (!screen.start(program, {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")})) {
    std::fprintf(stderr, "soak: no window; see %s\n", qPrintable(kProgramLog));
  } else {
    Soak soak(program, screen, seed);
    status = soak.run(events) ? 0 : 1;
    const Figures& f = soak.figures();
    std::printf(
        "soak: %ld events, %d checks, %d fields seen with no cell sunk unheld, %d games dealt by "
        "the checks, boxes: %d help, %d losses, %d wins; the link did not follow the pointer "
        "after %d checks; %d boxes open at a check had not the keyboard; %d actions asked, %d "
        "held by a box, %d refused by a field at rest, %d of cells made anew; Space held across "
        "%d boxes; %d keys held in another program; %d bursts from two clients, %d actions, %d "
        "acted; on a screen of %d bits\n",
        f.events, f.checks, f.fieldsLookedAt, f.deals, f.helpBoxes, f.lossBoxes, f.winBoxes,
        f.hoverLost, f.boxWithoutKeyboard, f.actions, f.actionsHeld, f.actionsRefused,
        f.actionsGone, f.heldAcrossBoxes, f.heldElsewhere, f.bursts, f.burstActions, f.burstActed,
        depth);
  }
  program.kill();
  program.waitForFinished();
  xsession::stopServer();
  return status;
}
