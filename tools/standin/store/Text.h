#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk::standin {

inline constexpr std::string_view nilGuid = "00000000-0000-0000-0000-000000000000";

/// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);
/// Lower case, without the accents of Latin-1: the form in which searches compare.
std::string folded(std::string_view text);
/// True when both are set and equal once folded.
bool alike(std::string_view a, std::string_view b);
/// True when `part` occurs in `text` once both are folded.
bool mentions(std::string_view text, std::string_view part);

std::string newGuid();
std::string randomDigits(int count);

/// Dates are texts "yyyy-MM-dd HH:mm:ss.fff" in UTC, which compare as they read.
std::string now();
std::string daysFromNow(int days, std::string_view timeOfDay = "09:00");

} // namespace velk::standin
