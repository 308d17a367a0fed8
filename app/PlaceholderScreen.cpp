/*
 * Builds a form with one button that hides it and shows the data input screen through the shell.
 */
#include "app/PlaceholderScreen.h"

namespace korvela {

namespace {
constexpr int kDonePoints = 10;
}  // namespace

PlaceholderScreen::PlaceholderScreen(Shell& shell, const QString& caption, QSize formSize,
                                     QRect done)
    : Form(caption, platform::DesignClientSize(formSize.width(), formSize.height(), false).width(),
           platform::DesignClientSize(formSize.width(), formSize.height(), false).height()) {
    btnReturnToMiscInput = platform::MakeButton(this, "Done", done.left(), done.top(), done.width(),
                                                done.height(), kDonePoints);
    // The handler keeps a reference to the shell, which must therefore outlive this form.
    btnReturnToMiscInput->OnClick = [this, &shell] {
        Hide();
        shell.frmDataInput().Show();
    };
}

}  // namespace korvela
