/*
 * Keeps the list of recent plans and the flag of the move offer in one QSettings object. used()
 * and forget() turn a path into its text with wholePath() before comparing, so entries match only
 * if written in that same form; both then store the list through setRecent().
 */
#include "app/PlanSettings.h"

#include <QFile>
#include <system_error>

namespace korvela {

namespace {
const QString kRecent = QStringLiteral("plans/recent");
const QString kMoveOffered = QStringLiteral("plans/homePlanMoveOffered");
}  // namespace

QString wholePath(const std::filesystem::path& plan) {
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(plan, ec);
    // If the path cannot be made absolute, it is used as given rather than failing.
    if (ec) whole = plan;
    return QFile::decodeName(whole.lexically_normal().c_str());
}

PlanSettings::PlanSettings(const QString& file) : m_settings(file, QSettings::IniFormat) {}

QString PlanSettings::userFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvela"),
                     QStringLiteral("Korvela"))
        .fileName();
}

QStringList PlanSettings::recentPlans() const {
    QStringList plans = m_settings.value(kRecent).toStringList();
    plans.removeAll(QString());
    if (plans.size() > kMostRecent) plans.resize(kMostRecent);
    return plans;
}

std::optional<std::filesystem::path> PlanSettings::lastPlan() const {
    const QStringList plans = recentPlans();
    if (plans.isEmpty()) return std::nullopt;
    // encodeName() undoes the decodeName() of wholePath(), giving back the file system's bytes.
    return std::filesystem::path(QFile::encodeName(plans.front()).toStdString());
}

void PlanSettings::used(const std::filesystem::path& plan) {
    const QString whole = wholePath(plan);
    QStringList plans = recentPlans();
    // Already first: nothing to write, as at most starts.
    if (!plans.isEmpty() && plans.front() == whole) return;
    // Taken out before it is put in front, so no plan is listed twice: A B C D E becomes C A B D E
    // after C, while a new F gives F A B C D.
    plans.removeAll(whole);
    plans.prepend(whole);
    if (plans.size() > kMostRecent) plans.resize(kMostRecent);
    setRecent(plans);
}

void PlanSettings::forget(const std::filesystem::path& plan) {
    QStringList plans = recentPlans();
    if (plans.removeAll(wholePath(plan)) > 0) setRecent(plans);
}

// Without a stored value this is false, so the offer counts as not yet made.
bool PlanSettings::homePlanMoveOffered() const { return m_settings.value(kMoveOffered).toBool(); }

void PlanSettings::homePlanMoveWasOffered() {
    m_settings.setValue(kMoveOffered, true);
    m_settings.sync();
}

void PlanSettings::setRecent(const QStringList& plans) {
    m_settings.setValue(kRecent, plans);
    // At once: a run that ends without its exit flow still leaves the list right.
    m_settings.sync();
}

}  // namespace korvela
