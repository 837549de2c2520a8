#pragma once

#include "platform/scene/Handles.h"

/// The screen utilities that deal with scenes and their objects.
namespace velk::VelkUIHelp {

bool isScene_CurrentlyLoaded(const QString& name);
void LoadSceneAsyncAdditive(const QString& sceneName);

/// Swaps a button and the spinner that stands in for it.
void ToggleOKLoader(const ui::Object& okButton, const ui::Object& loadingCircle, bool showLoading);
void SetText(const ui::Label& textObject, const QString& text);

// These look at direct children only, shown or not.
QQuickItem* FindChildWithTag(const QQuickItem* parent, const QString& tag);
QList<QQuickItem*> FindChildrenWithTag(const QQuickItem* parent, const QString& tag);
QQuickItem* FindChildWhichNameContains(const QQuickItem* parent, const QString& partialName);
void DestroyAllChildren(const QQuickItem* parent);

QQuickItem* FindParentWithTag(const QQuickItem* child, const QString& tag);

} // namespace velk::VelkUIHelp
