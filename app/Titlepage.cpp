#include "app/Titlepage.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "plan/UserDataFile.h"
#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {

// Layout of the title screen, in design pixels; plain 8 point unless a control says
// otherwise.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmTitlepage{"frmTitlepage", 0, 0, 498, 334, {8, Plain}};
constexpr Place lblTitle{"lblTitle", 8, 8, 473, 29, {8, Bold}};
constexpr int kTitlePixels = 24;
constexpr Place lblTaxYear{"lblTaxYear", 24, 40, 0, 0, {8, Plain}};
// Between the caption and the description, in the room the given layout leaves there.
constexpr Place lblTaxYearNotice{"lblTaxYearNotice", 24, 60, 449, 52, {8, Plain}};
constexpr Place memoDescription{"memoDescription", 16, 120, 457, 137};
constexpr int kDescriptionPixels = 10;
constexpr Place btnEnterData{"btnEnterData", 192, 256, 97, 25, {10, Bold}};
constexpr Place btnExit{"btnExit", 344, 256, 105, 25, {10, Bold}};
}  // namespace layout

// Adjacent literals join, so only a comma ends a line of the description. Dropping one would
// silently merge two lines.
const char* const kDescriptionLines[] = {
    "Determine which of your Portfolio Investments should be cashed out first, or last, as you "
    "need ",
    "money for your operating budget during your retirement.",
    "",
    "Compare the equivalent rates of return for each investment, after each is modified for:",
    "1 -  Any Federal tax saving/costs due to Tax Free Earnings, delay of Capital   Gains on "
    "Stock, ",
    "taxation of Capital Gains Distributions, Tax Deferral on regular IRA's and Tax Free on Roth "
    "IRAs.",
    "2 - The effects of inflation.",
    "3 - The effects of possible loss due to risk.",
    "",
    "Also, retain a balance in your Portfolio for varying degrees of investment risk.",
};

}  // namespace

