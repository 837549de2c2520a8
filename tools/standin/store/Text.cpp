/*
 * Makes and compares the texts that records hold. Ids and digits are drawn through randomFrom,
 * dates go through formatted, and both comparisons work on folded copies, so case and Latin-1
 * accents do not count.
 */
#include "standin/store/Text.h"

#include <ctime>
#include <random>

namespace velk::standin {
namespace {

std::string randomFrom(std::string_view alphabet, int count)
{
    thread_local std::mt19937_64 generator(std::random_device{}());
    std::string drawn;
    while (count-- > 0)
        drawn += alphabet[generator() % alphabet.size()];
    return drawn;
}

std::string formatted(std::time_t time, const char* format)
{
    std::tm parts;
    char buffer[32];
    return {buffer, std::strftime(buffer, sizeof buffer, format, gmtime_r(&time, &parts))};
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // The last piece sets end to npos, which stops the loop. With a comma, "a,,b" gives "a", ""
    // and "b"; an empty text gives one empty piece.
    for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::string folded(std::string_view text)
{
    // U+00C0 to U+00FF: both cases share the low five bits of their second byte.
    constexpr std::string_view plainLetters = "aaaaaaaceeeeiiiidnooooo*ouuuuypy";
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // É is C3 89 and é is C3 A9; masked with 1F both give 9, the place of an e in
        // plainLetters.
        if (text[i] == '\xC3' && i + 1 < text.size())
            result += plainLetters[text[++i] & 0x1F];
        else
            result += char(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return result;
}

bool alike(std::string_view a, std::string_view b)
{
    return !a.empty() && folded(a) == folded(b);
}

bool mentions(std::string_view text, std::string_view part)
{
    return folded(text).find(folded(part)) != std::string::npos;
}

std::string newGuid()
{
    std::string guid = randomFrom("0123456789abcdef", 36);
    // Fixed places overwrite drawn digits: the hyphens, then version 4 and its variant, as in a
    // random UUID.
    guid[8] = guid[13] = guid[18] = guid[23] = '-';
    guid[14] = '4';
    guid[19] = 'a';
    return guid;
}

std::string randomDigits(int count)
{
    return randomFrom("0123456789", count);
}

std::string now()
{
    return formatted(std::time(nullptr), "%F %T.000");
}

std::string daysFromNow(int days, std::string_view timeOfDay)
{
    // A negative count gives a past day. The time must be hours and minutes, since the seconds are
    // added here.
    return formatted(std::time(nullptr) + days * 86'400L, "%F ").append(timeOfDay).append(":00.000");
}

} // namespace velk::standin
