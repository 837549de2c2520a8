#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// A screen that changes categories. Its scene holds a CategoryFailurePopup.
class CategoryScreen : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

protected:
    /// A lost connection offers to `retry`; any other failure is told in the popup.
    void showFailure(const Failure& error, const QString& operation, std::function<void()> retry);

private:
    ui::Object m_failure{this, "CategoryFailure"};
};

} // namespace velk
