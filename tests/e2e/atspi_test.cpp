// The real program as a screen reader sees it: through AT-SPI, with the same client library that
// screen readers use, on a private X server, session bus and accessibility bus.
//
// usage: atspi_tests PROGRAM

#include <atspi/atspi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "atspi_client.h"
#include "game_screen.h"

namespace {

using namespace std::chrono_literals;
using namespace atspi_client;

// While it lives, every event of one kind that the buses deliver goes to keep.
class EventListener {
 public:
  EventListener(const char* event, void (*keep)(const AtspiEvent&))
      : event_(event),
        keep_(keep),
        listener_(atspi_event_listener_new(handle, this, nullptr)),
        registered_(atspi_event_listener_register(listener_, event_, nullptr)) {}
  ~EventListener() {
    atspi_event_listener_deregister(listener_, event_, nullptr);
    g_object_unref(listener_);
  }
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;
  bool registered() const { return registered_; }

 private:
  static void handle(AtspiEvent* event, void* self) {
    static_cast<EventListener*>(self)->keep_(*event);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
  }

  const char* event_;
  void (*keep_)(const AtspiEvent&);
  AtspiEventListener* listener_;
  bool registered_;
};

// What the program told of focus changes, in order: the object's name and description then.
struct Told {
  QString name;
  QString description;
};
std::vector<Told>& toldFocus() {
  static std::vector<Told> told;
  return told;
}
constexpr const char* kFocusEvents = "object:state-changed:focused";
void keepFocus(const AtspiEvent& event) {
  if (event.detail1 == 1)
    toldFocus().push_back({nameOf(event.source), descriptionOf(event.source)});
}

// What the program told as news, in order: the text of each announcement, or of each
// notification as it showed where the program's Qt has no announcement.
std::vector<QString>& toldNotices() {
  static std::vector<QString> told;
  return told;
}
void keepNotice(const AtspiEvent& event) {
  if (std::string_view(event.type).starts_with("object:announcement")) {
    if (G_VALUE_HOLDS_STRING(&event.any_data))
      toldNotices().push_back(QString::fromUtf8(g_value_get_string(&event.any_data)));
  } else if (event.detail1 == 1 && roleOf(event.source) == ATSPI_ROLE_NOTIFICATION) {
    const Object line(atspi_accessible_get_child_at_index(event.source, 0, nullptr));
    toldNotices().push_back(line ? nameOf(line.get()) : QString());
  }
}
struct NoticeListener {
  EventListener announced{"object:announcement", keepNotice};
  EventListener shown{"object:state-changed:showing", keepNotice};
  bool registered() const { return announced.registered() && shown.registered(); }
};

class AtspiTest : public ::testing::Test, public GameScreen {
 protected:
  QProcess game;
  Object app;

