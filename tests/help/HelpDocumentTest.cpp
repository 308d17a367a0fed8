// The help document as installed: every link stays inside its folder, and every page is
// reached from the contents.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "app/HelpLocation.h"

namespace korvela::test {

namespace {

TEST(HelpDocument, EveryLinkStaysInTheHelpFolderAndEveryPageIsReachableFromTheContents) {
    const QDir folder(helpFolderFor(QStringLiteral(KORVELA_TEST_PROGRAM_DIR)));
    const QStringList pages = folder.entryList({"*.html"});
    ASSERT_GE(pages.size(), 10);
    // A link names a page of this folder by its bare file name, or only an anchor: no scheme,
    // no other folder, so that the installed help works wherever it is copied.
    const QRegularExpression link(R"((?:href|src)="([^"#]*)(?:#([^"]*))?")");
    const QRegularExpression bareName(R"(^[\w-][\w.-]*\.\w+$)");
    QHash<QString, QString> texts;
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        texts.insert(page, QString::fromUtf8(file.readAll()));
    }
    QHash<QString, QStringList> linksOf;
    for (const QString& page : pages) {
        for (auto it = link.globalMatch(texts[page]); it.hasNext();) {
            const auto m = it.next();
            const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
            const std::string where = page.toStdString() + " -> " + m.captured(0).toStdString();
            EXPECT_TRUE(bareName.match(target).hasMatch()) << where;
            EXPECT_TRUE(folder.exists(target)) << where << ": no such file in the help folder";
            if (!texts.contains(target)) continue;
            linksOf[page].append(target);
            if (!m.captured(2).isEmpty()) {
                EXPECT_TRUE(texts[target].contains("id=\"" + m.captured(2) + "\"")) << where;
            }
        }
    }
    QSet<QString> reached{"Korvela.html"};
    for (QStringList open{"Korvela.html"}; !open.isEmpty();)
        for (const QString& next : linksOf.value(open.takeLast()))
            if (!reached.contains(next)) {
                reached.insert(next);
                open.append(next);
            }
    for (const QString& page : pages)
        EXPECT_TRUE(reached.contains(page))
            << page.toStdString() << " is not reached from the contents";
}

// Typing into a cell replaces what it showed only while the cell's text is still selected: a
// second click into the cell being edited places the cursor, and what is typed then goes in
// there. A page that promises the first says the second too.
TEST(HelpDocument, EveryPageThatSaysTypingReplacesACellSaysWhatASecondClickDoes) {
    const QDir folder(helpFolderFor(QStringLiteral(KORVELA_TEST_PROGRAM_DIR)));
    const QRegularExpression replaces(QStringLiteral("what you type\\s+replaces"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression secondClick(
        QStringLiteral("second click[^.]*places the cursor[^.]*[.:;][^.]*goes in at the cursor"));
    int promising = 0;
    for (const QString& page : folder.entryList({"*.html"})) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll()).simplified();
        if (!text.contains(replaces)) continue;
        ++promising;
        EXPECT_TRUE(text.contains(secondClick)) << page.toStdString();
    }
    EXPECT_GE(promising, 1);
}

}  // namespace

}  // namespace korvela::test
