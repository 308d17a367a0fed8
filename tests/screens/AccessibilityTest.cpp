// What a screen reader is told of every screen's controls, and that every control is found by
// its name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <functional>
#include <map>
#include <ostream>

#include "calculation/ResultTexts.h"
#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

// A screen as the user opens it: from the data input screen with one of its buttons, or
// without one for the title screen and the data input screen itself.
struct ScreenCase {
    const char* caption;
    std::function<platform::Button*(TfrmDataInput&)> opener;
    bool fromTitle;  // the data input screen, reached with "Enter Data"
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.caption; }

class ScreenReader : public AppTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void TearDown() override {
        AppTest::TearDown();
        QAccessible::setActive(false);
    }

    platform::Form& OpenScreen(const ScreenCase& c) {
        // A married couple's plan shows the spouse's columns and labels too.
        start("married-couple.dta");
        if (c.fromTitle) {
            EXPECT_TRUE(openDataInput());
        }
        if (c.opener) {
            ClickOn(c.opener(dataInput(*app)));
            EXPECT_TRUE(WaitFor([&c] {
                return QApplication::activeWindow() &&
                       QApplication::activeWindow()->windowTitle() == c.caption;
            }));
        }
        // A screen reader that starts listening while the program runs.
        QAccessible::setActive(true);
        return *qobject_cast<platform::Form*>(QApplication::activeWindow());
    }

    // The screen's controls: those of its client area and of the group boxes there, and its
    // menu bar.
    static std::vector<QWidget*> Controls(platform::Form& screen) {
        std::vector<QWidget*> controls;
        for (QWidget* w : screen.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            controls.push_back(w);
            if (qobject_cast<QGroupBox*>(w))
                for (QWidget* inner : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    controls.push_back(inner);
        }
        if (auto* menu = screen.findChild<QMenuBar*>()) controls.push_back(menu);
        return controls;
    }
};

TEST_P(ScreenReader, EveryVisibleControlHasANameAndItsHintAsDescription) {
    platform::Form& screen = OpenScreen(GetParam());
    ASSERT_EQ(screen.windowTitle(), GetParam().caption);
    int checked = 0;
    for (QWidget* control : Controls(screen)) {
        if (!control->isVisible()) continue;
        ++checked;
        const QString name = control->objectName();
        EXPECT_FALSE(name.isEmpty()) << "a " << control->metaObject()->className();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(spoken, nullptr) << qPrintable(name);
        EXPECT_FALSE(spoken->text(QAccessible::Name).trimmed().isEmpty()) << qPrintable(name);
        if (!control->toolTip().isEmpty()) {
            EXPECT_EQ(spoken->text(QAccessible::Description), control->toolTip())
                << qPrintable(name);
        }
    }
    EXPECT_GT(checked, 1);
}

// A cell says its column's title, unless the grid has a single column or the cell is fixed.
TEST_P(ScreenReader, EveryCellOfAGridOfSeveralColumnsIsDescribedByItsColumnTitle) {
    platform::Form& screen = OpenScreen(GetParam());
    for (platform::StringGrid* grid : screen.findChildren<platform::StringGrid*>()) {
        if (!grid->isVisible() || grid->ColCount() < 2 || !grid->isEnabled()) continue;
        if (grid->focusPolicy() == Qt::ClickFocus) continue;  // a title grid is all titles
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr) << qPrintable(grid->objectName());
        const int headerRows = grid->RowCount() - table->tableInterface()->rowCount();
        for (int col = 0; col < grid->ColCount(); ++col) {
            const int row = grid->RowCount() - 1;
            if (grid->IsFixed(col, row)) continue;
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row - headerRows, col);
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->text(QAccessible::Description).isEmpty())
                << qPrintable(grid->objectName()) << " column " << col;
        }
    }
}

// A screen reader tells the controls the user can reach apart by their names alone.
TEST_P(ScreenReader, NoTwoControlsThatTakeTheFocusShareAName) {
    platform::Form& screen = OpenScreen(GetParam());
    std::map<QString, QString> named;  // accessible name -> object name
    for (QWidget* control : Controls(screen)) {
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
        const QString name =
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).trimmed();
        const auto [at, fresh] = named.emplace(name, control->objectName());
        EXPECT_TRUE(fresh) << qPrintable(control->objectName()) << " and " << qPrintable(at->second)
                           << " are both \"" << qPrintable(name) << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenReader,
    ::testing::Values(
        ScreenCase{"Title Page", nullptr, false}, ScreenCase{"Data Input Screen", nullptr, true},
        ScreenCase{"Continued Earnings", [](TfrmDataInput& s) { return s.btnEarn; }, true},
        ScreenCase{"Entitlements", [](TfrmDataInput& s) { return s.btnEntitlements; }, true},
        ScreenCase{"IRAs", [](TfrmDataInput& s) { return s.btnIRAs; }, true},
        ScreenCase{"Debt Investments", [](TfrmDataInput& s) { return s.btnDebt; }, true},
        ScreenCase{"Equity Investments", [](TfrmDataInput& s) { return s.btnStocks; }, true},
        ScreenCase{"Calculation", [](TfrmDataInput& s) { return s.btnResults; }, true}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        QString name = QString::fromLatin1(info.param.caption);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });

// The Results screen's boxes and grids are named in the words the screen shows around them, so
// that a screen reader says what a sighted user reads: each category grid its heading.
TEST_F(AppTest, TheResultsScreenNamesEachBoxAndGridInTheWordsItShows) {
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    QAccessible::setActive(true);
    TfrmCalc& screen = calc(*app);
    QString shown;
    for (QLabel* label : screen.findChildren<QLabel*>())
        if (label->isVisible()) shown += label->text() + QLatin1Char(' ');
    for (const ResultBox& box : kResultBoxes) {
        auto* control = controlNamed(screen, box.control);
        ASSERT_NE(control, nullptr) << box.control;
        const QString name =
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << box.control;
        for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(shown.contains(word, Qt::CaseInsensitive))
                << box.control << ": \"" << qPrintable(word) << "\" is not on the screen";
    }
    const auto grids = screen.categoryGrids();
    for (std::size_t k = 0; k < grids.size(); ++k)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(grids[k])->text(QAccessible::Name),
                  QString::fromLatin1(kCategoryHeadings[k].data(),
                                      static_cast<qsizetype>(kCategoryHeadings[k].size())));
    QAccessible::setActive(false);
}

}  // namespace

}  // namespace korvela::test
