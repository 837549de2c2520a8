#pragma once

#include "wizard/state/VelkTrialCreateManager.h"

/// Changes to who organises a trial. They run to their end even when their screen closes.
namespace velk::organisers {

/// Creates `trial` first when it was never stored. The rights `replacedId`, when not empty, are withdrawn
/// only once the new ones are stored.
Promise<bool> grant(const TrialPtr& trial, const VelkUserTrialCreateBody& rights, const QString& replacedId);
Promise<bool> withdraw(const QString& userTrialId);

} // namespace velk::organisers
