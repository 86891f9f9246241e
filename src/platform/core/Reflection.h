// Finds objects and their properties by the names that settings and language files give them, without regard to case.
#pragma once

#include <QMetaProperty>
#include <QObject>

// Not valid when the object's class declares no such property. "Checked" finds a QAction's "checked".
QMetaProperty FindProperty(const QObject& object, QStringView name);

// The owner's nearest descendant with that object name, or null.
QObject* FindComponent(const QObject& owner, QStringView name);
