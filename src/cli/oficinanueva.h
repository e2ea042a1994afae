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

// A small office that looks lived in, dated around today and written through
// the same saves as the editors and dialogs, in one transaction: owners,
// tenants, guarantors, properties, a dozen contracts of different kinds with
// their rent ranges and services, the index series they need, a year or more
// of payments (most months paid, some in two payments, a few owing, one
// late), bills in their states and a few tasks. With the office's letterhead
// among its settings, so its receipts come out as the office hands them over.
void cargarOficinaDemo(TDModule1 &modulo);
// The receipts of last month's payments in the demo office, with their PDF copies
// (after configurarRecibosDemo, in the office folder).
void emitirRecibosDemo(TDModule1 &modulo);
// The demo office's tenvora.ini: its name and town on receipts, and the
// pre-made text of every receipt template.
void configurarRecibosDemo(const ConfiguracionLocal &config);

}  // namespace tenvora
