// The save dialog the exports open: the file the user names and the type it is written as.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace korvela::test {

using platform::FileType;
using platform::QtDialogs;
using platform::SaveChoice;

namespace {

// The two type fields are positions in the list of types the test offers, PDF report at 0 and CSV
// at 1. They differ where the typed suffix overrules the list: "Results.csv" typed with 0 picked
// comes back as type 1.
struct SaveCase {
    const char* what;
    int chosenType;     // the type the user picks in the dialog's list
    const char* typed;  // the name typed
    const char* file;   // the file written
    int type;           // the type it is written as
};
// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.what; }

class SaveDialog : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveDialog, GivesTheFileAndTheTypeItIsWrittenAs) {
    const SaveCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<FileType> types = {{"PDF report", "pdf"}, {"CSV", "csv"}};
    bool answered = false;
    // Queued before SaveFile, because that call does not return until the dialog closes; the timer
    // fires inside the dialog's own event loop and plays the user there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // As the user picks a type in the list and types a name.
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(list, nullptr);
        list->setFocus();
        // Home puts the list on its first entry whatever was selected before, so the number of
        // Down presses equals the position: one press lands on CSV.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < c.chosenType; ++i) QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(dialog->selectedNameFilter(), list->currentText());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Overwrites the proposed "Korvela Results"; the expected folder is still the one of the
        // path given to SaveFile.
        name->setText(QString::fromUtf8(c.typed));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        answered = true;
        buttons->button(QDialogButtonBox::Save)->click();
    });
    QtDialogs dialogs;
    const SaveChoice choice = dialogs.SaveFile(nullptr, QStringLiteral("Export Results"),
                                               dir.filePath(QStringLiteral("Korvela Results")),
                                               types, platform::Replacing::DialogAsks);
    // A failed ASSERT inside the lambda leaves the lambda but not the test. The flag is set once
    // those checks have passed, so the choice is not compared after a broken dialog run.
    ASSERT_TRUE(answered);
    EXPECT_EQ(choice.file, dir.filePath(QString::fromUtf8(c.file))) << qPrintable(choice.file);
    EXPECT_EQ(choice.type, c.type);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDialog,
    ::testing::Values(
        SaveCase{"ANameWithoutSuffixGetsTheFirstTypesSuffix", 0, "Results", "Results.pdf", 0},
        SaveCase{"ANameWithoutSuffixGetsTheChosenTypesSuffix", 1, "Results", "Results.csv", 1},
        SaveCase{"TheSuffixOfAnotherTypeChoosesThatType", 0, "Results.csv", "Results.csv", 1},
        SaveCase{"ASuffixInCapitalsChoosesItsType", 0, "Results.CSV", "Results.CSV", 1},
        SaveCase{"ASuffixInMixedCaseChoosesItsType", 1, "Results.Pdf", "Results.Pdf", 0},
        SaveCase{"ASuffixOfNoTypeKeepsTheChosenType", 1, "Results.txt", "Results.txt", 1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace korvela::test
