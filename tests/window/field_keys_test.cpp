// The keys of the field as the code, the README, the player's guide and the manual page name them:
// every table lists the code's keys, row for row, and every key means what its row says.

#include "window/field_keys.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QKeyEvent>
#include <QStringList>
#include <optional>

namespace {

QString read(const QString& path) {
  QFile file(QStringLiteral(SOURCE_DIR "/") + path);
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The first column of the Markdown table under the header "| key | on the field |".
QStringList markdownKeys(const QString& text) {
  QStringList names;
  const qsizetype header = text.indexOf(QStringLiteral("| key | on the field |"));
  if (header < 0) return names;
  const QStringList lines = text.mid(header).split(u'\n');
  for (qsizetype k = 2; k < lines.size() && lines[k].startsWith(u'|'); ++k)
    names << lines[k].section(u'|', 1, 1).trimmed();
  return names;
}

// The first column of the manual page's table of keys, between .TS and .TE under TASTATUR.
QStringList manualKeys(const QString& page) {
  QStringList names;
  const QString keys =
      page.section(QStringLiteral(".SH TASTATUR"), 1).section(QStringLiteral(".TE"), 0, 0);
  bool inTable = false;
  for (const QString& line : keys.split(u'\n')) {
    if (inTable && line.contains(u'\t')) names << line.section(u'\t', 0, 0);
    if (line.endsWith(u'.')) inTable = inTable || line.startsWith(QStringLiteral("l "));
  }
  return names;
}

// One column of the code's table.
template <typename Column>
QStringList expected(Column column) {
  QStringList names;
  for (const window::FieldKey& row : window::kFieldKeys)
    names << QString::fromUtf8(column(row));
  return names;
}

TEST(FieldKeys, EveryTableListsTheCodesKeysRowForRow) {
  const QStringList readme = expected([](const window::FieldKey& row) { return row.readme; });
  EXPECT_EQ(markdownKeys(read(QStringLiteral("README.md"))), readme) << "README.md";
  EXPECT_EQ(markdownKeys(read(QStringLiteral("docs/playing.md"))), readme) << "docs/playing.md";
  EXPECT_EQ(manualKeys(read(QStringLiteral("src/resources/quarzfink.6"))),
            expected([](const window::FieldKey& row) { return row.manual; }))
      << "the manual page";
}

TEST(FieldKeys, EachKeyMeansWhatItsRowSays) {
  for (const window::FieldKey& row : window::kFieldKeys) {
    for (const Qt::Key key : row.keys) {
      if (key == Qt::Key_unknown) continue;
      const Qt::KeyboardModifiers modifiers =
          row.action == window::FieldAction::Jump ? Qt::ShiftModifier : Qt::NoModifier;
      const QKeyEvent press(QEvent::KeyPress, key, modifiers);
      EXPECT_EQ(window::fieldActionFor(press), row.action) << row.readme << ": " << key;
    }
  }
  const QKeyEvent other(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
  EXPECT_EQ(window::fieldActionFor(other), std::nullopt);
}

}  // namespace
