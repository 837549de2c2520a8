/*
 * Pins the JSON keys, their order and their value types for the records that carry back-end
 * replies. A visitor is passed over a default-constructed record and turns each reported field
 * into a key with a type mark; the joined result is compared with a literal string. No JSON is
 * parsed and no server is involved, so a mismatch points at the record's own field list. When a
 * record gains, loses or retypes a field, its string here has to change in the same place.
 */
#include "backend/banners/BannerRecords.h"
#include "backend/categories/CategoryRecords.h"
#include "backend/creation/CreationReplies.h"
#include "backend/participants/ParticipantRecords.h"
#include "backend/push/PushRecords.h"
#include "backend/registration/RegistrationRecords.h"
#include "backend/results/ResultRecords.h"
#include "backend/signin/SignInRecords.h"
#include "backend/trials/TrialRecords.h"
#include "backend/trophies/ImageRecords.h"
#include "backend/trophies/TrophyRecords.h"
#include "backend/users/UserRecords.h"
#include "support/Support.h"

#include <array>

namespace velk {
namespace {

// Collects field descriptions instead of reading or writing JSON. It looks only at the name and at
// which alternative the value holds, never at the value's content, so an empty record is enough to
// describe its type.
class Shape final : public json::Visitor {
public:
    // Grows by one entry per reported field, in the order of the visit. Nothing clears it, so one
    // Shape serves one record.
    QStringList keys;

private:
    // The unnamed flag pointer is ignored and left unwritten, since nothing is read into the
    // record here.
    void field(std::string_view name, json::Value value, bool*) override
    {
        // The position in this array is the index of the alternative in json::Value, so both lists
        // must keep the same order. Index 3 gives ":int", which turns "order" into "order:int";
        // index 1 is text and adds nothing. An alternative inserted in the middle of json::Value
        // without a mark here would shift the marks after it.
        constexpr std::array marks{":unread", "", ":bool", ":int", ":u64", ":float", ":double", "{}", "[]"};
        // at() checks the range: with nine marks, an index of 9 or more throws and fails the test
        // instead of reading past the array.
        keys << QString::fromUtf8(name) + marks.at(value.index());
    }
};

/// The record's keys in order, each but the texts marked with its type.
template <class Record>
QString shapeOf()
{
    Shape shape;
    // A temporary record is enough, because the visitor keeps its own strings and nothing refers
    // to the record after this statement.
    Record().visitFields(shape);
    // A single space separates the entries, so the expected strings must have exactly one space
    // between keys and none at the ends. For two fields the result looks like "id weight:int".
    return shape.keys.join(' ');
}

// Reading passes over unknown keys, so a renamed member would otherwise just stay empty.
TEST(ReplyKeys, AreTheBackEnds)
{
    // EXPECT_EQ lets the test go on after a mismatch, so one run reports every record that
    // differs. None of the expected strings holds ":unread", so a field reported with that mark
    // fails its comparison.
    EXPECT_EQ(shapeOf<VelkPubData>(), "id weight:int file_name url version:int http_pub_link");
    EXPECT_EQ(shapeOf<VelkCatalogCategoryInfo>(), "id name image{} order:int");
    // The "{}" mark says only that the field is an object. The keys inside it are not followed, so
    // a nested record is pinned only where it has a line of its own.
    EXPECT_EQ(shapeOf<VelkUserCategoryInfo>(), "id order:int type catalog_category{} name color");
    EXPECT_EQ(shapeOf<VelkUsersResponseData>(), "id first_name last_name birthdate");
    EXPECT_EQ(shapeOf<VelkStickerInfo>(),
              "id name image_id normal_map_id albedo_map_id metallic_map_id smoothness:float user_id color");
    EXPECT_EQ(shapeOf<VelkDeletePreUsersResponseData>(), "deleted_users_count:int");
    EXPECT_EQ(shapeOf<VelkOrder>(),
              "id user_id trial_id customer_id date vat_exempted:bool conditions_accepted:bool status:int");
    // The "[]" mark hides the element type: item_ids[] and the trophies[] of a later record look
    // alike, whatever their elements are. A change of element type goes unnoticed here.
    EXPECT_EQ(shapeOf<VelkOrderResponseData>(), "customer{} order{} item_ids[] trial{}");
    EXPECT_EQ(shapeOf<LaunchTrialResponse>(), "trial{} mails_sent_count:int");
    // The adjacent literals are joined by the compiler, so each piece but the last ends in a
    // space. Without the one after "image_id", the string would contain "image_idstarting_date"
    // and the comparison would fail. Note that vat is text although the price beside it is a
    // float.
    EXPECT_EQ(shapeOf<VelkItem>(),
              "id reference short_designation full_designation excluding_taxes_price:float vat image_id "
              "starting_date ending_date replaced_item_id notes amount_status:int is_an_option:bool");
    EXPECT_EQ(shapeOf<VelkPromo>(), "id item_id promo_id percentage_reduction:float flat_reduction:float");
    EXPECT_EQ(shapeOf<VelkItems>(), "item{} promo{}");
    // The key is "genre" here but "gender" in other records, such as VelkPreTrialUserData. Each
    // spelling is the key that record reads, so making them uniform would leave the field empty.
    EXPECT_EQ(shapeOf<VelkTrialUsersData>(),
              "id first_name last_name email genre birthdate phone_number bib_number original_score rank:int "
              "address_number address_street address_zip_code address_city address_country notes image_id "
              "image_url registration_date email_validation_enforcement_date show_welcome_medal:bool "
              "has_logged_in:bool last_phone_digits pin_code created_by_user_id registered_by_user_id");
    // Holds the keys of VelkTrialUsersData without birthdate, original_score, rank,
    // created_by_user_id and registered_by_user_id.
    EXPECT_EQ(shapeOf<VelkTrialUsersByNumberData>(),
              "id first_name last_name email genre phone_number bib_number address_number address_street "
              "address_zip_code address_city address_country notes image_id image_url registration_date "
              "email_validation_enforcement_date show_welcome_medal:bool has_logged_in:bool "
              "last_phone_digits pin_code");
    EXPECT_EQ(shapeOf<VelkTrialUsersData3>(),
              "id trial_id user_id confirmed:bool bib_number team_number conditions_accepted:bool info1 "
              "info2 registered_by_user_id verified:bool hidden:bool");
    EXPECT_EQ(shapeOf<VelkTrialUsersData4>(),
              "id user_id trial_id rank:int rank_text original_score trophy_id background_id discovered:bool "
              "score first_name last_name gender teammate_first_name teammate_last_name teammate_gender "
              "birthdate awarded_by_user_id is_public:bool message info1 info2");
    EXPECT_EQ(shapeOf<VelkTrialUsersData2>(), "user{} trial_user{} result{}");
    EXPECT_EQ(shapeOf<VelkTrialUsersData2bis>(), "pre_user{} user{} trial_user{} result{}");
    EXPECT_EQ(shapeOf<VelkTrialUsersData5>(), "team{} result{}");
    EXPECT_EQ(shapeOf<VelkPreTrialUserData>(),
              "id trial_id first_name last_name email gender birthdate phone_number bib_number team_number "
              "address_number address_street address_zip_code address_city address_country notes info1 info2 "
              "not_participating:bool");
    EXPECT_EQ(shapeOf<VelkLatestTrialInvitationData>(), "trial{} pre_trial_user{}");
    EXPECT_EQ(shapeOf<VelkTrialUsersDataResponse>(),
              "added_users_count:int added_and_registered_users_count:int unsure_users_count:int "
              "already_participating_users_count:int pre_trial_users_count:int added_users[] "
              "added_and_registered_users[] unsure_users[] already_participating_users[] pre_trial_users[]");
    EXPECT_EQ(shapeOf<VelkDeleteTrialUsersData>(), "deleted_users[] not_participating_users[]");
    EXPECT_EQ(shapeOf<VelkRegisterTrialParticipantResponse>(), "login_result{} bib_number");
    EXPECT_EQ(shapeOf<NotificationRegistrationResponse>(), "registration_id");
    EXPECT_EQ(
        shapeOf<VelkInscriptionData>(),
        "id first_name last_name email genre last_phone_digits pin_code phone_number number address_number "
        "address_street address_zip_code address_city address_country pre_inscription_organizer_name");
    // Has the keys of VelkPreTrialUserData except not_participating, but reports address_country
    // before the other address keys. Order counts in the comparison, so neither string can stand
    // in for the other.
    EXPECT_EQ(
        shapeOf<VelkPreUsersResponseData>(),
        "id trial_id first_name last_name email gender birthdate phone_number address_country address_number "
        "address_street address_zip_code address_city notes bib_number team_number info1 info2");
    EXPECT_EQ(shapeOf<VelkUserUserResultData>(),
              "id first_name last_name email genre birthdate phone_number bib_number address_number "
              "address_street address_zip_code address_city address_country image_url registration_date "
              "email_validation_enforcement_date show_welcome_medal:bool");
    // Carries user, trial and trophy as nested objects, where VelkRecoverData2 has user_id,
    // trial_id and trophy_id as text. Both score and original_score are text, while rank and
    // original_rank are integers with a separate text form beside them.
    EXPECT_EQ(shapeOf<VelkUserResultsData>(),
              "id user{} pre_user{} trial{} rank:int rank_text score original_score categories[] "
              "user_background{} black_background_icons:bool trophy{} first_name last_name gender birthdate "
              "message is_public:bool awarded_by_user_id teammate_gender teammate_first_name "
              "teammate_last_name info1 info2 bib_number team_number team_name ex_aequo:bool certified:bool "
              "discovered:bool hidden:bool original_rank:int original_rank_text background_image_id");
    // Adds six keys to those of VelkTrialUsersData4: bib_number, team_number, ex_aequo, certified,
    // original_rank and original_rank_text. The shared keys come in a different order.
    EXPECT_EQ(shapeOf<VelkRecoverData2>(),
              "id user_id trial_id rank:int rank_text trophy_id background_id discovered:bool score "
              "original_score first_name last_name teammate_first_name teammate_last_name gender "
              "teammate_gender birthdate awarded_by_user_id message is_public:bool info1 info2 bib_number "
              "team_number ex_aequo:bool certified:bool original_rank:int original_rank_text");
    // The score is an integer here, although the result records above hold theirs as text.
    EXPECT_EQ(shapeOf<VelkRecoverData>(), "user_result{} score:int");
    EXPECT_EQ(shapeOf<VelkUserResultsData2>(),
              "results[] results_added_count:int results_updated_count:int results_deleted_count:int");
    EXPECT_EQ(shapeOf<VelkcupOrEventData>(), "result{} trial{} trials[] private_trials_count:int");
    // The lifetime is the one field in these strings marked as unsigned 64-bit; narrowing the
    // member to int would change its mark to ":int" and fail here.
    EXPECT_EQ(shapeOf<VelkConnectionData>(), "access_token refresh_token expires_in:u64 token_type");
    EXPECT_EQ(shapeOf<Sponsor>(), "id name url position:int image{} image_id");
    EXPECT_EQ(shapeOf<Catalog_category>(), "id name image{} order:int");
    EXPECT_EQ(shapeOf<TrialTypeItem>(),
              "id name format result_assignment_mode highest_score_wins:bool rounds_count:int prefix suffix");
    EXPECT_EQ(shapeOf<VelkUserTrial>(),
              "id user_id trial_id trial_access:bool grant_trial_access_permitted:bool "
              "add_users_permitted:bool add_trophies_permitted:bool input_results_permitted:bool "
              "add_pro_users_permitted:bool super_admin:bool user{}");
    EXPECT_EQ(shapeOf<VelkLaunchedTrial>(), "id trial_id user_id date");
    EXPECT_EQ(shapeOf<VelkAppServices>(), "id designation");
    // The numbered keys are written "info_1_label" and "info_2_label" here, while participant and
    // result records use "info1" and "info2". The address keys are mixed too: address_zip_code has
    // the prefix, city and country do not.
    EXPECT_EQ(
        shapeOf<VelkTrialsData>(),
        "id name subname description date opening_date closing_date event_name address_number address_street "
        "address_zip_code city country sponsor{} trial_type{} category{} order:int image_id "
        "terms_and_conditions_url code use_bib_number:bool bib_number_requested:bool info_1_useful:bool "
        "info_1_label info_1_requested:bool info_2_useful:bool info_2_label info_2_requested:bool "
        "parent_trial_id participants_list_status:int trophies_list_status:int results_status:int "
        "gps_long:double gps_lat:double participating:bool children_trials_count:int is_public:bool "
        "limited_registration:bool team_requested:bool team_label use_teams:bool bib_label teams[] "
        "user_trial{} control_email send_mail_1:bool send_mail_2:bool send_mail_3:bool send_mail_4:bool "
        "private_event:bool app_services[] launched_trial{} result_distribution_enabled:bool "
        "automatic_distribution:bool automatic_distribution_done:bool result_distribution_date "
        "trial_automatic_label{} is_result_editable:bool");
    // Each of these keys also occurs in VelkTrialsData with the same mark, but in another order,
    // so a key renamed in one has to be checked in the other.
    EXPECT_EQ(shapeOf<Trial>(), "id date name event_name subname city country sponsor{} teams[] trial_type{} "
                                "is_result_editable:bool");
    EXPECT_EQ(shapeOf<VelkTrialsStatData>(),
              "pre_registered_count:int registered_count:int results_count:int discovered_results_count:int "
              "shared_results_count:int");
    EXPECT_EQ(shapeOf<ImageVC>(), "url version:int file_name");
    // Differs from ImageVC only in the type of version, which is text here and an integer there.
    // The two are therefore not interchangeable, though their keys match.
    EXPECT_EQ(shapeOf<ImageInfo>(), "url version file_name");
    EXPECT_EQ(shapeOf<XYZ>(), "x:double y:double z:double");
    EXPECT_EQ(shapeOf<XYZBool>(), "x:bool y:bool z:bool");
    EXPECT_EQ(shapeOf<FilesTrophy>(), "trophy_url image_url carousel_url version:int");
    EXPECT_EQ(shapeOf<Sticker>(), "id name image_id normal_map_id albedo_map_id metallic_map_id color "
                                  "smoothness:float user_id standard:bool");
    // The image keys are spelled "carrousel", while FilesTrophy has "carousel_url". Both spellings
    // are part of the keys being matched. The sticker appears twice, as sticker_id in text and as
    // a nested object.
    EXPECT_EQ(shapeOf<Trophy>(),
              "id file{} name catalog_name side_count:int position{} available_rotation{} rotation{} scale{} "
              "rotation_speed{} background{} black_background_icons:bool catalog_category_id skybox "
              "is_template:bool sticker_id sticker{} background_image_id carrousel_image_id "
              "carrousel_catalog_image_id image_id price:float");
    EXPECT_EQ(shapeOf<VelkCatalogTrophiesData>(),
              "trophies[] total_standard_count:int total_custom_count:int");
    // Both bounds are floats, whereas the rank they sit beside is given only as text.
    EXPECT_EQ(shapeOf<VelkTrialTrophy>(),
              "id trial_id trophy_id lower_bound:float upper_bound:float rank_text trophy{}");
    EXPECT_EQ(shapeOf<EmailChangeRequest>(), "email");
    EXPECT_EQ(shapeOf<PreInscriptionOrganizer>(), "name image{}");
    EXPECT_EQ(
        shapeOf<VelkUserData>(),
        "id first_name last_name email pending_email_change_request{} phone_number address_number "
        "address_street address_zip_code address_city address_country image_url pre_inscription_organizer{} "
        "registration_date email_validation_enforcement_date show_welcome_medal:bool pro_user:bool");
    EXPECT_EQ(shapeOf<VelkUserEmailExistBody>(), "email exists:bool phone_number_exists:bool");
    EXPECT_EQ(shapeOf<VelkPrivateUserData>(), "id first_name last_name birthdate image_id");
    // The value is text for every key, so a number or flag sent as a parameter is not typed at
    // this level.
    EXPECT_EQ(shapeOf<VelkParameterData>(), "key value");
}

} // namespace
} // namespace velk
