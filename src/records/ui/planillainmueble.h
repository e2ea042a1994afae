#pragma once

#include "core/tablalista.h"

#include <QString>

#include <memory>

class QWidget;

namespace tenvora {

class Avisador;
class BaseDatos;
class InformeBandas;
class ListadoTabular;

// What the lists of a property's contract ("Detalle Periodos Alquiler", the
// balance detail) share: the CSV export of their rows and their printed
// listing.

// Writes the list; on failure shows "No se pudo escribir el archivo:" and the name.
bool ExportarPlanilla(const TablaLista &lista, const QString &archivo, Avisador &avisador);
// Asks for the file ("Exportacion de datos", "CSV Excel") and writes the list.
void ExportarPlanillaConDialogo(const TablaLista &lista, QWidget *padre, Avisador &avisador);
// The listing with the office header, the title, "Dirección del Inmueble: "
// and the address, and the workstation's print margins (10 mm when not set).
// The listing must outlive the report.
std::unique_ptr<InformeBandas> InformePlanillaInmueble(BaseDatos &db, const ListadoTabular &listado,
                                                       const QString &titulo, const QString &direccion);

}  // namespace tenvora
