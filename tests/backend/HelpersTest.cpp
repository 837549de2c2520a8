/*
 * Checks, without a server, which names are shown for the trials of a list and how a catalogue
 * category becomes a user's category.
 */
#include "backend/categories/VelkConverters.h"
#include "backend/trials/VelkTrialHelper.h"
#include "support/Support.h"

namespace velk {
namespace {

TEST(SubtrialNames, ShowOnlyWhatTellsTrialsApart)
{
    const VelkTrialsData men{.name = "10 km", .subname = "H"};
    const VelkTrialsData plain{.name = "10 km"};
    const VelkTrialsData longer{.name = "20 km"};

    // Trials with the same name are told apart by subname alone, which may be empty. Where the
    // names differ, the name comes first and a hyphen joins the subname, if any.
    EXPECT_EQ(VelkUIHelp::GetSubtrialsNamesToDisplay({men, plain}), (QStringList{"H", ""}));
    EXPECT_EQ(VelkUIHelp::GetSubtrialsNamesToDisplay({men, longer}), (QStringList{"10 km-H", "20 km"}));
    EXPECT_EQ(VelkUIHelp::GetSubtrialsNamesToDisplay({}), QStringList());
    // With nothing to compare against, the name alone is shown.
    EXPECT_EQ(VelkUIHelp::GetSubtrialNameToDisplay(men, {}), "10 km");
    EXPECT_EQ(VelkUIHelp::GetSubtrialNameToDisplay(men, {men, plain}), "H");
}

TEST(Converters, ACatalogueCategoryKeepsItsPicture)
{
    const QImage tile(2, 2, QImage::Format_RGB32);
    const auto category =
        VelkConverters::ToUserCategoryInfo({.id = "1", .image = {.version = "12"}, .content = tile});

    EXPECT_EQ(category.type, "Catalog");
    EXPECT_EQ(category.content.size(), tile.size());
    EXPECT_EQ(category.catalog_category.image.versionNumber(), 12u);
}

} // namespace
} // namespace velk
