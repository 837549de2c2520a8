/*
 * Picks a picture on a desktop by opening the file dialog in the user's pictures folder with a
 * filter for the asked type.
 */
#include "platform/device/Gallery.h"

#include "platform/device/FileDialog.h"

#include <QStandardPaths>

namespace velk {
namespace {

// Suffixes come in both cases for systems whose filters tell them apart; an unknown type gets both
// formats.
QString nameFilter(const QString& mimeType)
{
    if (mimeType == "image/png")
        return "PNG (*.png *.PNG)";
    if (mimeType == "image/jpg")
        return "JPEG (*.jpg *.jpeg *.JPG *.JPEG)";
    return "PNG, JPEG (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)";
}

class DesktopGallery : public Gallery {
    Promise<QString> pickImage(const QString& title, const QString& mimeType) override
    {
        return FileDialog::open(FileDialog::userFolder(QStandardPaths::PicturesLocation),
                                nameFilter(mimeType), title);
    }
};

} // namespace

std::unique_ptr<Gallery> Gallery::makeDefault()
{
    return std::make_unique<DesktopGallery>();
}

} // namespace velk