  void SetUp() override {
    ASSERT_TRUE(start(game, {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")}));
    app = application(QStringLiteral("quarzfink"));
    ASSERT_TRUE(app) << "the program does not show on the accessibility bus";
    toldFocus().clear();
    toldNotices().clear();
  }
  void TearDown() override {
    xsession::releaseAll();
    game.kill();
    game.waitForFinished();
  }

  Object table() const { return find(app.get(), byRole(ATSPI_ROLE_TABLE)); }
  Object cell(int i, int j) const {
    const Object field = table();
    AtspiTable* grid = atspi_accessible_get_table_iface(field.get());
    Object result(atspi_table_get_accessible_at(grid, j - 1, i - 1, nullptr));
    g_object_unref(grid);
    return result;
  }
  // The open box: a window of the application beside its frame.
  Object dialog() const {
    const int windows = atspi_accessible_get_child_count(app.get(), nullptr);
    for (int k = 0; k < windows; ++k) {
      Object top(atspi_accessible_get_child_at_index(app.get(), k, nullptr));
      if (top && roleOf(top.get()) == ATSPI_ROLE_DIALOG) return top;
    }
    return nullptr;
  }
  Object button(const QString& name) const {
    return find(app.get(), [name](AtspiAccessible* object) {
      return roleOf(object) == ATSPI_ROLE_PUSH_BUTTON && nameOf(object) == name;
    });
  }
  // Closes the open box by its OK button's action.
  bool closeBox() {
    const Object box = dialog();
    if (!box) return false;
    const Object ok = find(box.get(), byRole(ATSPI_ROLE_PUSH_BUTTON));
    return ok && act(ok.get(), QStringLiteral("Press")) && waitUntil([&] { return !dialog(); });
  }
  // The keyboard on the field: a click on the window's inert margin gives the window the keyboard
  // without a window manager, and two Tabs take it from "Neu" to the field.
  void keyboardOnTheField() {
    clickAt(QPoint(2, 2), xsession::kLeft);
    xsession::tapKey(kTabKey);
    xsession::tapKey(kTabKey);
  }
  bool cursorOn(int i, int j) { return has(cell(i, j).get(), ATSPI_STATE_FOCUSED); }
  // Once a box has closed, the keyboard is back on the field, the cursor where it was. Without a
  // window manager the X server gives its keys to the window only after a click on it.
  bool keyboardBackOnTheField() {
    clickAt(QPoint(2, 2), xsession::kLeft);
    return waitUntil([&] {
      if (xsession::focus() != window) return false;
      for (int n = 0; n < 81; ++n) {
        if (cursorOn(n % 9 + 1, n / 9 + 1)) return true;
      }
      return false;
    });
  }
  // What every cell says after its place, row by row, and then the clock.
  QStringList field() const {
    QStringList said;
    for (int j = 1; j <= 9; ++j) {
      for (int i = 1; i <= 9; ++i)
        said << nameOf(cell(i, j).get()).section(u' ', 3);
    }
    const Object clock = find(app.get(), [](AtspiAccessible* object) {
      return descriptionOf(object) == u"vergangene Zeit in Sekunden";
    });
    said << (clock ? nameOf(clock.get()) : QString());
    return said;
  }
  // Uncovers covered cells through their action until a box opens: the game is lost (or, once
  // in a while, won). Returns the longest time an action took to answer.
  std::chrono::steady_clock::duration uncoverUntilABoxOpens() {
    std::chrono::steady_clock::duration longest{};
    for (int n = 0; n < 81 && !dialog(); ++n) {
      const int i = n % 9 + 1, j = n / 9 + 1;
      const Object target = cell(i, j);
      if (!nameOf(target.get()).endsWith(QStringLiteral("verdeckt"))) continue;
      const auto before = std::chrono::steady_clock::now();
      EXPECT_TRUE(act(target.get(), QStringLiteral("aufdecken"))) << i << "," << j;
      longest = std::max(longest, std::chrono::steady_clock::now() - before);
      EXPECT_TRUE(waitUntil([&] {
        return dialog() != nullptr ||
               !nameOf(cell(i, j).get()).endsWith(QStringLiteral("verdeckt"));
      }));
    }
    return longest;
  }
  bool noticed(const QString& news) {
    return std::find(toldNotices().begin(), toldNotices().end(), news) != toldNotices().end();
  }
  // The keyboard's cursor to a cell, by keys.
  void cursorTo(int i, int j) {
    xsession::pressKey(kControlKey);
    xsession::tapKey(kHomeKey);
    xsession::releaseKey(kControlKey);
    for (int n = 1; n < i; ++n)
      xsession::tapKey(kRightKey);
    for (int n = 1; n < j; ++n)
      xsession::tapKey(kDownKey);
  }
  bool told(const QString& name, const QString& description = {}) {
    for (const Told& t : toldFocus()) {
      if (t.name == name && (description.isEmpty() || t.description == description)) return true;
    }
    return false;
  }
};

TEST_F(AtspiTest, TheWindowIsAFrameWithATableLabelsAndALink) {
  const Object frame = find(app.get(), byRole(ATSPI_ROLE_FRAME));
  ASSERT_TRUE(frame);
  EXPECT_EQ(nameOf(frame.get()), GameScreen::kTitle);

  const Object field = table();
  AtspiTable* grid = atspi_accessible_get_table_iface(field.get());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(atspi_table_get_n_rows(grid, nullptr), 9);
  EXPECT_EQ(atspi_table_get_n_columns(grid, nullptr), 9);
  g_object_unref(grid);
  EXPECT_EQ(nameOf(cell(3, 7).get()), QStringLiteral("Feld 3 7 verdeckt"));
  // A screen reader speaks a button alone, where it reads a table cell's whole row.
  EXPECT_EQ(roleOf(cell(3, 7).get()), ATSPI_ROLE_PUSH_BUTTON);

  for (const auto& [caption, value] :
       {std::pair{"restliche Mienen", "10"}, std::pair{"vergangene Zeit", "0"}}) {
    const Object label = find(app.get(), byName(QString::fromUtf8(caption)));
    ASSERT_TRUE(label) << caption;
    EXPECT_EQ(roleOf(label.get()), ATSPI_ROLE_LABEL);
    const Object named = find(app.get(), byName(QString::fromUtf8(value)));
    ASSERT_TRUE(named) << value;
    GArray* relations = atspi_accessible_get_relation_set(named.get(), nullptr);
    bool labelled = false;
    for (guint k = 0; relations != nullptr && k < relations->len; ++k) {
      AtspiRelation* relation = g_array_index(relations, AtspiRelation*, k);
      if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY) {
        const Object target(atspi_relation_get_target(relation, 0));
        labelled = nameOf(target.get()) == QString::fromUtf8(caption);
      }
      g_object_unref(relation);
    }
    if (relations != nullptr) g_array_free(relations, TRUE);
    EXPECT_TRUE(labelled) << value << " is not labelled by " << caption;
  }

  const Object link = find(app.get(), byRole(ATSPI_ROLE_LINK));
  ASSERT_TRUE(link);
  EXPECT_EQ(nameOf(link.get()), QStringLiteral("quarzfinken.de"));
  AtspiAction* actions = atspi_accessible_get_action_iface(link.get());
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(take(atspi_action_get_action_name(actions, 0, nullptr)), QStringLiteral("Press"));
  g_object_unref(actions);
}

// Tab onto the field, and the return from a box, leave the focus on the cursor cell, and the
// program tells a screen reader so.
TEST_F(AtspiTest, TheCursorCellHasTheFocusAfterTabAndAfterABox) {
  const EventListener listener(kFocusEvents, keepFocus);
  ASSERT_TRUE(listener.registered());
  keyboardOnTheField();
  EXPECT_TRUE(waitUntil([&] { return cursorOn(1, 1) && told("Feld 1 1 verdeckt"); }));

  toldFocus().clear();
  xsession::tapKey(0xffbe);  // F1
  ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
  EXPECT_TRUE(descriptionOf(dialog().get()).startsWith(QStringLiteral("Spielanleitung\n")));
  ASSERT_TRUE(closeBox());
  EXPECT_TRUE(waitUntil([&] { return cursorOn(1, 1) && told("Feld 1 1 verdeckt"); }));
}

// A key's move tells the cursor cell anew, and what the move did or the key asked for as a notice.
TEST_F(AtspiTest, TheKeysMovesAreToldOnTheFocusedCell) {
  const EventListener focus(kFocusEvents, keepFocus);
  const NoticeListener notices;
  ASSERT_TRUE(focus.registered() && notices.registered());
  keyboardOnTheField();
  // The keys, the first time the field has the keyboard.
  ASSERT_TRUE(waitUntil([&] {
    return cursorOn(1, 1) && !toldNotices().empty() &&
           toldNotices().front().startsWith(QStringLiteral("Pfeiltasten "));
  }));
  xsession::tapKey(kRightKey);
  ASSERT_TRUE(waitUntil([&] { return told("Feld 2 1 verdeckt"); }));
  xsession::tapKey('m');
  EXPECT_TRUE(waitUntil([&] {
    return told("Feld 2 1 mit Ausrufezeichen markiert") && noticed("restliche Mienen 9");
  }));
  xsession::tapKey('s');
  EXPECT_TRUE(waitUntil([&] { return noticed("restliche Mienen 9 und vergangene Zeit 0"); }));
  // Space on a "!" uncovers nothing: the cell is told as it is.
  toldFocus().clear();
  xsession::tapKey(kSpaceKey);
  EXPECT_TRUE(waitUntil([&] { return told("Feld 2 1 mit Ausrufezeichen markiert"); }));
  // An arrow against the edge says so.
  xsession::tapKey(kLeftKey);
  xsession::tapKey(kLeftKey);
  EXPECT_TRUE(waitUntil([&] { return noticed("Rand"); }));
}

// What a sighted player sees change is heard: a new game by F2 and by "Neu", a fill that gives a
// "!" back to the counter, and after the end of a game that every key now only tells so.
TEST_F(AtspiTest, TheGamesNewsIsHeard) {
  const NoticeListener notices;
  ASSERT_TRUE(notices.registered());
  keyboardOnTheField();
  ASSERT_TRUE(waitUntil([&] { return cursorOn(1, 1); }));
  xsession::tapKey(kF2Key);
  EXPECT_TRUE(waitUntil([&] { return noticed("Neues Spiel"); }));
  toldNotices().clear();
  ASSERT_TRUE(act(button(QStringLiteral("Neu")).get(), QStringLiteral("Press")));
  EXPECT_TRUE(waitUntil([&] { return noticed("Neues Spiel"); }));

  // Marks "!" on the covered cells left, right, above and below a covered cell, then uncovers it
  // by Space: if it is empty, its fill uncovers them all and gives their marks back; if it shows
  // a number, the marks go again and another cell is tried; a bomb ends the deal.
  const auto name = [&](int i, int j) { return nameOf(cell(i, j).get()).section(u' ', 3); };
  bool gaveBack = false;
  for (int tries = 0; tries < 40 && !gaveBack; ++tries) {
    if (dialog()) {
      ASSERT_TRUE(closeBox());
      toldNotices().clear();
      ASSERT_TRUE(act(button(QStringLiteral("Neu")).get(), QStringLiteral("Press")));
      ASSERT_TRUE(waitUntil([&] { return noticed("Neues Spiel"); }));
      ASSERT_TRUE(keyboardBackOnTheField());
    }
    int i = 0, j = 0;
    for (int n = 0; n < 81 && i == 0; ++n) {
      if (name(n % 7 + 2, n / 7 % 7 + 2) == u"verdeckt") i = n % 7 + 2, j = n / 7 % 7 + 2;
    }
    ASSERT_NE(i, 0) << "no covered cell inside the field";
    std::vector<std::pair<int, int>> marked;
    for (const auto& [a, b] : {std::pair{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}}) {
      if (name(a, b) != u"verdeckt") continue;
      ASSERT_TRUE(act(cell(a, b).get(), QStringLiteral("markieren")));
      ASSERT_TRUE(waitUntil([&] { return name(a, b) == u"mit Ausrufezeichen markiert"; }));
      marked.emplace_back(a, b);
    }
    toldNotices().clear();
    cursorTo(i, j);
    xsession::tapKey(kSpaceKey);
    ASSERT_TRUE(waitUntil([&] {
      return dialog() != nullptr || name(i, j).startsWith(QStringLiteral("aufgedeckt"));
    })) << "Space on "
        << i << "," << j;
    if (dialog()) continue;
    if (name(i, j) == u"aufgedeckt") {
      gaveBack = !marked.empty();
      EXPECT_TRUE(waitUntil([&] {
        return std::any_of(toldNotices().begin(), toldNotices().end(), [](const QString& news) {
          return news.contains(QStringLiteral("Felder geöffnet und restliche Mienen"));
        });
      })) << toldNotices().size();
      continue;
    }
    for (const auto& [a, b] : marked) {
      for (int step = 0; step < 2; ++step)
        ASSERT_TRUE(act(cell(a, b).get(), QStringLiteral("markieren")));
      ASSERT_TRUE(waitUntil([&] { return name(a, b) == u"verdeckt"; }));
    }
  }
  EXPECT_TRUE(gaveBack) << "no fill gave a mark back in 40 tries";

  // The end of a game, then Space.
  uncoverUntilABoxOpens();
  ASSERT_TRUE(closeBox());
  ASSERT_TRUE(keyboardBackOnTheField());
  toldNotices().clear();
  xsession::tapKey(kSpaceKey);
  EXPECT_TRUE(waitUntil([&] {
    return noticed("Spiel verloren F2 startet ein neues Spiel") ||
           noticed("Spiel gewonnen F2 startet ein neues Spiel");
  }));
}

// A button's press answers at once, also when it opens a box.
TEST_F(AtspiTest, TheRulesButtonAnswersAtOnce) {
  const Object rules = button(QStringLiteral("Spielanleitung"));
  ASSERT_TRUE(rules);
  const auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(act(rules.get(), QStringLiteral("Press")));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
  EXPECT_TRUE(closeBox());
}

// "aufdecken" answers at once, also when it loses the game: the box opens after the answer.
TEST_F(AtspiTest, AnUncoveringThatLosesAnswersAtOnce) {
  EXPECT_LT(uncoverUntilABoxOpens(), 1s);
  ASSERT_TRUE(dialog());
  EXPECT_EQ(descriptionOf(dialog().get()),
            QStringLiteral("Dieses Feld war vermient! Klicken Sie auf Neu für ein weiteres "
                           "Spiel."));
  EXPECT_TRUE(closeBox());
}

// Two clients uncover every cell at once, without waiting for the answers, until a bomb ends the
// game: an action answers true only for a move it made, and those that came after the loss say
// that they did not act. The game is stopped while they ask, so that it finds all their calls
// waiting at once, as a busy game does.
TEST_F(AtspiTest, TwoClientsAtOnceAreAnsweredWithWhatTheirActionsDid) {
  const QString bus =
      QString::fromLatin1(xsession::textProperty(xsession::rootWindow(), "AT_SPI_BUS"));
  ASSERT_FALSE(bus.isEmpty());
  std::vector<QDBusConnection> clients;
  for (const char* name : {"first", "second"}) {
    clients.push_back(QDBusConnection::connectToBus(bus, QString::fromLatin1(name)));
    ASSERT_TRUE(clients.back().isConnected());
  }
  struct Asked {
    int i, j;
    QDBusMessage doAction;
    QDBusPendingCall call;
  };
  std::vector<Asked> asked;
  for (int n = 0; n < 81; ++n) {
    // The two clients from opposite corners, so that their calls cross.
    const int k = n % 2 == 0 ? n / 2 : 80 - n / 2;
    const int i = k % 9 + 1, j = k / 9 + 1;
    const Object target = cell(i, j);
    ASSERT_TRUE(target) << i << "," << j;
    const AtspiObject* object = ATSPI_OBJECT(target.get());
    QDBusMessage doAction = QDBusMessage::createMethodCall(
        QString::fromUtf8(object->app->bus_name), QString::fromUtf8(object->path),
        QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"));
    doAction << 0;  // "aufdecken"
    asked.push_back({i, j, doAction, QDBusPendingCall::fromError(QDBusError())});
  }
  ::kill(static_cast<pid_t>(game.processId()), SIGSTOP);
  for (std::size_t n = 0; n < asked.size(); ++n)
    asked[n].call = clients[n % 2].asyncCall(asked[n].doAction, 60000);
  ::kill(static_cast<pid_t>(game.processId()), SIGCONT);
  ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }, 20s));
  ASSERT_TRUE(closeBox());
  int answeredTrue = 0;
  for (Asked& a : asked) {
    a.call.waitForFinished();
    const QDBusPendingReply<bool> reply = a.call;
    if (reply.isError()) {
      EXPECT_TRUE(reply.error().message().contains(QStringLiteral("no longer offers")) ||
                  reply.error().message().contains(QStringLiteral("held by the open box")))
          << a.i << "," << a.j << ": " << reply.error().message().toStdString();
      continue;
    }
    ++answeredTrue;
    const QString shown = nameOf(cell(a.i, a.j).get()).section(u' ', 3);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("aufgedeckt")) ||
                shown.startsWith(QStringLiteral("Bombe")))
        << a.i << "," << a.j << " answered true and shows " << shown.toStdString();
  }
  EXPECT_GT(answeredTrue, 0);
}

