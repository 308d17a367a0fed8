// The plan's tax year on the real screens: the choice on the data input screen, the title
// screen's caption that follows every change of it, and the Results screen's year and line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolTip>
#include <QWheelEvent>

#include "app/RecoveryCopy.h"
#include "app/Titlepage.h"
#include "plan/UserDataFile.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

namespace {

// Each case drives the whole program through AppTest. A plan file has to be in place before
// start(), which loads it, and a form is then checked through its own widgets, the plan or the
// saved bytes.
class TaxYearScreens : public AppTest {
  protected:
    // The plan of married-couple.dta naming `yearLine` as its tax year.
    void WritePlanOfYear(const std::string& yearLine) {
        // The fixture has no tax year line of its own, so the appended line becomes the last of
        // the file. That is why the cases below look for the year in the final bytes.
        writeBytes(dataFile(), readBytes(fixtureFile("married-couple.dta")) + yearLine + "\r\n");
    }
    // The year is text and not a number, because a caption can also carry "2027 (2026 rules)".
    static QString Caption(const char* year) {
        return QStringLiteral("Uses tax year %1 Income Tax Rules and Rates").arg(year);
    }
    QString TitleCaption() { return titlepage(*app).lblTaxYear->text(); }
    // The entries come in list order, so comparing them with a QStringList checks their order and
    // their number as well as their texts.
    static QStringList Entries(const QComboBox& box) {
        QStringList out;
        for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
        return out;
    }
    // Chooses an entry as a user does: the focus on the choice, then the arrow keys.
    static void ChooseWithKeys(QComboBox& box, int index) {
        // The index must be one the list has, since the loops end only on reaching it. Each key
        // moves one entry: going from 2000 to 2026 passes through 2025, and the plan takes that
        // year on the way. A failed ASSERT here leaves this helper only, and the calling case goes
        // on.
        ASSERT_TRUE(FocusTo(&box));
        while (box.currentIndex() < index) QTest::keyClick(&box, Qt::Key_Down);
        while (box.currentIndex() > index) QTest::keyClick(&box, Qt::Key_Up);
    }
    static void Wheel(QWidget& target, int steps) {
        const QPointF at = QRectF(target.rect()).center();
        // Qt counts 120 units of angle for one notch of a wheel, and a negative angle turns
        // towards the user. Wheel(box, 1) therefore sends -120, which asks a combo box for its
        // next entry.
        QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event goes straight to the target and is handled before the call returns, wherever
        // the focus is, so the result can be checked on the next line.
        QApplication::sendEvent(&target, &wheel);
    }
};

TEST_F(TaxYearScreens, ANewPlanKeepsTaxYear2000AndTheChoiceListsTheKnownYears) {
    start();
    EXPECT_EQ(TitleCaption(), Caption("2000"));
    EXPECT_FALSE(titlepage(*app).lblTaxYearNotice->isVisible());
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& s = dataInput(*app);
    EXPECT_EQ(Entries(*s.ComboBoxTaxYear), (QStringList{"2000", "2025", "2026"}));
    EXPECT_EQ(s.ComboBoxTaxYear->currentText(), "2000");
    EXPECT_EQ(s.ComboBoxTaxYear->accessibleName(), "Tax year");
}

// Inside the assumptions' frame, between the inflation row and the state tax row: the label
// at the labels' left, the choice's right edge on the value cells'.
TEST_F(TaxYearScreens, TheChoiceSitsBetweenTheInflationAndTheStateTaxRows) {
    start();
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& s = dataInput(*app);
    const QRect choice = s.ComboBoxTaxYear->geometry();
    EXPECT_TRUE(s.Bevel2->geometry().contains(choice));
    EXPECT_TRUE(s.Bevel2->geometry().contains(s.lblTaxYear->geometry()));
    // QRect::bottom() is the last pixel row inside the rectangle, so a strictly greater top means
    // that the two share no row.
    EXPECT_GT(choice.top(), s.StringGridInflation->geometry().bottom());
    EXPECT_LT(choice.bottom(), s.StringGridStateTaxRate->geometry().top());
    EXPECT_GT(s.lblTaxYear->y(), s.lblAnnual->geometry().bottom());
    EXPECT_LT(s.lblTaxYear->geometry().bottom(), s.lblStateTaxRate->y());
    EXPECT_EQ(choice.right(), s.StringGridInflation->geometry().right());
    EXPECT_EQ(s.lblTaxYear->x(), s.lblAnnual->x());
}

TEST_F(TaxYearScreens, ChoosingAYearChangesThePlanTheTitleCaptionAndTheResults) {
    start("married-couple.dta");
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& s = dataInput(*app);
    ChooseWithKeys(*s.ComboBoxTaxYear, 2);
    EXPECT_EQ(app->plan().TaxYear, 2026);
    EXPECT_EQ(TitleCaption(), Caption("2026"));
    ASSERT_TRUE(openResults());
    TfrmCalc& r = calc(*app);
    EXPECT_EQ(r.lblTaxYear->text(), "Tax year 2026");
    // 2026 is the last year in the list, so there is no later one to mention. The same label has
    // text below, once the plan is back at 2000.
    EXPECT_EQ(r.lblTaxYearNote->text(), "");
    // 72 in 2026 is born 1954: no minimum withdrawal before 73.
    EXPECT_EQ(r.editIRA->text(), "0");
    r.hlpSave->trigger();
    // Six bytes are the four digits and the line end.
    EXPECT_EQ(fileText().substr(fileText().size() - 6), "2026\r\n");
    // Back to 2000: the file is again what every earlier version wrote.
    ClickOn(r.btnReturn);
    // A widget gets the keyboard focus only in the active window, so the screen must be active
    // before ChooseWithKeys asks for it.
    ASSERT_TRUE(Activate(app->frmDataInput()));
    ChooseWithKeys(*s.ComboBoxTaxYear, 0);
    EXPECT_EQ(TitleCaption(), Caption("2000"));
    ASSERT_TRUE(openResults());
    // The same plan that gave 0 for 2026 has a minimum withdrawal here, because under the rules of
    // 2000 it starts after 70 1/2 and 72 is past that.
    EXPECT_EQ(r.editIRA->text(), "19899");
    EXPECT_EQ(r.lblTaxYear->text(), "Tax year 2000");
    EXPECT_EQ(r.lblTaxYearNote->text(), "Tax year 2026 is known too.");
    r.hlpSave->trigger();
    // All the bytes are compared: a plan of 2000 is saved without a year line, so the "2026" saved
    // above must be gone and nothing else may have changed.
    EXPECT_EQ(fileText(), readBytes(fixtureFile("married-couple.dta")));
}

TEST_F(TaxYearScreens, TheWheelChangesTheChoiceOnlyWhileItHasTheFocus) {
    start();
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& s = dataInput(*app);
    // If the choice already had the focus, the first turn of the wheel would be allowed to change
    // it and the case would prove nothing.
    ASSERT_NE(QApplication::focusWidget(), s.ComboBoxTaxYear);
    Wheel(*s.ComboBoxTaxYear, 1);
    EXPECT_EQ(s.ComboBoxTaxYear->currentIndex(), 0);
    EXPECT_EQ(app->plan().TaxYear, 2000);
    ASSERT_TRUE(FocusTo(s.ComboBoxTaxYear));
    Wheel(*s.ComboBoxTaxYear, 1);
    EXPECT_EQ(s.ComboBoxTaxYear->currentIndex(), 1);
    EXPECT_EQ(app->plan().TaxYear, 2025);
    EXPECT_EQ(TitleCaption(), Caption("2025"));
}

TEST_F(TaxYearScreens, AYearNotKnownIsShownToldOfAndKeptUntilAnotherIsChosen) {
    WritePlanOfYear("2027");
    start();
    EXPECT_TRUE(boxes.shown.empty()) << "told by a line, not by a box";
    EXPECT_EQ(TitleCaption(), Caption("2027 (2026 rules)"));
    const QLabel* notice = titlepage(*app).lblTaxYearNotice;
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              "This version of Korvela does not know the rules of tax year 2027: the figures use "
              "those of 2026, the nearest year before it.");
    // The notice shows only for some plans, and when it does it has to end above the description.
    EXPECT_LT(notice->geometry().bottom(), titlepage(*app).memoDescription->y());
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& s = dataInput(*app);
    // The unknown year is put ahead of the known ones, so it is at index 0 and each known year
    // moves down by one.
    EXPECT_EQ(Entries(*s.ComboBoxTaxYear),
              (QStringList{"2027 (2026 rules)", "2000", "2025", "2026"}));
    EXPECT_EQ(s.ComboBoxTaxYear->currentIndex(), 0);
    EXPECT_EQ(s.ComboBoxTaxYear->geometry().right(), s.StringGridInflation->geometry().right());
    EXPECT_TRUE(s.Bevel2->geometry().contains(s.ComboBoxTaxYear->geometry()));
    ASSERT_TRUE(openResults());
    TfrmCalc& r = calc(*app);
    EXPECT_EQ(r.lblTaxYear->text(), "Tax year 2027 (2026 rules)");
    EXPECT_EQ(r.lblTaxYearNote->text(), "Korvela does not know 2027.");
    // The short note on the Results screen has the title screen's full sentence as its tooltip, so
    // the two wordings must stay the same.
    EXPECT_EQ(r.lblTaxYearNote->toolTip(), notice->text());
    r.hlpSave->trigger();
    // The file keeps the plan's own 2027, not the 2026 whose rules the figures use.
    EXPECT_EQ(fileText().substr(fileText().size() - 6), "2027\r\n");

