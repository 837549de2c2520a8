/*
 * Gathers French interface strings as compile-time constants, apart from the translation tables.
 * Some are whole sentences; others are pieces to be joined around a count, a name or an address,
 * so their blanks, capitals and full stops decide how they fit. Where a message has plural and
 * singular or public and private versions, a change to one usually concerns its siblings. The
 * accents are stored as the file's own bytes, so it must stay in UTF-8 for QString to read them.
 */
#pragma once

namespace velk {

/// Texts shown in French whatever the language. A leading or trailing blank is part of the text.
struct FixedTexts {
    // Ends in a blank and without a question mark: the category's name follows, and the mark has
    // to come after it.
    static constexpr const char* DeleteCategoryText = "Êtes-vous sûr de vouloir supprimer la catégorie ";
    static constexpr const char* PRIVATE_TRIAL_LIST_TITLE = "Mes Événements Privés";
    static constexpr const char* PUBLIC_TRIAL_LIST_TITLE = "Mes Événements Publics";
    static constexpr const char* SELECT_TRIAL_TYPE_OPTION = "Choisissez un type d'épreuve";
    static constexpr const char* ADD_NEW_TRIAL_TYPE_OPTION = "Ajouter un nouveau type d'épreuve";
    // This and the next three start in lower case without a leading blank, so a count placed
    // before them needs its own, as in "2" + " " + "champs". The singular serves a count of 1.
    static constexpr const char* MISSING_REQUIRED_FIELDS = "champs obligatoires ne sont pas renseignés";
    static constexpr const char* MISSING_REQUIRED_FIELD = "champ obligatoire n'est pas renseigné";
    static constexpr const char* MISSING_OPTIONAL_FIELDS = "champs facultatifs ne sont pas renseignés";
    static constexpr const char* MISSING_OPTIONAL_FIELD = "champ facultatif n'est pas renseigné";
    // Stops at "à" without a blank, so the joining code must add one before what follows.
    static constexpr const char* INVITATION_EMAILS_BASE_PUBLIC =
        "Les mails d'incitation à télécharger Velkcup partiront à";
    static constexpr const char* INVITATION_EMAILS_BASE_PRIVATE = "Les mails d'invitation partiront à";
    static constexpr const char* INVITATION_CONTROL_EMAIL_TEXT =
        "L'adresse email d'envoi des mails d'invitation est : ";
    // Unlike the two invitation bases it has no "à", so what is appended must bring its own
    // preposition.
    static constexpr const char* RESULT_EMAILS_BASE = "Les mails comportant les résultats partiront";
    static constexpr const char* NO_INVITATION_EMAIL_TEXT_PUBLIC =
        "Aucun mail d'incitation à télécharger Velkcup ne sera envoyé.";
    static constexpr const char* NO_INVITATION_EMAIL_TEXT_PRIVATE = "Aucun mail d'invitation ne sera envoyé.";
    static constexpr const char* NO_RESULT_EMAIL_TEXT = "Aucun mail comportant les résultats ne sera envoyé.";
    static constexpr const char* EVENT_READY_MAILS_TEXT_1 = "Votre événement est prêt à être lancé et ";
    // Follows EVENT_READY_MAILS_TEXT_1 with a count between them: "lancé et " + "12" + " mails
    // vont". The 2b pieces are the singular, for a count of 1.
    static constexpr const char* EVENT_READY_MAILS_TEXT_2_PUBLIC = " mails vont être envoyés aux inscrits.";
    static constexpr const char* EVENT_READY_MAILS_TEXT_2_PRIVE = " mails vont être envoyés à vos invités.";
    static constexpr const char* EVENT_READY_MAILS_TEXT_2b_PUBLIC =
        " mail va être envoyé à la personne inscrite.";
    static constexpr const char* EVENT_READY_MAILS_TEXT_2b_PRIVE = " mail va être envoyé à votre invité.";
    // A whole sentence with a closing blank, so that a count and a second piece can follow
    // directly, as in "lancé ! 12 mails viennent".
    static constexpr const char* EVENT_COMPLETE_MAILS_TEXT_1 = "Félicitations, votre événement est lancé ! ";
    static constexpr const char* EVENT_COMPLETE_MAILS_TEXT_2_PRIVE =
        " mails viennent d'être envoyés à vos invités.";
    static constexpr const char* EVENT_COMPLETE_MAILS_TEXT_2_PUBLIC =
        " mails viennent d'être envoyés aux inscrits.";
    static constexpr const char* EVENT_COMPLETE_MAILS_TEXT_2b_PRIVE =
        " mail vient d'être envoyé à votre invité.";
    static constexpr const char* EVENT_COMPLETE_MAILS_TEXT_2b_PUBLIC =
        " mail vient d'être envoyé à la personne inscrite.";
    static constexpr const char* INVITATION_MAIL_TEXT_PRIVE =
        "Invitation à l'événement et à télécharger Velkcup";
    static constexpr const char* INVITATION_MAIL_TEXT_PUBLIC = "Invitation à télécharger Velkcup";
    // The maximum goes between this and the next piece; neither has a blank on that side.
    static constexpr const char* CREATE_PRIVATE_EVENT_BUTTON_TEXT_1 =
        "Vous voulez organiser un évènement comportant";
    static constexpr const char* CREATE_PRIVATE_EVENT_BUTTON_TEXT_2 = "participants maximum.";
    static constexpr const char* EVENT_NAME_TOO_SHORT = "Le nom de votre événement est trop court.";
    static constexpr const char* ORGANIZER_RIGHTS_BASE_TEXT = "dont les droits sont :";
    // From here to INPUT_RESULTS_TEXT stand lower-case items that continue after the colon of
    // ORGANIZER_RIGHTS_BASE_TEXT.
    static constexpr const char* GRANT_TRIAL_ACCESS_TEXT = "modification de l'événement";
    static constexpr const char* ADD_PRO_USERS_TEXT = "ajout d'organisateurs";
    static constexpr const char* ADD_USERS_TEXT = "accès aux participants";
    static constexpr const char* ADD_TROPHIES_TEXT = "ajout de trophées";
    static constexpr const char* INPUT_RESULTS_TEXT = "accès aux résultats";
    static constexpr const char* NO_ORGANIZER_TEXT = "Aucun organisateur délégué n'a été défini.";
    static constexpr const char* NO_ORGANIZER_TEXT_SUBTRIAL =
        "Aucun organisateur délégué n'a été défini sur cette épreuve.";
    static constexpr const char* INSCRITS_LIST_TEXT = "Liste des inscrits";
    static constexpr const char* INSCRIT_ADD_TEXT = "Ajouter un inscrit";
    static constexpr const char* INSCRIT_ASTUCE_TEXT =
        "Les inscrits seront invités à découvrir Velkcup au lancement votre événement.";
    static constexpr const char* INSCRITS_POPUP_TEXT1 =
        "Si vous ne souhaitez pas remplir la liste des inscrits manuellement, il existe 2 autres options !";
    static constexpr const char* INSCRITS_POPUP_TEXT2 =
        "Faire appel au Service Plus de Velkcup pour vous accompagner dans l’enregistrement des inscrits.";
    static constexpr const char* NOT_EMAIL_FORMAT = "Veuillez entrer une adresse e-mail valide";
    // For an empty entry; UNKNOWN_CODE is for one that was given but is wrong.
    static constexpr const char* NO_CODE = "Veuillez entrer un code";
    static constexpr const char* UNKNOWN_CODE = "Ce code est incorrect";
};

} // namespace velk
