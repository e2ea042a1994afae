#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class BaseDatos;

// One contract of the start-up window "Contratos próximos a vencer".
struct ContratoProximoAVencer {
    qint64 idcontrato = 0;
    QString carpeta;      // codigo_interno, " / " and codigo_interno_2 when that is not blank
    QString vencimiento;  // dd/mm/yyyy
    QString inmueble;     // the property's full address
    QString propietario;  // the property's first owner
    QString inquilino;

    // The row's texts, the contract id last (a hidden column).
    QStringList textos() const;
};

// The end-of-contract alarm: a row of alarmasfincontrato switches it off for
// its contract; no row means it is on.
class AlarmasFinContrato {
public:
    static inline const QString kTitulo = QStringLiteral("Contratos próximos a vencer");
    static inline const QString kEncabezado = QStringLiteral("Alarma de proximidad de vencimiento de contratos");
    static inline const QString kTexto = QStringLiteral("Los siguientes contratos están por vencer:");
    static inline const QString kNoVolverARecordar = QStringLiteral(" No volver a recordar estos contratos");
    static const QStringList &columnas();

    static bool alarmaActiva(BaseDatos &db, qint64 idcontrato);
    // agregarAlarmaFinContrato switches the alarm off, borrarAlarmaFinContrato
    // on; either leaves one row at most.
    static void agregarAlarmaFinContrato(BaseDatos &db, qint64 idcontrato);
    static void borrarAlarmaFinContrato(BaseDatos &db, qint64 idcontrato);
    // " No volver a recordar estos contratos": every listed contract, in one transaction.
    static void noVolverARecordar(BaseDatos &db, const std::vector<ContratoProximoAVencer> &contratos);

    // The contracts that end between hoy and hoy plus dias (both days
    // included), not rescinded, with the alarm on, by end date. None when
    // dias is 0 or less (the alarm is off in the settings).
    static std::vector<ContratoProximoAVencer> ContratosProximosAVencer(BaseDatos &db, const QDate &hoy, int dias);
};

}  // namespace tenvora