    ClickOn(r.btnReturn);
    ASSERT_TRUE(Activate(app->frmDataInput()));
    // The entry for 2027 stays in the list while the keys move: the first Down gives 2000 at index
    // 1, the second gives 2025 at index 2.
    ChooseWithKeys(*s.ComboBoxTaxYear, 2);  // 2025
    EXPECT_EQ(TitleCaption(), Caption("2025"));
    EXPECT_FALSE(titlepage(*app).lblTaxYearNotice->isVisible());
    app->SaveUserData();
    EXPECT_EQ(fileText().substr(fileText().size() - 6), "2025\r\n");
}

TEST_F(TaxYearScreens, ALineThatIsNoYearIsKeptAndToldOfWithoutTheLoadWarning) {
    WritePlanOfYear("next year");
    start();
    EXPECT_TRUE(boxes.shown.empty());
    // A line that is no year has no nearest known year, so the plan runs on 2000, while the notice
    // quotes the line as it was read.
    EXPECT_EQ(TitleCaption(), Caption("2000"));
    EXPECT_TRUE(titlepage(*app).lblTaxYearNotice->text().contains("\"next year\""));
    app->SaveUserData();
    // Eleven bytes are the nine characters of "next year" and the line end.
    EXPECT_EQ(fileText().substr(fileText().size() - 11), "next year\r\n");
}

