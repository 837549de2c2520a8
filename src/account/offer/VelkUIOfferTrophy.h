/*
 * Declares the screen that offers a trophy: its buttons, its form and the panels for each outcome.
 * The form's state is shared with the preview and the chooser, so the members here are only
 * handles on the view.
 */
#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// Sends the trophy chosen in the catalogue to somebody, with a result and a background photo.
class VelkUIOfferTrophy : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void OnClickChooseBackground();
    Q_INVOKABLE void OnClickPreview();
    Q_INVOKABLE void OnClickOffer();
    Q_INVOKABLE void OnClickContinue();
    Q_INVOKABLE void OnClickBack();
    // Hides all three outcome panels, whichever is open.
    Q_INVOKABLE void HideBlocs();

protected:
    void start() override;

private:
    // Also runs whenever the scenes change, so it has to stay cheap and repeatable.
    void showBackground() const;
    void ToggleLoading(bool active) const { loadingCircle.setShown(active); }
    // Not a pure test: it also marks the missing field.
    bool ValidateInputs() const;

    ui::Field InputEmail{this, "InputEmail"};
    ui::Field InputResult{this, "InputResult"};
    ui::Object emailMissing{this, "InputEmail/PanelLigneIncorrect"};
    ui::Object resultMissing{this, "InputResult/PanelLigneIncorrect"};
    ui::Object BlocComplete{this, "BlocComplete"};
    ui::Object BlocIncomplete{this, "BlocIncomplete"};
    ui::Object BlocFailed{this, "BlocFailed"};
    // Shown from the sending to the reply; while it is, OnClickOffer ignores presses.
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Picture fondImage{this, "fondImage"};
    ui::Picture trophyImage{this, "trophyImage"};
    ui::Label trophyName{this, "trophyName"};
};

} // namespace velk
