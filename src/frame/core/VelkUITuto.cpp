/*
 * Answers whether a one-time tutorial still has to show, and records that it was done. A marker
 * file named after the tutorial means done; the status in memory stands in for it during the run,
 * so that a pending write already counts. TutoToShow and TutoDone look at the disk only while the
 * status is Unknown, and a file found there leaves it Unknown.
 */
#include "frame/core/VelkUITuto.h"

#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/service/Service.h"

#include <QHash>

namespace velk::VelkUITuto {
namespace {

// Unknown stays first: the hash creates a missing entry with the value zero.
enum class Status { Unknown, ToShow, Done };

struct Tutorials {
    QHash<QString, Status> TutoStatutByName;
};

Status& statusOf(const QString& name)
{
    Q_ASSERT(names().contains(name));
    return service<Tutorials>().TutoStatutByName[name];
}

QString asText(bool value)
{
    return value ? "True" : "False";
}

bool _GetTuto(const QString& name)
{
    const auto& folder = service<DataFolder>();
    log::info("_GetTuto fullPath=" + folder.path(name));
    const bool present = folder.exists(name);
    log::info("_GetTuto return=" + asText(present));
    return present;
}

/// Beside the main thread, as a gesture may be what marks it done and a disk's sync can take longer than a
/// frame. The mark reads back at once; a write that fails leaves the tutorial to show again.
void _StoreTuto(const QString& name)
{
    log::warning("Store tuto: " + name);
    const QString path = service<DataFolder>().path(name);
    // Set before the write starts, so a second TutoDone meanwhile finds Done and stores nothing.
    const Status before = std::exchange(statusOf(name), Status::Done);
    service<DataFolder>().writeSoon(name, "Done").then(nullptr, [name, path, before](bool written) {
        if (written) {
            log::warning("VelkUITuto _StoreTuto |file writen  : " + path);
            return;
        }
        log::warning("VelkUITuto _StoreTuto | Error Exception: cannot write " + path);
        // Looks the entry up again, as a reference held since the start could be invalidated by an
        // insertion.
        statusOf(name) = before;
    });
}

void _deleteTuto(const QString& name)
{
    const QString path = service<DataFolder>().path(name);
    service<DataFolder>().removeSoon(name).then(nullptr, [path](bool removed) {
        log::info(removed ? "VelkUITuto _deleteTuto |file deleted  : " + path
                          : "VelkUITuto _deleteTuto | Error Exception: cannot remove " + path);
    });
}

} // namespace

QStringList names()
{
    return {"TutoApercu", "TutoList", "TutoAnim", "TutoAnim2", "TutoCar", "TutoEvent"};
}

bool TutoToShow(const QString& name)
{
    Status& status = statusOf(name);
    if (status == Status::Unknown && !_GetTuto(name))
        status = Status::ToShow;
    log::info("tutoAlreadyShown=" + asText(status != Status::ToShow));
    return status == Status::ToShow;
}

void TutoDone(const QString& name)
{
    const Status status = statusOf(name);
    if (status == Status::ToShow) {
        _StoreTuto(name);
    } else if (status == Status::Unknown && !_GetTuto(name)) {
        _StoreTuto(name);
        log::warning("Store tuto");
    }
}

// Statuses are left alone: a tutorial known only from its file is still Unknown, and shows again
// once that file is gone.
void deleteTutos()
{
    log::warning("delete Tutos");
    for (const QString& name : names())
        _deleteTuto(name);
}

} // namespace velk::VelkUITuto