TEST_F(TaxYearScreens, ARestoredRecoveryCopyBringsItsYearToTheCaption) {
    // The plan file itself stays at 2000, so the 2026 checked below can only have come from the
    // recovery copy.
    std::filesystem::copy_file(fixtureFile("married-couple.dta"), dataFile());
    Plan typed = fixturePlan("married-couple.dta");
    typed.setTaxYear(2026);
    writeBytes(RecoveryCopy::fileFor(dataFile()), userDataFileBytes(typed));
    // The question comes up during start(), so its answer has to be waiting beforehand.
    boxes.answers = {platform::MsgAnswer::Yes};
    start();
    EXPECT_EQ(app->plan().TaxYear, 2026);
    EXPECT_EQ(TitleCaption(), Caption("2026"));
}

TEST_F(TaxYearScreens, APlanOpenedAtTheStartNamesItsYear) {
    // No key touches the choice in this case: the caption must follow from loading the file alone.
    start("tax-years/single-over-65.dta");
    EXPECT_EQ(TitleCaption(), Caption("2026"));
    ASSERT_TRUE(openDataInput());
    EXPECT_EQ(dataInput(*app).ComboBoxTaxYear->currentText(), "2026");
    ASSERT_TRUE(openResults());
    EXPECT_EQ(calc(*app).editWithDrawalNeeded->text(), "15742");
}

