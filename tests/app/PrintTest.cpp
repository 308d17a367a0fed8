// File > Print of the title, data input and Results screens: the printed page and the
// answers of the print dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "app/Titlepage.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/gui/PdfFile.h"

namespace korvela::test {

namespace {

// The three screens with a File > Print, and texts each shows that the printed page must hold.
struct PrintCase {
    const char* screen;
    QStringList texts;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.screen; }

class PrintTest : public AppTest, public ::testing::WithParamInterface<PrintCase> {
  protected:
    // Opens the case's screen the user's way and gives it with its File > Print.
    std::pair<platform::Form*, QAction*> Open() {
        start("sample.dta");
        const std::string screen = GetParam().screen;
        if (screen == "title") return {&app->frmTitlepage(), titlepage(*app).mnuPrint};
        EXPECT_TRUE(openDataInput());
        if (screen == "data input") return {&app->frmDataInput(), dataInput(*app).hlpPrint};
        EXPECT_TRUE(openResults());
        return {&app->frmCalc(), calc(*app).hlpPrint};
    }
    QString Pdf() const { return dir.path() + QStringLiteral("/printed.pdf"); }
};

TEST_P(PrintTest, PrintsTheScreenOnOnePageTurnedToItsShapeAndLeavesItAsItWas) {
    const auto [screen, print] = Open();
    const QRect before = screen->geometry();
    dialogs.printTo = Pdf();
    print->trigger();

    ASSERT_EQ(dialogs.printAsked.size(), 1u);
    EXPECT_EQ(dialogs.printAsked[0].parent, screen);
    EXPECT_EQ(dialogs.printAsked[0].orientation, QPageLayout::Landscape);
    const auto pages = PdfPageSizes(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width(), pages[0].height());
    const QString text = PdfText(Pdf());
    for (const QString& shown : GetParam().texts)
        EXPECT_TRUE(text.contains(shown)) << qPrintable(shown);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(boxes.errors.empty());
    EXPECT_EQ(screen->geometry(), before);
    EXPECT_TRUE(screen->isVisible());
}

TEST_P(PrintTest, CancelPrintsNothingAndShowsNothing) {
    const auto [screen, print] = Open();
    const QRect before = screen->geometry();
    print->trigger();
    ASSERT_EQ(dialogs.printAsked.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"UserData.dta"});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(boxes.errors.empty());
    EXPECT_EQ(screen->geometry(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PrintTest,
    ::testing::Values(
        PrintCase{"title",
                  {"KORVELA", "Uses tax year 2000 Income Tax Rules and Rates", "Enter Data"}},
        PrintCase{"data input",
                  {"Personal Data", "Financial Assumptions", "48000", "Show Results"}},
        PrintCase{"results",
                  {"Portfolio Risk Categories", "B:Last row CD", "211500", "WITHDRAWAL NEEDED",
                   "Return to Data Entry"}}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.screen);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });

TEST_F(AppTest, PrintToAFileThatCannotBeMadeShowsTheErrorBoxAndLeavesNothing) {
    start("sample.dta");
    // The plan file is a regular file, so nothing can be made below it, whoever runs the test.
    dialogs.printTo = QString::fromStdString(dataFile().string()) + QStringLiteral("/printed.pdf");
    const std::string plan = fileText();
    titlepage(*app).mnuPrint->trigger();
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_TRUE(boxes.errors[0].contains(QStringLiteral("could not be printed")))
        << qPrintable(boxes.errors[0]);
    EXPECT_EQ(fileText(), plan);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"UserData.dta"});
}

}  // namespace

}  // namespace korvela::test
