#pragma once

#include <QImage>

namespace velk::assets {

/// The folder being filled, and the pictures that its contact sheet shows.
class Output {
public:
    explicit Output(const QString& folder) : m_folder(folder) {}

    /// Ends the program when the file cannot be written.
    void write(const QString& path, const QByteArray& bytes) const;
    /// Serves a picture by its id, as "PNG" or "JPEG".
    void servePicture(const QString& id, const QImage& image, const char* format = "PNG") const;

    void show(const QImage& image) { m_shown.append(image); }
    void show(const Output& other) { m_shown.append(other.m_shown); }
    QImage contactSheet() const;

private:
    QString m_folder;
    QList<QImage> m_shown;
};

} // namespace velk::assets