// While a box is open no action of the window acts, and each tells its caller that it did not and
// why: the game under the box stands as it was, and no second box opens.
TEST_F(AtspiTest, ABoxHoldsEveryAction) {
  const Object link = find(app.get(), byRole(ATSPI_ROLE_LINK));
  ASSERT_TRUE(link);
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "under the loss box" : "under the rules box");
    if (lost) {
      uncoverUntilABoxOpens();
    } else {
      ASSERT_TRUE(act(button(QStringLiteral("Spielanleitung")).get(), QStringLiteral("Press")));
    }
    ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    const QStringList before = field();
    const int covered = static_cast<int>(before.indexOf(QStringLiteral("verdeckt")));
    ASSERT_GE(covered, 0);
    const Object target = cell(covered / 9 + 1, covered % 9 + 1);

    EXPECT_FALSE(act(button(QStringLiteral("Neu")).get(), QStringLiteral("Press")));
    EXPECT_FALSE(act(button(QStringLiteral("Spielanleitung")).get(), QStringLiteral("Press")));
    EXPECT_FALSE(act(link.get(), QStringLiteral("Press")));
    EXPECT_FALSE(act(target.get(), QStringLiteral("aufdecken")));
    EXPECT_FALSE(act(target.get(), QStringLiteral("markieren")));
    // Asked anyway by an index learnt before, each says that the box holds it.
    const QString box =
        lost ? QStringLiteral("Dieses Feld war vermient") : QStringLiteral("Spielanleitung");
    const Object neu = button(QStringLiteral("Neu"));
    const Object table = find(app.get(), byRole(ATSPI_ROLE_TABLE));
    for (AtspiAccessible* held : {neu.get(), link.get(), target.get(), table.get()}) {
      const QString error = actionError(held, 0);
      EXPECT_TRUE(error.contains(QStringLiteral("held by the open box")) && error.contains(box))
          << error.toStdString();
    }

    // Anything the actions had set going would have run before the box's button answers.
    ASSERT_TRUE(closeBox());
    EXPECT_FALSE(dialog());
    EXPECT_EQ(field(), before);
  }
  // After the loss the field is at rest: a cell asked by such an index says it offers none now.
  const QString error = actionError(cell(1, 1).get(), 0);
  EXPECT_TRUE(error.contains(QStringLiteral("offers no action 0 now"))) << error.toStdString();
}

