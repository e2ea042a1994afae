#pragma once

#include "core/configuracionlocal.h"

#include <QString>

#include <vector>

namespace tenvora {

// The receipt templates the office writes itself, kept in tenvora.ini one
// per key with their line breaks as "/n" (a missing key is an empty
// template). Each has a pre-made text the editor can load.
enum class PlantillaRecibo {
    T1Inquilino,
    T1PropietarioAlquiler,
    T1PropietarioHonorarios,
    T2Inquilino,
    T2Propietario,
    T3Inquilino,
    T3InquilinoEspecial,
    T3PropietarioHonorarios,
};

struct DescripcionPlantilla {
    PlantillaRecibo plantilla;
    ClaveIni clave;
    QString titulo;       // the editor's title: "Texto Recibo Alquiler Inquilino"...
    int tipoRecibo;       // 1, 2 or 3: the group of its pre-made button
    QString botonPrearmado;  // "P/ Inq.", "P/ Prop. Honorarios"...
};

// Every template in the order of the editor's pre-made buttons.
const std::vector<DescripcionPlantilla> &DescripcionesPlantillas();
const DescripcionPlantilla &Descripcion(PlantillaRecibo plantilla);

QString LeerPlantilla(const ConfiguracionLocal &config, PlantillaRecibo plantilla);
bool GuardarPlantilla(const ConfiguracionLocal &config, PlantillaRecibo plantilla, const QString &texto);

// The pre-made text of a template, lines joined by "\n".
QString TextoPrearmado(PlantillaRecibo plantilla);

// The variables list of the template editor: what the user reads and the
// placeholder it stands for, in the order shown. The formatting markers are
// not in it.
struct VariableRecibo {
    QString texto;
    QString nombre;
};
const std::vector<VariableRecibo> &VariablesRecibo();

// The variable's name and a blank put into the line at that column (the
// line's end when the column is past it).
QString InsertarVariable(const QString &linea, int columna, const QString &variable);

}  // namespace tenvora
