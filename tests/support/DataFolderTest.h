#pragma once

#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/service/Service.h"
#include "support/Support.h"

#include <QTemporaryDir>

namespace velk::test {

/// A fixture with a data folder of its own and a captured log.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() { restart(); }

    /// As if the app were started again on the same device.
    void restart()
    {
        resetServices();
        provide<DataFolder>(std::make_shared<DataFolder>(m_folder.filePath("data")));
        service<log::Capture>();
    }

    static DataFolder& folder() { return service<DataFolder>(); }
    static bool logged(const QString& text) { return service<log::Capture>().contains(text); }

private:
    QTemporaryDir m_folder;
};

} // namespace velk::test
