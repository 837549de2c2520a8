#pragma once

#include <QStringList>

/// Remembers which one-time tutorials the user went through, as marker files in the data folder.
namespace velk::VelkUITuto {

QStringList names();

bool TutoToShow(const QString& name);
void TutoDone(const QString& name);
/// Deletes the markers. What was done during this run stays done until the app restarts.
void deleteTutos();

} // namespace velk::VelkUITuto
