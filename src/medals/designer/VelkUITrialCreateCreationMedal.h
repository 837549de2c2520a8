#pragma once

#include "frame/router/RouterTargets.h"
#include "platform/async/Failure.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The medal designer: a model, a sticker, a background photo and a name make a trophy of the user's own.
class VelkUITrialCreateCreationMedal : public Screen, public BackTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool privateFlow READ privateFlow CONSTANT)

public:
    VelkUITrialCreateCreationMedal();

    /// Shows the chosen model, with the chosen sticker baked in.
    void addImageTrophy();

    Q_INVOKABLE void onClickChangeModel();
    Q_INVOKABLE void onClickNewPastille();
    Q_INVOKABLE void onClickCataloguePastilles();
    Q_INVOKABLE void onClickNewFond();
    Q_INVOKABLE void onClickServicePlus();
    Q_INVOKABLE void OnClickPreview();
    Q_INVOKABLE void onChangeTrophyName(const QString& name);

    Q_INVOKABLE void OnClickOK() { onClickBackPanel(true); }
    /// With `safety`, a changed design is first offered for saving; without, it is dropped.
    Q_INVOKABLE void onClickBackPanel(bool safety);
    Q_INVOKABLE void OnClickCreateMedal();
    Q_INVOKABLE void onSaveMedal();
    Q_INVOKABLE void onClickContinueOnTrophyCreated() { onClickBackPanel(false); }
    Q_INVOKABLE void hideBlocs();
    void goBack() override { onClickBackPanel(true); }

    static bool privateFlow();

protected:
    void start() override;

private:
    void ResetCreatingTrophy();
    Routine createMedal();
    Routine uploadPictures(QString trophyId);
    void showCreationFailure(const Failure& error);

    ui::Field medalName{this, "medalName"};
    ui::Picture logoImage{this, "logoImage"};
    ui::Picture fondImage{this, "fondImage"};
    ui::Picture imageMedailleModel{this, "imageMedailleModel"};
    ui::Object loadingCircle2{this, "loadingCircle2"};
    ui::Object panelEchecDeCreation{this, "panelEchecDeCreation"};
    ui::Object panelSaisieIncomplete{this, "panelSaisieIncomplete"};
    ui::Object panelTrophyCreated{this, "panelTrophyCreated"};
    ui::Object PanelNomMedaille{this, "PanelNomMedaille"};
    ui::Object BlocEnregistrer{this, "BlocEnregistrer"};
    QImage TextureMedalWithPastille;
};

} // namespace velk
