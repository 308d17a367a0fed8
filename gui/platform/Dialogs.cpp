/*
 * Runs the print, save and open dialogs modally, each after commitOpenEdits(), and returns what
 * the user settled on. File types become name filters in the caller's order, so a filter's
 * position is also its type's index. A save uses that index for the suffix the dialog adds and for
 * the type it returns, unless the file's own suffix names another offered type.
 */
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "platform/MessageBoxes.h"

namespace korvela::platform {

namespace {

// The offered type that `file`'s suffix names, else `chosen`.
int typeOfFile(const QString& file, const std::vector<FileType>& types, int chosen) {
    const QString suffix = QFileInfo(file).suffix();
    // Case is ignored and the first match wins: with types csv and txt, "plan.TXT" gives 1 even
    // when `chosen` is 0, while "plan.dat" gives `chosen`.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (suffix.compare(types[i].suffix, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return chosen;
}

// A type named "Text" with suffix "txt" becomes "Text (*.txt)". SaveFile relies on the order being
// kept.
QStringList filtersOf(const std::vector<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types)
        filters << QStringLiteral("%1 (*.%2)").arg(type.name, type.suffix);
    return filters;
}

}  // namespace

bool QtDialogs::Print(QPrinter& printer, QWidget* parent) {
    commitOpenEdits();
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

SaveChoice QtDialogs::SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                               const std::vector<FileType>& types, Replacing replacing) {
    commitOpenEdits();
    const QStringList filters = filtersOf(types);
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, replacing == Replacing::CallerAsks);
    dialog.setNameFilters(filters);
    // The dialog adds the suffix itself, so that its question before replacing a file is asked
    // about the file that will really be written.
    const auto follow = [&dialog, &filters, &types](const QString& filter) {
        const auto at = filters.indexOf(filter);
        if (at >= 0) dialog.setDefaultSuffix(types[static_cast<std::size_t>(at)].suffix);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.front());
        // filterSelected reports the user's own choices, not a filter selected in code, so the
        // first suffix is set by hand.
        follow(filters.front());
    }
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().front();
    return {file, typeOfFile(file, types,
                             static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

QString QtDialogs::OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                            const std::vector<FileType>& types) {
    commitOpenEdits();
    QFileDialog dialog(parent, caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Only the path is returned, so this extra filter, which has no entry in `types`, needs no
    // index.
    dialog.setNameFilters(filtersOf(types) << QStringLiteral("All files (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace korvela::platform
