#pragma once

namespace velk {

/// Keys of the preferences. Signing out keeps them all.
struct PreferenceKeys {
    // Account screens
    static constexpr const char* LastValidEmail = "LastValidEmail";
    static constexpr const char* IsPhoneExists = "IsPhoneExists";
    static constexpr const char* ReinitMdp = "ReinitMdp";
    static constexpr const char* CodeOublieOrigin = "CodeOublieOrigin";
    static constexpr const char* NewUser = "NewUser";
    static constexpr const char* Rank = "Rank";
    static constexpr const char* OriginalScore = "OriginalScore";
    static constexpr const char* LanchUserInfoSequence = "LanchUserInfoSequence";

    // The current trial
    static constexpr const char* TrialId = "TrialId";
    static constexpr const char* TrialEventName = "TrialEventName";
    static constexpr const char* TrialName = "TrialName";
    static constexpr const char* TrialSubName = "TrialSubName";
    static constexpr const char* TrialSponsorName = "TrialSponsorName";
    static constexpr const char* TrialDate = "TrialDate";
    static constexpr const char* Prefix = "Prefix";
    static constexpr const char* Suffix = "Suffix";
    static constexpr const char* ResultFormat = "ResultFormat";
    static constexpr const char* TeamRequested = "TeamRequested";
    static constexpr const char* UseBibNumber = "UseBibNumber";
    static constexpr const char* AddUserPermitted = "AddUserPermitted";
    static constexpr const char* ResultsStatut = "ResultsStatut";
    static constexpr const char* SuperAdmin = "SuperAdmin";
    static constexpr const char* AddTrophiesPermitted = "AddTrophiesPermitted";
    static constexpr const char* Participating = "Participating";
    static constexpr const char* ParticipantListStatut = "ParticipantListStatut";
    static constexpr const char* TrophiesListStatut = "TrophiesListStatut";
    static constexpr const char* TrialChildsCount = "TrialChildsCount";
    static constexpr const char* CategorieNumber = "CategorieNumber";
    static constexpr const char* ParticipantAccess = "ParticipantAccess";
    static constexpr const char* InputResultsPermitted = "AddResultsPermitted";
    static constexpr const char* CURRENT_TRIAL_TROPHY = "CurrentTrophy";
    static constexpr const char* SHOW_CERTIFY_PANEL = "SHOW_CERTIFY_PANEL";

    // Where screens return to
    static constexpr const char* TrophySceneOrigin = "TrophySceneOrigin";
    static constexpr const char* TrophyCollectionMode = "CollectionMode";
    static constexpr const char* PREVIOUS_SCENE = "PreviousScene";
    static constexpr const char* PREVIOUS_PREVIEW_SCENE = "PreviousPreviewScene";
    static constexpr const char* PREVIOUS_CATALOGUE_SCENE = "PreviousCatalogueScene";
    static constexpr const char* PREVIOUS_CATALOGUE_ADDITIVE_SCENE = "PreviousCatalogueAdditiveScene";
    static constexpr const char* PREVIOUS_MEDALCREATE_SCENE = "PreviousMedalCreateScene";
    static constexpr const char* PREVIOUS_MEDALCREATE_ADDITIVE_SCENE = "PreviousMedalCreateAdditiveScene";

    // Tutorials
    static constexpr const char* EditTutoName = "EditTuto";
    static constexpr const char* DeleteTutoName = "DeleteTuto";
    static constexpr const char* OrderTutoName = "OrderTuto";
};

} // namespace velk