// What the field shows, as a screen reader reads it from the cells' names.
struct Seen {
  std::array<std::array<QString, 10>, 10>
      state;  // [i][j]: "verdeckt", "markiert !", "aufgedeckt 3"…
};

// A whole game won through the cells' actions alone, reading nothing but what a screen reader
// reads: the cells' names. It plays as a careful player does, guessing only when nothing is sure,
// and deals again after a loss.
TEST_F(AtspiTest, AGameIsWonThroughActionsAlone) {
  std::mt19937 random(20261215);
  std::array<std::array<Object, 10>, 10> cells;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      cells[i][j] = cell(i, j);
  }
  const QRegularExpression said(QStringLiteral("^Feld \\d \\d (.*)$"));
  const auto see = [&] {
    Seen seen;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j)
        seen.state[i][j] = said.match(nameOf(cells[i][j].get())).captured(1);
    }
    return seen;
  };
  // Acts on a cell and waits until its name says so, or a box opens.
  const auto play = [&](int i, int j, const char* action) {
    const QString before = nameOf(cells[i][j].get());
    if (!act(cells[i][j].get(), QString::fromLatin1(action))) return false;
    return waitUntil([&] { return dialog() != nullptr || nameOf(cells[i][j].get()) != before; });
  };
  bool won = false;
  for (int deal = 0; deal < 30 && !won; ++deal) {
    // After a loss, "Neu" deals again. Its press clicks from a timer: the field is fresh once
    // the lost game's bombs are gone.
    if (deal > 0) {
      ASSERT_TRUE(act(button(QStringLiteral("Neu")).get(), QStringLiteral("Press")));
    }
    ASSERT_TRUE(waitUntil([&] {
      const Seen seen = see();
      for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
          if (seen.state[i][j] != u"verdeckt") return false;
        }
      }
      return true;
    }));
    while (!dialog()) {
      const Seen seen = see();
      bool moved = false;
      std::vector<std::pair<int, int>> covered;
      int marked = 0;
      for (int i = 1; i <= 9 && !moved; ++i) {
        for (int j = 1; j <= 9 && !moved; ++j) {
          if (seen.state[i][j] == u"verdeckt") covered.emplace_back(i, j);
          if (seen.state[i][j] == u"mit Ausrufezeichen markiert") ++marked;
          if (!seen.state[i][j].startsWith(QStringLiteral("aufgedeckt"))) continue;
          const int count = seen.state[i][j].section(u' ', 1).toInt();
          std::vector<std::pair<int, int>> open;
          int flags = 0;
          for (int a = i - 1; a <= i + 1; ++a) {
            for (int b = j - 1; b <= j + 1; ++b) {
              if (a < 1 || a > 9 || b < 1 || b > 9) continue;
              if (seen.state[a][b] == u"verdeckt") open.emplace_back(a, b);
              if (seen.state[a][b] == u"mit Ausrufezeichen markiert") ++flags;
            }
          }
          if (open.empty()) continue;
          if (count == flags) {
            ASSERT_TRUE(play(open.front().first, open.front().second, "aufdecken"));
            moved = true;
          } else if (count - flags == static_cast<int>(open.size())) {
            ASSERT_TRUE(play(open.front().first, open.front().second, "markieren"));
            moved = true;
          }
        }
      }
      if (moved) continue;
      if (static_cast<int>(covered.size()) == 10 - marked) {
        ASSERT_TRUE(play(covered.front().first, covered.front().second, "markieren"));
        continue;
      }
      const auto guess =
          covered[std::uniform_int_distribution<std::size_t>(0, covered.size() - 1)(random)];
      ASSERT_TRUE(play(guess.first, guess.second, "aufdecken"));
    }
    won = descriptionOf(dialog().get()).startsWith(QStringLiteral("Glückwunsch"));
    ASSERT_TRUE(closeBox());
  }
  EXPECT_TRUE(won) << "no game of 30 was won";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: atspi_tests PROGRAM\n");
    return 2;
  }
  GameScreen::program = QString::fromLocal8Bit(argv[1]);
  if (!xsession::startServer(QStringLiteral("1280x1024x24"))) {
    std::fprintf(stderr, "atspi_tests: cannot start Xvfb\n");
    return 1;
  }
  int result = 1;
  {
    const AccessibilityBus buses;
    if (!buses.failure().isEmpty()) {
      std::fprintf(stderr, "atspi_tests: %s\n", qPrintable(buses.failure()));
    } else {
      result = RUN_ALL_TESTS();
    }
  }
  xsession::stopServer();
  return result;
}
