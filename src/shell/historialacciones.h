#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

// One audit line as "Historial Acciones" shows it.
struct FilaHistorial {
    qint64 id = 0;
    QString fecha;     // dd/mm/yyyy (other lengths as stored)
    QString hora;      // hh:mm:ss (other lengths as stored)
    QString accion;
    QString contrato;  // folder numbers and address, "Contrato Borrado", or empty
    QString pc;        // the workstation's code (column sn)
};

// The audit log, newest first, with the screen's filters: contains the
// action text, contract id containing the digits typed ("12" also finds 112
// and 120). The filter texts are bound values, never SQL; "%" and "_" keep
// their pattern meaning.
class HistorialAcciones {
public:
    static constexpr int kLimitePorDefecto = 400;
    static inline const QString kTitulo = QStringLiteral("Historial Acciones");
    static inline const QString kAccionVer = QStringLiteral("Ver historial de acciones");
    static inline const QString kContratoBorrado = QStringLiteral("Contrato Borrado");

    static const QStringList &columnas();  // "Fecha", "Hora", "Acción", "Contrato / Carpeta", "Codigo PC"
    static const std::vector<int> &anchos();

    // The "Límite:" text: empty or blank, or a whole number 0 or less: no
    // limit (nothing); another whole number: that; anything else: 400.
    static std::optional<int> limiteDe(const QString &texto);

    static std::vector<FilaHistorial> listar(BaseDatos &db, const QString &filtroAccion,
                                             const QString &filtroContrato, std::optional<int> limite);
};

}  // namespace tenvora
