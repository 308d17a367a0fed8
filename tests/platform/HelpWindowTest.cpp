/*
 * Checks that the help window shows pages of its own folder and nothing else, and that no link
 * reaches the desktop. Each test gets a temporary folder tree with a start page of links, and a
 * recorder registered as the desktop's handler for the schemes in use. Links are clicked with real
 * mouse events; the tests then compare the window's source and text and look at what the recorder
 * received. The last test skips the clicks and asks for pages and resources directly.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

#include "platform/HelpWindow.h"
#include "tests/gui/GuiTest.h"

namespace korvela::test {

using platform::HelpWindow;

namespace {

// Stands in for the desktop's handler of links: records every link handed to it.
class DesktopLinks : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> opened;
  public slots:
    // QDesktopServices calls this by the name "open" through the meta-object, so it must stay a
    // slot with this name and a QUrl argument.
    void open(const QUrl& url) { opened.push_back(url); }
};

// Has to cover each scheme used in `outside`: a link with an unregistered scheme that got through
// would go to the real desktop and leave no record here.
const char* const kSchemes[] = {"http", "https", "mailto", "file", "korvela-test"};

// A help folder with a page that links to every kind of place, a second page, and pages
// outside the folder: one reached both by "../" and through a symbolic link inside it, and one
// in a folder beside it whose name starts with the help folder's.
class HelpWindowLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir("help"));
        folder = root.path() + "/help";
        write(root.path() + "/outside.html", "<p>OUTSIDE</p>");
        ASSERT_TRUE(QDir(root.path()).mkdir("help-extra"));
        write(root.path() + "/help-extra/page.html", "<p>OUTSIDE</p>");
        write(folder + "/other.html", "<p id=\"x\">OTHER</p>");
        ASSERT_TRUE(QFile::link(root.path() + "/outside.html", folder + "/link.html"));
        QString page = "<p><a href=\"other.html\">inside</a></p>";
        // The address serves as both target and visible text, so each link has text to click on.
        for (const QString& href : outside)
            page += QString("<p><a href=\"%1\">%1</a></p>").arg(href);
        write(folder + "/index.html", page.toUtf8());
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &desktop, "open");
        window = std::make_unique<HelpWindow>(folder);
        // Clicks are aimed at positions in the laid out page, so the window must be on screen
        // before a test starts.
        window->Open(folder + "/index.html");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The handlers point at `desktop`, a member of the fixture, and so have to be removed
        // before it is destroyed.
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    static void write(const QString& file, const QByteArray& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Clicks the link of the page whose target is `href`, as the user does.
    void clickLink(const QString& href) {
        QTextDocument* doc = window->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href) continue;
                QTextCursor c(doc);
                // One past the start puts the cursor behind the link's first character, so the
                // click falls inside the link's text and not on its edge.
                c.setPosition(f.position() + 1);
                const QPoint at = window->cursorRect(c).center();
                QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, at);
                ProcessEvents();
                return;
            }
        }
        // Without this a link lost from the page would look like a link that was refused.
        ADD_FAILURE() << "no link to " << href.toStdString();
    }

    // "link.html" lies in the folder by name and leaves it only once the symbolic link is
    // resolved. "../help-extra/page.html" gets past a plain comparison of path beginnings, since
    // ".../help" also begins ".../help-extra".
    const QStringList outside{"http://example.org/",    "mailto:someone@example.org",
                              "korvela-test:run",       "file:///etc/passwd",
                              "../outside.html",        "link.html",
                              "../help-extra/page.html"};
    QTemporaryDir root;
    QString folder;
    DesktopLinks desktop;
    // Declared last and therefore destroyed first, while the recorder and the temporary folder
    // still exist.
    std::unique_ptr<HelpWindow> window;
};

TEST_F(HelpWindowLinks, LinksOutOfTheFolderAreNotFollowedAndNoProgramIsStarted) {
    const QUrl start = window->source();
    for (const QString& href : outside) {
        clickLink(href);
        EXPECT_EQ(window->source(), start) << href.toStdString();
        EXPECT_FALSE(window->toPlainText().contains("OUTSIDE")) << href.toStdString();
        // "root:" is text expected in /etc/passwd, the target of the file link.
        EXPECT_FALSE(window->toPlainText().contains("root:")) << href.toStdString();
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(desktop.opened.empty()) << desktop.opened.front().toString().toStdString();
}

TEST_F(HelpWindowLinks, LinksInsideTheFolderAreFollowed) {
    clickLink("other.html");
    EXPECT_TRUE(window->source().path().endsWith("/help/other.html"));
    EXPECT_TRUE(window->toPlainText().contains("OTHER"));
    // Going back must work too: the start page is in the folder and is reached again through the
    // history.
    window->backward();
    EXPECT_TRUE(window->source().path().endsWith("/help/index.html"));
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(HelpWindowLinks, PagesAndPicturesOutsideTheFolderAreNotLoaded) {
    window->setSource(QUrl::fromLocalFile(root.path() + "/outside.html"));
    // The refused page leaves the start page in place, not an empty window.
    EXPECT_TRUE(window->source().path().endsWith("/help/index.html"));
    EXPECT_TRUE(window
                    ->loadResource(QTextDocument::HtmlResource,
                                   QUrl::fromLocalFile(root.path() + "/outside.html"))
                    .isNull());
    EXPECT_TRUE(
        window->loadResource(QTextDocument::ImageResource, QUrl("../outside.html")).isNull());
    EXPECT_TRUE(window->loadResource(QTextDocument::ImageResource, QUrl("../help-extra/page.html"))
                    .isNull());
    // The counterpart to the empty results above: a relative address inside the folder does load,
    // so they come from the place asked for.
    EXPECT_FALSE(window->loadResource(QTextDocument::HtmlResource, QUrl("other.html")).isNull());
}

}  // namespace

}  // namespace korvela::test

#include "HelpWindowTest.moc"
