/*
 * Builds the File menu's plan items and ties each to a call on the shell, which does the work on
 * the plan. The recent-plan items are a fixed set of actions, made once and hidden; whenever their
 * menu is about to open, a handler asks the shell for the list and fills, shows or hides them in
 * place. The handlers hold the screen and the shell by reference, so both have to outlive the
 * menus.
 */
#include "platform/PlanFileMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <memory>

#include "platform/Controls.h"

namespace korvela::platform {

namespace {

// Callers hand on constData() of the returned temporary, which stays valid only until the end of
// the full expression it stands in.
QByteArray named(const char* prefix, const char* name) { return QByteArray(prefix) + name; }

// Each action of `actions` shows a plan of `plans`, in order, or is hidden.
void showPlans(const std::array<QAction*, kRecentPlans>& actions, const QStringList& plans) {
    // With two plans, items 0 and 1 are shown and items 2 to 4 hidden; plans beyond the fifth get
    // no item.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const bool used = static_cast<qsizetype>(i) < plans.size();
        actions[i]->setVisible(used);
        if (!used) continue;
        const QString& file = plans[static_cast<qsizetype>(i)];
        actions[i]->setText(recentPlanText(static_cast<int>(i) + 1, file));
        // The click handler reads the path from here, so one connection serves whichever plan the
        // item shows at the moment.
        actions[i]->setData(file);
        actions[i]->setToolTip(QDir::toNativeSeparators(file));
    }
}

std::array<QAction*, kRecentPlans> addPlanItems(QMenu* menu, const char* prefix, const char* name,
                                                const std::function<void(const QString&)>& open) {
    std::array<QAction*, kRecentPlans> actions{};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Numbered from the start, so that even a hidden item has a letter of its own.
        QAction* item = menu->addAction(QStringLiteral("&%1").arg(int(i) + 1));
        item->setObjectName(QLatin1String(named(prefix, name) + QByteArray::number(int(i) + 1)));
        // The lambda copies `open`, as the reference may not outlive this call; `menu` as context
        // ends the connection when the menu is destroyed.
        QObject::connect(item, &QAction::triggered, menu,
                         [item, open] { open(item->data().toString()); });
        item->setVisible(false);
        actions[i] = item;
    }
    return actions;
}

}  // namespace

QString recentPlanText(int number, const QString& file) {
    const QFileInfo info(file);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator keeps a sibling out: with home /home/ann, /home/ann/Plans becomes ~/Plans, but
    // /home/ann2 stays whole. The home folder itself gives a bare ~.
    if (folder == home || folder.startsWith(home + QDir::separator()))
        folder = QLatin1Char('~') + folder.mid(home.size());
    // An "&" of a file name is shown, not taken for the item's underlined letter.
    QString name = info.fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Name and folder go in together in one arg call, so a %3 inside a file name is shown as it is
    // and not replaced by the folder.
    return QStringLiteral("&%1 %2  (%3)").arg(number).arg(name, folder);
}

QAction* addOpenItem(QMenu* file, const char* prefix, Form& screen, Shell& shell) {
    return addMenuItem(file, named(prefix, "Open").constData(), QStringLiteral("&Open..."), &screen,
                       [&screen, &shell] { shell.OpenUserData(screen); });
}

QAction* addSaveAsItem(QMenu* file, const char* prefix, Form& screen, Shell& shell) {
    return addMenuItem(file, named(prefix, "SaveAs").constData(), QStringLiteral("Save &As..."),
                       &screen, [&screen, &shell] { shell.SaveUserDataAs(screen); });
}

CompareMenu addCompareMenu(QMenu* file, const char* prefix, Form& screen, Shell& shell) {
    CompareMenu c{};
    c.menu = file->addMenu(QStringLiteral("Compare &With"));
    c.menu->setObjectName(QLatin1String(named(prefix, "Compare")));
    c.another = addMenuItem(c.menu, named(prefix, "CompareAnother").constData(),
                            QStringLiteral("&Another Plan..."), &screen,
                            [&screen, &shell] { shell.ComparePlans(screen, QString()); });
    c.lastSaved = addMenuItem(c.menu, named(prefix, "CompareSaved").constData(),
                              QStringLiteral("This Plan as &Last Saved"), &screen,
                              [&screen, &shell] { shell.CompareWithSaved(screen); });
    QAction* separator = c.menu->addSeparator();
    c.recent = addPlanItems(c.menu, prefix, "CompareRecent",
                            [&screen, &shell](const QString& f) { shell.ComparePlans(screen, f); });
    QMenu* menu = c.menu;
    const std::array<QAction*, kRecentPlans> recent = c.recent;
    QAction* lastSaved = c.lastSaved;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&shell, recent, lastSaved, separator] {
        // This plan as last saved only while it has a file; the open plan is not another.
        lastSaved->setVisible(shell.PlanHasFile());
        QStringList others = shell.RecentPlans();
        // The list begins with the open plan: from A, B, C the items offer B and C. removeFirst
        // needs a list that is not empty.
        if (!others.isEmpty()) others.removeFirst();
        showPlans(recent, others);
        separator->setVisible(!others.isEmpty());
    });
    return c;
}

std::array<QAction*, kRecentPlans> addRecentPlans(QMenu* file, const char* prefix, Shell& shell) {
    QAction* separator = file->addSeparator();
    const std::array<QAction*, kRecentPlans> recent = addPlanItems(
        file, prefix, "Recent", [&shell](const QString& f) { shell.OpenUserDataFile(f); });
    // Unlike Compare With, this list keeps the open plan, as its first item.
    QObject::connect(file, &QMenu::aboutToShow, file, [&shell, recent, separator] {
        const QStringList plans = shell.RecentPlans();
        showPlans(recent, plans);
        separator->setVisible(!plans.isEmpty());
    });
    return recent;
}

}  // namespace korvela::platform
