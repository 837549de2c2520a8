#include "platform/device/Gallery.h"

#include "platform/device/FileDialog.h"

#include <QStandardPaths>

namespace velk {
namespace {

class DesktopGallery : public Gallery {
    Promise<QString> pickImage() override
    {
        return FileDialog::open(FileDialog::userFolder(QStandardPaths::PicturesLocation),
                                "PNG, JPEG (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)");
    }
};

} // namespace

std::unique_ptr<Gallery> Gallery::makeDefault()
{
    return std::make_unique<DesktopGallery>();
}

} // namespace velk
