#pragma once

namespace velk {

/// The names that scenes are loaded by.
struct SceneNames {
    static constexpr const char* DEMARRAGE = "Demarrage";
    static constexpr const char* ACCUEIL = "Accueil";
    static constexpr const char* MENU = "Menu";
    static constexpr const char* PROFILE = "Profil";
    static constexpr const char* TROPHY_LIST = "TrophyList";
    static constexpr const char* TROPHY = "Trophy";
    static constexpr const char* CARROUSEL = "Carrousel";
    static constexpr const char* USER_REGISTRATION_2 = "UserRegistration2";
    static constexpr const char* COMMUNICATE = "Communiquer";
    static constexpr const char* TRIAL_LIST = "TrialList_NEW";
    static constexpr const char* TRIAL_CATALOG = "TrialCatalogue";
    static constexpr const char* TRIAL_USER_LIST = "TrialUserParticipantList";
    static constexpr const char* TRIAL_USER_MEDALS = "TrialUserMedals";
    static constexpr const char* TRIAL_RESULTS = "TrialUserList_NEW";
    static constexpr const char* CATEGORIES_FILTER = "CategoriesFiltre";
    static constexpr const char* TROPHY_PREVIEW = "TrophyPreview";
    static constexpr const char* TRIAL_MEDAL_ATTRIBUTION = "TrialCreateAttributionMedals";
    static constexpr const char* STICKER_CHOOSE = "PhotoPastilleCadrage";
    static constexpr const char* TRIAL_PICTURE_CHOOSE = "PhotoEventCadrage";
    static constexpr const char* SPONSOR_PICTURE_CHOOSE = "PhotoSponsorCadrage";
    static constexpr const char* TRIAL_PICTURE_BACKGROUND_CHOOSE = "PhotoFondCadrage";
    static constexpr const char* SERVICE_PLUS = "ServicePlus";
    static constexpr const char* POPUP_CONFIRM_OK = "PopupConfirmerOK";
    static constexpr const char* HOLOGRAM = "Hologram";
    static constexpr const char* FACEBOOK_PUBLICATION = "FaceBookPublication";
    static constexpr const char* NO_CONNEXION = "NoConnexion";
    static constexpr const char* PHOTO_CADRAGE = "PhotoCadrage";
    static constexpr const char* DOCUMENTS = "Documents";
    static constexpr const char* LANGUAGE_SELECT = "LanguageSelect";
    static constexpr const char* IDENTIFICATION_DEMO = "IdentificationDemo";
    static constexpr const char* IDENTIFICATION_2 = "Identification2";
    static constexpr const char* INSCRIPTION_1 = "Inscription1";
    static constexpr const char* INSCRIPTION_2 = "Inscription2";
    static constexpr const char* MEDAL_RECOVER = "MedalRecover";
    static constexpr const char* OFFER_TROPHY = "OfferTrophy";
    static constexpr const char* MEDAL_LIST = "MedalList";
    static constexpr const char* USER_TROPHY_RECOVERY_CHOICE = "UserTrophyRecoverChoice";
    static constexpr const char* CODE_FORGOTTEN = "CodeOublie";
    static constexpr const char* CODE_FORGOTTEN_1 = "CodeOublie1";
    static constexpr const char* PASSWORD1 = "Motdepasse1";
    static constexpr const char* PASSWORD2 = "Motdepasse2";

    // The trial-creation wizard
    static constexpr const char* TRIAL_CREATE = "TrialCreate";
    static constexpr const char* TRIAL_CREATE_SAVE_ERROR = "TrialCreateSaveError";
    static constexpr const char* TRIAL_CREATE_DESIGNATION = "TrialCreateDesignation";
    static constexpr const char* TRIAL_CREATE_STICKER = "TrialCreatePastilles";
    static constexpr const char* TRIAL_CREATE_EPREUVE = "TrialCreateEpreuveNEW";
    static constexpr const char* TRIAL_CREATE_EPREUVE_INSCRIPTION = "TrialCreateEpreuveInscription";
    static constexpr const char* TRIAL_CREATE_TRIAL_TYPE = "TrialCreateEpreuveTypeEpreuve";
    static constexpr const char* TRIAL_CREATE_LIST_EPREUVE = "TrialCreateListeEpreuves";
    static constexpr const char* TRIAL_CREATE_ADDRESS = "TrialCreateAdresse";
    static constexpr const char* TRIAL_CREATE_DATES = "TrialCreateDates";
    static constexpr const char* TRIAL_CREATE_TEAM = "TrialCreateEquipe";
    static constexpr const char* TRIAL_CREATE_TEAM_INFOS = "TrialCreateEquipeInfos";
    static constexpr const char* TRIAL_CREATE_MEDAL_CREATION = "TrialCreateCreationMedals";
    static constexpr const char* TRIAL_CREATE_MODEL = "TrialCreateModeles";
    static constexpr const char* TRIAL_CREATE_INVITES = "TrialCreateInvitations";
    static constexpr const char* TRIAL_CREATE_COMMUNICATION = "TrialCreateCommunication";
    static constexpr const char* TRIAL_CREATE_VISIBILITE = "TrialCreateVisibilite";
    static constexpr const char* TRIAL_CREATE_CG = "TrialCreateCG";
    static constexpr const char* TRIAL_CREATE_ORGA = "TrialCreateOrga";
    static constexpr const char* TRIAL_CREATE_ORGA_INFO = "TrialCreateOrgaInfo";
    static constexpr const char* TRIAL_CREATE_SPONSOR = "TrialCreateSponsor";
    static constexpr const char* TRIAL_CREATE_PRIVATE = "TrialCreatePrivateEvent";
    static constexpr const char* TRIAL_CREATE_ACCUEIL = "TrialCreateAccueil";
    static constexpr const char* TRIAL_CREATE_DISTRIBUTION_METHOD = "TrialCreateDistributionMethod";
    static constexpr const char* TRIAL_CREATE_PRIVATE_ORGANISER = "TrialCreatePrivateOrganiser";
    static constexpr const char* TRIAL_CREATE_PRIVATE_INVITER = "TrialCreatePrivateInviter";
    static constexpr const char* TRIAL_CREATE_PRIVATE_REMISE = "TrialCreatePrivateRemise";
    static constexpr const char* TRIAL_CREATE_PRIVATE_EPREUVE = "TrialCreatePrivateEpreuve";
    static constexpr const char* TRIAL_CREATE_RECAP = "TrialCreateRecap";
    static constexpr const char* TRIAL_CREATE_PRIVATE_RECAP = "TrialCreatePrivateRecap";
    static constexpr const char* TRIAL_CREATE_OFFER_RECAP = "TrialCreateOffresRecap";
    static constexpr const char* TRIAL_CREATE_OFFER = "TrialCreateOffres";
};

} // namespace velk
