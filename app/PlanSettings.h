// What the program remembers of plans from one run to the next, in its settings file: the plans
// used last, newest first, and whether it has offered once to move a plan an earlier version left
// loose in the home folder.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace korvela {

class PlanSettings {
  public:
    // How many plans File lists.
    static constexpr int kMostRecent = 5;

    // The settings kept in `file`, an INI file made when something is first remembered.
    explicit PlanSettings(const QString& file);
    PlanSettings(const PlanSettings&) = delete;
    PlanSettings& operator=(const PlanSettings&) = delete;

    // The user's own settings file: Korvela/Korvela.ini in the desktop's folder for settings
    // (~/.config unless XDG_CONFIG_HOME says otherwise).
    static QString userFile();

    // The plans used last, each a whole path, newest first, at most kMostRecent.
    QStringList recentPlans() const;
    // The plan used last: the first of them.
    std::optional<std::filesystem::path> lastPlan() const;
    // `plan` was opened or saved under its name: it heads the list now.
    void used(const std::filesystem::path& plan);
    // `plan` is gone: it leaves the list.
    void forget(const std::filesystem::path& plan);

    bool homePlanMoveOffered() const;
    void homePlanMoveWasOffered();

  private:
    void setRecent(const QStringList& plans);
    QSettings m_settings;
};

// A plan's file as the settings and the menus name it: its whole path, made absolute and without
// "." or "..".
QString wholePath(const std::filesystem::path& plan);

}  // namespace korvela
