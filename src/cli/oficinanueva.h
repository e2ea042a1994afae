#pragma once

#include <QJsonObject>

namespace tenvora {

class ConfiguracionLocal;
class TDModule1;

// Creates tenvora.db (the initial tables brought up to date by the updater)
// and tenvora.ini in the office folder. The database is built under another
// name and moved into place at the end, so a failure never leaves a half-made
// office; an existing tenvora.db is refused and left untouched.
QJsonObject crearOficina(bool conDemo);

// A small believable office: owners, tenants, guarantors, properties and a
// few contracts with their rent ranges and services, dated around today,
// written through the same saves as the editors, in one transaction.
// With the office's letterhead among its settings, so its receipts come out
// as the office hands them over.
void cargarOficinaDemo(TDModule1 &modulo);
// The demo office's tenvora.ini: its name and town on receipts, and the
// pre-made text of every receipt template.
void configurarRecibosDemo(const ConfiguracionLocal &config);

}  // namespace tenvora
