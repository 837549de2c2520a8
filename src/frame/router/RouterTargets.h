#pragma once

/// What the icon router needs of the screens above it. It finds them by their controller's object name.
namespace velk {

/// A screen whose header icon may lead back.
struct BackTarget {
    virtual void goBack() = 0;

protected:
    ~BackTarget() = default;
};

/// The viewer and the preview.
struct ExaminableScreen {
    virtual void setModeExaminer() = 0;

protected:
    ~ExaminableScreen() = default;
};

struct TrophyViewerScreen : ExaminableScreen {
    virtual void showDocuments() = 0;
    virtual void showHolo() = 0;
    virtual bool isLoading() const = 0;
    virtual void restoreAfterHologram() = 0;

protected:
    ~TrophyViewerScreen() = default;
};

/// The collection list.
struct DeleteModeScreen {
    virtual void onClickDustbin() = 0;
    virtual void onClickCross() = 0;

protected:
    ~DeleteModeScreen() = default;
};

} // namespace velk
