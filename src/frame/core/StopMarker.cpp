#include "frame/core/StopMarker.h"

#include "frame/core/ServerFileName.h"
#include "platform/device/DataFolder.h"
#include "platform/service/Service.h"

namespace velk {

StopMarker::StopMarker(const QString& trialId, const QString& prefix)
    : m_fileName(serverFileName(trialId, prefix))
{
}

bool StopMarker::exists() const
{
    return m_fileName && service<DataFolder>().exists(*m_fileName);
}

bool StopMarker::write() const
{
    return m_fileName && service<DataFolder>().write(*m_fileName, "Stop");
}

bool StopMarker::remove() const
{
    return m_fileName && service<DataFolder>().remove(*m_fileName);
}

QString StopMarker::path() const
{
    return m_fileName ? service<DataFolder>().path(*m_fileName) : QString();
}

} // namespace velk
