#pragma once

#include <QString>

namespace tenvora {

class BaseDatos;
class TDModule1;

// What the hidden maintenance entries of the main window compute: texts for
// support staff, never shown in the menu bar.
class MantenimientoOculto {
public:
    struct DatosConexion {
        QString sistemaOperativo;
        QString tipoDisco;
        QString path_tenvora;
        QString path_base;
        QString path_logo;
        QString numeroRecibo;
        QString versionSQLite;
    };

    // "Ver Path Conexion".
    static QString textoConexion(const DatosConexion &datos);
    // The next receipt number (configuracion.recibo_numero), empty when unreadable.
    static QString proximoNumeroRecibo(TDModule1 &modulo);

    // "Registros Sin Asignar": properties in no contract, owners without a
    // property, tenants and guarantors in no contract.
    static QString informeRegistrosSinAsignar(BaseDatos &db);
    static inline const QString kTituloInforme = QStringLiteral("Análisis de la base de datos");

    // "Chequeo Integridad".
    static QString textoChequeoIntegridad(bool ok);

    // "Deshabilitar Saldos": the message after switching the balances.
    static QString textoSaldos(bool mostrarSaldos);
};

}  // namespace tenvora
