#include "platform/device/PictureDecoder.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

/// Prints how far decoding the file raised the process's peak memory, in kilobytes, and the size decoded.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QFile file(argc == 2 ? argv[1] : "");
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const long before = peakKilobytes();
    const QImage picture = velk::decodePicture(bytes);
    const QRgb centre = picture.isNull() ? 0 : picture.pixel(picture.width() / 2, picture.height() / 2);
    std::printf("%ld %dx%d %08x\n", peakKilobytes() - before, picture.width(), picture.height(), centre);
    return 0;
}