TfrmTitlepage::TfrmTitlepage(Shell& shell, const std::filesystem::path& loadFile,
                             LoadWarningSink& loadWarnings)
    : Form(QStringLiteral("Title Page"), layout::frmTitlepage, true), m_shell(shell) {
    using namespace platform;
    lblTitle = makeLabel(this, QStringLiteral("KORVELA"), layout::lblTitle);
    QFont titleFont = screenFont(layout::lblTitle.font.points, true);
    titleFont.setPixelSize(layout::kTitlePixels);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The title and the tax year keep the palette's text colour: black in a light theme,
    // and still readable in a dark one.
    lblTaxYear = makeLabel(this, QString(), layout::lblTaxYear);
    lblTaxYearNotice = makeLabel(this, QString(), layout::lblTaxYearNotice);
    lblTaxYearNotice->setWordWrap(true);
    lblTaxYearNotice->hide();

    memoDescription = new QPlainTextEdit(Client());
    placeControl(memoDescription, layout::memoDescription);
    // The ten lines were written for a narrow 8-point face; at 10 pixels this desktop's font
    // keeps them within the memo's place.
    QFont memoFont = screenFont(layout::frmTitlepage.font.points, false);
    memoFont.setPixelSize(layout::kDescriptionPixels);
    memoDescription->setFont(memoFont);
    memoDescription->setReadOnly(true);
    memoDescription->setFrameShape(QFrame::NoFrame);
    memoDescription->setFocusPolicy(Qt::NoFocus);
    memoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoDescription->viewport()->setAutoFillBackground(false);
    setBackground(memoDescription, Qt::transparent);
    memoDescription->document()->setDocumentMargin(0);
    // One text, laid out once, rather than ten appends that each lay out the document again.
    QStringList lines;
    for (const char* line : kDescriptionLines) lines << QString::fromLatin1(line);
    memoDescription->setPlainText(lines.join(QLatin1Char('\n')));
    memoDescription->moveCursor(QTextCursor::Start);
    memoDescription->setAccessibleName(QStringLiteral("Description"));

    btnEnterData = makeButton(this, QStringLiteral("Enter Data"), layout::btnEnterData);
    btnEnterData->SetHint(QStringLiteral("Enter data, then see results."));
    bindClick(*btnEnterData, *this, &TfrmTitlepage::btnEnterDataClick);
    btnExit = makeButton(this, QStringLiteral(" E&xit Program"), layout::btnExit);
    bindClick(*btnExit, *this, &TfrmTitlepage::btnExitClick);
    setTabOrder(btnEnterData, btnExit);
    btnEnterData->setFocus();

    QMenu* mnuFile = addMenu(MainMenu(), "mnuFile", QStringLiteral("&File"));
    mnuOpen = addOpenItem(mnuFile, "mnu", *this, m_shell);
    mnuSave =
        addMenuItem(mnuFile, "mnuSave", QStringLiteral("&Save"), this, [this] { mnuSaveClick(); });
    mnuSaveAs = addSaveAsItem(mnuFile, "mnu", *this, m_shell);
    mnuPrint = addMenuItem(mnuFile, "mnuPrint", QStringLiteral("&Print"), this,
                           [this] { mnuPrintClick(); });
    mnuRecent = addRecentPlans(mnuFile, "mnu", m_shell);
    mnuFile->addSeparator();
    mnuExit =
        addMenuItem(mnuFile, "mnuExit", QStringLiteral("&Exit"), this, [this] { mnuExitClick(); });
    QMenu* mnuHelp = addMenu(MainMenu(), "mnuHelp", QStringLiteral("&Help"));
    // "&Tutorial" keeps the T: Alt+H, C opens the contents and Alt+H, T the tutorial.
    mnuHelpContent = addMenuItem(mnuHelp, "mnuHelpContent", QStringLiteral("Table of &Contents"),
                                 this, [this] { mnuHelpContentClick(); });
    mnuTutorial = addMenuItem(mnuHelp, "mnuTutorial", QStringLiteral("&Tutorial"), this,
                              [this] { mnuTutorialClick(); });

    FormCreate(loadFile, loadWarnings);
}

void TfrmTitlepage::FormCreate(const std::filesystem::path& loadFile,
                               LoadWarningSink& loadWarnings) {
    ShowTaxYear();
    LoadUserData(m_shell.plan(), loadWarnings, loadFile);
    // The plan file names its year: the caption follows it.
    ShowTaxYear();
}

void TfrmTitlepage::ShowTaxYear() {
    lblTaxYear->setText(QString::fromLatin1(taxYearCaption(m_shell.plan())));
    lblTaxYear->adjustSize();
    const QString notice = QString::fromLatin1(taxYearNotice(m_shell.plan()));
    lblTaxYearNotice->setText(notice);
    lblTaxYearNotice->setVisible(!notice.isEmpty());
}

// Only shows the data input screen; this handler does not hide the title screen.
void TfrmTitlepage::btnEnterDataClick() { m_shell.frmDataInput().Show(); }
void TfrmTitlepage::btnExitClick() { m_shell.ExitProgram(); }
// The result can be dropped because SaveUserData shows its own error box when the write fails.
void TfrmTitlepage::mnuSaveClick() { m_shell.SaveUserData(); }
void TfrmTitlepage::mnuPrintClick() { m_shell.ShowPrintHint(*this); }
void TfrmTitlepage::mnuExitClick() { m_shell.ExitProgram(); }
void TfrmTitlepage::mnuHelpContentClick() { m_shell.OpenHelp(kHelpContents); }
void TfrmTitlepage::mnuTutorialClick() { m_shell.OpenHelp(kHelpTutorial); }

void TfrmTitlepage::closeEvent(QCloseEvent* event) {
    // The program ends only through the exit flow; if it ends, the screens are hidden by it.
    event->ignore();
    // When the user answers No to the exit question, this returns with the close already refused,
    // and the window stays open.
    m_shell.ExitProgram();
}

}  // namespace korvela
