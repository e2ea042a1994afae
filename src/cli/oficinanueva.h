#pragma once

#include <QJsonObject>

namespace tenvora {

class BaseDatos;

// Creates tenvora.db (the initial tables brought up to date by the updater)
// and tenvora.ini in the office folder. The database is built under another
// name and moved into place at the end, so a failure never leaves a half-made
// office; an existing tenvora.db is refused and left untouched.
QJsonObject crearOficina(bool conDemo);

// A small believable office: owners, tenants, guarantors, properties and a
// few contracts with their rent ranges, dated around today.
void cargarOficinaDemo(BaseDatos &db);

}  // namespace tenvora