// The additions sit where the given layout leaves room: neither the widened boxes nor the tax
// year's lines overlap any other control, and every box keeps its given left.
TEST_F(TaxYearScreens, TheWidenedBoxesAndTheYearsLinesOverlapNothing) {
    // A year that is not known puts text in both of the year's lines, where 2026 would leave the
    // note empty.
    WritePlanOfYear("2027");
    start();
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    TfrmCalc& r = calc(*app);
    std::vector<QWidget*> controls;
    // Only direct children are taken, because geometry() is relative to the parent, and rectangles
    // from different parents cannot be compared.
    for (QWidget* w : r.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) controls.push_back(w);
    // Guards the loops below, which would pass without checking anything if few or no controls
    // were found.
    ASSERT_GT(controls.size(), 40u);
    std::vector<QWidget*> added = {r.lblTaxYear, r.lblTaxYearNote};
    for (const ResultBox& box : kResultBoxes)
        added.push_back(controlNamed<QWidget>(r, box.control));
    for (QWidget* mine : added) {
        EXPECT_TRUE(r.Client()->rect().contains(mine->geometry()))
            << qPrintable(mine->objectName());
        for (QWidget* other : controls)
            EXPECT_TRUE(other == mine || !mine->geometry().intersects(other->geometry()))
                << qPrintable(mine->objectName()) << " and " << qPrintable(other->objectName());
    }
    EXPECT_EQ(r.editTaxRate->x(), 384);
    EXPECT_EQ(r.editTaxOnWithdrawals->x(), 232);
    EXPECT_EQ(r.editWithDrawalNeeded->x(), 504);
}

TEST_F(TaxYearScreens, AResultBoxTooNarrowForItsTextShowsItWholeAsItsTooltip) {
    start("sample.dta");
    // Set before the screens open, so that the Results screen works out its figures from this
    // budget.
    app->plan().Budget = 900000;  // a federal rate of 39.5999999999767
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    TfrmCalc& r = calc(*app);
    // Sends the event that Qt makes when the mouse rests on a widget, so the case need not wait
    // for the hover time.
    const auto tipOf = [](platform::EditBox* box) {
        QToolTip::hideText();
        const QPoint at = box->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    ASSERT_TRUE(r.editTaxRate->Clipped());
    EXPECT_EQ(tipOf(r.editTaxRate), "39.5999999999767");
    ASSERT_FALSE(r.editBudget->Clipped());
    // QToolTip hides with a short delay, so the tip of the box before may still be up. The check
    // is therefore against the budget's own text and not against an empty string.
    EXPECT_NE(tipOf(r.editBudget), r.editBudget->text()) << "a text that fits has no tooltip";
    QToolTip::hideText();
}

// Text 4 line 6 and text 6 lines 3 and 5 state the rules of the plan's year: as they always
// read for 2000, from the year's rules otherwise.
TEST_F(TaxYearScreens, QuickHelpStatesTheRulesOfThePlansYear) {
    start("tax-years/single-over-65.dta");
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    TfrmCalc& r = calc(*app);
    const auto lineOf = [&r](QAction* entry, int line) {
        entry->trigger();
        return r.memoHelp->toPlainText().split('\n').at(line);
    };
    EXPECT_EQ(lineOf(r.hlpIncome, 5),
              " - Minimum IRA (Your Minimum IRA Withdrawal from age 73 if you were born 1951 to "
              "1959 or from age 75 if you were born in 1960 or later)");
    EXPECT_EQ(lineOf(r.hlpTaxInfo, 2),
              " - Your Federal Incremental Income Tax bracket is calculated from your taxable "
              "income, after the standard deduction and the senior deduction at 65 or over, as "
              "if it were ordinary income.");
    EXPECT_EQ(lineOf(r.hlpTaxInfo, 4),
              "Your Tax Bracket, and taxes, will be less if you withdraw from stocks, varying from "
              "None (if no capital gain) to the capital gains tax rates of 0, 15 or 20 percent.");

    ClickOn(r.btnReturn);
    ASSERT_TRUE(Activate(app->frmDataInput()));
    // Two presses of Up lead from 2026 to 2000. The texts read after this must be made anew for
    // the plan's current year, not kept from the first showing.
    ChooseWithKeys(*dataInput(*app).ComboBoxTaxYear, 0);
    ASSERT_TRUE(openResults());
    EXPECT_EQ(lineOf(r.hlpIncome, 5),
              " - Minimum IRA (Your Minimum IRA Withdrawal after you reach age 70 1/2)");
    EXPECT_EQ(lineOf(r.hlpTaxInfo, 2),
              " - Your Federal Incremental Income Tax bracket is calculated from your taxable "
              "income, after standard deductions and exemptions, as if it were ordinary income.");
    EXPECT_EQ(lineOf(r.hlpTaxInfo, 4),
              "Your Tax Bracket, and taxes, will be less if you withdraw from stocks, varying from "
              "None (if no capital gain) to the capital gains tax rates of 10 or 20 percent.");
}

}  // namespace

}  // namespace korvela::test
