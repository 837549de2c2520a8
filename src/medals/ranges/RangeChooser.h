/*
 * Holds the state of the range popup and the methods its page calls. The page and this class share
 * the chosen line as an int through rankLine. The outcome leaves by confirmed(), so an owner
 * connects to that signal and then calls open().
 */
#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// The popup that asks for a range of places (RangePopup.qml).
class RangeChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a screen")
    Q_PROPERTY(int rankLine MEMBER _rankLine NOTIFY rankLineChanged)

public:
    explicit RangeChooser(Screen* screen) : m_screen(screen) {}

    void open(float lower, float upper);

    Q_INVOKABLE void SelectCircle(int line);
    // The new text is ignored, as typedIn() reads the fields themselves.
    Q_INVOKABLE void OnRankingChange1(const QString&) { typedIn(OnePlace); }
    Q_INVOKABLE void OnRankingChange2a(const QString&) { typedIn(Between); }
    Q_INVOKABLE void OnRankingChange2b(const QString&) { typedIn(Between); }
    Q_INVOKABLE void OnRankingChange3(const QString&) { typedIn(FromPlace); }
    Q_INVOKABLE void ConfirmRank();
    Q_INVOKABLE void CancelChooseRank() { PanelChooseRank.hide(); }

Q_SIGNALS:
    void rankLineChanged();
    void confirmed(int lower, int upper);

private:
    // The values pass to and from the page as plain ints, so both sides must use the same numbers.
    enum Line { OnePlace = 1, Between, FromPlace, Everybody };

    void typedIn(Line line);
    std::optional<std::pair<int, int>> typedRange() const;

    // Must stay ahead of the members below, which are built from it in order of declaration.
    Screen* m_screen;
    ui::Object PanelChooseRank{m_screen, "PanelChooseRank"};
    ui::Field InputField1{m_screen, "InputField1"};
    ui::Field InputField2a{m_screen, "InputField2a"};
    ui::Field InputField2b{m_screen, "InputField2b"};
    ui::Field InputField3{m_screen, "InputField3"};
    ui::Label eme1{m_screen, "eme1"};
    ui::Label eme2a{m_screen, "eme2a"};
    ui::Label eme2b{m_screen, "eme2b"};
    ui::Label eme3{m_screen, "eme3"};
    ui::Object PanelRank2aIncorrect{m_screen, "PanelRank2aIncorrect"};
    ui::Object PanelRank2bIncorrect{m_screen, "PanelRank2bIncorrect"};
    int _rankLine = OnePlace;
};

} // namespace velk
