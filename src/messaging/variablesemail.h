#pragma once

#include <QString>

namespace tenvora {

class BaseDatos;

// The values a contract e-mail fills in.
struct DatosEmailContrato {
    QString locador;    // first owner: apellido, ", ", nombre
    QString locatario;  // first tenant
    QString direccion;  // street, number, floor and flat, trimmed
    QString localidad;
    QString fechaComienzo;     // dd/mm/yyyy
    QString fechaVencimiento;  // dd/mm/yyyy
    QString emailInquilino;
    QString emailPropietario;

    // Empty values when there is no such contract.
    static DatosEmailContrato cargar(BaseDatos &db, qint64 idcontrato);
};

// %locador%, %locatario%, %direccion%, %localidad%, %contratofechacomienzo%
// and %contratofechavencimiento%: each looked for exactly as written and
// then replaced wherever it appears, without regard to case.
QString ReemplazarVariablesEmailContrato(const QString &texto, const DatosEmailContrato &datos);

}  // namespace tenvora
