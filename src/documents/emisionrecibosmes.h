#pragma once

#include "documents/armadorecibo.h"
#include "documents/configuracionrecibos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class Documento;
class TDModule1;

// "Emision Recibos Mes" without its window: the receipts of one month for
// every contract whose settlement is still open, for the tenants (T1 or T2)
// or the owners (T1, "Alquiler menos Honorarios"). The window and
// tenvora-cli emitir-recibos drive it alike.
class EmisionRecibosMes {
public:
    enum class Tipo { InquilinoT1, InquilinoT2, PropietarioT1 };
    enum class Orden { Carpeta, CodigoInterno, ApellidoInquilino, ApellidoPropietario, Direccion };

    struct Opciones {
        Tipo tipo = Tipo::InquilinoT1;
        QString periodo;  // yyyymm
        bool fechaManual = false;
        QString fecha;  // dd/mm/yyyy with fechaManual
        bool confirmar = true;
        Orden orden = Orden::Carpeta;
        bool descendente = false;
        QString saltear;   // as typed: empty, or a whole number 0 or more
        QString cantidad;  // likewise
        // Every receipt leaves its PDF copy, also the owners' (tenvora-cli,
        // which writes the copies instead of printing).
        bool copiaDeCadaRecibo = false;
    };

    // The window's lists, in order.
    static const QStringList &titulosTipo(bool paraInquilino);  // " Contratos con tipo de recibo "
    static const QStringList &titulosOrden();                   // "Nro. Carpeta" ...

    static inline const QString kInicio = QStringLiteral(
        "Está iniciando un proceso de impresión masiva.\r\nAsegurese de tener papel suficiente en la impresora.");
    static inline const QString kSinContratosInquilinos =
        QStringLiteral("Para el periodo seleccionado no se encuentra ningún contrato para imprimir.");
    static inline const QString kSinContratosPropietarios =
        QStringLiteral("Para el período seleccionado no se encuentra ningún contrato para imprimir.");
    static inline const QString kSaltearInvalido =
        QStringLiteral("\"Saltear:\" debe quedar vacío o ser un número entero, 0 o mayor.");
    static inline const QString kCantidadInvalida =
        QStringLiteral("\"Cantidad:\" debe quedar vacío o ser un número entero, 0 o mayor.");
    static inline const QString kFechaInvalida =
        QStringLiteral("La fecha manual no es una fecha válida (dd/mm/aaaa).");

    // Shows one receipt (the preview, or straight to the printer); true when it was printed.
    using Mostrar = std::function<bool(const Documento &)>;
    // After each row: rows done and rows selected.
    using Progreso = std::function<void(int hechos, int total)>;

    EmisionRecibosMes(TDModule1 &modulo, Avisador &avisador, const ConfiguracionRecibos &config);

    // The rows the run takes, in order, after "Saltear:" and "Cantidad:"
    // (bound, never written into the statement). Empty with a message when
    // either is not a whole number 0 or more.
    std::optional<std::vector<qint64>> seleccionar(const Opciones &opciones);

    // "Iniciar Proceso": checks the options, tells the run starts, selects,
    // asks about an empty manual date, then each row (asking first when
    // confirmar) is shown and what it writes is written. Returns the
    // receipts shown.
    std::vector<ReciboEmitido> ejecutar(const Opciones &opciones, const Mostrar &mostrar, const Progreso &progreso = {});

private:
    struct Limites {
        std::optional<qint64> saltear;
        std::optional<qint64> cantidad;
    };
    // "Saltear:" and "Cantidad:" read; empty with a message when either is not a whole number.
    std::optional<Limites> leerLimites(const Opciones &opciones);
    bool confirmarFila(const Opciones &opciones, const ContextoRecibo &contexto);
    std::optional<ReciboEmitido> inquilinoT1(ContextoRecibo &contexto, const QString &fecha, const Mostrar &mostrar);
    std::optional<ReciboEmitido> inquilinoT2(ContextoRecibo &contexto, const QString &fecha, const Mostrar &mostrar);
    std::optional<ReciboEmitido> propietarioT1(ContextoRecibo &contexto, const QString &fecha, const Mostrar &mostrar,
                                               bool copia);
    bool importesEnLetras(Monto monto, Monto honorarios);

    TDModule1 &m_modulo;
    Avisador &m_avisador;
    const ConfiguracionRecibos &m_config;
};

}  // namespace tenvora
