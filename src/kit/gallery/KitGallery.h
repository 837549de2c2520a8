#pragma once

#include "platform/scene/RowModel.h"
#include "platform/scene/Screen.h"

namespace velk {

/// A page for developers that shows every component of the kit.
class KitGallery : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    static constexpr char sceneName[] = "Gallery";

    Q_INVOKABLE void search(const QString& text);

protected:
    void start() override;

private:
    RowModel<int> m_rows{{"number", std::identity()}};
    ui::List m_list{this, "Rows"};
    ui::List m_grid{this, "Tiles"};
};

} // namespace velk
