#pragma once

#include "platform/device/Browser.h"
#include "platform/device/Gallery.h"
#include "platform/device/LocationService.h"
#include "platform/device/ShareSheet.h"

/// Devices that need a person, played by the driver.
namespace velk::drive {

class PlayedGallery : public Gallery {
public:
    Promise<QString> pickImage(const QString& title, const QString& mimeType) override;
    /// Answers the open request, or else the next one.
    void pick(const QString& file);

    /// Of the latest request.
    QString title;
    QString mimeType;

private:
    Promise<QString> m_answer;
    bool m_asked = false;
};

/// Keeps what is shared as files in the data folder.
class PlayedShareSheet : public ShareSheet {
public:
    Promise<bool> share(const QImage& picture) override;
    Promise<bool> share(const QString& mediaPath) override;

    QStringList files;

private:
    QString nextFile(const QString& extension);
};

class PlayedBrowser : public Browser {
public:
    QStringList links;

protected:
    bool launch(const QUrl& url) override;
};

/// Refused by the user, unless it is given a `position`.
class PlayedLocation : public LocationService {
public:
    bool isEnabledByUser() const override { return position.has_value(); }
    void start() override {}
    Status status() const override { return position ? Status::Running : Status::Stopped; }
    LocationReading reading() const override { return position.value_or(LocationReading()); }

    std::optional<LocationReading> position;
};

} // namespace velk::drive
