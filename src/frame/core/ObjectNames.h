#pragma once

namespace velk {

/// The names that screens find each other and their parts by.
struct ObjectNames {
    // Screen controllers
    static constexpr const char* USER_REGISTRATION_MANAGER = "UserRegistrationManager";
    static constexpr const char* SERVICE_PLUS_MANAGER = "ServicePlusManager";
    static constexpr const char* TRIAL_LIST_MANAGER = "VelkUITrialListManager";
    static constexpr const char* TRIAL_CATALOG_MANAGER = "VelkUITrialCatalogueManager";
    static constexpr const char* TRIAL_PARTICIPANTS_MANAGER = "VelkUITrialUserParticipantListManager";
    static constexpr const char* TRIAL_RESULTS_MANAGER = "VelkUITrialUserListManager";
    static constexpr const char* CREATE_TRIAL_ADDRESS_MANAGER = "TrailCreateAdresseManager";
    static constexpr const char* CREATE_EPREUVE_MANAGER = "TrailCreateEpreuveManager";
    static constexpr const char* CREATE_TRIAL_TEAM_MANAGER = "VelkUITrialCreateTeamManager";
    static constexpr const char* CREATE_TRIAL_TEAM_INFOS_MANAGER = "TrailCreateEquipeInfoManager";
    static constexpr const char* CREATE_TRIAL_INVITES_MANAGER = "TrialCreateInvitationsManager";
    static constexpr const char* CREATE_TRIAL_COMMUNICATION_MANAGER = "TrialCreateCommuinicationManager";
    static constexpr const char* CREATE_PRIVATE_EVENT_MANAGER = "VelkUITrialCreatePrivateEventManager";
    static constexpr const char* CREATE_PRIVATE_ORGANISER_MANAGER =
        "VelkUITrialCreatePrivateOrganiserManager";
    static constexpr const char* CREATE_PRIVATE_INVITER_MANAGER = "VelkUITrialCreatePrivateInviterManager";
    static constexpr const char* CREATE_PRIVATE_REMISE_MANAGER = "VelkUITrialCreatePrivateRemiseManager";
    static constexpr const char* CREATE_PRIVATE_EPREUVE_MANAGER = "VelkUITrialCreatePrivateEpreuveManager";
    static constexpr const char* CREATE_TRIAL_MEDAL_CREATION_MANAGER = "TrialCreateCreationMedalManager";
    static constexpr const char* CREATE_TRIAL_MEDAL_ATTRIBUTION_MANAGER =
        "VelkUITrialCreateAttributionMedalsManager";
    static constexpr const char* TRIAL_CREATE_RECAP_MANAGER = "VelkUITrialCreateRecapManager";
    static constexpr const char* TRIAL_CREATE_PRIVATE_RECAP_MANAGER = "VelkUITrialCreatePrivateRecapManager";

    // Tags and child objects
    static constexpr const char* CATALOG_TROPHY_TAG = "CatalogTrophy";
    static constexpr const char* SELECTED = "Selected";
    static constexpr const char* NOT_SELECTED_TAG = "NotSelected";
    static constexpr const char* SELECTED_CIRCLE_TAG = "SelectedCircle";
    static constexpr const char* REQUIRED = "Required";
    static constexpr const char* OPTIONAL = "Optional";
    static constexpr const char* ERROR = "Error";
    static constexpr const char* WARNING = "Warning";
    static constexpr const char* TITLE = "Title";
    static constexpr const char* SUB_TRIAL_PANEL = "SubTrialPanel";
    static constexpr const char* MENU_CODE = "MenuCode";
    static constexpr const char* MENU_RECOVER = "MenuRecover";
    static constexpr const char* CATEGORY_TAG = "Category";
    static constexpr const char* FILTER_CAT_TAG = "FilterCat";
    static constexpr const char* HIDE_BUTTON_TAG = "HideButton";
    static constexpr const char* DONT_TRANSLATE_TAG = "DontTranslate";
};

} // namespace velk
