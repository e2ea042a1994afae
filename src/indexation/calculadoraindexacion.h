#pragma once

#include "core/monto.h"
#include "core/tablalista.h"
#include "records/codigoscontrato.h"

#include <QDate>
#include <QString>

#include <vector>

namespace tenvora {

class SerieIndices;

// The calculators of "Indices / Coeficientes": how a rent that starts on a
// date would have been updated every `frecuencia` months by one series.
//   ICL          every update measured from the start and the initial rent,
//                up to today; an update whose ICL is not published adds no row.
//   Casa Propia  each update multiplies the previous rent by the months since
//                the previous update, while the series reaches the update's month.
//   IPC          each update multiplies the previous rent by the IPC of the
//                months before it (one or two months behind), while the series
//                has them and the update is not more than a month ahead of
//                today; only updates that raise the rent are shown.
// Update dates are the start plus whole multiples of the frequency, so a
// start on the 31st keeps its day wherever the month has it. A monthly
// series with a hole stops the table at the hole, with a note.
class CalculadoraIndexacion {
public:
    static inline const QString kMontoInvalido = QStringLiteral("El monto ingresado no es válido");
    static inline const QString kFechaInvalida = QStringLiteral("La fecha ingresada no es válida");
    static inline const QString kFechaPosterior = QStringLiteral("La fecha debe ser anterior");
    static inline const QString kFrecuenciaInvalida =
        QStringLiteral("La frecuencia de actualización debe ser de 1, 2, 3, 4, 6 o 12 meses.");
    static inline const QString kMesesAtrasInvalidos = QStringLiteral("El IPC se toma 1 o 2 meses atrás.");
    // The ICL calculator's example when its date is empty.
    static inline const QString kInicioEjemploICL = QStringLiteral("01/03/2023");
    static constexpr int kFrecuenciaEjemploICL = 12;

    // The boxes, as typed.
    struct Datos {
        QString inicio;  // dd/mm/yyyy
        QString monto;   // a whole number
        int frecuencia = 12;
        bool mismoDia = false;  // ICL: the update's own day ends the range, not the day before
        int mesesAtras = 1;     // IPC: 1 or 2
    };

    struct Fila {
        int periodo = 0;
        QString fecha;  // yyyymmdd
        double variacion = 0;  // against the row before, in percent
        Monto monto;           // whole units
        QString detalle;       // the values used; empty for the first row
    };

    struct Resultado {
        QString error;  // the first check that failed: nothing computed
        std::vector<Fila> filas;
        QString aviso;  // why the table stops early, when a value is missing
    };

    static bool esFrecuenciaValida(int meses);
    // "Calcular Indexación", as of hoy.
    static Resultado calcular(const SerieIndices &serie, const Datos &datos, const QDate &hoy);
    // "Periodo", "Fecha", "Actualización", "Monto".
    static TablaLista tabla(const std::vector<Fila> &filas);
};

}  // namespace tenvora
