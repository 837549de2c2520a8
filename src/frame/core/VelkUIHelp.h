#pragma once

#include <QImage>
#include <QString>

/// Small operations that nearly every screen uses.
namespace velk::VelkUIHelp {

/// A screen at least twice as tall as it is wide.
bool IsIphoneX();
bool IsTablet();

bool IsValidEmail(const QString& address);
bool IsValidLenght(const QString& text, int length);
bool IsDigitsOnly(const QString& text);
QString RemoveDiacritics(const QString& text);
/// Removes tabs, line ends and double quotes.
QString RemoveEscapedChars(const QString& text);

/// "dd/MM/yyyy" from an exchange or a French date; empty when there is none. Only a date that carries a zone
/// mark is converted to local time.
QString GetDate(const QString& date);
/// The same date for a reader: "dd/MM/yyyy" in French, which reads it day first, and with the month's name in
/// other languages, where "05/01/2027" could be the 1st of May.
QString GetShownDate(const QString& date);
/// "dd/MM/yyyy" of the day as written: a birth date is the same day in every zone.
QString GetBirthDate(const QString& date);
/// "HH:mm" from the same forms; "00:00" when there is none.
QString GetTime(const QString& date);

[[nodiscard]] QImage duplicateTexture(const QImage& source);
[[nodiscard]] QImage ScaleTexture(const QImage& source, int targetWidth, int targetHeight);
/// Round crop of a square picture: clears what lies outside its inscribed disc grown by 2 pixels.
[[nodiscard]] QImage ArondiImagePng(QImage sourceTex);

} // namespace velk::VelkUIHelp
