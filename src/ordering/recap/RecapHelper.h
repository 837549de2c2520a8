#pragma once

#include "backend/trials/TrialRecords.h"
#include "backend/trophies/TrophyRecords.h"

#include <functional>

namespace velk {

/// A text of a recap, made again after a change of language; none is empty.
using Words = std::function<QString()>;

/// One line of a recap. Its name also tells which screen edits it.
struct RecapPanel {
    enum Need { Free, Optional, Required };

    QString name;
    Words label;
    Words text;
    Need missing = Free;      ///< Free for a line that lacks nothing.
    bool alwaysOpens = false; ///< Other lines only open their screen when something is missing.
    QString glyph;            ///< A line with a picture shows it until the picture is in.
    QImage picture;
    bool hidden = false;
};

/// The rules of both recaps; no state and no requests.
namespace RecapHelper {

QString GetContentToDisplay(const VelkTrialsData& trial, const QString& panel);
QString GetAddress(const VelkTrialsData& trial);
QString GetEmailInvitationsConfigText(const VelkTrialsData& trial);
QString GetEmailResultsConfigText(const VelkTrialsData& trial);
QString GetOrganizerRightsText(const VelkUserTrial& organiser);
QString GetRankText(int lower, int upper);
/// The ranges, starting from an open-ended one, reach the first place without a gap.
bool IsThereTrophyForEveryone(const QList<VelkTrialTrophy>& medals);
/// Empty for a panel that no screen edits.
QString GetSceneToOpen(const QString& panel, bool privateEvent);

/// What `words` say now; empty when there are none.
QString said(const Words& words);
/// Words that stay as they are, such as a name.
Words asIs(const QString& text);

/// A line that is marked by `need` when `text` is empty. Its label is the translation of "Recap" + `name`.
RecapPanel DisplayContent(const QString& name, Words text, RecapPanel::Need need = RecapPanel::Free);
RecapPanel DisplayContent(const QString& name, const QString& text, RecapPanel::Need need = RecapPanel::Free);
RecapPanel DisplayTeamCountContent(int count);
RecapPanel DisplayInvitesNumber(int count, bool privateEvent);
QString participantsText(int count);
RecapPanel DisplaySenderEmail(const QString& email, bool notFound);

} // namespace RecapHelper
} // namespace velk
