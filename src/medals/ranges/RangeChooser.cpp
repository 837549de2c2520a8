/*
 * Turns a stored pair of bounds into one of four choices with its fields filled, and the typed
 * fields back into a pair. Typing in a field moves the selection to its line, and ConfirmRank()
 * reads only the selected line before it emits confirmed().
 */
#include "medals/ranges/RangeChooser.h"

#include "frame/core/I18n.h"

namespace velk {
namespace {

std::optional<int> placeIn(const ui::Field& field)
{
    bool whole = false;
    const int place = field.text().toInt(&whole);
    return whole ? std::optional(place) : std::nullopt;
}

QString ordinalOf(const ui::Field& field)
{
    return ordinalSuffix(placeIn(field).value_or(0));
}

} // namespace

void RangeChooser::open(float lower, float upper)
{
    // (3, 3) gives OnePlace, (4, 0) FromPlace and (2, 5) Between; lower < 1 takes both (0, 0) and
    // the unset (0.5, 0.5) to Everybody.
    const Line line =
        lower == upper ? (lower < 1 ? Everybody : OnePlace) : (upper == 0 ? FromPlace : Between);
    const auto textFor = [line](Line own, float place) {
        return line == own ? QString::number(place, 'f', 0) : "";
    };
    InputField1.setText(textFor(OnePlace, lower));
    InputField2a.setText(textFor(Between, lower));
    InputField2b.setText(textFor(Between, upper));
    InputField3.setText(textFor(FromPlace, lower));
    PanelRank2aIncorrect.hide();
    PanelRank2bIncorrect.hide();
    // Comes after the fields are filled, because the labels take their suffixes from them.
    typedIn(line);
    PanelChooseRank.show();
}

void RangeChooser::SelectCircle(int line)
{
    _rankLine = line;
    Q_EMIT rankLineChanged();
}

void RangeChooser::typedIn(Line line)
{
    SelectCircle(line);
    eme1.compose([this] { return ordinalOf(InputField1); });
    eme2a.compose([=, this] { return ordinalOf(InputField2a) + " " + translate("RangeUpTo"); });
    eme2b.compose([this] { return ordinalOf(InputField2b); });
    eme3.compose([=, this] { return ordinalOf(InputField3) + " " + translate("RangeToLast"); });
}

std::optional<std::pair<int, int>> RangeChooser::typedRange() const
{
    // Zeros stand for what a line leaves open: Everybody gives (0, 0), and 4 in FromPlace gives
    // (4, 0).
    std::optional<int> lower = 0;
    std::optional<int> upper = 0;
    if (_rankLine == OnePlace) {
        lower = upper = placeIn(InputField1);
    } else if (_rankLine == Between) {
        lower = placeIn(InputField2a);
        upper = placeIn(InputField2b);
    } else if (_rankLine == FromPlace) {
        lower = placeIn(InputField3);
    }
    return lower && upper ? std::optional(std::pair(*lower, *upper)) : std::nullopt;
}

void RangeChooser::ConfirmRank()
{
    const auto range = typedRange();
    // Between needs two numbers in rising order, so 5 to 5 or a blank field is a fault; the other
    // lines never mark these two.
    const bool ordered = _rankLine != Between || (range && range->first < range->second);
    if (!ui::markFaults({{PanelRank2aIncorrect, ordered}, {PanelRank2bIncorrect, ordered}}) || !range)
        return;
    PanelChooseRank.hide();
    Q_EMIT confirmed(range->first, range->second);
}

} // namespace velk
