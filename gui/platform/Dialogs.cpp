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
    for (std::size_t i = 0; i < types.size(); ++i)
        if (suffix.compare(types[i].suffix, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return chosen;
}

}  // namespace

bool QtDialogs::Print(QPrinter& printer, QWidget* parent) {
    commitOpenEdits();
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

SaveChoice QtDialogs::SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                               const std::vector<FileType>& types) {
    commitOpenEdits();
    QStringList filters;
    for (const FileType& type : types)
        filters << QStringLiteral("%1 (*.%2)").arg(type.name, type.suffix);
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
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
        follow(filters.front());
    }
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().front();
    return {file, typeOfFile(file, types,
                             static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

}  // namespace korvela::platform
